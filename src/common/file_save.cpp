#include "common/file_save.h"

#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <optional>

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

}  // namespace

bool keep_owner_and_mode(int fd, const QString& target, QString* reason) {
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
        if (::fchown(fd, old->st_uid, old->st_gid) != 0 && now.st_gid != old->st_gid)
            static_cast<void>(::fchown(fd, static_cast<uid_t>(-1), old->st_gid));
    }
    // After the owner: a change of owner clears the set-user and set-group bits.
    return ::fchmod(fd, old->st_mode & 07777) == 0 || fail();
}

bool read_only_file(const QString& path) {
    const std::optional<struct stat> st = existing_file(path);
    return st && (st->st_mode & 0222) == 0;
}

bool save_file(const QString& path, const QByteArray& bytes, QString* error, const SaveFileFactory& make_file) {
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
    return save_file(path, write_bytes, error, make_file);
}

bool save_file(const QString& path, const ContentWriter& write, QString* error, const SaveFileFactory& make_file) {
    const auto fail = [&](const QString& reason) {
        if (error) *error = shown_name(path) + QStringLiteral(": ") + reason;
        return false;
    };
    const std::optional<struct stat> old = existing_file(path);
    if (old && (old->st_mode & 0222) == 0)
        return fail(QStringLiteral("the file is read-only (no one may write to it); it was not replaced"));

    std::unique_ptr<QSaveFile> file = make_file ? make_file(path) : std::make_unique<QSaveFile>(path);
    if (!file) return fail(QStringLiteral("cannot be written"));
    // Unbuffered: buffered, a full disk would show only in flush(), and
    // commit() would still put the short file in place of the old one.
    if (!file->open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return fail(QStringLiteral("cannot be written (%1)").arg(file->errorString()));
    QString reason;
    if (!write(*file, &reason)) {
        file->cancelWriting();
        return fail(QStringLiteral("cannot be written (%1)").arg(reason));
    }
    if (old && file->handle() >= 0 && !keep_owner_and_mode(file->handle(), path, &reason)) {
        file->cancelWriting();
        return fail(QStringLiteral("cannot keep the file's mode (%1)").arg(reason));
    }
    if (!file->commit()) return fail(QStringLiteral("cannot be written (%1)").arg(file->errorString()));
    return true;
}
