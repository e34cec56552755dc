#pragma once
// The 3D view: a SceneModel drawn by a SceneRenderer as the Camera sees
// it, the pointer and keys moving the camera through a CameraController.
// The widget owns only the camera and the drawing; the model belongs to
// its window, which tells the view when to draw again (update()).
#include "view3d/camera/camera.h"
#include "view3d/camera/camera_controller.h"
#include "view3d/render/gl_api.h"
#include "view3d/render/scene_renderer.h"

#include <QElapsedTimer>
#include <QOpenGLWidget>
#include <QTimer>

#include <memory>
#include <optional>

class SceneModel;

class SceneView : public QOpenGLWidget {
    Q_OBJECT
public:
    SceneView(SceneModel& scene, QWidget* parent = nullptr);
    ~SceneView() override;

    Camera& camera() { return m_camera; }
    CameraController& controller() { return m_controller; }
    SceneModel& scene() { return m_scene; }

    // Shadows and smooth edges start as view3d_settings() has them.
    SceneRenderer::Options& options() { return m_options; }
    // Samples a pixel smooth edges take here (below 2: none), once the
    // view has drawn.
    int samples() const { return m_renderer ? m_renderer->samples() : 0; }
    // Goes back to the view it opened on (View > Home: place_first_view)
    // and draws again.
    void home();
    // Moves the orbit centre onto the middle of cell (col, row), on the
    // ground, keeping the heading, pitch and distance.
    void centre_on_cell(double col, double row);
    // Fly mode on or off.
    void set_flying(bool on);

    // What the last frame drew.
    const FrameStats& last_frame() const { return m_last; }
    // Why the view cannot draw (a context without what it needs); empty
    // while it draws.
    const QString& problem() const { return m_problem; }
    // Frames drawn since the widget was made.
    int frames() const { return m_frames; }

signals:
    // A frame was drawn (tests wait for it; the window shows its figures).
    void frame_drawn();

protected:
    void initializeGL() override;
    void paintGL() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void release_renderer();
    // The picture's size in the screen's own pixels.
    QSize picture_size() const;
    void fly_tick();
    void moved();

    SceneModel& m_scene;
    Camera m_camera;
    CameraController m_controller{m_camera};
    SceneRenderer::Options m_options;
    GlApi m_gl;
    std::unique_ptr<SceneRenderer> m_renderer;
    QString m_problem;
    FrameStats m_last;
    int m_frames = 0;
    bool m_framed = false;                    // the camera has been placed once
    std::optional<QVector3D> m_centre_asked;  // before it was, the centre asked for
    QTimer m_fly_timer;
    QElapsedTimer m_fly_clock;
    double m_wheel_eighths = 0;
};
