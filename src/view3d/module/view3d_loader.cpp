#include "view3d/module/view3d_loader.h"

#include "common/program_places.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonObject>
#include <QPluginLoader>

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

// A module built into the program (Q_IMPORT_PLUGIN), or nullptr.
View3DModule* built_in_module() {
    for (QObject* instance : QPluginLoader::staticInstances())
        if (auto* module = qobject_cast<View3DModule*>(instance)) return module;
    return nullptr;
}

// The module's file loaded, or nullptr and why not. Its code stays loaded
// for the rest of the run.
View3DModule* load_module(QString* why) {
    if (View3DModule* module = built_in_module()) return module;
    const QStringList places = view3d_module_places(QCoreApplication::applicationDirPath());
    for (const QString& path : places) {
        if (!QFileInfo(path).isFile()) continue;
        QPluginLoader loader(path);
        // Every symbol bound as it loads: a module that does not fit fails
        // here, not in the middle of drawing.
        loader.setLoadHints(QLibrary::ResolveAllSymbolsHint);
        // Its code is a copy of this program's: one of another build of
        // Groundloom (an upgrade while this one runs) is not loaded.
        const QString version =
            loader.metaData().value(QStringLiteral("MetaData")).toObject().value(QStringLiteral("version")).toString();
        if (version != QLatin1String(GROUNDLOOM_VERSION)) {
            *why = View3DText::tr("its module %1 is of Groundloom %2, not %3")
                       .arg(QDir::toNativeSeparators(path), version.isEmpty() ? View3DText::tr("(unknown)") : version,
                            QStringLiteral(GROUNDLOOM_VERSION));
            return nullptr;
        }
        if (auto* module = qobject_cast<View3DModule*>(loader.instance())) return module;
        *why = View3DText::tr("its module %1 could not be loaded (%2)")
                   .arg(QDir::toNativeSeparators(path), loader.errorString());
        return nullptr;
    }
    QStringList shown;
    for (const QString& place : places) shown << QDir::toNativeSeparators(place);
    *why = View3DText::tr("its module is not installed (looked for %1)").arg(shown.join(View3DText::tr(" and ")));
    return nullptr;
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
