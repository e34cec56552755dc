// A scenery folder as it arrives from elsewhere, half copied and partly
// broken: a gigabyte tile file, a pipe, a folder and an empty file where
// tile files and swatches should be, a count that lies. The map still loads,
// every good file still shows, every bad one is shown as unreadable with
// its reason, and none of them is read beyond what its refusal needs.
#include "hostile_support.h"
#include "map/bmp_writer.h"
#include "map/map_window.h"
#include "map/map_window_fixture.h"
#include "map/palette.h"
#include "texture/texture_window.h"

#include <QStatusBar>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

#include <map>

namespace {

using namespace hostile;

constexpr qint64 kGiB = qint64(1) << 30;
constexpr qint64 kReadAllowance = 1024 * 1024;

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

TEST(HostileScenery, BadTileFilesShowAsUnreadableAndTheMapStillLoads) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.path();
    ASSERT_TRUE(write_file(folder + "/obj.bmp", small_bmp(16)));
    ASSERT_TRUE(write_sparse_file(folder + "/p001.def", " 1 \r\nSphere ", kGiB));
    NamedPipe pipe(folder + "/p002.def");
    ASSERT_TRUE(pipe.made());
    QByteArray ten_lines;
    for (int i = 0; i < 10; ++i) ten_lines += "Sphere 0.5  0.5  0  10  0  0  0 \r\n";
    ASSERT_TRUE(write_file(folder + "/p003.def", " 200 \r\n" + ten_lines));
    ASSERT_TRUE(write_tile(folder + "/p004.def"));
    ASSERT_TRUE(QDir(folder).mkdir("p005.def"));
    ASSERT_TRUE(write_file(folder + "/p007.def", QByteArray()));

    const auto before = bytes_read_by_process();
    const PaletteBuild build = build_palette(folder, PaletteSource::tiles());
    FakeDialogs dialogs;
    MapWindow window(scenery_map_config(), dialogs);
    const bool loaded = window.load_map(folder + "/obj.bmp");
    const auto after = bytes_read_by_process();

    const std::map<int, QString> found = troubles(build);
    ASSERT_EQ(found.size(), 4u);  // the pipe and the folder are no tile files
    EXPECT_TRUE(found.at(1).endsWith("p001.def: the file is larger than 1048576 bytes, too large for a tile definition"))
        << found.at(1).toStdString();
    EXPECT_TRUE(found.at(3).endsWith("p003.def, line 12: the file ends after 10 of its 200 object lines"))
        << found.at(3).toStdString();
    EXPECT_EQ(found.at(4), QString());
    EXPECT_TRUE(found.at(7).endsWith("p007.def: the file holds no object count")) << found.at(7).toStdString();
    EXPECT_FALSE(pipe.reader_was_stuck());

    ASSERT_TRUE(loaded);
    EXPECT_EQ(window.statusBar()->currentMessage(),
              "Loaded obj.bmp: 16 x 16 pixels, 4 palette entries, 3 unreadable (see their tooltips)");
    if (before && after) EXPECT_LT(*after - *before, kReadAllowance);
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

    const auto before = bytes_read_by_process();
    const PaletteBuild build = build_palette(folder, PaletteSource::swatches());
    FakeDialogs dialogs;
    MapWindow window(texture_window_config(), dialogs);
    const bool loaded = window.load_map(folder + "/texture.bmp");
    const auto after = bytes_read_by_process();

    const std::map<int, QString> found = troubles(build);
    ASSERT_EQ(found.size(), 4u);  // the pipe is no picture file
    for (int bad : {1, 4, 5}) {
        const QString name = QStringLiteral("txt%1.bmp: cannot be read as a picture").arg(bad, 3, 10, QLatin1Char('0'));
        EXPECT_TRUE(found.at(bad).contains(name)) << found.at(bad).toStdString();
    }
    EXPECT_EQ(found.at(3), QString());
    EXPECT_FALSE(pipe.reader_was_stuck());

    ASSERT_TRUE(loaded);
    EXPECT_TRUE(window.statusBar()->currentMessage().endsWith("4 palette entries, 3 unreadable (see their tooltips)"))
        << window.statusBar()->currentMessage().toStdString();
    if (before && after) EXPECT_LT(*after - *before, kReadAllowance);
}

}  // namespace
