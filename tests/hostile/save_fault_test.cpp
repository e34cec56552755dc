// Faults while saving, made by the system itself: a folder the user may not
// write to, a full disk, a folder that vanished, a write cut short. Each
// writer must say why, naming the file, and leave the target exactly as it
// was, with no temporary file left beside it.
#include "hostile_support.h"
#include "map/bmp_writer.h"
#include "map/map_file.h"
#include "tile/tile_file.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using namespace hostile;

// One of the program's file writers, with a file as it was before the save
// and a save that would change it.
struct Saver {
    const char* label;
    QString file_name;
    QByteArray old_bytes;
    std::function<bool(const QString& path, QString* error)> save;
};

std::vector<Saver> savers() {
    BmpSpec spec;
    spec.width = 16;
    spec.height = 16;
    const QByteArray old_map = make_bmp(spec);
    const auto map = std::make_shared<MapFile>(*parse_map_file(old_map, "obj.bmp").map);
    const auto grid = std::make_shared<CellGrid>();
    read_map(*map, *grid);
    for (int c = 0; c < 16; ++c) grid->set(c, 3, 42);

    TileDefinition old_def;
    old_def.object_count = 1;
    old_def.row(1).name = "Sphere";
    old_def.row(1).s = 10;
    auto def = std::make_shared<TileDefinition>(old_def);
    def->object_count = 3;
    def->row(2).name = "Light";
    def->row(3).name = "Road";
    def->row(3).z_pos = 1;

    return {
        {"map", "obj.bmp", old_map,
         [map, grid](const QString& path, QString* error) { return write_map(path, *map, *grid, error); }},
        {"tile", "p001.def", tile_file_bytes(old_def),
         [def](const QString& path, QString* error) { return write_tile_file(path, *def, error); }},
    };
}

// The save into `path` fails, says why (with `reason_part` from the
// system), keeps the old file and leaves no other file in its folder.
void expect_refused(const Saver& saver, const QString& path, bool saved, const QString& error,
                    const QStringList& folder_before, const QString& reason_part) {
    EXPECT_FALSE(saved);
    EXPECT_TRUE(error.startsWith(saver.file_name + ": ")) << error.toStdString();
    EXPECT_TRUE(error.contains(reason_part, Qt::CaseInsensitive))
        << error.toStdString() << " lacks " << reason_part.toStdString();
    if (QFileInfo::exists(path)) EXPECT_TRUE(file_bytes(path) == saver.old_bytes);
    EXPECT_EQ(entries(QFileInfo(path).path()), folder_before);
}

TEST(SaveFaults, AFolderWithoutWritePermissionKeepsTheFile) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString locked = open_folder_in(dir) + "/locked";
    ASSERT_TRUE(QDir().mkpath(locked));
    for (const Saver& saver : savers()) {
        SCOPED_TRACE(saver.label);
        const QString path = locked + "/" + saver.file_name;
        ASSERT_TRUE(write_file(path, saver.old_bytes));
        QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                          QFileDevice::ExeOther | QFileDevice::ReadGroup | QFileDevice::ExeGroup);
        const QStringList before = entries(locked);
        QString error;
        bool saved = false;
        {
            ActingAsNobody nobody;
            ASSERT_TRUE(nobody.permissions_apply());
            saved = saver.save(path, &error);
        }
        expect_refused(saver, path, saved, error, before, "permission denied");
        QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
}

TEST(SaveFaults, AFullDiskKeepsTheFile) {
    SmallDisk disk(64);
    if (!disk.mounted()) GTEST_SKIP() << "cannot mount a small disk here (needs the right to mount)";
    for (const Saver& saver : savers()) {
        SCOPED_TRACE(saver.label);
        const QString path = disk.file_path(saver.file_name);
        ASSERT_TRUE(write_file(path, saver.old_bytes));
        ASSERT_TRUE(disk.fill("filler"));
        const QStringList before = entries(disk.path());
        QString error;
        const bool saved = saver.save(path, &error);
        expect_refused(saver, path, saved, error, before, "no space left on device");
        QFile::remove(disk.file_path("filler"));
    }
}

TEST(SaveFaults, AVanishedFolderCreatesNothing) {
    for (const Saver& saver : savers()) {
        SCOPED_TRACE(saver.label);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString folder = dir.filePath("scenery");
        ASSERT_TRUE(QDir().mkpath(folder));
        const QString path = folder + "/" + saver.file_name;
        ASSERT_TRUE(write_file(path, saver.old_bytes));
        // The folder goes away between loading and saving.
        ASSERT_TRUE(QDir(folder).removeRecursively());
        QString error;
        const bool saved = saver.save(path, &error);
        EXPECT_FALSE(saved);
        EXPECT_TRUE(error.startsWith(saver.file_name + ": ")) << error.toStdString();
        EXPECT_TRUE(error.contains("no such file or directory", Qt::CaseInsensitive)) << error.toStdString();
        EXPECT_FALSE(QFileInfo::exists(folder));
        EXPECT_EQ(entries(dir.path()), QStringList());
    }
}

TEST(SaveFaults, AWriteCutShortKeepsTheFile) {
    for (const Saver& saver : savers()) {
        SCOPED_TRACE(saver.label);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString path = dir.filePath(saver.file_name);
        ASSERT_TRUE(write_file(path, saver.old_bytes));
        const QStringList before = entries(dir.path());
        QString error;
        bool saved = false;
        {
            // The system refuses every byte past the first few of any file.
            FileSizeLimit limit(saver.old_bytes.size() / 3);
            ASSERT_TRUE(limit.active());
            saved = saver.save(path, &error);
        }
        expect_refused(saver, path, saved, error, before, "file too large");
    }
}

}  // namespace
