#include "recovery/recovery_store.h"

#include "common/bounded_read.h"
#include "common/file_verdict.h"
#include "map/file/map_file.h"
#include "recovery/recovery_text.h"
#include "tile/tile_file.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <set>

namespace {

QString system_error(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// What a name that is no ordinary file is, from lstat(): links are never
// followed here.
QString what_is(mode_t mode) {
    if (S_ISLNK(mode)) return RecoveryText::tr("a link");
    if (S_ISDIR(mode)) return RecoveryText::tr("a folder");
    if (S_ISFIFO(mode)) return RecoveryText::tr("a FIFO");
    if (S_ISSOCK(mode)) return RecoveryText::tr("a socket");
    if (S_ISCHR(mode) || S_ISBLK(mode)) return RecoveryText::tr("a device");
    return RecoveryText::tr("not a file");
}

// Opens a name of the recovery folder: an ordinary file of this user's,
// never through a link and never waiting. -1 with `why` set otherwise.
int open_own_file(const QString& path, int flags, QString& why) {
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), flags | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    struct stat info {};
    if (fd < 0) {
        const int error = errno;
        if (error == ELOOP && ::lstat(name.constData(), &info) == 0)
            why = RecoveryText::tr("not a file (%1)").arg(what_is(info.st_mode));
        else
            why = RecoveryText::tr("cannot be read (%1)").arg(system_error(error));
        return -1;
    }
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))
        why = RecoveryText::tr("not a file (%1)").arg(what_is(info.st_mode));
    else if (info.st_uid != ::geteuid())
        why = RecoveryText::tr("it belongs to another user");
    if (!why.isEmpty()) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// A recovery file of the folder, looked at without reading its records.
struct Examined {
    enum class State { orphan, live, refused } state = State::refused;
    QString reason;  // refused: why
    recovery_store::Orphan orphan;
};

recovery_store::SourceNow source_now(const QString& source) {
    switch (file_verdict(source).kind) {
        case FileKind::file:
            return recovery_store::SourceNow::file;
        case FileKind::missing:
            return recovery_store::SourceNow::gone;
        default:
            return recovery_store::SourceNow::other;
    }
}

Examined examine(const QString& path) {
    Examined out;
    const int fd = open_own_file(path, O_RDONLY, out.reason);
    if (fd < 0) return out;
    struct stat info {};
    ::fstat(fd, &info);
    // Its writer's flock: held while the program that writes it lives.
    const bool live = ::flock(fd, LOCK_SH | LOCK_NB) != 0;
    QString error;
    std::optional<RecoveryHeader> header;
    if (info.st_size > kMaxRecoveryFileBytes)
        out.reason = RecoveryText::tr("larger than a recovery file can be (%1 bytes)").arg(info.st_size);
    else if (!(header = recovery_format::read_header(fd, &error)))
        out.reason = error;
    ::close(fd);
    if (live) {
        out.state = Examined::State::live;
        if (header) out.orphan.header = std::move(*header);
        return out;
    }
    if (!header) return out;
    const QString name = QFileInfo(path).fileName();
    if (!QDir::isAbsolutePath(header->source))
        out.reason = RecoveryText::tr("the file it names is no absolute path");
    else if (name.section(QLatin1Char('-'), 0, 0) != recovery_store::key_of(header->source))
        out.reason = RecoveryText::tr("its name is not the key of the file it names (%1)")
                         .arg(QDir::toNativeSeparators(header->source.left(200)));
    if (!out.reason.isEmpty()) return out;
    out.state = Examined::State::orphan;
    out.orphan.file = path;
    out.orphan.written = QDateTime::fromSecsSinceEpoch(info.st_mtim.tv_sec, Qt::UTC);
    if (!recovery_store::sane_time(out.orphan.written)) out.orphan.written = QDateTime();
    out.orphan.source_now = source_now(header->source);
    out.orphan.header = std::move(*header);
    return out;
}

// A temporary file of a writer that died (a power cut in a rewrite): the
// file it was to replace is whole, so it goes.
void remove_if_dead(const QString& path) {
    QString why;
    const int fd = open_own_file(path, O_RDONLY, why);
    if (fd < 0) return;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) QFile::remove(path);
    ::close(fd);
}

}  // namespace

namespace recovery_store {

QString folder() {
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (data.isEmpty()) return {};
    QString path = QDir(data).filePath(QStringLiteral("recovery"));
    if (!QDir().mkpath(path)) return {};
    // Only the user reads what they were working on: the mode is set on
    // the folder itself when it is a real one of the user's, never on what
    // a link points to.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd >= 0) {
        struct stat info {};
        if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() &&
            (info.st_mode & 07777) != 0700)
            (void)::fchmod(fd, 0700);
        ::close(fd);
    }
    return path;
}

QString key_of(const QString& path) {
    const QFileInfo info(path);
    QString canonical = info.canonicalFilePath();
    // canonicalFilePath() is empty for a file that does not exist. If /a links to /b, a new
    // /a/x.bmp gets the key of /b/x.bmp, the same as once it has been saved.
    if (canonical.isEmpty()) {
        // A file not made yet: its folder's canonical path and its name.
        const QString dir = QFileInfo(info.absolutePath()).canonicalFilePath();
        canonical = dir.isEmpty() ? info.absoluteFilePath() : QDir(dir).filePath(info.fileName());
    }
    return QString::fromLatin1(QCryptographicHash::hash(canonical.toUtf8(), QCryptographicHash::Sha1).toHex());
}

Scan scan(const QString& folder, const std::optional<QString>& source) {
    Scan out;
    if (folder.isEmpty()) return out;
    const QDir dir(folder);
    const QString key = source ? key_of(*source) + QLatin1Char('-') : QString();
    // System: FIFOs, sockets and broken links bearing the name are listed too.
    const QStringList names = dir.entryList(QDir::Files | QDir::System | QDir::Hidden, QDir::Name);
    std::set<QString> replaced;
    for (const QString& name : names) {
        if (source && !name.startsWith(key)) continue;
        const QString path = dir.filePath(name);
        if (name.endsWith(QLatin1String(".recovery.part"))) {
            remove_if_dead(path);
            continue;
        }
        if (!name.endsWith(QLatin1String(".recovery"))) continue;
        Examined e = examine(path);
        if (!e.orphan.header.replaces.isEmpty()) replaced.insert(e.orphan.header.replaces);
        if (e.state == Examined::State::orphan)
            out.orphans.push_back(std::move(e.orphan));
        else if (e.state == Examined::State::refused)
            out.refused.push_back({path, e.reason});
    }
    std::erase_if(out.orphans, [&](const Orphan& o) { return replaced.count(QFileInfo(o.file).fileName()) > 0; });
    std::stable_sort(out.orphans.begin(), out.orphans.end(),
                     [](const Orphan& a, const Orphan& b) { return a.header.started < b.header.started; });
    return out;
}

std::vector<Orphan> orphans(const QString& folder, const std::optional<QString>& source) {
    std::vector<Orphan> out = scan(folder, source).orphans;
    std::erase_if(out,
                  [](const Orphan& o) { return o.source_now != SourceNow::file || !source_reads_as_kind(o.header); });
    return out;
}

void remove_carried(const Orphan& orphan) {
    const QString replaced = orphan.header.replaces;
    const QFileInfo info(orphan.file);
    const QString key = info.fileName().section(QLatin1Char('-'), 0, 0);
    if (replaced.isEmpty() || replaced.contains(QLatin1Char('/')) || QFileInfo::exists(orphan.file) ||
        replaced.section(QLatin1Char('-'), 0, 0) != key || !replaced.endsWith(QLatin1String(".recovery")))
        return;
    const QString path = info.dir().filePath(replaced);
    QString why;
    const int fd = open_own_file(path, O_RDONLY, why);
    if (fd < 0) return;
    // Never the file of a program that still writes it.
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) QFile::remove(path);
    ::close(fd);
}

bool source_reads_as_kind(const RecoveryHeader& header) {
    if (header.kind == RecoveryHeader::Kind::map) return load_map_file(header.source).map.has_value();
    TileDefinition def;
    return !read_tile_file(header.source, def);
}

bool source_unchanged(const RecoveryHeader& header, const QByteArray* base) {
    const BoundedRead now = read_bounded(header.source, header.source_size);
    if (!now.ok() || now.bytes.size() != header.source_size) return false;
    return base ? now.bytes == *base : recovery_format::crc32_of(now.bytes) == header.source_crc32;
}

bool sane_time(const QDateTime& when) {
    static const QDateTime earliest(QDate(1990, 1, 1), QTime(0, 0), Qt::UTC);
    return when.isValid() && when >= earliest && when <= QDateTime::currentDateTimeUtc().addDays(1);
}

QString time_text(const QDateTime& when) {
    if (!sane_time(when)) return {};
    const QDateTime local = when.toLocalTime();
    if (local.date() == QDate::currentDate()) return local.toString(QStringLiteral("HH:mm"));
    return local.toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}

}  // namespace recovery_store

namespace {

// Whether `bytes` read as a QLockFile's lock: the holder's process number,
// its program's name and its host, a line each.
bool well_formed_lock(const QByteArray& bytes) {
    const QList<QByteArray> lines = bytes.split('\n');
    if (lines.size() < 4) return false;
    bool number = false;
    return lines[0].toLongLong(&number) > 0 && number && !lines[1].isEmpty();
}

// A lock file being made by another program is empty for a moment; one
// written less than this ago is left to it.
constexpr qint64 kLockWritingSecs = 2;

// Removes `raw`, the folder or file looked at as `info`, if it is still
// there; folders with something in them are put aside, not emptied.
bool remove_looked_at(const QByteArray& raw, const struct stat& info) {
    struct stat again {};
    if (::lstat(raw.constData(), &again) != 0 || again.st_ino != info.st_ino) return false;
    if (!S_ISDIR(info.st_mode)) return ::unlink(raw.constData()) == 0;
    if (::rmdir(raw.constData()) == 0) return true;
    const QByteArray aside = raw + ".set-aside-" + QByteArray::number(QDateTime::currentMSecsSinceEpoch());
    return ::rename(raw.constData(), aside.constData()) == 0;
}

// What stands at `lock_path` when it is no lock (its file shown as `name`),
// removed so that a lock can be made there; empty when it is a lock or
// nothing. Links are removed, never followed or written through.
QString clear_if_no_lock(const QString& lock_path, const QString& name) {
    const QByteArray raw = QFile::encodeName(lock_path);
    struct stat info {};
    if (::lstat(raw.constData(), &info) != 0) return {};
    QString what = what_is(info.st_mode);
    bool gone = false;
    if (S_ISREG(info.st_mode)) {
        QString why;
        const int fd = open_own_file(lock_path, O_RDONLY, why);
        if (fd < 0) return {};  // another user's: QLockFile tells who holds it
        QByteArray bytes(4096, Qt::Uninitialized);
        const ssize_t got = ::read(fd, bytes.data(), static_cast<std::size_t>(bytes.size()));
        bytes.truncate(std::max<ssize_t>(got, 0));
        const bool settled = ::time(nullptr) - info.st_mtim.tv_sec >= kLockWritingSecs;
        // QLockFile holds an flock on a lock it writes, as here while it goes.
        if (!well_formed_lock(bytes) && settled && ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            what = bytes.isEmpty() ? RecoveryText::tr("an empty file") : RecoveryText::tr("a file of something else");
            gone = remove_looked_at(raw, info);
        }
        ::close(fd);
    } else {
        gone = remove_looked_at(raw, info);
    }
    if (!gone) return {};
    return RecoveryText::tr("The lock of %1 (%2) was %3, not a lock: it was replaced.")
        .arg(name, QDir::toNativeSeparators(lock_path), what);
}

}  // namespace

EditLock::EditLock(QString folder) : m_folder(std::move(folder)) {}

EditLock::~EditLock() { release(); }

EditLock::Attempt EditLock::try_take(const QString& path) {
    using Outcome = Attempt::Outcome;
    m_notice.clear();
    const QString absolute = QFileInfo(path).absoluteFilePath();
    if (m_lock && recovery_store::key_of(absolute) == recovery_store::key_of(m_path)) {
        m_path = absolute;
        return {};
    }
    if (m_folder.isEmpty()) return {Outcome::unavailable, RecoveryText::tr("there is no folder to keep locks in")};
    const QString lock_path = QDir(m_folder).filePath(recovery_store::key_of(absolute) + QStringLiteral(".lock"));
    m_notice = clear_if_no_lock(lock_path, QFileInfo(path).fileName());
    auto lock = std::make_unique<QLockFile>(lock_path);
    // Only a lock whose process is gone is stale, however long it was held.
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0)) {
        if (lock->error() == QLockFile::PermissionError || lock->error() == QLockFile::UnknownError) {
            const QString shown = QDir::toNativeSeparators(m_folder);
            // The effective user decides, as it does for the lock file itself.
            if (::faccessat(AT_FDCWD, QFile::encodeName(m_folder).constData(), W_OK, AT_EACCESS) != 0) {
                const int error = errno;
                return {Outcome::unavailable,
                        RecoveryText::tr("the folder %1 cannot be written (%2)").arg(shown, system_error(error))};
            }
            return {Outcome::unavailable, RecoveryText::tr("no lock file can be made in %1").arg(shown)};
        }
        qint64 pid = 0;
        QString host, app;
        if (lock->getLockInfo(&pid, &host, &app) && pid != QCoreApplication::applicationPid())
            return {Outcome::held, RecoveryText::tr("another Groundloom (process %1)").arg(pid)};
        return {Outcome::held, RecoveryText::tr("another window")};
    }
    release();
    m_lock = std::move(lock);
    m_path = absolute;
    return {};
}

bool EditLock::take(const QString& path, QString* holder, Attempt* attempt_made) {
    const Attempt attempt = try_take(path);
    if (attempt_made) *attempt_made = attempt;
    if (attempt.outcome == Attempt::Outcome::held) {
        if (holder) *holder = attempt.why;
        return false;
    }
    if (attempt.outcome == Attempt::Outcome::unavailable) {
        // No lock can be had here: edit without one rather than not at all.
        release();
        m_path = QFileInfo(path).absoluteFilePath();
    }
    return true;
}

void EditLock::release() {
    if (m_lock) m_lock->unlock();
    m_lock.reset();
    m_path.clear();
}
