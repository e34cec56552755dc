/*
 * Works out where each object of a tile shows in a picture and uses that for picking by click or
 * by band. drawn_object() turns one object into a form in pixels plus the box of its name, with
 * shape_of() filling in the form and tracking the pen in tile units. objects_at() ranks those
 * results by pick_distance(), while objects_inside() tests their bounds(). Nothing is kept between
 * calls, so the view and picture size passed in must be those the picture was drawn with for the
 * hits to match it.
 */
#include "tile/tile_pick.h"

#include "tile/object_reach.h"
#include "tile/road_chain.h"
#include "tile/tile_drawing.h"

#include <QFont>
#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

using tile_glyphs::single;

namespace {

bool finite(QPointF p) { return std::isfinite(p.x()) && std::isfinite(p.y()); }

// Distance from p to the segment a-b.
double segment_distance(QPointF p, QPointF a, QPointF b) {
    const QPointF ab = b - a;
    const double length2 = QPointF::dotProduct(ab, ab);
    // The projection is clamped to the ends of the segment, and a segment of no length counts as
    // its point a. For a (0,0), b (10,0) and p (13,4), t is 1.3 cut to 1 and the distance is 5.
    const double t = length2 > 0 ? std::clamp(QPointF::dotProduct(p - a, ab) / length2, 0.0, 1.0) : 0.0;
    const QPointF d = p - (a + t * ab);
    return std::hypot(d.x(), d.y());
}

// Distance from p to the edge of r: inside, to the nearest side.
double edge_distance(const QRectF& r, QPointF p) {
    if (r.contains(p)) return std::min({p.x() - r.left(), r.right() - p.x(), p.y() - r.top(), r.bottom() - p.y()});
    const double dx = std::max({r.left() - p.x(), 0.0, p.x() - r.right()});
    const double dy = std::max({r.top() - p.y(), 0.0, p.y() - r.bottom()});
    return std::hypot(dx, dy);
}

bool near_rect(const QRectF& r, QPointF p) {
    return r.adjusted(-kPickSlack, -kPickSlack, kPickSlack, kPickSlack).contains(p);
}

// The box centred on (x, v) with half sizes (hx, hv), tile units rounded to
// single as the drawing rounds them, in pixels.
QRectF pixel_box(const TileView& view, QSize picture, double x, double v, double hx, double hv) {
    // Half sizes are rounded before the corners are. normalized() is needed below because tile y
    // runs up while pixel y runs down.
    hx = single(hx);
    hv = single(hv);
    return QRectF(tile_to_pixel(view, picture, single(x - hx), single(v - hv)),
                  tile_to_pixel(view, picture, single(x + hx), single(v + hv)))
        .normalized();
}

// Sets the form and its pixel measures from `o`, and leaves `pen` in tile units at the point where
// the name will start; drawn_object() converts it.
void shape_of(DrawnObject& d, TileObjectKind kind, const TileObject& o, const TileView& view, QSize picture,
              QPointF& pen) {
    const double x = o.x_pos, v = view.top_view ? o.y_pos : o.z_pos;
    constexpr double mark = tile_glyphs::kMarkHalf;
    switch (kind) {
        case TileObjectKind::sphere: {
            d.form = DrawnObject::Form::disc;
            // The circle is round in pixels, its radius measured across.
            d.radius = std::fabs(tile_glyphs::sphere_radius(o) * picture.width() / double(view.span));
            pen = QPointF(x, v);
            return;
        }
        case TileObjectKind::light:
        case TileObjectKind::thermal:
        case TileObjectKind::smoke:
            d.form = DrawnObject::Form::mark;
            d.box = pixel_box(view, picture, x, v, mark, mark);
            pen = kind == TileObjectKind::light ? QPointF(single(x + mark), single(v - mark))
                                                : QPointF(x, single(v + mark));
            return;
        case TileObjectKind::array:
        case TileObjectKind::other: {
            d.form = DrawnObject::Form::box;
            const QPointF half = *tile_glyphs::box_half_size(kind, o, view.top_view);
            d.box = pixel_box(view, picture, x, v, half.x(), half.y());
            pen = QPointF(single(x + single(half.x())), single(v + single(half.y())));
            return;
        }
        case TileObjectKind::road:
        case TileObjectKind::patch: {
            d.form = DrawnObject::Form::ribbon;
            const tile_glyphs::Chain chain = tile_glyphs::road_chain(o, false);
            // The side view shows a chain flat: its points keep their x but share this one height,
            // so an sz of 200 puts the ribbon at 1.
            const double height = single(double(o.sz) * 0.005);
            for (const QPointF& p : chain)
                d.path.push_back(tile_to_pixel(view, picture, p.x(), view.top_view ? p.y() : height));
            d.half_width = road_pen_width(o.s, view.span, picture.width(), picture.height()) / 2.0;
            pen = view.top_view ? chain.back() : QPointF(chain.back().x(), height);
            return;
        }
    }
}

}  // namespace

QRectF DrawnObject::bounds() const {
    switch (form) {
        case Form::disc:
            return QRectF(position - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius));
        case Form::box:
        case Form::mark:
            return box;
        case Form::ribbon: {
            QRectF r(path.front(), QSizeF(0, 0));
            for (const QPointF& p : path) r = r.united(QRectF(p, QSizeF(0, 0)));
            return r.adjusted(-half_width, -half_width, half_width, half_width);
        }
    }
    return {};
}

QPointF tile_to_pixel(const TileView& view, QSize picture, double x, double y) {
    // Pixel y runs down, hence the negative span. With centre 0, span 200 and a 400 by 400
    // picture, tile point (50, 50) lands on pixel (300, 100).
    const double half = double(view.span) / 2, span = view.span;
    return {(x - (double(view.centre_x) - half)) * picture.width() / span,
            (y - (double(view.centre_y) + half)) * picture.height() / -span};
}

QPointF pixel_to_tile(const TileView& view, QSize picture, QPointF pixel) {
    const double half = double(view.span) / 2, span = view.span;
    // Inverse of tile_to_pixel(); an empty picture divides by 1 instead of 0.
    return {pixel.x() * span / std::max(picture.width(), 1) + double(view.centre_x) - half,
            pixel.y() * -span / std::max(picture.height(), 1) + double(view.centre_y) + half};
}

std::optional<DrawnObject> drawn_object(const TileObject& object, const TileView& view, QSize picture) {
    // Written as a negation so that a NaN span is refused too; the divisions by span further on
    // need it finite and positive.
    if (!(view.span > 0) || !std::isfinite(view.span) || picture.isEmpty()) return std::nullopt;
    // Where the drawing puts it: within its reach.
    const TileObject o = within_reach(object);
    DrawnObject d;
    d.position = tile_to_pixel(view, picture, o.x_pos, view.top_view ? o.y_pos : o.z_pos);
    QPointF pen;
    shape_of(d, object_kind(o.name), o, view, picture, pen);
    if (!finite(d.position) || !std::isfinite(d.radius)) return std::nullopt;
    for (const QPointF& p : d.path)
        if (!finite(p)) return std::nullopt;
    if (d.form == DrawnObject::Form::box || d.form == DrawnObject::Form::mark)
        if (!finite(d.box.topLeft()) || !finite(d.box.bottomRight())) return std::nullopt;
    // The name's top-left corner is where the pen ended, as print() draws it.
    const QString name = QString::fromLatin1(o.name);
    const QPointF at = tile_to_pixel(view, picture, pen.x(), pen.y());
    // A name position that is not finite only costs the label; the object can still be picked by
    // its shape.
    if (!name.isEmpty() && finite(at)) {
        // QFont() is the application's default font, so this needs a running QGuiApplication.
        const QFontMetricsF metrics{QFont()};
        d.label = QRectF(QPointF(std::floor(at.x()), std::floor(at.y())),
                         QSizeF(metrics.horizontalAdvance(name), metrics.height()));
    }
    return d;
}

std::optional<double> pick_distance(const DrawnObject& d, QPointF p) {
    std::optional<double> best;
    auto take = [&](double distance) { best = best ? std::min(*best, distance) : distance; };
    // An empty label is ruled out first, since near_rect() would grow it into a target of its own.
    // Inside the label the distance is 0, so a click on a name beats any shape hit at a greater
    // distance; in the slack around it the distance to the edge counts.
    if (!d.label.isEmpty() && near_rect(d.label, p)) take(edge_distance(d.label, p) * (d.label.contains(p) ? 0 : 1));
    switch (d.form) {
        case DrawnObject::Form::disc: {
            const double from_centre = std::hypot(p.x() - d.position.x(), p.y() - d.position.y());
            // The whole disc takes the click, yet the distance is to its rim: with radius 50, a
            // click 10 from the centre scores 40, so a smaller object under the pointer can win.
            if (from_centre <= d.radius + kPickSlack) take(std::fabs(d.radius - from_centre));
            break;
        }
        case DrawnObject::Form::box:
            if (near_rect(d.box, p)) take(edge_distance(d.box, p));
            break;
        case DrawnObject::Form::mark:
            if (near_rect(d.box, p)) take(std::hypot(p.x() - d.position.x(), p.y() - d.position.y()));
            break;
        case DrawnObject::Form::ribbon: {
            double line = std::hypot(p.x() - d.path.front().x(), p.y() - d.path.front().y());
            for (std::size_t k = 0; k + 1 < d.path.size(); ++k)
                line = std::min(line, segment_distance(p, d.path[k], d.path[k + 1]));
            if (line <= d.half_width + kPickSlack) take(line);
            break;
        }
    }
    return best;
}

std::vector<int> objects_at(const TileDefinition& def, const TileView& view, QSize picture, QPointF pixel) {
    std::vector<std::pair<double, int>> hits;
    const int count = std::clamp<int>(def.object_count, 0, TileDefinition::kMaxObjects);
    for (int row = 1; row <= count; ++row) {
        const std::optional<DrawnObject> d = drawn_object(def.row(row), view, picture);
        if (!d) continue;
        // Rows go in negated so that equal distances sort the higher row first: rows 2 and 5 both
        // at 0 sort as -5, -2 and come out as 5, 2.
        if (const std::optional<double> distance = pick_distance(*d, pixel)) hits.emplace_back(*distance, -row);
    }
    std::sort(hits.begin(), hits.end());
    std::vector<int> rows;
    rows.reserve(hits.size());
    for (const auto& [distance, row] : hits) rows.push_back(-row);
    return rows;
}

std::vector<int> objects_inside(const TileDefinition& def, const TileView& view, QSize picture, const QRectF& band) {
    std::vector<int> rows;
    const QRectF area = band.normalized();
    const int count = std::clamp<int>(def.object_count, 0, TileDefinition::kMaxObjects);
    for (int row = 1; row <= count; ++row) {
        const std::optional<DrawnObject> d = drawn_object(def.row(row), view, picture);
        // bounds() leaves the label out, so a name that sticks out of the band does not keep its
        // object from being selected.
        if (d && area.contains(d->bounds())) rows.push_back(row);
    }
    return rows;
}
