/*
 * Turns a tile's shapes into flat vertex lists without indices, so corners shared by triangles are
 * repeated. Boxes, ribbons and the markers of thermals and smoke end up in one triangle list,
 * spheres become squares that carry their centre and radius, and a light stays a single point.
 * Each vertex keeps its object's row, so the object can still be told apart once the lists are
 * merged. The bounds are passed on as the shapes gave them.
 */
#include "view3d/scene/tile_mesh.h"

#include <QVector2D>

#include <algorithm>
#include <cmath>

namespace {

void add_vertex(std::vector<MeshVertex>& out, const QVector3D& p, const QVector3D& n, QRgb colour, int object) {
    out.push_back({{p.x(), p.y(), p.z()}, {n.x(), n.y(), n.z()}, colour, std::uint32_t(object)});
}

// A quad a, b, c, d, whose corners go round so that (b - a) x (c - a)
// points along the outward normal `n`.
void add_quad(std::vector<MeshVertex>& out, const QVector3D& a, const QVector3D& b, const QVector3D& c,
              const QVector3D& d, const QVector3D& n, QRgb colour, int object) {
    // Two triangles, a b c and a c d, share the diagonal from a to c and keep the same winding.
    for (const QVector3D* p : {&a, &b, &c, &a, &c, &d}) add_vertex(out, *p, n, colour, object);
}

void add_box(std::vector<MeshVertex>& out, const QVector3D& centre, const QVector3D& half, QRgb colour, int object) {
    const QVector3D lo = centre - half;
    const QVector3D hi = centre + half;
    // Picks the low or high side on each axis: corner(1, 0, 1) is high x, low y, high z.
    auto corner = [&](int x, int y, int z) {
        return QVector3D(x ? hi.x() : lo.x(), y ? hi.y() : lo.y(), z ? hi.z() : lo.z());
    };
    add_quad(out, corner(0, 0, 1), corner(1, 0, 1), corner(1, 1, 1), corner(0, 1, 1), {0, 0, 1}, colour, object);
    add_quad(out, corner(0, 0, 0), corner(0, 0, 1), corner(0, 1, 1), corner(0, 1, 0), {-1, 0, 0}, colour, object);
    add_quad(out, corner(1, 0, 0), corner(1, 1, 0), corner(1, 1, 1), corner(1, 0, 1), {1, 0, 0}, colour, object);
    add_quad(out, corner(0, 0, 0), corner(1, 0, 0), corner(1, 0, 1), corner(0, 0, 1), {0, -1, 0}, colour, object);
    add_quad(out, corner(0, 1, 0), corner(0, 1, 1), corner(1, 1, 1), corner(1, 1, 0), {0, 1, 0}, colour, object);
    // The bottom shows only when it is above the ground, which hides it otherwise.
    if (lo.z() > 0)
        add_quad(out, corner(0, 0, 0), corner(0, 1, 0), corner(1, 1, 0), corner(1, 0, 0), {0, 0, -1}, colour, object);
}

// The chain's points where its heading changes (a straight run of
// segments is one piece), start and end included; repeated points left out.
std::vector<QVector2D> ribbon_corners(const RibbonShape& r) {
    // Repeated points must go first: a segment of no length has no heading to compare.
    std::vector<QVector2D> points;
    for (const QVector2D& p : r.chain)
        if (points.empty() || p != points.back()) points.push_back(p);
    // With fewer than three points there is none between the ends to drop.
    if (points.size() < 3) return points;
    std::vector<QVector2D> corners{points.front()};
    for (std::size_t k = 1; k + 1 < points.size(); ++k) {
        // Measured from the last corner kept, not from the point before, so that slight bends add
        // up until they count. The points (0,0), (1,0), (2,0), (2,1) lose (1,0) and keep (2,0),
        // where the heading turns from (1,0) to (0,1).
        const QVector2D in = (points[k] - corners.back()).normalized();
        // A turn straight back has a cross product of zero too; only the negative dot product
        // keeps that point.
        const QVector2D out = (points[k + 1] - points[k]).normalized();
        // Keep the point unless the chain goes straight on through it.
        if (std::fabs(in.x() * out.y() - in.y() * out.x()) > 1e-6f || QVector2D::dotProduct(in, out) < 0)
            corners.push_back(points[k]);
    }
    corners.push_back(points.back());
    return corners;
}

void add_ribbon(std::vector<MeshVertex>& out, const RibbonShape& r, QRgb colour) {
    // Written as a negation so that NaN is turned away along with zero and negative widths.
    if (!(r.half_width > 0)) return;
    const std::vector<QVector2D> corners = ribbon_corners(r);
    if (corners.size() < 2) return;
    // The left side of each piece, and at each corner the mitred offset of
    // the two pieces meeting there (at most four half widths out).
    std::vector<QVector2D> normals;
    for (std::size_t k = 0; k + 1 < corners.size(); ++k) {
        const QVector2D d = (corners[k + 1] - corners[k]).normalized();
        normals.emplace_back(-d.y(), d.x());
    }
    std::vector<QVector2D> offsets(corners.size());
    offsets.front() = normals.front() * r.half_width;
    offsets.back() = normals.back() * r.half_width;
    for (std::size_t k = 1; k + 1 < corners.size(); ++k) {
        const QVector2D m = (normals[k - 1] + normals[k]).normalized();
        // The cosine of half the turn. Dividing the half width by it keeps both edges a full half
        // width from the centre line: a right-angle turn gives 0.707, so the corner lies 1.414
        // half widths out. The floor of 0.25 sets the limit of four and prevents a division by
        // zero; on an exact reversal the normals cancel, m is null and the ribbon narrows to a
        // point.
        const float along = QVector2D::dotProduct(m, normals[k]);
        offsets[k] = m * (r.half_width / std::max(along, 0.25f));
    }
    const QVector3D up(0, 0, 1);
    for (std::size_t k = 0; k + 1 < corners.size(); ++k) {
        const QVector2D a = corners[k], b = corners[k + 1];
        const QVector3D a_left(a + offsets[k], r.height), a_right(a - offsets[k], r.height);
        const QVector3D b_left(b + offsets[k + 1], r.height), b_right(b - offsets[k + 1], r.height);
        // Wound so that the face's normal is up, whichever way the piece runs.
        const QVector3D n = QVector3D::crossProduct(b_right - a_right, b_left - a_right);
        // Normally positive, but it turns negative when the mitre at one end of a short piece
        // reaches past the mitre at the other.
        if (n.z() >= 0)
            add_quad(out, a_right, b_right, b_left, a_left, up, colour, r.object);
        else
            add_quad(out, a_left, b_left, b_right, a_right, up, colour, r.object);
    }
}

// All six vertices share the centre, radius and colour; only the corner signs differ, forming two
// triangles along the diagonal from (-1,-1) to (1,1).
void add_sphere(std::vector<SphereCorner>& out, const SphereShape& s, QRgb colour) {
    if (!(s.radius > 0)) return;
    static const float kCorners[6][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, -1}, {1, 1}, {-1, 1}};
    for (const auto& c : kCorners)
        out.push_back(
            {{s.centre.x(), s.centre.y(), s.centre.z()}, s.radius, {c[0], c[1]}, colour, std::uint32_t(s.object)});
}

}  // namespace

QRgb kind_colour(TileObjectKind kind) {
    switch (kind) {
        case TileObjectKind::sphere:
            return qRgb(74, 140, 62);
        case TileObjectKind::light:
            return qRgb(255, 236, 110);
        case TileObjectKind::thermal:
            return qRgb(255, 120, 40);
        case TileObjectKind::smoke:
            return qRgb(196, 196, 204);
        case TileObjectKind::array:
            return qRgb(196, 150, 108);
        case TileObjectKind::road:
            return qRgb(72, 72, 78);
        case TileObjectKind::patch:
            return qRgb(132, 132, 142);
        case TileObjectKind::other:
            return qRgb(150, 162, 184);
    }
    // Reached only by a value outside the kinds listed above, which gets the colour of `other`.
    return qRgb(150, 162, 184);
}

TileMesh tile_mesh(const TileShapes& shapes) {
    TileMesh mesh;
    mesh.bounds = shapes.bounds;
    for (const RibbonShape& r : shapes.ribbons) add_ribbon(mesh.triangles, r, kind_colour(r.kind));
    for (const BoxShape& b : shapes.boxes) add_box(mesh.triangles, b.centre, b.half, kind_colour(b.kind), b.object);
    for (const SphereShape& s : shapes.spheres) add_sphere(mesh.spheres, s, kind_colour(TileObjectKind::sphere));
    for (const MarkShape& m : shapes.marks) {
        // A marker box is 0.016 wide and 0.2 high around its position, so at z = 0 it runs from
        // -0.1 to 0.1 and add_box leaves out its bottom.
        if (m.kind == TileObjectKind::light)
            mesh.lights.push_back(
                {{m.position.x(), m.position.y(), m.position.z()}, kind_colour(m.kind), std::uint32_t(m.object)});
        else
            add_box(mesh.triangles, m.position, kMarkHalf, kind_colour(m.kind), m.object);
    }
    return mesh;
}
