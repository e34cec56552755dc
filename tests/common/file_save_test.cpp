// Saving a user's file keeps its owner, group and mode, and never replaces
// a file that no one may write to.
#include "common/file_save.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Uses lstat, so a symbolic link is described itself and not the file it leads to; the link test
// below rests on this. A failed call is reported, and the zeroed struct is returned.
struct stat stat_of(const QString& path) {
    struct stat st {};
    EXPECT_EQ(::lstat(QFile::encodeName(path).constData(), &st), 0) << path.toStdString();
    return st;
}

// An empty array stands for an empty file and for one that cannot be opened, so compare against
// bytes that are not empty.
QByteArray content(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The mode is set by chmod after the file is closed, because the umask would take bits out of a
// mode given at creation. The ASSERTs leave this helper only, not the test that calls it.
void make_file(const QString& path, const QByteArray& bytes, mode_t mode) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
}

TEST(FileSave, KeepsTheModeIncludingItsSpecialBits) {
    QTemporaryDir dir;
    const QString path = dir.filePath("obj.bmp");
    // Qt's own copy of the permissions knows nothing of the set-group bit.
    for (const mode_t mode : {0640, 0604, 0600, 02755}) {
        SCOPED_TRACE(mode);
        make_file(path, "old", mode);
        QString error;
        ASSERT_TRUE(save_file(path, QByteArray("new"), &error)) << error.toStdString();
        EXPECT_EQ(content(path), "new");
        // The mask keeps the nine permission bits and the three special ones and drops the file
        // type: 0102755 & 07777 is 02755.
        EXPECT_EQ(stat_of(path).st_mode & 07777, mode);
    }
}

TEST(FileSave, KeepsOwnerAndGroupWhenRunAsRoot) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root may give a file to another user";
    QTemporaryDir dir;
    const QString path = dir.filePath("obj.bmp");
    make_file(path, "old", 0640);
    ASSERT_EQ(::chown(QFile::encodeName(path).constData(), 1234, 5678), 0);
    QString error;
    ASSERT_TRUE(save_file(path, QByteArray("new"), &error)) << error.toStdString();
    const struct stat st = stat_of(path);
    EXPECT_EQ(st.st_uid, 1234u);
    EXPECT_EQ(st.st_gid, 5678u);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(content(path), "new");
}

TEST(FileSave, AFileNoOneMayWriteIsNotReplaced) {
    QTemporaryDir dir;
    const QString path = dir.filePath("obj.bmp");
    for (const mode_t mode : {0444, 0400, 0}) {
        SCOPED_TRACE(mode);
        make_file(path, "old", mode);
        EXPECT_TRUE(read_only_file(path));
        QString error;
        EXPECT_FALSE(save_file(path, QByteArray("new"), &error));
        EXPECT_EQ(error, "obj.bmp: the file is read-only (no one may write to it); it was not replaced");
        EXPECT_EQ(content(path), "old");
        EXPECT_EQ(stat_of(path).st_mode & 07777, mode);
        // Without a write bit, make_file could not open the file again in the next round unless
        // run as root.
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0600), 0);
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"obj.bmp"});
    // Any write bit at all lets the save go on; a missing file is new.
    make_file(path, "old", 0200);
    EXPECT_FALSE(read_only_file(path));
    EXPECT_FALSE(read_only_file(dir.filePath("missing.bmp")));
}

TEST(FileSave, ASaveThroughASymbolicLinkWritesTheFileItPointsTo) {
    QTemporaryDir dir;
    const QString target = dir.filePath("obj.bmp");
    const QString link = dir.filePath("link.bmp");
    make_file(target, "old", 0640);
    // The link's target is relative and resolves from the link's own folder, whatever the working
    // directory is.
    ASSERT_EQ(::symlink("obj.bmp", QFile::encodeName(link).constData()), 0);
    QString error;
    ASSERT_TRUE(save_file(link, QByteArray("new"), &error)) << error.toStdString();
    // A save that renamed a new file over the link's name would leave an ordinary file here.
    EXPECT_TRUE(S_ISLNK(stat_of(link).st_mode));
    EXPECT_EQ(content(target), "new");
    EXPECT_EQ(stat_of(target).st_mode & 07777, 0640u);
}

}  // namespace
