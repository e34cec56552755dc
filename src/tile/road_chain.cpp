#include "tile/road_chain.h"

#include <cmath>
#include <limits>

namespace tile_glyphs {

double single(double value) {
    // Converting a finite double beyond the float range is undefined, so
    // such values are sent to infinity by hand.
    if (std::isfinite(value) && std::fabs(value) > std::numeric_limits<float>::max())
        return std::copysign(std::numeric_limits<double>::infinity(), value);
    return static_cast<float>(value);
}

Chain road_chain(const TileObject& object, bool single_steps) {
    const double length = double(object.z_pos) * 0.1;
    const double turn = double(object.sy) * 0.1;
    double heading = object.sx;
    Chain points;
    QPointF p(object.x_pos, object.y_pos);
    points[0] = p;
    for (std::size_t k = 1; k < points.size(); ++k) {
        double dx = length * std::cos(heading);
        double dy = length * std::sin(heading);
        if (single_steps) {
            dx = single(dx);
            dy = single(dy);
        }
        p = QPointF(single(p.x() + dx), single(p.y() + dy));
        points[k] = p;
        heading = single_steps ? single(turn + heading) : heading + turn;
    }
    return points;
}

}  // namespace tile_glyphs
