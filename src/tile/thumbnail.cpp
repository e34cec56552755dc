/*
 * Draws a tile's objects in top view onto a small square surface, in row order, so a later object
 * covers an earlier one. A path is read first and then takes the same route as a definition
 * already in memory. The picture uses numbers brought within reach, while the road ends come from
 * the definition as stored.
 */
#include "tile/thumbnail.h"

#include "tile/object_reach.h"
#include "tile/road_connections.h"
#include "tile/tile_drawing.h"
#include "tile/tile_file.h"
#include "tile/tile_view.h"

#include <QPainter>

#include <algorithm>

using namespace tile_glyphs;

namespace {
const QColor kThickLine(127, 127, 127);
constexpr int kThickWidth = 4;
const QColor kWhite(255, 255, 255);
}  // namespace

void draw_thumbnail(DrawingSurface& surface, const TileDefinition& def) {
    // The unit square fills the surface, y growing upward.
    surface.scale(0, 1, 1, 0);
    surface.cls();
    surface.set_draw_width(1);
    const int count = std::clamp<int>(def.object_count, 0, TileDefinition::kMaxObjects);
    for (int i = 1; i <= count; ++i) {
        const TileObject o = within_reach(def.row(i));
        const TileObjectKind kind = object_kind(o.name);
        // Plain glyphs are finished here at pen width 1; false means an array, road or patch,
        // which needs the thick pen.
        if (draw_plain_glyph(surface, kind, o, true)) continue;
        surface.set_draw_width(kThickWidth);
        if (kind == TileObjectKind::array) {
            draw_array(surface, o, true, kThickLine);
        } else {
            const Chain chain = road_chain(o, true);
            for (std::size_t k = 0; k + 1 < chain.size(); ++k)
                surface.line(chain[k].x(), chain[k].y(), chain[k + 1].x(), chain[k + 1].y(), kThickLine);
        }
        // The next plain glyph counts on a pen width of 1.
        surface.set_draw_width(1);
    }
}

TileThumbnail draw_tile(const QString& path) {
    TileDefinition def;
    if (const auto error = read_tile_file(path, def)) return {unreadable_picture(), error->message(), {}};
    return thumbnail_of(def);
}

TileThumbnail thumbnail_of(const TileDefinition& def) {
    DrawingSurface surface(QSize(kThumbnailSize, kThumbnailSize), kWhite);
    draw_thumbnail(surface, def);
    return {surface.kept_image(), {}, tile_road_piece(def)};
}
