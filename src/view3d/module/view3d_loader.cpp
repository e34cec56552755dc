#include "view3d/module/view3d_loader.h"

#include "common/module_file.h"
#include "common/program_places.h"

#include <QCoreApplication>
#include <QGuiApplication>

// Where the build installs the module, relative to the program's folder,
// and the version both are built at.
#ifndef GROUNDLOOM_INSTALLED_VIEW3D_MODULE
#define GROUNDLOOM_INSTALLED_VIEW3D_MODULE "../lib/groundloom/groundloom-view3d.so"
#endif
#ifndef GROUNDLOOM_VERSION
#define GROUNDLOOM_VERSION "unknown"
#endif

namespace {

// The 3D view's texts, in the context of its window's.
class View3DText {
    Q_DECLARE_TR_FUNCTIONS(View3DWindow)
};

struct LoaderState {
    std::optional<GlSupport> answer;
    View3DModule* module = nullptr;
};

LoaderState& state() {
    static LoaderState s;
    return s;
}

// What the environment and the platform tell without loading anything.
std::optional<GlSupport> told_without_loading() {
    if (qEnvironmentVariableIsSet("GROUNDLOOM_NO_OPENGL") && qgetenv("GROUNDLOOM_NO_OPENGL") != "0")
        return GlSupport{false, View3DText::tr("it is turned off (GROUNDLOOM_NO_OPENGL is set)")};
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal"))
        return GlSupport{false, View3DText::tr("the %1 platform has no OpenGL").arg(platform)};
    return std::nullopt;
}

// The module's file loaded, or nullptr and why not.
View3DModule* load_module(QString* why) {
    QObject* instance = load_module_file(
        view3d_module_places(QCoreApplication::applicationDirPath()), QStringLiteral(GROUNDLOOM_VERSION),
        [](QObject* object) { return qobject_cast<View3DModule*>(object) != nullptr; }, why);
    return qobject_cast<View3DModule*>(instance);
}

}  // namespace

QStringList view3d_module_places(const QString& program_dir) {
    // Latin-1 text, so that the install check finds in the program the
    // place it was built to look in.
    return places_beside_program(
        program_dir, {QString::fromLatin1(GROUNDLOOM_INSTALLED_VIEW3D_MODULE), QStringLiteral("groundloom-view3d.so")});
}

std::optional<GlSupport> known_opengl_support() {
    LoaderState& s = state();
    if (!s.answer) s.answer = told_without_loading();
    return s.answer;
}

const GlSupport& opengl_support() {
    LoaderState& s = state();
    if (!known_opengl_support()) {
        QString why;
        s.module = load_module(&why);
        s.answer = s.module ? s.module->probe_opengl() : GlSupport{false, why, true};
    }
    return *s.answer;
}

void force_opengl_support(std::optional<GlSupport> answer) { state().answer = std::move(answer); }

QString opengl_missing_text(const GlSupport& support) {
    return (support.module_failed ? View3DText::tr("The 3D view cannot be loaded: %1.")
                                  : View3DText::tr("The 3D view needs OpenGL 3.3: %1."))
        .arg(support.reason);
}

View3DModule* view3d_module() {
    LoaderState& s = state();
    if (!opengl_support().ok) return nullptr;
    if (!s.module) {
        // The answer was given without the module (a test's).
        QString why;
        s.module = load_module(&why);
        if (!s.module) s.answer = GlSupport{false, why, true};
    }
    return s.module;
}

TileView3DMaker lone_tile_view_maker() {
    TileView3DMaker maker;
    if (const std::optional<GlSupport> known = known_opengl_support(); known && !known->ok) {
        maker.unavailable = opengl_missing_text(*known);
        return maker;
    }
    maker.make = [](QWidget* parent, QString* why_not) -> std::unique_ptr<TileView3D> {
        if (View3DModule* module = view3d_module()) return module->make_tile_view(parent);
        if (why_not) *why_not = opengl_missing_text(opengl_support());
        return nullptr;
    };
    return maker;
}
