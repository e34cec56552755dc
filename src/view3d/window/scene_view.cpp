#include "view3d/window/scene_view.h"

#include "ui/surface_widget.h"
#include "view3d/render/first_view.h"
#include "view3d/scene/scene_model.h"
#include "view3d/window/view3d_settings.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QOpenGLContext>
#include <QSurfaceFormat>
#include <QWheelEvent>

namespace {
// Milliseconds between steps of the fly keys.
constexpr int kFlyStepMs = 16;
}  // namespace

SceneView::SceneView(SceneModel& scene, QWidget* parent) : QOpenGLWidget(parent), m_scene(scene) {
    setObjectName(QStringLiteral("view3d"));
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setVersion(3, 3);
    format.setProfile(QSurfaceFormat::CoreProfile);
    format.setDepthBufferSize(24);
    setFormat(format);
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(64, 64);
    const View3DSettings settings = view3d_settings();
    m_options.shadows = settings.shadows;
    m_options.multisample = settings.smooth_edges;
    m_fly_timer.setInterval(kFlyStepMs);
    connect(&m_fly_timer, &QTimer::timeout, this, &SceneView::fly_tick);
}

SceneView::~SceneView() {
    // The base class destroys the context after this object is gone: its
    // last signal must not reach a SceneView any more.
    if (context()) disconnect(context(), nullptr, this, nullptr);
    release_renderer();
}

// Runs from the context's signal and from the destructor; a call that finds no renderer returns at
// once. The context is made current so that the renderer is destroyed within it.
void SceneView::release_renderer() {
    if (!m_renderer) return;
    makeCurrent();
    m_renderer.reset();
    doneCurrent();
}

void SceneView::initializeGL() {
    // A widget moved to another window gets a new context: the renderer of
    // the old one goes with it.
    connect(context(), &QOpenGLContext::aboutToBeDestroyed, this, &SceneView::release_renderer, Qt::UniqueConnection);
    m_renderer.reset();
    QOpenGLContext* ctx = context();
    QString missing;
    if (!m_gl.resolve([ctx](const char* name) { return reinterpret_cast<void*>(ctx->getProcAddress(name)); },
                      &missing)) {
        m_problem = tr("OpenGL here lacks %1").arg(missing);
        return;
    }
    if (gl_version(m_gl) < 33) {
        m_problem = tr("OpenGL %1 is older than 3.3").arg(gl_description(m_gl));
        return;
    }
    m_renderer = std::make_unique<SceneRenderer>(m_gl);
    m_problem = m_renderer->ok() ? QString() : m_renderer->error();
    if (!m_renderer->ok()) m_renderer.reset();
}

void SceneView::paintGL() {
    if (!m_framed) {
        m_framed = true;
        place_first_view(m_camera, m_scene, picture_size());
        if (m_centre_asked) m_camera.centre_on(*m_centre_asked);
        m_centre_asked.reset();
    }
    if (!m_renderer) {
        // Nothing can be drawn: a grey picture, and the window says why.
        if (m_gl.ClearColor && m_gl.Clear) {
            m_gl.ClearColor(0.5f, 0.5f, 0.5f, 1.0f);
            m_gl.Clear(GL_COLOR_BUFFER_BIT);
        }
    } else {
        m_last = m_renderer->draw(m_scene, m_camera, picture_size(), m_options);
    }
    ++m_frames;
    emit frame_drawn();
}

QSize SceneView::picture_size() const {
    const qreal ratio = devicePixelRatioF();
    return {qRound(width() * ratio), qRound(height() * ratio)};
}

void SceneView::home() {
    // Before the widget is shown its size is not the picture's: the first
    // frame places the camera then.
    m_framed = isVisible();
    m_centre_asked.reset();
    if (m_framed) place_first_view(m_camera, m_scene, picture_size());
    update();
}

void SceneView::centre_on_cell(double col, double row) {
    const QVector3D point(float(col + 0.5), float(row + 0.5), 0);
    if (m_framed)
        m_camera.centre_on(point);
    else
        m_centre_asked = point;
    update();
}

void SceneView::set_flying(bool on) {
    m_controller.set_mode(on ? CameraController::Mode::fly : CameraController::Mode::orbit);
    // Stopped in both modes; the next key the controller takes starts it again.
    m_fly_timer.stop();
}

void SceneView::moved() {
    m_framed = true;
    update();
}

void SceneView::mousePressEvent(QMouseEvent* event) {
    setFocus(Qt::MouseFocusReason);
    m_controller.press(SurfaceWidget::buttons_of(event->button()), event->modifiers() & Qt::ShiftModifier,
                       event->position());
}

void SceneView::mouseMoveEvent(QMouseEvent* event) {
    if (m_controller.move(event->position(), size())) moved();
}

void SceneView::mouseReleaseEvent(QMouseEvent* event) {
    m_controller.release(SurfaceWidget::buttons_of(event->button()));
}

void SceneView::wheelEvent(QWheelEvent* event) {
    // Eighths of a degree; a notch is 15 degrees. Smooth wheels send less.
    m_wheel_eighths += event->angleDelta().y();
    const double notches = m_wheel_eighths / 120.0;
    m_wheel_eighths = 0;
    if (m_controller.wheel(notches, event->position(), size())) moved();
    event->accept();
}

void SceneView::keyPressEvent(QKeyEvent* event) {
    // Repeats of a held key are swallowed while flying, as the timer does the moving.
    if (event->isAutoRepeat() && m_controller.flying()) return;
    if (!m_controller.key_down(event->key())) {
        QOpenGLWidget::keyPressEvent(event);
        return;
    }
    if (!m_fly_timer.isActive()) {
        // The clock starts with the timer, so the first step does not count the time spent
        // standing still.
        m_fly_clock.start();
        m_fly_timer.start();
    }
}

void SceneView::keyReleaseEvent(QKeyEvent* event) {
    // A held key can send releases as it repeats; only the real one ends the movement.
    if (event->isAutoRepeat()) return;
    if (!m_controller.key_up(event->key())) QOpenGLWidget::keyReleaseEvent(event);
}

void SceneView::focusOutEvent(QFocusEvent* event) {
    // Keys let go while the view had no focus would fly on for ever.
    m_controller.set_mode(m_controller.mode());
    m_fly_timer.stop();
    QOpenGLWidget::focusOutEvent(event);
}

void SceneView::fly_tick() {
    const double seconds = double(m_fly_clock.restart()) / 1000.0;
    if (!m_controller.flying()) {
        m_fly_timer.stop();
        return;
    }
    // Steps follow the time really passed, up to 0.1 s: after a stall of 400 ms the camera moves
    // 0.1 s worth and does not leap. Shift is read at each step, so it can change in mid-flight.
    if (m_controller.step(std::min(seconds, 0.1), QGuiApplication::keyboardModifiers() & Qt::ShiftModifier)) moved();
}
