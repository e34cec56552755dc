#pragma once
// The tile editor's picture of a tile definition: grey background, white
// unit square with a light green frame and a grid of dots, and every object
// as a small glyph chosen by its kind, labelled with its name.
//
// The drawing goes onto any DrawingSurface; the window shows the surface and
// sets its caption from tile_caption().
#include "common/drawing_surface.h"
#include "tile/road_chain.h"
#include "tile/tile_definition.h"
#include "tile/tile_view.h"

#include <QColor>
#include <QPointF>
#include <QString>

#include <optional>
#include <vector>

namespace tile_colors {
inline const QColor background{224, 224, 224};
inline const QColor square{255, 255, 255};
inline const QColor frame{127, 191, 127};
inline const QColor selected{255, 0, 0};
inline const QColor normal{0, 0, 0};
inline const QColor road_selected{255, 127, 127};
inline const QColor road{127, 127, 127};
}  // namespace tile_colors

// Redraws the whole surface from the view and the definition, each object
// within_reach() (tile/object_reach.h). `selected` holds the 0-based
// entries of the object list that are selected (entry k is row k + 1),
// drawn in the selected colours. The surface is cleared to its own
// background colour (the editor sets it to tile_colors::background). The
// grid dots take the colour of the last object drawn (the selected or the
// normal colour); without objects, the surface's foreground colour as the
// previous redraw left it. The road and patch pen width is scaled by the
// surface's height in pixels. A view whose span is not above 0 (or not a
// number) is not drawn at all: the surface keeps its picture.
void redraw_tile_view(DrawingSurface& surface, const TileDefinition& def, const TileView& view,
                      const std::vector<int>& selected);
// The same with one selected entry (-1 for none).
void redraw_tile_view(DrawingSurface& surface, const TileDefinition& def, const TileView& view, int selected_index);

// "Contents of " + folder + separator + file name. The folder is shown with
// the platform's separators; a folder that already ends with one (a root)
// shows two in a row.
QString tile_caption(const QString& folder, const QString& file_name);

// The road and patch pen width in pixels: S / (1024 x span) x surface
// height, rounded half to even; below 1 pixel (or not a number) gives 1,
// wider than the surface gives the surface's width.
int road_pen_width(float s, float span, int surface_width, int surface_height);

// Building blocks shared with the palette thumbnails and the editor's
// picking (tile_pick.h).
namespace tile_glyphs {

// Half the side of the mark of a light, thermal or smoke, in tile units.
inline constexpr double kMarkHalf = 0.02;
// The radius of a sphere's circle, in tile units along the picture's x.
double sphere_radius(const TileObject& object);
// The half sizes across and up of the box an array or an "other" object is
// drawn as in the top view or the front view; nothing for other kinds.
std::optional<QPointF> box_half_size(TileObjectKind kind, const TileObject& object, bool top_view);

// The glyph of a sphere, light, thermal, smoke or other object in the
// foreground colour at the current pen width, in the top view or the front
// view. Returns false (drawing nothing) for arrays, roads and patches, which
// each picture draws its own way. The pen ends where the name belongs.
bool draw_plain_glyph(DrawingSurface& surface, TileObjectKind kind, const TileObject& object, bool top_view);

// The outline of an array: top view, the square of half side Sz / 2048
// centred on (X, Y); front view, half width Sz / 2048 and half height
// Sy / 2048 centred on (X, Z). In `color`, or the foreground colour when
// none. The pen ends at the corner of largest x and height.
void draw_array(DrawingSurface& surface, const TileObject& object, bool top_view, std::optional<QColor> color);

}  // namespace tile_glyphs
