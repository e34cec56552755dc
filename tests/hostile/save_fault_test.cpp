// Faults while saving, made by the system itself: a folder the user may not
// write to, a full disk, a folder that vanished, a write cut short. The file
// writers must say why, naming the file, and leave the target exactly as it
// was with no temporary file beside it; the windows must keep their edits,
// still count them as unsaved, say why in the status bar, and save them once
// the fault is gone.
#include "app/scenery_map_config.h"
#include "hostile_support.h"
#include "map/window/map_window.h"
#include "support/map_file_fixtures.h"
#include "support/map_window_fixture.h"
#include "tile/tile_edit_window.h"
#include "tile/tile_file.h"

#include <gtest/gtest.h>
#include <QListWidget>
#include <QMimeData>
#include <QStatusBar>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <vector>

namespace {

using namespace hostile;

enum class Fault { read_only_folder, full_disk, vanished_folder, write_cut_short };

struct FaultCase {
    Fault fault;
    const char* label;
    const char* system_reason;  // what the system says, in the message
};

std::ostream& operator<<(std::ostream& out, const FaultCase& c) { return out << c.label; }

// A folder where saving fails as `fault` says. Files are put into it first;
// arm() makes the fault real until the guard it returns is dropped, which
// also mends it (so a second save can show that nothing was lost).
class FaultyFolder {
public:
    explicit FaultyFolder(Fault fault) : m_fault(fault) {
        if (fault == Fault::full_disk) {
            m_disk = std::make_unique<SmallDisk>(64);
            m_path = m_disk->path();
        } else {
            m_path = open_folder_in(m_dir) + "/scenery";
            QDir().mkpath(m_path);
        }
    }
    // Empty when the fault can be made here; otherwise why not.
    QString unavailable() const {
        if (m_disk && !m_disk->mounted())
            return QStringLiteral("cannot mount a small disk here (needs the right to mount)");
        return {};
    }
    QString path() const { return m_path; }
    QString file(const QString& name) const { return m_path + "/" + name; }

    std::shared_ptr<void> arm() {
        const QString folder = m_path;
        switch (m_fault) {
            case Fault::read_only_folder: {
                const auto open = QFile::permissions(folder);
                QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                                  QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                                  QFileDevice::ExeOther);
                auto nobody = std::make_shared<ActingAsNobody>();
                EXPECT_TRUE(nobody->permissions_apply());
                return std::shared_ptr<void>(nullptr, [nobody, folder, open](void*) mutable {
                    nobody.reset();
                    QFile::setPermissions(folder, open);
                });
            }
            case Fault::full_disk:
                EXPECT_TRUE(m_disk->fill("filler"));
                return std::shared_ptr<void>(nullptr, [folder](void*) { QFile::remove(folder + "/filler"); });
            case Fault::vanished_folder:
                EXPECT_TRUE(QDir(folder).removeRecursively());
                return std::shared_ptr<void>(nullptr, [folder](void*) { QDir().mkpath(folder); });
            case Fault::write_cut_short: {
                // The system refuses every byte past the first few of any file.
                auto limit = std::make_shared<FileSizeLimit>(40);
                EXPECT_TRUE(limit->active());
                return limit;
            }
        }
        return {};
    }

private:
    Fault m_fault;
    QTemporaryDir m_dir;
    std::unique_ptr<SmallDisk> m_disk;
    QString m_path;
};

class SaveFault : public ::testing::TestWithParam<FaultCase> {
protected:
    void SetUp() override {
        folder = std::make_unique<FaultyFolder>(GetParam().fault);
        if (const QString why = folder->unavailable(); !why.isEmpty()) GTEST_SKIP() << why.toStdString();
    }

    // Runs `save` with the fault armed; checks that it failed, that
    // `message` (read after the save) names `file_name` and gives the
    // system's reason, that the target holds `old_bytes` (or is gone with
    // its folder) and that no other file appeared.
    void expect_save_refused(const QString& file_name, const QByteArray& old_bytes, const std::function<bool()>& save,
                             const std::function<QString()>& message) {
        QStringList before;
        QStringList after;
        bool saved = true;
        {
            const auto fault = folder->arm();
            before = entries(folder->path());
            saved = save();
            after = entries(folder->path());
        }
        EXPECT_FALSE(saved);
        const QString said = message();
        EXPECT_TRUE(said.contains(file_name + ": ")) << said.toStdString();
        EXPECT_TRUE(said.contains(GetParam().system_reason, Qt::CaseInsensitive))
            << said.toStdString() << " lacks " << GetParam().system_reason;
        EXPECT_EQ(after, before);
        if (GetParam().fault == Fault::vanished_folder)
            EXPECT_TRUE(before.isEmpty());
        else
            EXPECT_TRUE(file_bytes(folder->file(file_name)) == old_bytes);
    }

    std::unique_ptr<FaultyFolder> folder;
};

// ---- the file writers ---------------------------------------------------------

TEST_P(SaveFault, FileWritersKeepTheTargetAndSayWhy) {
    // The map: a loaded file and a grid with edits.
    const QByteArray old_map = make_bmp(map_fixture::picture(16, 16));
    const QString map_path = folder->file("obj.bmp");
    ASSERT_TRUE(write_file(map_path, old_map));
    const MapLoadResult loaded = load_map_file(map_path);
    ASSERT_TRUE(loaded.map.has_value());
    CellGrid grid;
    read_map(*loaded.map, grid);
    for (int c = 0; c < 16; ++c) grid.set(c, 3, 42);

    // The tile: a file on disk and a bigger definition to write over it.
    TileDefinition def;
    def.object_count = 1;
    def.row(1).name = "Sphere";
    const QByteArray old_tile = tile_file_bytes(def);
    const QString tile_path = folder->file("p001.def");
    ASSERT_TRUE(write_file(tile_path, old_tile));
    def.object_count = 3;
    def.row(2).name = "Light";
    def.row(3).name = "Road";

    QString error;
    {
        SCOPED_TRACE("map");
        expect_save_refused(
            "obj.bmp", old_map, [&] { return write_map(map_path, *loaded.map, grid, &error); }, [&] { return error; });
    }
    // The vanished folder took the tile file with it; bring it back.
    if (!QFileInfo::exists(tile_path)) {
        ASSERT_TRUE(write_file(tile_path, old_tile));
    }
    {
        SCOPED_TRACE("tile");
        expect_save_refused(
            "p001.def", old_tile, [&] { return write_tile_file(tile_path, def, &error); }, [&] { return error; });
    }
}

// ---- the map window -----------------------------------------------------------

TEST_P(SaveFault, MapWindowKeepsItsEditsAndSaysWhy) {
    const QByteArray old_map = make_bmp(map_fixture::picture(16, 16));
    const QString path = folder->file("obj.bmp");
    ASSERT_TRUE(write_file(path, old_map));
    ASSERT_TRUE(write_tile(folder->file("p007.def")));  // palette entry 7
    FakeDialogs dialogs;
    MapWindow window(scenery_map_config(), dialogs);
    ASSERT_TRUE(window.load_map(path, MapWindow::ViewAfterLoad::keep));

    // Two tiles dropped on cells (1, 2) and (5, 7) at 16 pixels a cell (a
    // drop lands on the cell whose top-left corner is nearest).
    window.viewport().zoom = 16;
    for (const auto& [col, row] : {std::pair{1, 2}, std::pair{5, 7}}) {
        std::unique_ptr<QMimeData> mime(window.palette_mime(7));
        window.view_dropped(mime.get(), col * 16 + 3, row * 16 + 3);
        ASSERT_EQ(window.grid().at(col, row), 7)
            << "placing on " << col << ", " << row << ": " << window.statusBar()->currentMessage().toStdString();
    }
    const std::vector<std::uint8_t> edited = window.grid().cells;
    const int position = window.journal().position();
    const QString caption = window.windowTitle();

    // A map gone with its folder was changed by another program: the user
    // chooses to write it anyway.
    dialogs.choices.push_back("Overwrite");
    expect_save_refused(
        "obj.bmp", old_map,
        [&] {
            window.save();
            return window.statusBar()->currentMessage().startsWith("Saved ");
        },
        [&] { return window.statusBar()->currentMessage(); });

    // The edits are all there and still unsaved: closing asks the question.
    EXPECT_TRUE(window.grid().cells == edited);
    EXPECT_EQ(window.journal().position(), position);
    EXPECT_TRUE(window.journal().unsaved());
    EXPECT_EQ(window.windowTitle(), caption);
    dialogs.answers.push_back(Dialogs::Answer::Cancel);
    EXPECT_FALSE(window.confirm_close());
    EXPECT_EQ(dialogs.questions.size(), 1u);

    // With the fault gone, the same save writes them.
    ASSERT_TRUE(window.save_map(path));
    const MapLoadResult saved = load_map_file(path);
    ASSERT_TRUE(saved.map.has_value());
    CellGrid reread;
    read_map(*saved.map, reread);
    EXPECT_EQ(reread.at(1, 2), 7);
    EXPECT_EQ(reread.at(5, 7), 7);
    EXPECT_EQ(reread.at(0, 0), map_fixture::pixel(0, 0));
}

// ---- the tile editor ----------------------------------------------------------

TEST_P(SaveFault, TileEditorKeepsItsEditsAndSaysWhy) {
    TileDefinition def;
    def.object_count = 1;
    def.row(1).name = "Sphere";
    def.row(1).x_pos = 0.5f;
    const QByteArray old_tile = tile_file_bytes(def);
    const QString path = folder->file("p001.def");
    ASSERT_TRUE(write_file(path, old_tile));

    FakeDialogs dialogs;
    TileEditWindow window(dialogs, nullptr);
    dialogs.files.push_back(path);
    window.open();
    auto* files = window.findChild<QListWidget*>("file_list");
    ASSERT_NE(files, nullptr);
    const auto found = files->findItems("p001.def", Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    files->setCurrentItem(found.front());
    window.file_list_clicked();
    ASSERT_EQ(window.model().definition().object_count, 1);

    window.add_object(TileObjectKind::sphere);
    window.add_object(TileObjectKind::light);
    const TileDefinition edited = window.model().definition();
    ASSERT_EQ(edited.object_count, 3);
    ASSERT_TRUE(window.model().unsaved());

    // Save writes the open file in place, with no dialog.
    expect_save_refused(
        "p001.def", old_tile, [&] { return window.save(); }, [&] { return window.statusBar()->currentMessage(); });

    EXPECT_TRUE(window.model().unsaved());
    EXPECT_EQ(window.model().definition().object_count, edited.object_count);
    EXPECT_TRUE(window.model().definition().rows == edited.rows);
    dialogs.answers.push_back(Dialogs::Answer::Cancel);
    EXPECT_FALSE(window.confirm_close());
    EXPECT_EQ(dialogs.questions.size(), 1u);

    // With the fault gone, the same save writes them.
    ASSERT_TRUE(window.save());
    TileDefinition reread;
    ASSERT_FALSE(read_tile_file(path, reread).has_value());
    EXPECT_EQ(reread.object_count, 3);
    EXPECT_FALSE(window.model().unsaved());
}

INSTANTIATE_TEST_SUITE_P(Faults, SaveFault,
                         ::testing::Values(FaultCase{Fault::read_only_folder, "read_only_folder", "permission denied"},
                                           FaultCase{Fault::full_disk, "full_disk", "no space left on device"},
                                           FaultCase{Fault::vanished_folder, "vanished_folder",
                                                     "no such file or directory"},
                                           FaultCase{Fault::write_cut_short, "write_cut_short", "file too large"}),
                         [](const ::testing::TestParamInfo<FaultCase>& info) { return std::string(info.param.label); });

}  // namespace
