/*
 * Tries to create a core profile context and reports whether desktop OpenGL 3.3 came out of it,
 * with a translated reason if not. The context is local and is gone when the function returns.
 */
#include "view3d/window/gl_support.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QOpenGLContext>
#include <QSurfaceFormat>

GlSupport probe_opengl() {
    const QString platform = QGuiApplication::platformName();
    QSurfaceFormat wanted;
    wanted.setRenderableType(QSurfaceFormat::OpenGL);
    wanted.setVersion(3, 3);
    wanted.setProfile(QSurfaceFormat::CoreProfile);
    QOpenGLContext context;
    context.setFormat(wanted);
    if (!context.create())
        return {false, QCoreApplication::translate("View3DWindow", "no OpenGL context could be made on the %1 platform")
                           .arg(platform)};
    // A successful create() may still give a lower version or OpenGL ES, so the format actually
    // obtained is read back.
    const QSurfaceFormat got = context.format();
    if (got.renderableType() == QSurfaceFormat::OpenGLES || got.version() < qMakePair(3, 3))
        return {false, QCoreApplication::translate("View3DWindow", "only OpenGL%1 %2.%3 is available")
                           .arg(got.renderableType() == QSurfaceFormat::OpenGLES ? QStringLiteral(" ES") : QString())
                           .arg(got.majorVersion())
                           .arg(got.minorVersion())};
    return {true, {}};
}
