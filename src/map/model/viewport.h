#pragma once
// The view state of a map window and its arithmetic: which cells a redraw
// covers, which cell a press or a drop hits, and how left drags pan and
// right drags (or the wheel) zoom. No widgets: the window passes pointer
// positions and its inner size in pixels.
//
// Every field is a signed 16-bit number. A result that does not fit makes
// its step fail: the field keeps its value and the call reports false.
//
// Below one pixel per cell (zooms 1/2, 1/4, 1/8) a screen pixel shows a
// square of `shrink` x `shrink` cells; the first cell of the view is then
// a multiple of `shrink`, so that the same cells share a pixel wherever
// the view is panned.
#include "map/model/cell_grid.h"

#include <QPointF>
#include <QRect>
#include <QSizeF>
#include <QString>

#include <cstdint>
#include <optional>

struct Viewport {
    static constexpr int kMinZoom = 1;
    static constexpr int kMaxZoom = 128;
    static constexpr int kMaxShrink = 8;
    // The zoom as one number that steps (zoom_level()): 1 to 128 pixels per
    // cell, then 0, -1 and -2 for one pixel per 2, 4 and 8 cells.
    static constexpr int kMinLevel = -2;

    std::int16_t zoom = 0;        // screen pixels per cell edge, 1..128 once loaded
    std::int16_t shrink = 1;      // cells per pixel edge: 2, 4 or 8 below zoom 1 (zoom is then 1), else 1
    std::int16_t origin_col = 0;  // committed cell at the view's top-left corner
    std::int16_t origin_row = 0;
    std::int16_t drag_cols = 0;  // pan of a left drag in progress, not yet committed
    std::int16_t drag_rows = 0;
    std::int16_t first_col = 0;  // origin + drag, as last computed
    std::int16_t first_row = 0;
    std::int16_t visible_cols = 0;  // cells across and down, as last computed
    std::int16_t visible_rows = 0;
    std::int16_t last_col = 0;  // first + visible, as last computed
    std::int16_t last_row = 0;
    std::int16_t press_x = 0;  // pointer at the last move with no button held
    std::int16_t press_y = 0;
    float press_zoom = 0;  // zoom level at that move
};

// Mouse button bits, as SurfaceWidget reports them.
enum ViewButton : int { kLeftButton = 1, kRightButton = 2, kMiddleButton = 4 };

// The zoom level: `zoom` from 1 up, 0, -1, -2 for shrinks 2, 4, 8.
int zoom_level(const Viewport& vp);
// Sets zoom and shrink from `level`, clamped to kMinLevel..kMaxZoom.
void set_zoom_level(Viewport& vp, int level);
// Screen pixels per cell edge: zoom, or 1 / shrink below zoom 1; 0 before
// a zoom is set.
double pixels_per_cell(const Viewport& vp);
// "9", "1/2": the zoom as the status bar names it.
QString zoom_text(const Viewport& vp);

// first := origin + drag, less the remainder of a division by shrink;
// visible := round(size / pixels_per_cell + 1); last := first + visible.
// Each assignment that overflows (or a zoom of 0) is skipped.
bool compute_visible_range(Viewport& vp, QSizeF view);

// first := origin + drag, less the remainder of a division by shrink (each
// skipped on overflow).
bool compute_first_cell(Viewport& vp);

// Cell under a left press: round(x / zoom + first - 0.5), with first as
// last computed. Below zoom 1, the first cell of the pixel under the
// pointer. Empty on overflow or a zoom of 0.
std::optional<CellPos> pick_cell(const Viewport& vp, double x, double y);

// The view pixels a rectangle of cells covers (columns and rows of the
// map, with first as last computed): zoom x zoom pixels a cell, or below
// zoom 1 every pixel any of its cells shares. Far-off cells give pixels
// clamped to +-2^24.
QRect cells_on_view(const QRect& cells, const Viewport& vp);

// Cell a dragged picture lands on: recomputes first, then the cell under
// the pointer by the pick rule, the cell the status bar names.
std::optional<CellPos> drop_cell(Viewport& vp, double x, double y);

// Left button held: drag := round((press - pointer) / pixels_per_cell), in
// whole pixels below zoom 1.
bool pan_drag(Viewport& vp, double x, double y);

// Right button held (left not): zoom level := round((press_y - y) / 10 +
// press_zoom) clamped to kMinLevel..128; the origin moves so that the cell
// at the view's centre stays there, measured against the zoom before this
// move.
bool zoom_drag(Viewport& vp, double x, double y, QSizeF view);

// No button held: remember the press point and zoom, clear the drag.
bool track(Viewport& vp, double x, double y);

// Any button released: origin += drag; drag := 0.
bool commit(Viewport& vp);

// The zoom level `steps` wheel notches away from `level` (positive:
// closer), clamped to kMinLevel..128. Each notch changes a zoom of 1 or
// more by a quarter, at least 1, and below zoom 1 halves or doubles it.
int wheel_zoom_level(int level, int steps);

// Wheel zoom: the zoom moves `steps` notches and the origin moves so that
// the cell under the pointer (x, y) stays under it, to the nearest cell.
// True when the zoom changed (an origin that would overflow keeps its value).
bool wheel_zoom(Viewport& vp, double x, double y, int steps);

// Sets the zoom level and moves the origin so that the map point at view
// pixel (x, y) stays there, to the nearest cell (below zoom 1, the nearest
// pixel). False when the level stays.
bool zoom_at(Viewport& vp, double x, double y, int level);

// Fit Map: the largest zoom (1/8 to 128) at which a map of `width` x
// `height` cells fits in `view`, the map in the middle of it (at the top
// left when even 1/8 is too large). Drag offsets are dropped.
bool fit_map(Viewport& vp, QSizeF view, int width, int height);

// Moves the view by `cols` and `rows` cells (a keyboard pan), kept to
// whole pixels below zoom 1. False (nothing moved) on overflow.
bool pan_by(Viewport& vp, int cols, int rows);

// Puts the map point (col, row), in cells, at the middle of the view.
bool centre_on(Viewport& vp, double col, double row, QSizeF view);
// The map point at the middle of the view, in cells, with first as last
// computed.
QPointF view_centre(const Viewport& vp, QSizeF view);
