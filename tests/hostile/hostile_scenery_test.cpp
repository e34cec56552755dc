// A scenery folder as it arrives from elsewhere, half copied and partly
// broken: a gigabyte tile file, a pipe, a folder, a link to a file of /proc
// and an empty file where tile files and swatches should be, a count that
// lies. The map still loads,
// every good file still shows, every bad one is shown as unreadable with
// its reason, and none of them is read beyond what its refusal needs.
#include "app/scenery_map_config.h"
#include "hostile_support.h"
#include "map/palette/palette.h"
#include "map/window/map_window.h"
#include "support/bmp_writer.h"
#include "support/map_window_fixture.h"
#include "texture/swatch_palette.h"
#include "texture/texture_window.h"
#include "tile/tile_palette.h"
#include "ui/warning_bar.h"

#include <gtest/gtest.h>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <map>
#include <optional>

namespace {

using namespace hostile;

constexpr qint64 kGiB = qint64(1) << 30;
// The first window of a process may read font caches too; a reader that
// reads a gigabyte file still goes far past this.
constexpr qint64 kReadAllowance = 16 * 1024 * 1024;

QByteArray small_bmp(int side) {
    BmpSpec spec;
    spec.width = side;
    spec.height = side;
    return make_bmp(spec);
}

// What a build found, by number: empty for a readable entry, else its tooltip.
std::map<int, QString> troubles(const PaletteBuild& build) {
    std::map<int, QString> out;
    for (const PaletteEntry& e : build.entries) out[e.number] = e.readable ? QString() : e.tooltip;
    return out;
}

// Builds the palette of the map `map_name` in `folder` and loads the map into
// a window of `config`, counting the bytes read meanwhile.
struct SceneryLoad {
    std::map<int, QString> troubles;
    bool loaded = false;
    QString message;          // said by the Load
    QString palette_message;  // said once every palette picture is drawn
    std::optional<qint64> bytes_read;
};

SceneryLoad load_scenery(const QString& folder, const PaletteSource& source, const MapWindowConfig& config,
                         const QString& map_name) {
    SceneryLoad out;
    const auto before = bytes_read_by_process();
    out.troubles = troubles(build_palette(folder, source));
    FakeDialogs dialogs;
    MapWindow window(config, dialogs);
    out.loaded = window.load_map(folder + "/" + map_name);
    out.message = window.statusBar()->currentMessage();
    // The pictures the Load left for later are drawn while the program is
    // idle; then the unreadable ones are told.
    if (out.loaded && QTest::qWaitFor([&] { return window.warning_bar()->has_topic("palette"); }, 10000))
        out.palette_message = window.statusBar()->currentMessage();
    const auto after = bytes_read_by_process();
    if (before && after) out.bytes_read = *after - *before;
    return out;
}

TEST(HostileScenery, BadTileFilesShowAsUnreadableAndTheMapStillLoads) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.path();
    ASSERT_TRUE(write_file(folder + "/obj.bmp", small_bmp(16)));
    ASSERT_TRUE(write_sparse_file(folder + "/p001.def", " 1 \r\nSphere ", kGiB));
    NamedPipe pipe(folder + "/p002.def");
    ASSERT_TRUE(pipe.made());
    const QByteArray ten_lines = hostile::sphere_lines(10);
    ASSERT_TRUE(write_file(folder + "/p003.def", " 200 \r\n" + ten_lines));
    ASSERT_TRUE(write_tile(folder + "/p004.def"));
    ASSERT_TRUE(QDir(folder).mkdir("p005.def"));
    ASSERT_TRUE(write_file(folder + "/p007.def", QByteArray()));
    // A file of the kernel's that a read would never finish (or wait on).
    ASSERT_TRUE(QFile::link(QStringLiteral("/proc/self/pagemap"), folder + "/p008.def"));

    const SceneryLoad load = load_scenery(folder, tile_palette_source(), scenery_map_config(), "obj.bmp");

    const std::map<int, QString>& found = load.troubles;
    ASSERT_EQ(found.size(), 7u);  // the pipe, the folder and the link say what they are
    EXPECT_TRUE(found.at(8).endsWith("p008.def: not a file (a link to a system file)")) << found.at(8).toStdString();
    EXPECT_TRUE(found.at(2).endsWith("\np002.def: not a file (a FIFO)")) << found.at(2).toStdString();
    EXPECT_TRUE(found.at(5).endsWith("\np005.def: not a file (a folder)")) << found.at(5).toStdString();
    EXPECT_TRUE(
        found.at(1).endsWith("p001.def: the file is larger than 1048576 bytes, too large for a tile definition"))
        << found.at(1).toStdString();
    EXPECT_TRUE(found.at(3).endsWith("p003.def, line 12: the file ends after 10 of its 200 object lines"))
        << found.at(3).toStdString();
    EXPECT_EQ(found.at(4), QString());
    EXPECT_TRUE(found.at(7).endsWith("p007.def: the file holds no object count")) << found.at(7).toStdString();
    EXPECT_FALSE(pipe.reader_was_stuck());

    ASSERT_TRUE(load.loaded);
    EXPECT_EQ(load.message, "Loaded obj.bmp: 16 x 16 pixels, 7 palette entries");
    EXPECT_EQ(load.palette_message, "Palette of obj.bmp: 7 entries, 6 unreadable (see their tooltips)");
    if (load.bytes_read) {
        EXPECT_LT(*load.bytes_read, kReadAllowance);
    }
}

TEST(HostileScenery, BadSwatchesShowAsUnreadableAndTheTextureMapStillLoads) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.path();
    ASSERT_TRUE(write_file(folder + "/texture.bmp", small_bmp(16)));
    // A 24-bit picture header claiming 30000 x 30000 pixels, in a gigabyte.
    QByteArray huge = small_bmp(4).left(54);
    qToLittleEndian<quint32>(30000, huge.data() + 18);
    qToLittleEndian<quint32>(30000, huge.data() + 22);
    qToLittleEndian<quint16>(24, huge.data() + 28);
    qToLittleEndian<quint32>(54, huge.data() + 10);
    ASSERT_TRUE(write_sparse_file(folder + "/txt001.bmp", huge, kGiB));
    NamedPipe pipe(folder + "/txt002.bmp");
    ASSERT_TRUE(pipe.made());
    ASSERT_TRUE(write_file(folder + "/txt003.bmp", small_bmp(4)));
    ASSERT_TRUE(write_file(folder + "/txt004.bmp", "BM"));
    ASSERT_TRUE(write_file(folder + "/txt005.bmp", small_bmp(64).left(600)));
    ASSERT_TRUE(QFile::link(QStringLiteral("/proc/self/pagemap"), folder + "/txt006.bmp"));

    const SceneryLoad load = load_scenery(folder, swatch_palette_source(), texture_window_config(), "texture.bmp");

    const std::map<int, QString>& found = load.troubles;
    ASSERT_EQ(found.size(), 6u);
    EXPECT_TRUE(found.at(2).endsWith("txt002.bmp: not a file (a FIFO)")) << found.at(2).toStdString();
    EXPECT_TRUE(found.at(6).endsWith("txt006.bmp: not a file (a link to a system file)")) << found.at(6).toStdString();
    for (int bad : {1, 4, 5}) {
        const QString name = QStringLiteral("txt%1.bmp: cannot be read as a picture").arg(bad, 3, 10, QLatin1Char('0'));
        EXPECT_TRUE(found.at(bad).contains(name)) << found.at(bad).toStdString();
    }
    EXPECT_EQ(found.at(3), QString());
    EXPECT_FALSE(pipe.reader_was_stuck());

    ASSERT_TRUE(load.loaded);
    EXPECT_TRUE(load.message.endsWith("6 palette entries")) << load.message.toStdString();
    EXPECT_EQ(load.palette_message, "Palette of texture.bmp: 6 entries, 5 unreadable (see their tooltips)");
    if (load.bytes_read) {
        EXPECT_LT(*load.bytes_read, kReadAllowance);
    }
}

}  // namespace
