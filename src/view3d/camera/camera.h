#pragma once
// The eye of the 3D view, in world coordinates (scene/world.h), and the
// matrices it gives. No widgets: the view's controller and the command
// line move it.
//
// The eye looks along a heading (yaw, degrees clockwise from north: 0
// north, 90 east) and a pitch (degrees below the horizon: 90 straight
// down). The orbit centre lies `distance` ahead of the eye: orbiting turns
// the eye around it, zooming moves the eye towards it, panning moves both.
// On the screen x runs to the right and the up direction is the world's z
// as far as it can be; looking straight down, north is at the top.
#include <QMatrix4x4>
#include <QPointF>
#include <QSize>
#include <QVector3D>
#include <QVector4D>

#include <array>
#include <optional>

class Camera {
public:
    static constexpr float kMinPitch = -89.0f;
    static constexpr float kMaxPitch = 90.0f;
    static constexpr float kMinDistance = 0.05f;
    static constexpr float kMaxDistance = 100000.0f;

    QVector3D eye{0, 0, 10};
    float yaw = 0;
    float pitch = 90;
    float distance = 10;
    float fov = 50;  // vertical field of view, degrees

    // Unit vectors of the view in world coordinates.
    QVector3D forward() const;
    QVector3D right() const;
    QVector3D up() const;
    QVector3D centre() const { return eye + forward() * distance; }

    // Looks from `from` at `at` (the new orbit centre). Looking straight
    // down or up, north is at the top of the picture.
    void look_at(const QVector3D& from, const QVector3D& at);
    // Turns the eye around the centre by the given degrees; the pitch
    // stays between 1 and 90 degrees (the eye never goes under the ground).
    void orbit(float yaw_degrees, float pitch_degrees);
    // Turns the view around the eye (fly mode's mouse look).
    void turn(float yaw_degrees, float pitch_degrees);
    // Moves eye and centre by `amount` along the view's right and up
    // directions, in world units.
    void pan(float right_amount, float up_amount);
    // Moves the eye towards the centre: the distance is multiplied by
    // `factor` (below 1 is closer).
    void zoom(float factor);
    // Moves eye and centre so that the centre is `point`; the heading,
    // pitch and distance stay.
    void centre_on(const QVector3D& point);
    // Frames the box from lo to hi: its middle at the centre, seen from the
    // south at 50 degrees, near enough to fill the picture of `aspect`
    // (width / height).
    void frame(const QVector3D& lo, const QVector3D& hi, float aspect);
    // The view the 3D view opens on: `focus` at the centre, seen from the
    // south at kFirstPitch degrees, as near as frame() would come to the box
    // from lo to hi but no farther than keeps all the ground the picture
    // shows within `reach` of the eye (where the objects are drawn): a
    // large map opens close up, a small one whole.
    static constexpr float kFirstPitch = 45.0f;
    void first_view(const QVector3D& lo, const QVector3D& hi, const QVector3D& focus, float aspect, float reach);

    // The direction from the eye through the point `at` of a picture of
    // `size` pixels (0, 0 its top left corner), of length 1.
    QVector3D ray(QPointF at, QSize size) const;
    // Moves the eye towards `point` so that its distance to it is
    // multiplied by `factor` (below 1 is closer), the heading and pitch
    // kept: what lies at `point` stays where it is in the picture. The
    // distance to the centre stays within its bounds.
    void zoom_towards(const QVector3D& point, float factor);

    // World units per pixel at the centre's distance, for a picture
    // `height` pixels high.
    float units_per_pixel(int height) const;

    // The view matrix takes world points to eye space (x right, y up, the
    // eye looking along -z); it mirrors, as the world's y runs south.
    QMatrix4x4 view() const;
    QMatrix4x4 projection(float aspect, float near_plane, float far_plane) const;

private:
    // The direction through the point (x, y) of the picture in normalised
    // device coordinates (-1 to 1, y up).
    QVector3D ray_ndc(float x, float y, float aspect) const;
};

// The six planes of a view's frustum, for culling boxes.
class Frustum {
public:
    explicit Frustum(const QMatrix4x4& view_projection);
    // False only when the box lies wholly outside one plane.
    bool touches(const QVector3D& lo, const QVector3D& hi) const;

private:
    std::array<QVector4D, 6> m_planes;
};

// Distance from `point` to the box from lo to hi (0 inside).
float distance_to_box(const QVector3D& point, const QVector3D& lo, const QVector3D& hi);

// Where the ray from `from` along `direction` meets the ground (z = 0) in
// front of it; nothing when it runs parallel to it or away from it.
std::optional<QVector3D> ground_hit(const QVector3D& from, const QVector3D& direction);
