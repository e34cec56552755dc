#pragma once
// Files and folders watched for changes, with the events of one change
// gathered: a program writing a file often does so in several steps, so
// settled() is emitted once they have been quiet for kSettleMs.
//
// Files are watched afresh at each watch(): a file replaced by a rename (as
// every safe save does) is a new file, and a watch on the old one would
// stay on the old, unlinked file.
#include <QFileSystemWatcher>
#include <QObject>
#include <QStringList>
#include <QTimer>

class SettledWatch : public QObject {
    Q_OBJECT
public:
    // How long the watched paths must stay quiet before settled().
    static constexpr int kSettleMs = 150;

    explicit SettledWatch(QObject* parent = nullptr);

    // From now on watches exactly these (existing) files and folders.
    void watch(const QStringList& files, const QStringList& folders);
    void stop();

signals:
    void settled();

private:
    QFileSystemWatcher m_watcher;
    QTimer m_settle;
};
