/*
 * Turns pointer, wheel and key input into changes of the one camera it holds by reference. A press
 * picks the kind of drag, each move applies the pixels travelled since the last event, and a
 * release ends it. Flying keys only gather in a set, and the eye moves when step is called with
 * the time elapsed.
 */
#include "view3d/camera/camera_controller.h"

#include <Qt>

#include <algorithm>
#include <cmath>

namespace {
bool flying_key(int key) {
    switch (key) {
        case Qt::Key_W:
        case Qt::Key_A:
        case Qt::Key_S:
        case Qt::Key_D:
        case Qt::Key_Q:
        case Qt::Key_E:
            return true;
        default:
            return false;
    }
}
}  // namespace

// Ends the drag and forgets held keys, so a drag begun as an orbit cannot go on in fly mode. The
// later release of a forgotten key makes key_up return false.
void CameraController::set_mode(Mode mode) {
    m_mode = mode;
    m_drag = Drag::none;
    m_keys.clear();
}

void CameraController::press(int button, bool shift, QPointF at) {
    m_last = at;
    // Tested before the plain left button, which would otherwise take Shift + left as an orbit or
    // a look.
    if (button == 4 || (button == 1 && shift))
        m_drag = Drag::pan;
    else if (button == 1)
        m_drag = m_mode == Mode::fly ? Drag::look : Drag::orbit;
    else
        m_drag = Drag::none;
}

bool CameraController::move(QPointF at, QSize view) {
    const QPointF d = at - m_last;
    // Stored before any return, so movement without a drag is not saved up and applied later as a
    // jump.
    m_last = at;
    if (d.isNull()) return false;
    switch (m_drag) {
        case Drag::none:
            return false;
        case Drag::orbit:
            // The scene turns with the pointer: a drag to the right turns it
            // to the right, a drag up tilts its near side up.
            m_camera.orbit(-float(d.x()) * kOrbitDegreesPerPixel, float(d.y()) * kOrbitDegreesPerPixel);
            return true;
        case Drag::look:
            m_camera.turn(float(d.x()) * kLookDegreesPerPixel, float(d.y()) * kLookDegreesPerPixel);
            return true;
        case Drag::pan: {
            // Scales pixels to world units: at 0.05 units a pixel, a drag 20 pixels right pans by
            // -1.
            const float unit = m_camera.units_per_pixel(view.height());
            m_camera.pan(-float(d.x()) * unit, float(d.y()) * unit);
            return true;
        }
    }
    return false;
}

void CameraController::release(int) { m_drag = Drag::none; }

bool CameraController::wheel(double notches, QPointF at, QSize view) {
    if (notches == 0 || !std::isfinite(notches)) return false;
    const QVector3D ray = m_camera.ray(at, view);
    const std::optional<QVector3D> ground = ground_hit(m_camera.eye, ray);
    // Near the horizon the ray meets the ground very far off. Such a hit is dropped for the point
    // m_camera.distance along the ray. Two notches then give a factor of 0.85 * 0.85 = 0.7225, and
    // one notch back about 1.18.
    const bool near_enough = ground && (*ground - m_camera.eye).length() < Camera::kMaxDistance;
    m_camera.zoom_towards(near_enough ? *ground : m_camera.eye + ray * m_camera.distance,
                          std::pow(kZoomPerNotch, float(notches)));
    return true;
}

bool CameraController::key_down(int key) {
    if (m_mode != Mode::fly || !flying_key(key)) return false;
    m_keys.insert(key);
    return true;
}

bool CameraController::key_up(int key) {
    // The mode is not asked here; only a key that was held counts.
    if (!flying_key(key)) return false;
    return m_keys.erase(key) > 0;
}

float CameraController::fly_speed() const { return std::clamp(m_camera.eye.z(), 1.0f, 50.0f); }

bool CameraController::step(double seconds, bool fast) {
    // Written as a negation so that NaN is turned away along with zero and negative times.
    if (!flying() || !(seconds > 0)) return false;
    // Forward and sideways along the ground, whatever the pitch.
    QVector3D ahead = m_camera.forward();
    ahead.setZ(0);
    // Looking straight down or up leaves almost no horizontal part to normalize, so the camera's
    // up vector gives the heading instead. It may have a height of its own, hence the second
    // flattening.
    ahead = ahead.lengthSquared() > 1e-8f ? ahead.normalized() : m_camera.up();
    ahead.setZ(0);
    ahead.normalize();
    const QVector3D side = m_camera.right();
    QVector3D move;
    if (m_keys.count(Qt::Key_W)) move += ahead;
    if (m_keys.count(Qt::Key_S)) move -= ahead;
    if (m_keys.count(Qt::Key_D)) move += side;
    if (m_keys.count(Qt::Key_A)) move -= side;
    if (m_keys.count(Qt::Key_E)) move += QVector3D(0, 0, 1);
    if (m_keys.count(Qt::Key_Q)) move -= QVector3D(0, 0, 1);
    // Opposite keys cancel exactly, so W with S alone moves nothing.
    if (move.isNull()) return false;
    m_camera.eye += move * (fly_speed() * float(seconds) * (fast ? 4.0f : 1.0f));
    return true;
}
