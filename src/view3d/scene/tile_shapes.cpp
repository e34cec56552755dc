/*
 * Works through a tile's rows in order and gives each usable object one shape by its kind,
 * widening the tile's bounds as it goes. Numbers are first brought within reach, then checked,
 * then moved into cell-local coordinates. Sizes are worked out in double and rounded to float once
 * at the end.
 */
#include "view3d/scene/tile_shapes.h"

#include "tile/object_reach.h"
#include "tile/road_chain.h"
#include "view3d/scene/world.h"

#include <algorithm>
#include <cmath>

namespace {

bool finite(const TileObject& o) {
    for (int i = 1; i <= 7; ++i)
        if (!std::isfinite(o.column(i))) return false;
    return true;
}

// A size as the drawing rounds it: single precision, its magnitude.
float size(double value) { return std::fabs(float(value)); }

}  // namespace

// Only ever grows the box, which starts as the unit square.
void ShapeBounds::add(const QVector3D& lo, const QVector3D& hi) {
    for (int i = 0; i < 3; ++i) {
        min[i] = std::min(min[i], lo[i]);
        max[i] = std::max(max[i], hi[i]);
    }
}

TileShapes tile_shapes(const TileDefinition& def) {
    TileShapes shapes;
    // The clamp keeps row(i) within the definition's rows; a negative count gives no shapes.
    const int count = std::clamp<int>(def.object_count, 0, TileDefinition::kMaxObjects);
    for (int i = 1; i <= count; ++i) {
        const TileObject o = within_reach(def.row(i));
        if (!finite(o)) continue;
        // Taken from the row, not from the number of shapes so far: row 3 is object 2 even when
        // row 2 was skipped.
        const int object = i - 1;
        const QVector3D at = world::cell_local(o.x_pos, o.y_pos, o.z_pos);
        switch (const TileObjectKind kind = object_kind(o.name)) {
            case TileObjectKind::sphere: {
                // An S of 50 or -50 gives a radius of 0.5.
                const float r = size(double(o.s) * 0.01);
                shapes.spheres.push_back({at, r, object});
                shapes.bounds.add(at - QVector3D(r, r, r), at + QVector3D(r, r, r));
                break;
            }
            case TileObjectKind::array:
            case TileObjectKind::other: {
                // Half extents, hence half the full-size factors: an array with Sz 512 gets 0.25,
                // an edge of 0.5. Sy is the height, so it goes to z in both cases.
                const QVector3D half =
                    kind == TileObjectKind::array
                        ? QVector3D(size(double(o.sz) / 2048), size(double(o.sz) / 2048), size(double(o.sy) / 2048))
                        : QVector3D(size(double(o.sx) * 0.005), size(double(o.sz) * 0.005), size(double(o.sy) * 0.005));
                shapes.boxes.push_back({at, half, kind, object});
                shapes.bounds.add(at - half, at + half);
                break;
            }
            case TileObjectKind::road:
            case TileObjectKind::patch: {
                RibbonShape ribbon;
                ribbon.kind = kind;
                ribbon.object = object;
                ribbon.half_width = size(double(o.s) / 2048);
                ribbon.height = float(double(o.sz) * 0.005);
                const tile_glyphs::Chain chain = tile_glyphs::road_chain(o, true);
                bool ok = true;
                for (std::size_t k = 0; k < chain.size(); ++k) {
                    const QVector3D p = world::cell_local(float(chain[k].x()), float(chain[k].y()), ribbon.height);
                    ok = ok && std::isfinite(p.x()) && std::isfinite(p.y());
                    ribbon.chain[k] = QVector2D(p.x(), p.y());
                }
                // Leaves the switch before the bounds or the ribbons are touched, so one bad point
                // drops this object alone.
                if (!ok) break;
                const QVector3D w(ribbon.half_width, ribbon.half_width, 0);
                for (const QVector2D& p : ribbon.chain)
                    shapes.bounds.add(QVector3D(p, ribbon.height) - w, QVector3D(p, ribbon.height) + w);
                shapes.ribbons.push_back(ribbon);
                break;
            }
            case TileObjectKind::light:
            case TileObjectKind::thermal:
            case TileObjectKind::smoke:
                shapes.marks.push_back({at, kind, object});
                // A light has no extent in the world, so only its point counts.
                if (kind == TileObjectKind::light)
                    shapes.bounds.add(at, at);
                else
                    shapes.bounds.add(at - kMarkHalf, at + kMarkHalf);
                break;
        }
    }
    return shapes;
}
