#include "recovery/recovery_store.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>

namespace recovery_store {

QString folder() {
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (data.isEmpty()) return {};
    const QString path = QDir(data).filePath(QStringLiteral("recovery"));
    if (!QDir().mkpath(path)) return {};
    // Only the user reads what they were working on.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return path;
}

QString key_of(const QString& path) {
    const QFileInfo info(path);
    QString canonical = info.canonicalFilePath();
    if (canonical.isEmpty()) {
        // A file not made yet: its folder's canonical path and its name.
        const QString dir = QFileInfo(info.absolutePath()).canonicalFilePath();
        canonical = dir.isEmpty() ? info.absoluteFilePath() : QDir(dir).filePath(info.fileName());
    }
    return QString::fromLatin1(QCryptographicHash::hash(canonical.toUtf8(), QCryptographicHash::Sha1).toHex());
}

namespace {

// Whether a running program holds `path` (its writer's flock).
bool written_by_someone(const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return true;  // gone or unreadable: not ours to offer
    const bool held = ::flock(fd, LOCK_SH | LOCK_NB) != 0;
    ::close(fd);
    return held;
}

}  // namespace

std::vector<Orphan> orphans(const QString& folder, const std::optional<QString>& source) {
    std::vector<Orphan> out;
    if (folder.isEmpty()) return out;
    const QString key = source ? key_of(*source) : QString();
    const QStringList names = QDir(folder).entryList({QStringLiteral("*.recovery")}, QDir::Files, QDir::Name);
    for (const QString& name : names) {
        if (source && !name.startsWith(key)) continue;
        const QString path = QDir(folder).filePath(name);
        if (written_by_someone(path)) continue;
        std::optional<RecoveryHeader> header = recovery_format::read_header(path);
        if (!header) continue;
        out.push_back(Orphan{path, std::move(*header)});
    }
    std::stable_sort(out.begin(), out.end(),
                     [](const Orphan& a, const Orphan& b) { return a.header.started < b.header.started; });
    return out;
}

bool source_unchanged(const RecoveryHeader& header, const QByteArray* base) {
    QFile f(header.source);
    if (!QFileInfo(header.source).isFile() || f.size() != header.source_size || !f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray now = f.readAll();
    return base ? now == *base : recovery_format::crc32_of(now) == header.source_crc32;
}

QString time_text(const QDateTime& when) {
    const QDateTime local = when.toLocalTime();
    if (local.date() == QDate::currentDate()) return local.toString(QStringLiteral("HH:mm"));
    return local.toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}

}  // namespace recovery_store

EditLock::EditLock(QString folder) : m_folder(std::move(folder)) {}

EditLock::~EditLock() { release(); }

bool EditLock::take(const QString& path, QString* holder) {
    const QString absolute = QFileInfo(path).absoluteFilePath();
    if (m_lock && recovery_store::key_of(absolute) == recovery_store::key_of(m_path)) {
        m_path = absolute;
        return true;
    }
    if (m_folder.isEmpty()) {
        release();
        m_path = absolute;
        return true;
    }
    auto lock = std::make_unique<QLockFile>(
        QDir(m_folder).filePath(recovery_store::key_of(absolute) + QStringLiteral(".lock")));
    // Only a lock whose process is gone is stale, however long it was held.
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0)) {
        if (lock->error() == QLockFile::PermissionError || lock->error() == QLockFile::UnknownError) {
            // No lock can be had here: edit without one rather than not at all.
            release();
            m_path = absolute;
            return true;
        }
        if (holder) {
            qint64 pid = 0;
            QString host, app;
            if (lock->getLockInfo(&pid, &host, &app) && pid != QCoreApplication::applicationPid())
                *holder = QStringLiteral("another Groundloom (process %1)").arg(pid);
            else
                *holder = QStringLiteral("another window");
        }
        return false;
    }
    release();
    m_lock = std::move(lock);
    m_path = absolute;
    return true;
}

void EditLock::release() {
    if (m_lock) m_lock->unlock();
    m_lock.reset();
    m_path.clear();
}
