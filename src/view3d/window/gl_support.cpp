#include "view3d/window/gl_support.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QOpenGLContext>
#include <QSurfaceFormat>

namespace {

std::optional<GlSupport>& cached() {
    static std::optional<GlSupport> answer;
    return answer;
}

GlSupport find_support() {
    if (qEnvironmentVariableIsSet("GROUNDLOOM_NO_OPENGL") && qgetenv("GROUNDLOOM_NO_OPENGL") != "0")
        return {false, QCoreApplication::translate("View3DWindow", "it is turned off (GROUNDLOOM_NO_OPENGL is set)")};
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal"))
        return {false, QCoreApplication::translate("View3DWindow", "the %1 platform has no OpenGL").arg(platform)};
    QSurfaceFormat wanted;
    wanted.setRenderableType(QSurfaceFormat::OpenGL);
    wanted.setVersion(3, 3);
    wanted.setProfile(QSurfaceFormat::CoreProfile);
    QOpenGLContext context;
    context.setFormat(wanted);
    if (!context.create())
        return {false, QCoreApplication::translate("View3DWindow", "no OpenGL context could be made on the %1 platform")
                           .arg(platform)};
    const QSurfaceFormat got = context.format();
    if (got.renderableType() == QSurfaceFormat::OpenGLES || got.version() < qMakePair(3, 3))
        return {false, QCoreApplication::translate("View3DWindow", "only OpenGL%1 %2.%3 is available")
                           .arg(got.renderableType() == QSurfaceFormat::OpenGLES ? QStringLiteral(" ES") : QString())
                           .arg(got.majorVersion())
                           .arg(got.minorVersion())};
    return {true, {}};
}

}  // namespace

const GlSupport& opengl_support() {
    if (!cached()) cached() = find_support();
    return *cached();
}

void force_opengl_support(std::optional<GlSupport> answer) { cached() = std::move(answer); }

QString opengl_missing_text(const GlSupport& support) {
    return QCoreApplication::translate("View3DWindow", "The 3D view needs OpenGL 3.3: %1.").arg(support.reason);
}
