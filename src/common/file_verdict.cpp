#include "common/file_verdict.h"

#include <QFile>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>

namespace {

FileVerdict not_a_file(FileKind kind, const char* what, bool through_link) {
    const QString thing =
        QStringLiteral("a %1%2").arg(through_link ? QStringLiteral("link to a ") : QString(), QLatin1String(what));
    return {kind, QStringLiteral("not a file (%1)").arg(thing), thing};
}

QString system_reason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// The kernel's own file systems, by the magic number statfs() gives: their
// files tell no size and reading some of them waits (kmsg) or gives more
// than memory holds (pagemap).
bool system_file_system(long type) {
    constexpr unsigned long kTypes[] = {
        0x9fa0,      // proc
        0x62656572,  // sysfs
        0x64626720,  // debugfs
        0x74726163,  // tracefs
        0x73636673,  // securityfs
        0x27e0eb,    // cgroup
        0x63677270,  // cgroup2
        0xcafe4a11,  // bpf
        0x62656570,  // configfs
        0x6165676c,  // pstore
        0xde5e81e4,  // efivarfs
        0x65735543,  // fusectl
        0x1cd1,      // devpts
    };
    for (const unsigned long t : kTypes)
        if (static_cast<unsigned long>(type) == t) return true;
    return false;
}

}  // namespace

FileVerdict file_verdict(const QString& path) {
    if (path.isEmpty()) return {FileKind::missing, QStringLiteral("no file name given"), QString()};
    const QByteArray name = QFile::encodeName(path);
    struct stat info {};
    if (::lstat(name.constData(), &info) != 0) {
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR) {
            // Qt decodes names as UTF-8 and turns bytes that are not into
            // U+FFFD; such a name no longer leads to the file it came from.
            // Qt does not even list such names in a folder.
            if (path.section(QLatin1Char('/'), -1).contains(QChar::ReplacementCharacter))
                return {FileKind::bad_name, QStringLiteral("name is not valid UTF-8: cannot be opened"), QString()};
            if (path.contains(QChar::ReplacementCharacter))
                return {FileKind::bad_name,
                        QStringLiteral("the name of a folder on its path is not valid UTF-8: cannot be opened"),
                        QString()};
            return {FileKind::missing, QStringLiteral("file not found"), QString()};
        }
        return {FileKind::unreadable, QStringLiteral("cannot be read (%1)").arg(system_reason(error)), QString()};
    }
    const bool link = S_ISLNK(info.st_mode);
    if (link && ::stat(name.constData(), &info) != 0) {
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR || error == ELOOP)
            return {FileKind::broken_link, QStringLiteral("not a file (a broken link)"),
                    QStringLiteral("a broken link")};
        return {FileKind::unreadable, QStringLiteral("cannot be read (%1)").arg(system_reason(error)), QString()};
    }
    if (S_ISDIR(info.st_mode)) return not_a_file(FileKind::folder, "folder", link);
    if (S_ISFIFO(info.st_mode)) return not_a_file(FileKind::fifo, "FIFO", link);
    if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode)) return not_a_file(FileKind::device, "device", link);
    if (S_ISSOCK(info.st_mode)) return not_a_file(FileKind::socket, "socket", link);
    if (!S_ISREG(info.st_mode)) return {FileKind::other, QStringLiteral("not a file"), QString()};
    struct statfs where {};
    if (::statfs(name.constData(), &where) == 0 && system_file_system(where.f_type))
        return not_a_file(FileKind::system, "system file", link);
    // The effective user decides, as it does for an open.
    if (::faccessat(AT_FDCWD, name.constData(), R_OK, AT_EACCESS) != 0)
        return {FileKind::unreadable, QStringLiteral("cannot be read (%1)").arg(system_reason(errno)), QString()};
    return {FileKind::file, QString(), QString()};
}

bool on_system_file_system(int fd) {
    struct statfs where {};
    return ::fstatfs(fd, &where) == 0 && system_file_system(where.f_type);
}

QString save_refusal(const QString& path) {
    const FileVerdict verdict = file_verdict(path);
    QString name = path.section(QLatin1Char('/'), -1);
    if (name.isEmpty()) name = path;
    switch (verdict.kind) {
        case FileKind::file:
        case FileKind::missing:
        case FileKind::unreadable:
            return {};
        case FileKind::bad_name:
            return QStringLiteral("%1: %2: nothing written").arg(name, verdict.reason);
        case FileKind::folder:
        case FileKind::fifo:
        case FileKind::device:
        case FileKind::socket:
        case FileKind::system:
        case FileKind::broken_link:
            break;
        case FileKind::other:
            return QStringLiteral("%1 is not a file: nothing written").arg(name);
    }
    return QStringLiteral("%1 is %2, not a file: nothing written").arg(name, verdict.thing);
}
