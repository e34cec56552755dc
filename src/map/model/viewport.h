#pragma once
// The view state of a map window and its arithmetic: which cells a redraw
// covers, which cell a press or a drop hits, and how left drags pan and
// right drags (or the wheel) zoom. No widgets: the window passes pointer
// positions and its inner size in pixels.
//
// Every field is a signed 16-bit number. A result that does not fit makes
// its step fail: the field keeps its value and the call reports false.
#include <QSizeF>

#include <cstdint>
#include <optional>

struct Viewport {
    static constexpr int kMinZoom = 1;
    static constexpr int kMaxZoom = 128;

    std::int16_t zoom = 0;        // screen pixels per cell edge, 1..128 once loaded
    std::int16_t origin_col = 0;  // committed cell at the view's top-left corner
    std::int16_t origin_row = 0;
    std::int16_t drag_cols = 0;   // pan of a left drag in progress, not yet committed
    std::int16_t drag_rows = 0;
    std::int16_t first_col = 0;   // origin + drag, as last computed
    std::int16_t first_row = 0;
    std::int16_t visible_cols = 0;  // cells across and down, as last computed
    std::int16_t visible_rows = 0;
    std::int16_t last_col = 0;    // first + visible, as last computed
    std::int16_t last_row = 0;
    std::int16_t press_x = 0;     // pointer at the last move with no button held
    std::int16_t press_y = 0;
    float press_zoom = 0;         // zoom at that move
};

struct CellPos {
    std::int16_t col = 0;
    std::int16_t row = 0;
    bool operator==(const CellPos&) const = default;
};

// Mouse button bits, as SurfaceWidget reports them.
enum ViewButton : int { kLeftButton = 1, kRightButton = 2, kMiddleButton = 4 };

// first := origin + drag; visible := round(size / zoom + 1); last := first +
// visible. Each assignment that overflows (or a zoom of 0) is skipped.
bool compute_visible_range(Viewport& vp, QSizeF view);

// first := origin + drag (each skipped on overflow).
bool compute_first_cell(Viewport& vp);

// Cell under a left press: round(x / zoom + first - 0.5), with first as last
// computed. Empty on overflow or a zoom of 0.
std::optional<CellPos> pick_cell(const Viewport& vp, double x, double y);

// Cell a dragged picture lands on: recomputes first, then the cell under
// the pointer by the pick rule, the cell the status bar names.
std::optional<CellPos> drop_cell(Viewport& vp, double x, double y);

// Left button held: drag := round((press - pointer) / zoom).
bool pan_drag(Viewport& vp, double x, double y);

// Right button held (left not): zoom := round((press_y - y) / 10 +
// press_zoom) clamped to 1..128; the origin moves so that the cell at the
// view's centre stays there, measured against the zoom before this move.
bool zoom_drag(Viewport& vp, double x, double y, QSizeF view);

// No button held: remember the press point and zoom, clear the drag.
bool track(Viewport& vp, double x, double y);

// Any button released: origin += drag; drag := 0.
bool commit(Viewport& vp);

// A move with `buttons` held, dispatched to pan_drag, zoom_drag or track.
// True when the view must be redrawn (a pan or zoom step ran).
bool view_mouse_move(Viewport& vp, int buttons, double x, double y, QSizeF view);

// The zoom `steps` wheel notches away from `zoom` (positive: closer),
// clamped to 1..128. Each notch changes the zoom by a quarter, at least 1.
int wheel_zoom_level(int zoom, int steps);

// Wheel zoom: the zoom moves `steps` notches and the origin moves so that
// the cell under the pointer (x, y) stays under it, to the nearest cell.
// True when the zoom changed (an origin that would overflow keeps its value).
bool wheel_zoom(Viewport& vp, double x, double y, int steps);

// Fit Map: the largest zoom (1 to 128) at which a map of `width` x
// `height` cells fits in `view`, the map in the middle of it (at the top
// left when even zoom 1 is too large). Drag offsets are dropped.
bool fit_map(Viewport& vp, QSizeF view, int width, int height);
