// What a name on disk is: every kind the readers must tell apart, made for
// real in a temporary folder.
#include "common/file_verdict.h"

#include "hostile/hostile_support.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

#include <sys/stat.h>

namespace {

// One name to make and the verdict expected for it. The name serves as both file name and trace
// text, and readable_file() is expected to be true just when `kind` is file.
struct VerdictCase {
    const char* name;                               // in the test's folder
    std::function<bool(const QString& path)> make;  // makes the name at `path`
    FileKind kind;
    const char* reason;
};

// The target need not exist, which lets the table make a broken link and a link that leads to
// itself.
bool link_to(const QString& target, const QString& path) { return QFile::link(target, path); }

TEST(FileVerdict, EveryKindOfNameWithItsReason) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Must exist before the table runs: it is the target of one link, and the last case uses it as
    // if it were a folder, so that path fails because a parent is no folder and still counts as
    // missing.
    ASSERT_TRUE(hostile::write_file(dir.filePath("plain"), "x"));
    const VerdictCase cases[] = {
        {"ordinary file", [](const QString& p) { return hostile::write_file(p, "1"); }, FileKind::file, ""},
        {"empty file", [](const QString& p) { return hostile::write_file(p, ""); }, FileKind::file, ""},
        {"link to a file", [&](const QString& p) { return link_to(dir.filePath("plain"), p); }, FileKind::file, ""},
        {"nothing", [](const QString&) { return true; }, FileKind::missing, "file not found"},
        {"folder", [](const QString& p) { return QDir().mkdir(p); }, FileKind::folder, "not a file (a folder)"},
        {"link to a folder", [&](const QString& p) { return link_to(dir.path(), p); }, FileKind::folder,
         "not a file (a link to a folder)"},
        {"FIFO", [](const QString& p) { return ::mkfifo(QFile::encodeName(p).constData(), 0644) == 0; }, FileKind::fifo,
         "not a file (a FIFO)"},
        {"link to a device", [](const QString& p) { return link_to(QStringLiteral("/dev/zero"), p); }, FileKind::device,
         "not a file (a link to a device)"},
        {"link to a system file", [](const QString& p) { return link_to(QStringLiteral("/proc/self/pagemap"), p); },
         FileKind::system, "not a file (a link to a system file)"},
        {"broken link", [&](const QString& p) { return link_to(dir.filePath("gone"), p); }, FileKind::broken_link,
         "not a file (a broken link)"},
        {"link to itself", [](const QString& p) { return link_to(p, p); }, FileKind::broken_link,
         "not a file (a broken link)"},
        {"plain/below a file", [](const QString&) { return true; }, FileKind::missing, "file not found"},
    };
    for (const VerdictCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(QString::fromLatin1(c.name));
        ASSERT_TRUE(c.make(path));
        const FileVerdict v = file_verdict(path);
        EXPECT_EQ(v.kind, c.kind);
        EXPECT_EQ(v.reason, QString::fromLatin1(c.reason));
        EXPECT_EQ(v.readable_file(), c.kind == FileKind::file);
    }
    // Named directly, not through a link as in the table, so the reason has no "a link to".
    EXPECT_EQ(file_verdict(QStringLiteral("/dev/null")).reason, "not a file (a device)");
    // Files of /proc and /sys tell no true size and may never end.
    for (const char* system : {"/proc/self/status", "/proc/kmsg", "/sys/kernel/notes"}) {
        // Which of these exist depends on the kernel and on the container the test runs in.
        if (!QFile::exists(QString::fromLatin1(system))) continue;
        EXPECT_EQ(file_verdict(QString::fromLatin1(system)).reason, "not a file (a system file)") << system;
    }
    EXPECT_EQ(file_verdict(QString()).kind, FileKind::missing);
}

TEST(FileVerdict, AFileThisUserMayNotReadSaysSo) {
    QTemporaryDir dir;
    const QString path = hostile::open_folder_in(dir) + QStringLiteral("/p001.def");
    ASSERT_TRUE(hostile::write_file(path, "1"));
    // Only the owner's write bit is left. Root reads a file whatever its mode, so the verdict must
    // be asked for as another user, and the file made and its mode set before the switch.
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::WriteOwner));
    hostile::ActingAsNobody nobody;
    ASSERT_TRUE(nobody.permissions_apply());
    const FileVerdict v = file_verdict(path);
    EXPECT_EQ(v.kind, FileKind::unreadable);
    EXPECT_EQ(v.reason, "cannot be read (Permission denied)");
}

// Qt decodes file names as UTF-8: a name holding other bytes comes back with
// U+FFFD in their place and no longer leads to the file. It is said so,
// never "not found".
TEST(FileVerdict, NamesThatAreNotUtf8CannotBeOpenedAndSaySo) {
    QTemporaryDir dir;
    // In UTF-8 the byte e9 opens a three-byte sequence, and here nothing follows it. The folder is
    // made with mkdir on raw bytes because a QString cannot carry this name.
    const QByteArray raw = QFile::encodeName(dir.path()) + "/caf\xe9";
    ASSERT_EQ(::mkdir(raw.constData(), 0755), 0);
    const QString folder = QFile::decodeName(raw);
    // The lone e9 decodes to U+FFFD, which encodes to the three bytes ef bf bd.
    ASSERT_NE(QFile::encodeName(folder), raw);  // no way back to the real bytes

    FileVerdict v = file_verdict(folder);
    EXPECT_EQ(v.kind, FileKind::bad_name);
    EXPECT_EQ(v.reason, "name is not valid UTF-8: cannot be opened");
    // The bad byte now sits in a parent, and the last part, obj.bmp, is valid; the kind stays the
    // same and the reason tells which part is at fault.
    v = file_verdict(folder + QStringLiteral("/obj.bmp"));
    EXPECT_EQ(v.kind, FileKind::bad_name);
    EXPECT_EQ(v.reason, "the name of a folder on its path is not valid UTF-8: cannot be opened");
}

}  // namespace
