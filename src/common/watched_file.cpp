#include "common/watched_file.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

namespace {

QByteArray digest_of(const QByteArray& bytes) {
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

// The digest of the file's content, or empty when it cannot be read.
QByteArray digest_of_file(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&f)) return {};
    return hash.result();
}

}  // namespace

WatchedFile::WatchedFile(QObject* parent) : QObject(parent) {
    connect(&m_watch, &SettledWatch::settled, this, &WatchedFile::settle);
}

void WatchedFile::remember(const QString& path, const QByteArray& bytes) {
    const QString absolute = QFileInfo(path).absoluteFilePath();
    if (absolute != m_path) forget();
    m_path = absolute;
    m_size = bytes.size();
    m_digest = digest_of(bytes);
    m_reported.clear();
    rewatch();
}

void WatchedFile::forget() {
    m_watch.stop();
    m_path.clear();
    m_size = -1;
    m_digest.clear();
    m_reported.clear();
}

bool WatchedFile::changed_on_disk() const {
    if (m_path.isEmpty()) return false;
    const QFileInfo info(m_path);
    if (!info.isFile()) return true;
    if (info.size() != m_size) return true;
    return digest_of_file(m_path) != m_digest;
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
        m_reported.clear();
    } else {
        // Report each new content once; a missing file counts as one content.
        const QByteArray now = QFileInfo(m_path).isFile() ? digest_of_file(m_path) : QByteArray("missing");
        if (now != m_reported) {
            m_reported = now;
            emit changed();
        }
    }
    emit checked();
}
