#include "common/watched_file.h"

#include "common/bounded_read.h"

#include <QFile>
#include <QFileInfo>

#include <optional>

namespace {

// Larger than any file a window edits: a file grown past it is told as
// one that cannot be read.
constexpr qint64 kMaxWatchedBytes = 64 * 1024 * 1024;

// The file's content, or nothing when it is no ordinary file, cannot be
// read or holds more than `limit` bytes.
std::optional<QByteArray> content_of(const QString& path, qint64 limit = kMaxWatchedBytes) {
    BoundedRead read = read_bounded(path, limit);
    if (!read.ok()) return std::nullopt;
    return std::move(read.bytes);
}

}  // namespace

WatchedFile::WatchedFile(QObject* parent) : QObject(parent) {
    connect(&m_watch, &SettledWatch::settled, this, &WatchedFile::settle);
}

void WatchedFile::remember(const QString& path, const QByteArray& bytes) {
    const QString absolute = QFileInfo(path).absoluteFilePath();
    if (absolute != m_path) forget();
    m_path = absolute;
    // Shared with the holder's copy, never hashed: a Load pays nothing here.
    m_bytes = bytes;
    m_reported.reset();
    rewatch();
}

void WatchedFile::forget() {
    m_watch.stop();
    m_path.clear();
    m_bytes.clear();
    m_reported.reset();
}

bool WatchedFile::changed_on_disk() const {
    if (m_path.isEmpty()) return false;
    const QFileInfo info(m_path);
    if (!info.isFile()) return true;
    if (info.size() != m_bytes.size()) return true;
    const std::optional<QByteArray> now = content_of(m_path, m_bytes.size());
    return !now || *now != m_bytes;
}

void WatchedFile::rewatch() {
    if (m_path.isEmpty()) return;
    // The folder too, so that a file removed and made again is followed.
    const QFileInfo info(m_path);
    m_watch.watch(info.isFile() ? QStringList{m_path} : QStringList{}, {info.absolutePath()});
}

void WatchedFile::settle() {
    rewatch();
    if (!changed_on_disk()) {
        m_reported.reset();
    } else {
        // Report each new content once; a missing or unreadable file counts
        // as one content (none).
        const std::optional<QByteArray> now = QFileInfo(m_path).isFile() ? content_of(m_path) : std::nullopt;
        if (!m_reported || *m_reported != now) {
            m_reported = now;
            emit changed();
        }
    }
    emit checked();
}
