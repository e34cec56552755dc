#pragma once
// Pointer and keys to camera moves, as common 3D tools have them. No
// widgets: the view hands in events, in pixels.
//
// Orbit mode: left drag orbits around the centre, middle drag or
// Shift + left drag pans (the ground under the pointer follows it), the
// wheel zooms towards the ground under the pointer.
// Fly mode: W, A, S, D move forward, left, back and right along the ground,
// Q and E down and up, for as long as they are held (Shift: four times as
// fast); a left drag looks around. The wheel still zooms.
#include "view3d/camera/camera.h"

#include <QPointF>
#include <QSize>

#include <set>

class CameraController {
public:
    enum class Mode { orbit, fly };
    // Degrees a pixel of drag turns the view.
    static constexpr float kOrbitDegreesPerPixel = 0.3f;
    static constexpr float kLookDegreesPerPixel = 0.2f;
    // Distance factor of one wheel notch towards the pointer.
    static constexpr float kZoomPerNotch = 0.85f;

    explicit CameraController(Camera& camera) : m_camera(camera) {}

    Mode mode() const { return m_mode; }
    void set_mode(Mode mode);

    // Buttons as bits: 1 left, 2 right, 4 middle (SurfaceWidget's).
    void press(int button, bool shift, QPointF at);
    // True when the camera moved. `view` is the picture's size in pixels.
    bool move(QPointF at, QSize view);
    void release(int button);
    // Wheel notches, positive towards the scene, with the pointer at `at`
    // in a picture of `view` pixels: the ground under it stays under it.
    // Where the pointer shows sky, towards the point along its ray as far
    // as the centre is.
    bool wheel(double notches, QPointF at, QSize view);

    // Keys held (Qt::Key values); true when the key is one that flies.
    bool key_down(int key);
    bool key_up(int key);
    bool flying() const { return m_mode == Mode::fly && !m_keys.empty(); }
    // Moves the eye for `seconds` of the keys held; true when it moved.
    bool step(double seconds, bool fast);
    // Fly speed in world units a second: the eye's height above the
    // ground, at least one cell and at most fifty.
    float fly_speed() const;

private:
    enum class Drag { none, orbit, pan, look };
    Camera& m_camera;
    Mode m_mode = Mode::orbit;
    Drag m_drag = Drag::none;
    QPointF m_last;
    std::set<int> m_keys;
};
