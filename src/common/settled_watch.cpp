/*
 * Gathers bursts of file system events into one settled() signal by way of a single-shot timer
 * that both kinds of event restart.
 */
#include "common/settled_watch.h"

SettledWatch::SettledWatch(QObject* parent) : QObject(parent) {
    m_settle.setSingleShot(true);
    m_settle.setInterval(kSettleMs);
    connect(&m_settle, &QTimer::timeout, this, &SettledWatch::settled);
    // Starting a running timer begins its wait again: events at 0, 100 and 200 ms give one
    // settled() at about 350 ms.
    const auto poke = [this] { m_settle.start(); };
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, poke);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, poke);
}

void SettledWatch::watch(const QStringList& files, const QStringList& folders) {
    if (!m_watcher.files().isEmpty()) m_watcher.removePaths(m_watcher.files());
    // Folders wanted again keep their present watch; only files are dropped and added anew.
    const QStringList old_folders = m_watcher.directories();
    QStringList gone;
    for (const QString& f : old_folders)
        if (!folders.contains(f)) gone << f;
    if (!gone.isEmpty()) m_watcher.removePaths(gone);
    QStringList wanted;
    for (const QString& p : files + folders)
        if (!old_folders.contains(p) && !wanted.contains(p)) wanted << p;
    if (!wanted.isEmpty()) m_watcher.addPaths(wanted);
}

void SettledWatch::stop() {
    // Drops a pending settled() from events already seen.
    m_settle.stop();
    watch({}, {});
}
