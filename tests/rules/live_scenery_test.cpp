// A scenery's documents with its rules at work, without windows: painting
// the ground grows what the rules place in the same undo step, the author's
// cells are never changed by any rule, zones turn rules away, a material is
// one step of both maps, and the broken road joins are found and mended as
// one step.
#include "rules/scenery/live_scenery.h"
#include "map/tools/brush_tool.h"
#include "map/tools/rectangle_tool.h"
#include "rules/cell_marks.h"
#include "rules/scenery/scenery_problems.h"
#include "support/fake_asker.h"
#include "support/scenery_files.h"

#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using namespace rules;
using Kind = RulesDocument::Kind;

const QString kTitle = QStringLiteral("Groundloom");
constexpr int kSide = 32;

// Meadow (1) everywhere, tile 7 a road from west to east along row 20.
const QByteArray kRules =
    "groundloom-rules 1\n"
    "seed 3\n"
    "zone 1 Airfield\n"
    "material Woods\n    ground 3\n    objects 9 27\n    density 0.5\n"
    "material Street\n    ground 5\n    road 7\n"
    "rule Trees\n    ground 3\n    not near 1 road\n    not zone 1\n    place 9\n";

CellPos at(int c, int r) { return CellPos{static_cast<std::int16_t>(c), static_cast<std::int16_t>(r)}; }
ToolPointer over(int c, int r) { return ToolPointer{0, 0, at(c, r)}; }

class LiveSceneryTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(
            write_bytes(dir.filePath("obj.bmp"), square_map(kSide, [](int, int r) { return r == 20 ? 7 : 0; })));
        ASSERT_TRUE(write_bytes(dir.filePath("texture.bmp"), square_map(kSide, [](int, int) { return 1; })));
        ASSERT_TRUE(write_bytes(dir.filePath("p007.def"), " 1 \nMainRoad 0  0.5  1  160  0  0  0 \n"));
        // A road's end: in from the west, stopping in the cell.
        ASSERT_TRUE(write_bytes(dir.filePath("p008.def"), " 1 \nMainRoad 0  0.5  0.5  160  0  0  0 \n"));
        for (const char* tile : {"p009.def", "p027.def", "p030.def"}) ASSERT_TRUE(write_tile(dir.filePath(tile)));
        for (int swatch : {1, 3, 5}) {
            QImage picture(8, 8, QImage::Format_RGB32);
            picture.fill(QColor(swatch * 40, 100, 40));
            ASSERT_TRUE(
                picture.save(dir.filePath(QStringLiteral("txt%1.bmp").arg(swatch, 3, 10, QLatin1Char('0'))), "BMP"));
        }
        ASSERT_TRUE(write_bytes(dir.filePath("scenery.rules"), kRules));
        ASSERT_TRUE(scenery.load(scenery.objects(), dir.filePath("obj.bmp"), asker, kTitle).ok);
        ASSERT_FALSE(scenery.textures().empty());
        ASSERT_TRUE(live.live()) << live.not_live_reason().toStdString();
    }
    MapDocument& objects() { return scenery.objects(); }
    MapDocument& textures() { return scenery.textures(); }
    std::uint8_t mark(int c, int r) { return objects().marks()->marks().at(c, r); }
    // A tool of the window of `map`, working on its document.
    struct Window {
        Window(MapDocument& map, MaterialInk* ink) : context(map.grid(), map.journal(), view) {
            context.material = ink;
        }
        Viewport view;
        ToolContext context;
    };
    // A rectangle painted with `value` in the window of `map`.
    void rectangle(MapDocument& map, const QRect& r, std::uint8_t value, MaterialInk* ink = nullptr) {
        Window w(map, ink);
        w.context.current = value;
        RectangleTool tool(w.context);
        tool.press(over(r.left(), r.top()));
        tool.release(over(r.right(), r.bottom()));
    }
    int count(const CellGrid& g, const QRect& r, int value) const {
        int n = 0;
        for (int row = r.top(); row <= r.bottom(); ++row)
            for (int c = r.left(); c <= r.right(); ++c) n += g.at(c, row) == value ? 1 : 0;
        return n;
    }

    QTemporaryDir dir;
    FakeAsker asker;
    Scenery scenery;
    LiveScenery live{scenery};
};

TEST_F(LiveSceneryTest, PaintingForestGroundGrowsTreesInTheSameUndoStep) {
    const QRect forest(2, 2, 8, 8);
    rectangle(textures(), forest, 3);
    EXPECT_EQ(count(objects().grid(), forest, 9), 64);
    EXPECT_EQ(mark(5, 5), 9);  // the rules' own
    EXPECT_EQ(textures().journal().count(), 1);
    EXPECT_EQ(objects().journal().count(), 1);
    EXPECT_TRUE(live.pending().empty());  // what the whole map gives

    // Near the road nothing grows; the stroke's reach is the rules' radius.
    rectangle(textures(), QRect(12, 18, 4, 5), 3);
    EXPECT_EQ(count(objects().grid(), QRect(12, 19, 4, 3), 9), 0);
    EXPECT_EQ(count(objects().grid(), QRect(12, 18, 4, 1), 0), 0);
    EXPECT_TRUE(live.pending().empty());

    // Undone from the texture window, the trees go with their ground.
    ASSERT_TRUE(textures().journal().undo());
    ASSERT_TRUE(textures().journal().undo());
    EXPECT_EQ(count(objects().grid(), forest, 0), 64);
    EXPECT_EQ(mark(5, 5), kMarkNone);
    ASSERT_TRUE(objects().journal().redo());
    EXPECT_EQ(count(objects().grid(), forest, 9), 64);
}

TEST_F(LiveSceneryTest, AHouseByHandSurvivesEveryRuleChange) {
    objects().journal().place(4, 4, 30);  // a house, by hand
    EXPECT_EQ(mark(4, 4), kMarkHand);
    objects().journal().place(2, 9, 0);  // a cell cleared by hand: it was empty
    rectangle(textures(), QRect(2, 2, 8, 8), 3);
    objects().journal().place(6, 6, 0);  // a tree taken out by hand
    objects().journal().place(8, 2, 9);  // the author's own tree where the rule put one
    struct Change {
        const char* what;
        std::function<RulesDocument::Edit()> edit;
        int tree;  // what the rule cells hold then
    };
    RulesDocument& doc = live.document();
    const Change changes[] = {
        {"another tile", [&] { return doc.replace(Kind::rule, 0, "rule Trees\n ground 3\n place 27\n", asker); }, 27},
        {"turned off", [&] { return doc.set_enabled(0, false, asker); }, 0},
        {"on again", [&] { return doc.set_enabled(0, true, asker); }, 27},
        {"renamed, half as dense",
         [&] { return doc.replace(Kind::rule, 0, "rule Groves\n ground 3\n place 27\n density 0.5\n", asker); }, -1},
        {"removed", [&] { return doc.remove(Kind::rule, 0, asker); }, 0},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(c.edit().ok);
        live.apply_all(QStringLiteral("Apply Rules"));
        EXPECT_EQ(objects().grid().at(4, 4), 30);
        EXPECT_EQ(mark(4, 4), kMarkHand);
        EXPECT_EQ(objects().grid().at(6, 6), 0);
        EXPECT_EQ(objects().grid().at(2, 9), 0);
        EXPECT_EQ(objects().grid().at(8, 2), 9);
        if (c.tree >= 0) {
            EXPECT_EQ(objects().grid().at(8, 8), c.tree);
        }
        EXPECT_TRUE(live.pending().empty());
    }
}

TEST_F(LiveSceneryTest, AZoneTurnsTheRulesAwayInTheSameStep) {
    rectangle(textures(), QRect(2, 2, 8, 8), 3);
    const int steps = objects().journal().count();
    live.choose_zone(1);
    rectangle(objects(), QRect(2, 2, 4, 8), 0, live.ink());
    EXPECT_EQ(objects().marks()->zones().at(3, 3), 1);
    EXPECT_EQ(count(objects().grid(), QRect(2, 2, 4, 8), 0), 32);
    EXPECT_EQ(count(objects().grid(), QRect(6, 2, 4, 8), 9), 32);
    ASSERT_EQ(objects().journal().count(), steps + 1);
    ASSERT_TRUE(objects().journal().undo());
    EXPECT_EQ(objects().marks()->zones().at(3, 3), 0);
    EXPECT_EQ(count(objects().grid(), QRect(2, 2, 8, 8), 9), 64);
}

TEST_F(LiveSceneryTest, AMaterialIsOneStepOfBothMapsFromEitherWindow) {
    live.choose_material(0);  // Woods
    for (MapDocument* window : {&objects(), &textures()}) {
        SCOPED_TRACE(window == &objects() ? "object window" : "texture window");
        const int object_steps = objects().journal().count(), ground_steps = textures().journal().count();
        const QRect woods(window == &objects() ? 0 : 12, 0, 10, 10);
        rectangle(*window, woods, 0, live.ink());
        EXPECT_EQ(count(textures().grid(), woods, 3), 100);
        const int trees = count(objects().grid(), woods, 9) + count(objects().grid(), woods, 27);
        EXPECT_GT(trees, 25);
        EXPECT_LT(trees, 75);  // a varied wood, at its density
        EXPECT_EQ(mark(woods.left(), woods.top()), kMarkHand);
        EXPECT_EQ(objects().journal().count(), object_steps + 1);
        EXPECT_EQ(textures().journal().count(), ground_steps + 1);
        ASSERT_TRUE((window == &objects() ? textures() : objects()).journal().undo());
        EXPECT_EQ(count(textures().grid(), woods, 1), 100);
        EXPECT_EQ(count(objects().grid(), woods, 0), 100);
        ASSERT_TRUE(window->journal().redo());
    }
}

TEST_F(LiveSceneryTest, ProblemsAreFoundAndTheRoadJoinsMendedAsOneStep) {
    SceneryProblems problems(live);
    EXPECT_TRUE(problems.find().empty());
    // A road cut short: its end on the east edge of column 9 faces nothing.
    objects().journal().begin(QStringLiteral("Eraser"));
    objects().journal().write_span(20, 10, 22, 0);
    objects().journal().write(3, 3, 44);  // a tile without its file
    objects().journal().end();
    rectangle(textures(), QRect(25, 2, 2, 2), 3);
    objects().journal().place(25, 2, 0);  // by hand: no rule result problem
    problems.find();
    EXPECT_EQ(problems.count(Problem::Kind::broken_join), 1);
    ASSERT_EQ(problems.count(Problem::Kind::missing_file), 1);
    EXPECT_EQ(problems.count(Problem::Kind::rule_result), 0);
    const auto missing = std::find_if(problems.problems().begin(), problems.problems().end(),
                                      [](const Problem& p) { return p.kind == Problem::Kind::missing_file; });
    EXPECT_TRUE(missing->text.contains(QStringLiteral("p044.def"))) << missing->text.toStdString();
    EXPECT_EQ(missing->cell, at(3, 3));

    const int steps = objects().journal().count();
    const SceneryProblems::Mended mended = problems.fix_roads();
    EXPECT_EQ(mended.ends, 1);
    EXPECT_TRUE(mended.text.startsWith(QStringLiteral("Mended 1 road end by changing 1 cell.")))
        << mended.text.toStdString();
    EXPECT_EQ(problems.count(Problem::Kind::broken_join), 0);
    EXPECT_EQ(objects().journal().count(), steps + 1);
    EXPECT_EQ(mark(9, 20), kMarkHand);
    ASSERT_TRUE(objects().journal().undo());
    EXPECT_EQ(problems.find().size(), 2u);

    // Rules the map no longer follows are told until they are applied.
    ASSERT_TRUE(
        live.document().replace(Kind::rule, 0, "rule Trees\n ground 1\n not near 1 road\n place 9\n", asker).ok);
    problems.find();
    EXPECT_EQ(problems.count(Problem::Kind::rule_result), 2);  // the trees made, the meadow to fill
    live.apply_all(QStringLiteral("Apply Rules"));
    EXPECT_EQ(problems.find().size(), 2u);
}

}  // namespace
