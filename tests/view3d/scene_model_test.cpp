/*
 * Checks how a SceneModel turns maps, tiles and files into blocks, ground and shapes, with nothing
 * drawn. Most tests make a map in memory, hand the scene pointers to its grid and file, set tiles
 * by cell value and then read blocks or cell values back. The scene reads the grid through that
 * pointer, so a cell changed later counts only once its rectangle is reported, and the map has to
 * outlive the scene. The scenery files test goes through a temporary folder instead. Expected
 * cells are written in map coordinates, which cells_of works out from a block's own.
 */
#include "view3d/scene/scene_model.h"
#include "view3d/scene/scenery_files.h"

#include "scene_fixtures.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <set>

using namespace scene_test;

namespace {

const TileDefinition kTree = tile({object("OakSphere", 0.5f, 0.5f, 0.2f, 20)});
const TileDefinition kLamp = tile({object("StreetLight", 0.5f, 0.5f, 0.4f)});

// The cells of a block, as (column, row) in the map, per value.
std::map<int, std::set<std::pair<int, int>>> cells_of(const SceneModel::Block& b, int bx, int by) {
    // The cells of values[i] are cells[starts[i]] up to but not including cells[starts[i + 1]], so
    // starts holds one entry more than values. A cell is numbered row by row within its block:
    // with a side of 8, (3, 5) is 5 * 8 + 3 = 43, and 43 % 8 and 43 / 8 give 3 and 5 back.
    std::map<int, std::set<std::pair<int, int>>> out;
    constexpr int side = SceneModel::kBlockSide;
    for (std::size_t i = 0; i < b.values.size(); ++i)
        for (int k = b.starts[i]; k < b.starts[i + 1]; ++k)
            out[b.values[i]].insert(
                {bx * side + b.cells[std::size_t(k)] % side, by * side + b.cells[std::size_t(k)] / side});
    return out;
}

}  // namespace

TEST(SceneModel, BlocksGroupTheirCellsByTile) {
    // The diagonal puts 8 cells of value 1 in block (0, 0) and 8 in (1, 1), and none in the two
    // blocks beside them. Value 2 never gets a tile, yet its cell must still be listed.
    auto map = make_map(16, 16, [](int c, int r) { return c == r ? 1 : (c == 3 && r == 5 ? 2 : 0); });
    SceneModel scene;
    scene.set_object_map(&map->grid, &map->file);
    scene.set_tile(1, kTree);
    EXPECT_EQ(scene.block_extent(), QSize(2, 2));
    const auto first = cells_of(scene.block(0, 0), 0, 0);
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first.at(1).size(), 8u);
    EXPECT_TRUE(first.at(1).count({7, 7}));
    EXPECT_EQ(first.at(2), (std::set<std::pair<int, int>>{{3, 5}}));
    EXPECT_TRUE(scene.block(1, 0).empty());
    EXPECT_EQ(cells_of(scene.block(1, 1), 1, 1).at(1).size(), 8u);
}

TEST(SceneModel, AnEditFindsAgainOnlyTheBlocksItTouched) {
    auto map = make_map(32, 32, [](int, int) { return 0; });
    SceneModel scene;
    scene.set_object_map(&map->grid, &map->file);
    scene.set_tile(1, kTree);
    // Settles every block while the grid is still empty. Without this the first look at block (2,
    // 2) would come after the edits and find the unreported cell.
    scene.update_blocks();
    // Two cells change in the grid, only one is reported: the other block
    // keeps what it found, which shows that it was not looked at again.
    map->grid.set(2, 2, 1);
    map->grid.set(20, 20, 1);
    scene.object_cells_changed(QRect(2, 2, 1, 1));
    scene.update_blocks();
    EXPECT_EQ(cells_of(scene.block(0, 0), 0, 0).at(1), (std::set<std::pair<int, int>>{{2, 2}}));
    EXPECT_TRUE(scene.block(2, 2).empty());
    // Columns and rows 18 to 22 take in (20, 20), in the block of cells 16 to 23. No
    // update_blocks() follows: block() has to catch up by itself.
    scene.object_cells_changed(QRect(18, 18, 5, 5));
    EXPECT_FALSE(scene.block(2, 2).empty());
}

TEST(SceneModel, ABlockReachesAsFarAsItsTilesObjects) {
    auto map = make_map(16, 16, [](int c, int r) { return c == 9 && r == 1 ? 1 : 0; });
    SceneModel scene;
    scene.set_object_map(&map->grid, &map->file);
    scene.set_tile(1, kLamp);
    const SceneModel::Block& b = scene.block(1, 0);
    EXPECT_TRUE(b.has_lights);
    EXPECT_FLOAT_EQ(b.max.z(), 0.4f);
    // A tile saved taller makes the blocks that hold it reach higher.
    scene.set_tile(1, tile({object("Tower", 0.5f, 0.5f, 3, 0, 10, 100, 10)}));
    // The centre is at 3 and the height is 100 / 100 = 1, so the top is at 3 + 0.5. The block is
    // asked for again, since the tile changed after the first call.
    EXPECT_FLOAT_EQ(scene.block(1, 0).max.z(), 3.5f);
    EXPECT_FALSE(scene.block(1, 0).has_lights);
    EXPECT_GE(scene.top(), 3.5f);
}

TEST(SceneModel, TheGroundIsTheTextureMapOrElseTheObjectMapsColours) {
    auto objects = make_map(8, 8, [](int c, int) { return c; }, {qRgb(10, 20, 30), qRgb(40, 50, 60)});
    auto texture = make_map(8, 8, [](int, int r) { return r + 100; }, {});
    SceneModel scene;
    scene.set_object_map(&objects->grid, &objects->file);
    EXPECT_EQ(scene.ground_value(1, 3), 1);
    EXPECT_EQ(scene.ground_colour(1), qRgb(40, 50, 60));
    // Empties what setting the object map recorded, so that the ground_look seen next can only
    // come from the texture map.
    scene.take_changes();
    scene.set_texture_map(&texture->grid, &texture->file);
    EXPECT_TRUE(scene.take_changes().ground_look);
    EXPECT_EQ(scene.ground_value(1, 3), 103);
    EXPECT_EQ(scene.ground_colour(103), texture->file.colour_table[103]);
    // With a texture map, an object edit leaves the ground alone.
    scene.object_cells_changed(QRect(1, 1, 2, 2));
    EXPECT_TRUE(scene.take_changes().ground.isEmpty());
    scene.texture_cells_changed(QRect(1, 1, 2, 2));
    scene.texture_cells_changed(QRect(5, 6, 1, 1));
    // Edits add up to the one rectangle around them until taken: columns 1 to 5 and rows 1 to 6,
    // hence 5 wide and 6 high.
    EXPECT_EQ(scene.take_changes().ground, QRect(1, 1, 5, 6));
}

TEST(SceneModel, CellsOfThePictureOutsideItsSquareStillStand) {
    // 12 cells wide: the editable square is 8, the rest is the file's own.
    auto map = make_map(12, 4, [](int c, int) { return c == 10 ? 1 : 0; });
    SceneModel scene;
    scene.set_object_map(&map->grid, &map->file);
    EXPECT_EQ(scene.object_extent(), QSize(12, 4));
    EXPECT_EQ(scene.object_value(10, 2), 1);
    // Block (1, 0) starts at column 8, so it holds column 10 in all four rows of the picture.
    EXPECT_EQ(cells_of(scene.block(1, 0), 1, 0).at(1).size(), 4u);
}

TEST(SceneryFiles, TilesAndSwatchesAreFoundAsThePalettesFindThem) {
    QTemporaryDir dir;
    QDir(dir.path()).mkdir(QStringLiteral("models"));
    QDir(dir.path()).mkdir(QStringLiteral("graphics"));
    auto write = [&](const QString& name, const QByteArray& bytes) {
        QFile f(dir.filePath(name));
        // A failed ASSERT leaves only this lambda; the test itself goes on, already marked as
        // failed.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    write(QStringLiteral("p001.def"), " 1 \r\nOakSphere 0.5  0.5  0  20  0  0  0 \r\n@\r\n");
    write(QStringLiteral("models/P003.DEF"), " 1 \r\nLampLight 0.5  0.5  0  0  0  0  0 \r\n@\r\n");
    // Announces five objects but holds one and no closing @. It still counts among the three files
    // found, but gives an empty mesh and one problem.
    write(QStringLiteral("p004.def"), " 5 \r\nOnlyOne 1 2 3 4 5 6 7\r\n");
    // Only 4 pixels a side, while the check below reads pixel (20, 20): the swatch has to be
    // enlarged when loaded.
    QImage swatch(4, 4, QImage::Format_RGB32);
    swatch.fill(qRgb(200, 10, 10));
    ASSERT_TRUE(swatch.save(dir.filePath(QStringLiteral("graphics/txt002.bmp"))));
    write(QStringLiteral("txt005.bmp"), "not a picture");

    SceneModel scene;
    const SceneryTiles tiles = load_scenery_tiles(scene, dir.path());
    EXPECT_EQ(tiles.files.size(), 3u);
    EXPECT_EQ(scene.shapes(1).spheres.size(), 1u);
    EXPECT_EQ(scene.shapes(3).marks.size(), 1u);
    EXPECT_TRUE(scene.mesh(4).empty());
    ASSERT_EQ(tiles.problems.size(), 1);
    EXPECT_TRUE(tiles.problems.front().contains(QStringLiteral("p004.def"))) << tiles.problems.front().toStdString();

    const QStringList problems = load_scenery_swatches(scene, dir.path());
    EXPECT_EQ(scene.swatch(2).pixel(20, 20), qRgb(200, 10, 10));
    EXPECT_TRUE(scene.swatch(5).isNull());
    ASSERT_EQ(problems.size(), 1);
    EXPECT_TRUE(problems.front().contains(QStringLiteral("txt005.bmp")));
}

TEST(SceneModel, ValuesReadARowAtATimeAreEachCellsOwn) {
    // 21 x 13 cells: a square of 16 and the file's own cells beside and
    // below it, blocks cut off at the picture's edges. Rows of values read
    // inside the square, across its edge and past the picture's, and every
    // block's cells, agree with the cells read one by one.
    auto map = make_map(21, 13, [](int c, int r) { return (c * 7 + r * 3) % 5; });
    SceneModel scene;
    scene.set_object_map(&map->grid, &map->file);
    for (int v = 1; v < 5; ++v) scene.set_tile(v, kTree);
    for (int r = 0; r < 16; ++r) {
        // Pairs of first column and length. {12, 9} runs over the square's edge at 16, {17, 4}
        // lies wholly beyond it, and {18, 6} ends past the picture's last column, 20. Rows 13 to
        // 15 lie below the picture.
        for (const auto& [col, n] :
             {std::pair{0, 16}, std::pair{3, 8}, std::pair{12, 9}, std::pair{17, 4}, std::pair{18, 6}}) {
            std::vector<std::uint8_t> objects(static_cast<std::size_t>(n)), ground(static_cast<std::size_t>(n));
            scene.object_values(col, r, n, objects.data());
            scene.ground_values(col, r, n, ground.data());
            for (int i = 0; i < n; ++i) {
                EXPECT_EQ(objects[std::size_t(i)], scene.object_value(col + i, r)) << col + i << "," << r;
                EXPECT_EQ(ground[std::size_t(i)], scene.ground_value(col + i, r)) << col + i << "," << r;
            }
        }
    }
    constexpr int side = SceneModel::kBlockSide;
    for (int by = 0; by < scene.block_extent().height(); ++by)
        for (int bx = 0; bx < scene.block_extent().width(); ++bx) {
            // Value 0 is left out, as blocks do not list it. Whole maps are compared, so a cell
            // too many fails as surely as one missing; the last block, (2, 1), is cut to columns
            // 16 to 20 and rows 8 to 12.
            std::map<int, std::set<std::pair<int, int>>> expected;
            for (int r = by * side; r < std::min(13, by * side + side); ++r)
                for (int c = bx * side; c < std::min(21, bx * side + side); ++c)
                    if (const int v = scene.object_value(c, r)) expected[v].insert({c, r});
            EXPECT_EQ(cells_of(scene.block(bx, by), bx, by), expected) << bx << "," << by;
        }
}
