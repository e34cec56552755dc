#include "common/file_save.h"

#include "common/common_text.h"
#include "common/file_verdict.h"

#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>

#include <cerrno>
#include <cstring>
#include <optional>

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString shown_name(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    return name.isEmpty() ? path : name;
}

// What the existing file is: its owner, group and mode (symbolic links
// followed, as the save replaces the file they point to).
std::optional<struct stat> existing_file(const QString& path) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    return st;
}

QString user_name(uid_t uid) {
    struct passwd entry {};
    struct passwd* found = nullptr;
    char buffer[4096];
    if (::getpwuid_r(uid, &entry, buffer, sizeof buffer, &found) == 0 && found)
        return QString::fromLocal8Bit(found->pw_name);
    return QString::number(uid);
}

QString group_name(gid_t gid) {
    struct group entry {};
    struct group* found = nullptr;
    char buffer[4096];
    if (::getgrgid_r(gid, &entry, buffer, sizeof buffer, &found) == 0 && found)
        return QString::fromLocal8Bit(found->gr_name);
    return QString::number(gid);
}

// What of the old file's ownership the new file could not get.
QString ownership_lost(const QString& target, const struct stat& old, const struct stat& now) {
    QStringList lost;
    if (now.st_uid != old.st_uid)
        lost << CommonText::tr(
                    "its owner could not be kept (only an administrator may give a file to another "
                    "user): it was %1 and is now %2")
                    .arg(user_name(old.st_uid), user_name(now.st_uid));
    if (now.st_gid != old.st_gid)
        lost << CommonText::tr(
                    "its group could not be kept (only a member of a group may give a file to it): it "
                    "was %1 and is now %2")
                    .arg(group_name(old.st_gid), group_name(now.st_gid));
    if (lost.isEmpty()) return {};
    return CommonText::tr("%1 was saved, but %2").arg(shown_name(target), lost.join(QStringLiteral("; ")));
}

}  // namespace

bool keep_owner_and_mode(int fd, const QString& target, QString* reason, QString* warning) {
    if (warning) warning->clear();
    const auto fail = [reason] {
        if (reason) *reason = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    };
    const std::optional<struct stat> old = existing_file(target);
    if (!old) {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        return ::fchmod(fd, 0666 & ~mask) == 0 || fail();
    }
    struct stat now {};
    if (::fstat(fd, &now) != 0) return fail();
    // The owner can only be given back by a process allowed to (root);
    // otherwise the group is kept where the user belongs to it, and the new
    // file stays the user's.
    if (now.st_uid != old->st_uid || now.st_gid != old->st_gid) {
        if (::fchown(fd, old->st_uid, old->st_gid) != 0 && now.st_gid != old->st_gid) {
            // Whether the group could be kept, the fstat below tells.
            [[maybe_unused]] const int group_kept = ::fchown(fd, static_cast<uid_t>(-1), old->st_gid);
        }
        if (warning && ::fstat(fd, &now) == 0) *warning = ownership_lost(target, *old, now);
    }
    // After the owner: a change of owner clears the set-user and set-group bits.
    return ::fchmod(fd, old->st_mode & 07777) == 0 || fail();
}

bool read_only_file(const QString& path) {
    const std::optional<struct stat> st = existing_file(path);
    return st && (st->st_mode & 0222) == 0;
}

bool save_file(const QString& path, const QByteArray& bytes, QString* error, const SaveFileFactory& make_file,
               QString* warning) {
    const ContentWriter write_bytes = [&bytes](QIODevice& out, QString* reason) {
        // Written on after a partial write, so that a disk taking only part
        // of the file fails here with the system's reason.
        qint64 written = 0;
        while (written < bytes.size()) {
            const qint64 n = out.write(bytes.constData() + written, bytes.size() - written);
            if (n <= 0) break;
            written += n;
        }
        if (written == bytes.size()) return true;
        *reason = out.errorString();
        return false;
    };
    return save_file(path, write_bytes, error, make_file, warning);
}

bool save_file(const QString& path, const ContentWriter& write, QString* error, const SaveFileFactory& make_file,
               QString* warning) {
    if (warning) warning->clear();
    const auto fail = [&](const QString& reason) {
        if (error) *error = shown_name(path) + QStringLiteral(": ") + reason;
        if (warning) warning->clear();
        return false;
    };
    const auto refuse = [&](const QString& refusal) {
        if (error) *error = refusal;
        if (warning) warning->clear();
        return false;
    };
    // A FIFO, device, socket or folder at the name would be replaced by a
    // plain file: refused before anything is made.
    if (const QString refusal = save_refusal(path); !refusal.isEmpty()) return refuse(refusal);
    const std::optional<struct stat> old = existing_file(path);
    if (old && (old->st_mode & 0222) == 0)
        return fail(CommonText::tr("the file is read-only (no one may write to it); it was not replaced"));

    std::unique_ptr<QSaveFile> file = make_file ? make_file(path) : std::make_unique<QSaveFile>(path);
    if (!file) return fail(CommonText::tr("cannot be written"));
    // Unbuffered: buffered, a full disk would show only in flush(), and
    // commit() would still put the short file in place of the old one.
    if (!file->open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return fail(CommonText::tr("cannot be written (%1)").arg(file->errorString()));
    QString reason;
    if (!write(*file, &reason)) {
        file->cancelWriting();
        return fail(CommonText::tr("cannot be written (%1)").arg(reason));
    }
    if (old && file->handle() >= 0 && !keep_owner_and_mode(file->handle(), path, &reason, warning)) {
        file->cancelWriting();
        return fail(CommonText::tr("cannot keep the file's mode (%1)").arg(reason));
    }
    // Once more just before the rename: something else may have taken the
    // name while the content was being written.
    if (const QString refusal = save_refusal(path); !refusal.isEmpty()) {
        file->cancelWriting();
        return refuse(refusal);
    }
    if (!file->commit()) return fail(CommonText::tr("cannot be written (%1)").arg(file->errorString()));
    return true;
}
