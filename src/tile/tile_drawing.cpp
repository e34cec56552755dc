/*
 * Turns tile objects into lines, boxes and circles, for the editor's view and, through the shared
 * glyph functions, for the thumbnails. A redraw sets the scale from the view, clears the surface,
 * lays down the square with its dots and then draws the rows in order with their names. The
 * surface carries foreground colour, pen width and pen position from call to call, so the colour
 * is set before a glyph, the name printed straight after it and the width put back to 1 before the
 * next.
 */
#include "tile/tile_drawing.h"

#include "common/numbers.h"
#include "tile/object_reach.h"
#include "tile/tile_text.h"

#include <QDir>

#include <algorithm>
#include <cmath>
#include <limits>

namespace tile_glyphs {

namespace {
// A box outline centred on (x, v) with the given half sizes, each rounded to
// single before use.
void centred_box(DrawingSurface& surface, double x, double v, double half_x, double half_v,
                 std::optional<QColor> color) {
    const double hx = single(half_x), hv = single(half_v);
    surface.line(single(x - hx), single(v - hv), single(x + hx), single(v + hv), color, DrawingSurface::LineForm::Box);
}
}  // namespace

// S is a hundred times the radius: S = 50 gives a radius of 0.5 tiles.
double sphere_radius(const TileObject& o) { return single(double(o.s) * 0.01); }

// The results are half sizes: an other object with Sx = 100 gives 0.5 and is one tile wide, as is
// an array with Sz = 1024. The callers here dereference the result unchecked, so they may only ask
// for these two kinds.
std::optional<QPointF> box_half_size(TileObjectKind kind, const TileObject& o, bool top_view) {
    // Sx and Sz are an other object's extent on the ground, Sy its height;
    // an array's footprint edge is Sz / 1024, its height Sy / 1024.
    if (kind == TileObjectKind::other) return QPointF(double(o.sx) * 0.005, double(top_view ? o.sz : o.sy) * 0.005);
    if (kind == TileObjectKind::array) return QPointF(double(o.sz) / 2048, double(top_view ? o.sz : o.sy) / 2048);
    return std::nullopt;
}

bool draw_plain_glyph(DrawingSurface& surface, TileObjectKind kind, const TileObject& o, bool top_view) {
    const double x = o.x_pos;
    const double v = top_view ? o.y_pos : o.z_pos;
    constexpr double mark = kMarkHalf;
    switch (kind) {
        case TileObjectKind::sphere:
            surface.circle(x, v, sphere_radius(o));
            return true;
        case TileObjectKind::light:
            // Two diagonals make an x for a light, which tells it from the upright cross of a
            // thermal or smoke.
            surface.line(single(x - mark), single(v - mark), single(x + mark), single(v + mark));
            surface.line(single(x - mark), single(v + mark), single(x + mark), single(v - mark));
            return true;
        case TileObjectKind::thermal:
        case TileObjectKind::smoke:
            surface.line(single(x - mark), v, single(x + mark), v);
            surface.line(x, single(v - mark), x, single(v + mark));
            return true;
        case TileObjectKind::other: {
            const QPointF half = *box_half_size(kind, o, top_view);
            centred_box(surface, x, v, half.x(), half.y(), std::nullopt);
            return true;
        }
        case TileObjectKind::array:
        case TileObjectKind::road:
        case TileObjectKind::patch:
            // These need a pen width or colour of the caller's choosing, so nothing has been drawn
            // when false comes back.
            return false;
    }
    return false;
}

void draw_array(DrawingSurface& surface, const TileObject& o, bool top_view, std::optional<QColor> color) {
    const double v = top_view ? o.y_pos : o.z_pos;
    const QPointF half = *box_half_size(TileObjectKind::array, o, top_view);
    centred_box(surface, o.x_pos, v, half.x(), half.y(), color);
}

}  // namespace tile_glyphs

using namespace tile_glyphs;

// S = 102.4 is a tenth of a tile; with a span of 2 on a surface 400 pixels high that is 0.05 x 400
// = 20 pixels.
int road_pen_width(float s, float span, int surface_width, int surface_height) {
    const double width = double(s) / (1024.0 * double(span)) * surface_height;
    const std::optional<std::int16_t> rounded = numbers::to_int16(width);
    // No 16-bit result means the width is too large or not a number. The comparison separates
    // them: 40000 is above 0 and gives the surface's width, while NaN fails it and gives 1.
    if (!rounded) return width > 0 ? std::max(surface_width, 1) : 1;
    // The inner max keeps the upper bound at 1 or more, since std::clamp is undefined when its
    // bounds are reversed.
    return std::clamp<int>(*rounded, 1, std::max(surface_width, 1));
}

QString tile_caption(const QString& folder, const QString& file_name) {
    return TileText::tr("Contents of %1").arg(QDir::toNativeSeparators(folder) + QDir::separator() + file_name);
}

namespace {

// The filled square goes first because it would cover the frame and the dots. The dots name no
// colour, so the caller sets the foreground colour beforehand.
void draw_square_and_grid(DrawingSurface& surface) {
    surface.line(0, 0, 1, 1, tile_colors::square, DrawingSurface::LineForm::FilledBox);
    surface.line(0, 0, 0, 1, tile_colors::frame);
    surface.line(1, 0, 1, 1, tile_colors::frame);
    surface.line(0, 0, 1, 0, tile_colors::frame);
    surface.line(0, 1, 1, 1, tile_colors::frame);
    // Repeated addition of 0.05 passes 1 just after 0.95, so the dots stop
    // short of the lines x = 1 and y = 1: 20 x 20 dots.
    for (double x = 0; x <= 1; x += 0.05)
        for (double y = 0; y <= 1; y += 0.05) surface.pset(x, y);
}

void draw_road(DrawingSurface& surface, const TileObject& o, const TileView& view, bool selected) {
    const QColor color = selected ? tile_colors::road_selected : tile_colors::road;
    surface.set_draw_width(road_pen_width(o.s, view.span, surface.width(), surface.height()));
    const Chain chain = road_chain(o, false);
    // The front view shows the chain's run along x at the object's height.
    const double height = single(double(o.sz) * 0.005);
    for (std::size_t k = 0; k + 1 < chain.size(); ++k) {
        const QPointF a = chain[k], b = chain[k + 1];
        if (view.top_view)
            surface.line(a.x(), a.y(), b.x(), b.y(), color);
        else
            surface.line(a.x(), height, b.x(), height, color);
    }
}

}  // namespace

void redraw_tile_view(DrawingSurface& surface, const TileDefinition& def, const TileView& view, int selected_index) {
    redraw_tile_view(surface, def, view, selected_index >= 0 ? std::vector<int>{selected_index} : std::vector<int>{});
}

void redraw_tile_view(DrawingSurface& surface, const TileDefinition& def, const TileView& view,
                      const std::vector<int>& selected_entries) {
    // A view with no extent (or a reversed one) has nothing sensible to show.
    if (!(view.span > 0) || !std::isfinite(view.span) || !std::isfinite(view.centre_x) || !std::isfinite(view.centre_y))
        return;
    const double cx = view.centre_x, cy = view.centre_y, half = double(view.span) / 2;
    // The larger y goes to the top edge, so y grows upward: a span of 2 centred on 0.5 shows -0.5
    // to 1.5.
    surface.scale(cx - half, cy + half, cx + half, cy - half);
    surface.cls();
    surface.set_draw_width(1);
    // Keeps row() within the 200 stored rows whatever object_count holds.
    const int count = std::clamp<int>(def.object_count, 0, TileDefinition::kMaxObjects);
    auto is_selected = [&](int row) {
        return std::find(selected_entries.begin(), selected_entries.end(), row - 1) != selected_entries.end();
    };
    // The dots in the colour of the last object drawn, whatever selected it.
    if (count > 0) surface.set_fore_color(is_selected(count) ? tile_colors::selected : tile_colors::normal);
    draw_square_and_grid(surface);

    for (int i = 1; i <= count; ++i) {
        // A copy is adjusted, so the definition keeps its own numbers.
        const TileObject o = within_reach(def.row(i));
        const bool selected = is_selected(i);
        surface.set_fore_color(selected ? tile_colors::selected : tile_colors::normal);
        const TileObjectKind kind = object_kind(o.name);
        if (kind == TileObjectKind::array)
            draw_array(surface, o, view.top_view, std::nullopt);
        else if (kind == TileObjectKind::road || kind == TileObjectKind::patch)
            draw_road(surface, o, view, selected);
        else
            draw_plain_glyph(surface, kind, o, view.top_view);
        // Must follow the glyph directly, because the name starts where the drawing left the pen.
        surface.print(QString::fromLatin1(o.name));
        surface.set_draw_width(1);
    }
}
