#pragma once
// A file the user has open, watched for changes made by other programs.
//
// The holder tells it what the file held when it was last read or written
// (remember()); from then on changed_on_disk() says, by the file's size and
// content, whether the file on disk still holds that, and changed() is
// emitted (once things have settled for a moment) whenever it stops doing
// so. Our own saves pass through remember() and so never count as changes.
// Each look at the file after events settled ends with checked(), changed
// or not.
// A file that is replaced by a rename, removed and created again is still
// followed: its folder is watched too.
#include "common/settled_watch.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <optional>

class WatchedFile : public QObject {
    Q_OBJECT
public:
    explicit WatchedFile(QObject* parent = nullptr);

    // From now on the file at `path` is expected to hold `bytes`.
    void remember(const QString& path, const QByteArray& bytes);
    // Stops watching.
    void forget();

    const QString& path() const { return m_path; }
    // True when the file is gone, or its size or content differs from what
    // was remembered (a file only touched, same bytes, is not changed).
    // Reads the file only when its size is the same.
    bool changed_on_disk() const;

signals:
    // The file no longer holds what was remembered. Emitted once per
    // different content (and again after a remember()).
    void changed();
    // The file was looked at after events on it or its folder settled, and
    // changed() emitted first if it had to be. What proves that a change
    // was not reported: it was looked for.
    void checked();

private:
    void settle();
    void rewatch();

    SettledWatch m_watch;
    QString m_path;
    QByteArray m_bytes;  // what the file is expected to hold
    // The content last reported by changed() (nothing: the file was gone
    // or unreadable); unset when nothing was reported since remember().
    std::optional<std::optional<QByteArray>> m_reported;
};
