#include "app/user_guide.h"

#include "common/program_places.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

// Both relative to the folder of the program; the build sets them to where
// it installs and where it writes the guide.
#ifndef GROUNDLOOM_INSTALLED_GUIDE
#define GROUNDLOOM_INSTALLED_GUIDE "../share/doc/groundloom/guide.html"
#endif
#ifndef GROUNDLOOM_BUILD_TREE_GUIDE
#define GROUNDLOOM_BUILD_TREE_GUIDE "doc/guide.html"
#endif

QStringList user_guide_places(const QString& program_dir) {
    return places_beside_program(
        program_dir, {QStringLiteral(GROUNDLOOM_INSTALLED_GUIDE), QStringLiteral(GROUNDLOOM_BUILD_TREE_GUIDE)});
}

std::optional<QString> find_user_guide(const QString& program_dir) {
    for (const QString& place : user_guide_places(program_dir))
        if (QFileInfo(place).isFile()) return place;
    return std::nullopt;
}

void open_with_desktop(const QUrl& url, const std::function<void(bool)>& done) {
    const QString xdg_open = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (xdg_open.isEmpty()) {
        done(QDesktopServices::openUrl(url));
        return;
    }
    // xdg-open may wait for the browser it starts; the process is left to
    // end by itself, and to outlive the editor.
    auto* process = new QProcess;
    QObject::connect(process, &QProcess::finished, process, [process, done](int code, QProcess::ExitStatus status) {
        done(status == QProcess::NormalExit && code == 0);
        process->deleteLater();
    });
    QObject::connect(process, &QProcess::errorOccurred, process, [process, done](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart) return;
        done(false);
        process->deleteLater();
    });
    // What it tried on the way is no news to the user: the answer is enough.
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    process->start(xdg_open, {url.toString()});
}
