/*
 * Classifies what a path leads to without opening it, and words the answer for the user.
 * file_verdict() runs its tests in a fixed order: existence, link target, type, file system, then
 * read permission, and the first that fails decides the kind. save_refusal() reuses that verdict
 * but lets some kinds pass that cannot be read, since a save has other needs.
 * on_system_file_system() applies the same file system test to a descriptor, for code that has
 * already opened the file.
 */
#include "common/file_verdict.h"

#include "common/common_text.h"

#include <QFile>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>

namespace {

// What is there, by itself and as the target of a link.
struct Thing {
    const char* plain;
    const char* linked;
};

// Fills both texts: `reason` stands alone, as in "not a file (a FIFO)", while `thing` is the bare
// noun that save_refusal() builds its own sentence from.
FileVerdict not_a_file(FileKind kind, const Thing& what, bool through_link) {
    const QString thing = CommonText::tr(through_link ? what.linked : what.plain);
    return {kind, CommonText::tr("not a file (%1)").arg(thing), thing};
}

constexpr Thing kFolder{QT_TRANSLATE_NOOP("CommonText", "a folder"),
                        QT_TRANSLATE_NOOP("CommonText", "a link to a folder")};
constexpr Thing kFifo{QT_TRANSLATE_NOOP("CommonText", "a FIFO"), QT_TRANSLATE_NOOP("CommonText", "a link to a FIFO")};
constexpr Thing kDevice{QT_TRANSLATE_NOOP("CommonText", "a device"),
                        QT_TRANSLATE_NOOP("CommonText", "a link to a device")};
constexpr Thing kSocket{QT_TRANSLATE_NOOP("CommonText", "a socket"),
                        QT_TRANSLATE_NOOP("CommonText", "a link to a socket")};
constexpr Thing kSystemFile{QT_TRANSLATE_NOOP("CommonText", "a system file"),
                            QT_TRANSLATE_NOOP("CommonText", "a link to a system file")};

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
    // Compared unsigned, because a value such as 0xcafe4a11 comes out negative where long has 32
    // bits.
    for (const unsigned long t : kTypes)
        if (static_cast<unsigned long>(type) == t) return true;
    return false;
}

}  // namespace

FileVerdict file_verdict(const QString& path) {
    if (path.isEmpty()) return {FileKind::missing, CommonText::tr("no file name given"), QString()};
    const QByteArray name = QFile::encodeName(path);
    struct stat info {};
    if (::lstat(name.constData(), &info) != 0) {
        // Taken at once, as the calls that build the message may change errno.
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR) {
            // Qt decodes names as UTF-8 and turns bytes that are not into
            // U+FFFD; such a name no longer leads to the file it came from.
            // Qt does not even list such names in a folder.
            if (path.section(QLatin1Char('/'), -1).contains(QChar::ReplacementCharacter))
                return {FileKind::bad_name, CommonText::tr("name is not valid UTF-8: cannot be opened"), QString()};
            if (path.contains(QChar::ReplacementCharacter))
                return {FileKind::bad_name,
                        CommonText::tr("the name of a folder on its path is not valid UTF-8: cannot be opened"),
                        QString()};
            return {FileKind::missing, CommonText::tr("file not found"), QString()};
        }
        return {FileKind::unreadable, CommonText::tr("cannot be read (%1)").arg(system_reason(error)), QString()};
    }
    const bool link = S_ISLNK(info.st_mode);
    // stat() overwrites `info` with the target's data, so the type tests below judge the target
    // and `link` only chooses the wording.
    if (link && ::stat(name.constData(), &info) != 0) {
        const int error = errno;
        // ELOOP stands for a chain of links that does not end, such as two that point at each
        // other.
        if (error == ENOENT || error == ENOTDIR || error == ELOOP)
            return {FileKind::broken_link, CommonText::tr("not a file (%1)").arg(CommonText::tr("a broken link")),
                    CommonText::tr("a broken link")};
        return {FileKind::unreadable, CommonText::tr("cannot be read (%1)").arg(system_reason(error)), QString()};
    }
    if (S_ISDIR(info.st_mode)) return not_a_file(FileKind::folder, kFolder, link);
    if (S_ISFIFO(info.st_mode)) return not_a_file(FileKind::fifo, kFifo, link);
    if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode)) return not_a_file(FileKind::device, kDevice, link);
    if (S_ISSOCK(info.st_mode)) return not_a_file(FileKind::socket, kSocket, link);
    if (!S_ISREG(info.st_mode)) return {FileKind::other, CommonText::tr("not a file"), QString()};
    // Asked before the read permission, so an unreadable file in /proc counts as a system file,
    // which save_refusal() refuses, and not as unreadable, which it lets pass. If statfs() itself
    // fails, the permission test decides.
    struct statfs where {};
    if (::statfs(name.constData(), &where) == 0 && system_file_system(where.f_type))
        return not_a_file(FileKind::system, kSystemFile, link);
    // The effective user decides, as it does for an open.
    if (::faccessat(AT_FDCWD, name.constData(), R_OK, AT_EACCESS) != 0)
        return {FileKind::unreadable, CommonText::tr("cannot be read (%1)").arg(system_reason(errno)), QString()};
    return {FileKind::file, QString(), QString()};
}

bool on_system_file_system(int fd) {
    struct statfs where {};
    // False also when fstatfs() fails, so only a recognised system file system is reported.
    return ::fstatfs(fd, &where) == 0 && system_file_system(where.f_type);
}

QString save_refusal(const QString& path) {
    const FileVerdict verdict = file_verdict(path);
    QString name = path.section(QLatin1Char('/'), -1);
    // A path ending in a slash has an empty last part; the whole path is shown then.
    if (name.isEmpty()) name = path;
    switch (verdict.kind) {
        case FileKind::file:
        case FileKind::missing:
        case FileKind::unreadable:
            // An empty text means no refusal: a missing file is to be created, and replacing a
            // file does not need the right to read it.
            return {};
        case FileKind::bad_name:
            return CommonText::tr("%1: %2: nothing written").arg(name, verdict.reason);
        case FileKind::folder:
        case FileKind::fifo:
        case FileKind::device:
        case FileKind::socket:
        case FileKind::system:
        case FileKind::broken_link:
            break;
        case FileKind::other:
            return CommonText::tr("%1 is not a file: nothing written").arg(name);
    }
    // The kinds that get here carry a `thing`: a folder named docs gives "docs is a folder, not a
    // file: nothing written".
    return CommonText::tr("%1 is %2, not a file: nothing written").arg(name, verdict.thing);
}
