/*
 * Turns an eye, two angles and a distance into directions, matrices and picture rays. The eye is
 * stored and the centre derived from it, so orbit() and zoom() read the centre first, change the
 * angles or the distance, and then put the eye back behind it along forward(). The rest tests
 * boxes against a frustum and measures to the ground and to boxes.
 */
#include "view3d/camera/camera.h"

#include <QtMath>

#include <algorithm>
#include <cmath>

QVector3D Camera::forward() const {
    const float y = qDegreesToRadians(yaw), p = qDegreesToRadians(pitch);
    // North is -y: yaw 0 and pitch 0 give (0, -1, 0), and pitch 90 gives (0, 0, -1).
    return {std::cos(p) * std::sin(y), -std::cos(p) * std::cos(y), -std::sin(p)};
}

QVector3D Camera::right() const {
    const float y = qDegreesToRadians(yaw);
    // There is no z part, so the horizon stays level at every pitch.
    return {std::cos(y), std::sin(y), 0};
}

QVector3D Camera::up() const {
    const float y = qDegreesToRadians(yaw), p = qDegreesToRadians(pitch);
    return {std::sin(p) * std::sin(y), -std::sin(p) * std::cos(y), std::cos(p)};
}

void Camera::look_at(const QVector3D& from, const QVector3D& at) {
    const QVector3D d = at - from;
    const float length = d.length();
    eye = from;
    // The negated test also catches NaN. The eye has moved by now, but the angles and distance
    // keep their last values.
    if (!(length > 0) || !std::isfinite(length)) return;
    distance = std::clamp(length, kMinDistance, kMaxDistance);
    // Rounding can push the quotient just past 1, where asin would give NaN.
    pitch = qRadiansToDegrees(std::asin(std::clamp(-d.z() / length, -1.0f, 1.0f)));
    // Straight down or up the heading is free: north stays at the top.
    const float flat = std::hypot(d.x(), d.y());
    // Due east is d = (1, 0), so atan2(1, 0) = 90. The threshold scales with the length, so it
    // works alike for near and far points.
    yaw = flat > 1e-6f * length ? qRadiansToDegrees(std::atan2(d.x(), -d.y())) : 0.0f;
}

void Camera::orbit(float yaw_degrees, float pitch_degrees) {
    const QVector3D c = centre();
    // Folds the heading into -180 to 180: 170 + 20 becomes -170.
    yaw = std::remainder(yaw + yaw_degrees, 360.0f);
    pitch = std::clamp(pitch + pitch_degrees, 1.0f, kMaxPitch);
    eye = c - forward() * distance;
}

void Camera::turn(float yaw_degrees, float pitch_degrees) {
    // The eye stays, so the centre swings around it, the reverse of orbit().
    yaw = std::remainder(yaw + yaw_degrees, 360.0f);
    pitch = std::clamp(pitch + pitch_degrees, kMinPitch, kMaxPitch);
}

void Camera::pan(float right_amount, float up_amount) { eye += right() * right_amount + up() * up_amount; }

void Camera::zoom(float factor) {
    if (!(factor > 0) || !std::isfinite(factor)) return;
    const QVector3D c = centre();
    distance = std::clamp(distance * factor, kMinDistance, kMaxDistance);
    eye = c - forward() * distance;
}

void Camera::centre_on(const QVector3D& point) { eye += point - centre(); }

void Camera::frame(const QVector3D& lo, const QVector3D& hi, float aspect) {
    const QVector3D middle = (lo + hi) * 0.5f;
    // The box is treated as the sphere around it; the minimum keeps a box of no size from giving a
    // radius of 0.
    const float radius = std::max((hi - lo).length() * 0.5f, 0.5f);
    const float half_v = qDegreesToRadians(fov) * 0.5f;
    const float half_h = std::atan(std::tan(half_v) * std::max(aspect, 0.01f));
    yaw = 0;
    pitch = 50;
    // At this distance the sphere just touches the sides of the narrower field of view. With fov
    // 50, aspect 1 and radius 10 it is 10 / sin(25°), about 23.7.
    distance = std::clamp(radius / std::sin(std::min(half_v, half_h)), kMinDistance, kMaxDistance);
    eye = middle - forward() * distance;
}

void Camera::first_view(const QVector3D& lo, const QVector3D& hi, const QVector3D& focus, float aspect, float reach) {
    // Called for its distance only; the angles and the eye are set anew below.
    frame(lo, hi, aspect);
    const float whole = distance;
    yaw = 0;
    pitch = kFirstPitch;
    // How far the ground (at the focus's height) at the picture's corners
    // lies from an eye at distance 1 from the focus: the top corners are
    // the farthest.
    const QVector3D from = -forward();
    // The focus serves as the origin here, so the z = 0 plane of ground_hit() is the ground at its
    // height. A corner that looks at or above the horizon has no hit and does not count.
    float farthest = 0;
    for (const float x : {-1.0f, 1.0f})
        for (const float y : {-1.0f, 1.0f})
            if (const auto hit = ground_hit(from, ray_ndc(x, y, aspect)))
                farthest = std::max(farthest, (*hit - from).length());
    // These lengths grow in proportion to the distance: if the farthest corner is 2.5 away at
    // distance 1, a reach of 500 allows 200.
    const float near_enough = reach > 0 && farthest > 0 ? reach / farthest : whole;
    distance = std::clamp(std::min(whole, near_enough), kMinDistance, kMaxDistance);
    eye = focus - forward() * distance;
}

QVector3D Camera::ray_ndc(float x, float y, float aspect) const {
    const float half = std::tan(qDegreesToRadians(fov) * 0.5f);
    return (forward() + right() * (x * half * aspect) + up() * (y * half)).normalized();
}

QVector3D Camera::ray(QPointF at, QSize size) const {
    const float w = float(std::max(size.width(), 1)), h = float(std::max(size.height(), 1));
    // Pixel rows run down but device y runs up, hence the flip: in an 800 by 600 picture (400,
    // 300) gives (0, 0) and (800, 0) gives (1, 1).
    return ray_ndc(2.0f * float(at.x()) / w - 1.0f, 1.0f - 2.0f * float(at.y()) / h, w / h);
}

void Camera::zoom_towards(const QVector3D& point, float factor) {
    if (!(factor > 0) || !std::isfinite(factor)) return;
    const float d = std::clamp(distance * factor, kMinDistance, kMaxDistance);
    // Scales by the ratio after clamping, not by factor, so eye and distance change alike; at a
    // bound the ratio is 1 and the eye stays.
    eye = point + (eye - point) * (d / distance);
    distance = d;
}

float Camera::units_per_pixel(int height) const {
    // The picture covers 2 * distance * tan(fov / 2) at the centre: with distance 10 and fov 50
    // that is about 9.33 units, or 0.02 per pixel at 466 pixels.
    return 2.0f * distance * std::tan(qDegreesToRadians(fov) * 0.5f) / float(std::max(height, 1));
}

QMatrix4x4 Camera::view() const {
    const QVector3D r = right(), u = up(), b = -forward();
    // The rows are the view's axes; the last column brings the eye to the origin.
    return QMatrix4x4(r.x(), r.y(), r.z(), -QVector3D::dotProduct(r, eye),  //
                      u.x(), u.y(), u.z(), -QVector3D::dotProduct(u, eye),  //
                      b.x(), b.y(), b.z(), -QVector3D::dotProduct(b, eye),  //
                      0, 0, 0, 1);
}

QMatrix4x4 Camera::projection(float aspect, float near_plane, float far_plane) const {
    QMatrix4x4 m;
    m.perspective(fov, aspect, near_plane, far_plane);
    return m;
}

Frustum::Frustum(const QMatrix4x4& m) {
    const QVector4D r0 = m.row(0), r1 = m.row(1), r2 = m.row(2), r3 = m.row(3);
    // A point is inside when its clip x, y and z lie between -w and w, and each bound gives one
    // plane. They are not normalised, since touches() needs only the sign.
    m_planes = {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
}

bool Frustum::touches(const QVector3D& lo, const QVector3D& hi) const {
    for (const QVector4D& p : m_planes) {
        // The corner of the box farthest along the plane's normal.
        const QVector3D far(p.x() >= 0 ? hi.x() : lo.x(), p.y() >= 0 ? hi.y() : lo.y(), p.z() >= 0 ? hi.z() : lo.z());
        // If even this corner is behind the plane, the whole box is. A box outside the frustum but
        // not wholly behind one plane still passes.
        if (p.x() * far.x() + p.y() * far.y() + p.z() * far.z() + p.w() < 0) return false;
    }
    return true;
}

std::optional<QVector3D> ground_hit(const QVector3D& from, const QVector3D& direction) {
    if (!(std::fabs(direction.z()) > 1e-6f)) return std::nullopt;
    // Solves from.z + t * direction.z = 0: height 10 and slope -0.5 give t = 20. A start on the
    // ground gives 0, which counts as no hit.
    const float t = -from.z() / direction.z();
    if (!(t > 0) || !std::isfinite(t)) return std::nullopt;
    return from + direction * t;
}

float distance_to_box(const QVector3D& point, const QVector3D& lo, const QVector3D& hi) {
    QVector3D d;
    // At most one difference per axis is positive: between 0 and 4, a point at 7 gives max(-7, 0,
    // 3) = 3.
    for (int i = 0; i < 3; ++i) d[i] = std::max({lo[i] - point[i], 0.0f, point[i] - hi[i]});
    return d.length();
}
