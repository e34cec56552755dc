// Painting with a material: the tools lay its ground and objects into both
// maps at once, whichever map they work on, and mark the cells as the
// author's; roads on their ground; the materials a scenery suggests.
#include "rules/material_painter.h"
#include "map/tools/brush_tool.h"
#include "map/tools/fill_tool.h"
#include "map/tools/line_tool.h"
#include "map/tools/rectangle_tool.h"
#include "map/tools/road_tool.h"
#include "rules/cell_marks.h"
#include "rules/scenery_rules.h"
#include "rules_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>

namespace {

using namespace rules;

CellPos at(int c, int r) { return CellPos{static_cast<std::int16_t>(c), static_cast<std::int16_t>(r)}; }
ToolPointer over(int c, int r) { return ToolPointer{0, 0, at(c, r)}; }

const std::string kMaterials =
    "material Woods\n ground 3*3 6\n objects 9*2 27 28\n density 0.75\n"
    "material Street\n ground 5\n road 17-31\n";

// Pieces 17 to 31: 16 + the edges (north 1, east 2, south 4, west 8).
RoadTable street_pieces() {
    RoadTable t;
    for (int edges = 1; edges < 16; ++edges) {
        RoadPiece p;
        for (Edge e : kEdges)
            if (edges & edge_bit(e)) p.ends.push_back(RoadEnd{e, 0.5f, 160});
        t.set(16 + edges, p, QStringLiteral("p%1").arg(16 + edges));
    }
    return t;
}

// A 64 x 64 scenery of meadow (1), with the tools' context over one of its
// maps.
class MaterialPainting : public ::testing::TestWithParam<bool> {
protected:
    MaterialPainting() {
        s.ground->cells.assign(s.ground->cells.size(), 1);
        const bool in_texture_window = GetParam();
        context = std::make_unique<ToolContext>(in_texture_window ? *s.ground : *s.objects,
                                                in_texture_window ? s.ground_journal : s.object_journal, view, 0);
        context->roads = roads;
    }
    MaterialPainter painter(const char* name) {
        return MaterialPainter(s.cells, *set.material(QString::fromLatin1(name)), 5, roads);
    }
    // The values of a layer over a rectangle, counted.
    static std::map<int, int> count(const CellGrid& g, const QRect& r) {
        std::map<int, int> out;
        for (int row = r.top(); row <= r.bottom(); ++row)
            for (int c = r.left(); c <= r.right(); ++c) ++out[g.at(c, row)];
        return out;
    }

    rules_test::Scenery s{64, 64};
    RuleSet set = rules_test::rule_set(kMaterials);
    RoadTable roads = street_pieces();
    Viewport view;
    std::unique_ptr<ToolContext> context;
};

TEST_P(MaterialPainting, ABrushStrokeLaysGroundAndObjectsAsOneUndoStepOfBothMaps) {
    MaterialPainter woods = painter("Woods");
    context->material = &woods;
    BrushTool brush(*context);
    brush.set_size(15);
    brush.press(over(10, 10));
    brush.move(over(40, 10));
    brush.release(over(40, 10));
    const QRect painted(3, 3, 45, 15);
    const std::map<int, int> ground = count(*s.ground, painted);
    EXPECT_EQ(ground.size(), 2u);  // 3 and 6 only
    EXPECT_NEAR(ground.at(3), 3 * ground.at(6), 120);
    const std::map<int, int> objects = count(*s.objects, painted);
    EXPECT_EQ(objects.size(), 4u);  // 0, 9, 27, 28
    EXPECT_NEAR(objects.at(0), painted.width() * painted.height() / 4, 60);
    EXPECT_EQ(count(*s.marks, painted), (std::map<int, int>{{kMarkHand, painted.width() * painted.height()}}));
    // Nothing beyond the stroke.
    EXPECT_EQ(count(*s.ground, QRect(0, 20, 64, 44)), (std::map<int, int>{{1, 64 * 44}}));
    EXPECT_EQ(count(*s.objects, QRect(0, 20, 64, 44)), (std::map<int, int>{{0, 64 * 44}}));
    for (EditJournal* j : {&s.object_journal, &s.ground_journal, &s.mark_journal}) EXPECT_EQ(j->count(), 1);
    // The same stroke again lays the same cells: no step.
    brush.press(over(10, 10));
    brush.move(over(40, 10));
    brush.release(over(40, 10));
    for (EditJournal* j : {&s.object_journal, &s.ground_journal, &s.mark_journal}) EXPECT_EQ(j->count(), 1);
    // One step: Undo in either map takes back all of it.
    ASSERT_TRUE((GetParam() ? s.object_journal : s.ground_journal).undo());
    EXPECT_EQ(count(*s.ground, painted), (std::map<int, int>{{1, painted.width() * painted.height()}}));
    EXPECT_EQ(count(*s.objects, painted), (std::map<int, int>{{0, painted.width() * painted.height()}}));
    EXPECT_EQ(count(*s.marks, painted), (std::map<int, int>{{kMarkNone, painted.width() * painted.height()}}));
}

// Every area tool paints the cells it covers and no other, in both maps.
TEST_P(MaterialPainting, EveryAreaToolPaintsTheCellsItCovers) {
    struct ToolCase {
        const char* name;
        std::function<void(ToolContext&)> use;
        long long cells;
    };
    const ToolCase cases[] = {
        {"Rectangle",
         [](ToolContext& c) {
             RectangleTool t(c);
             t.press(over(2, 2));
             t.release(over(11, 6));
         },
         50},
        {"Line",
         [](ToolContext& c) {
             const BrushTool brush(c);
             LineTool t(c, brush);
             t.press(over(2, 2));
             t.release(over(11, 2));
         },
         10},
        // The whole map holds one value in either window: the fill takes it all.
        {"Fill", [](ToolContext& c) { FillTool(c).press(over(30, 30)); }, 64 * 64},
    };
    for (const ToolCase& tc : cases) {
        rules_test::Scenery fresh(64, 64);
        fresh.ground->cells.assign(fresh.ground->cells.size(), 1);
        ToolContext c(GetParam() ? *fresh.ground : *fresh.objects,
                      GetParam() ? fresh.ground_journal : fresh.object_journal, view, 0);
        MaterialPainter woods(fresh.cells, *set.material(QStringLiteral("Woods")), 5, roads);
        c.material = &woods;
        tc.use(c);
        EXPECT_EQ(count(*fresh.marks, QRect(0, 0, 64, 64))[kMarkHand], tc.cells) << tc.name;
        EXPECT_EQ(count(*fresh.ground, QRect(0, 0, 64, 64))[1], 64 * 64 - tc.cells) << tc.name;
        EXPECT_EQ(fresh.ground_journal.count(), 1) << tc.name;
    }
}

TEST_P(MaterialPainting, OnlySelectedCellsArePainted) {
    MaterialPainter woods = painter("Woods");
    context->material = &woods;
    context->selection.select_rect(QRect(5, 5, 3, 3), SelectMode::Replace);
    RectangleTool rectangle(*context);
    rectangle.press(over(0, 0));
    rectangle.release(over(20, 20));
    EXPECT_EQ(count(*s.marks, QRect(0, 0, 64, 64))[kMarkHand], 9);
    EXPECT_EQ(count(*s.ground, QRect(0, 0, 64, 64))[1], 64 * 64 - 9);
}

TEST_P(MaterialPainting, TheEraserAndTheStampStayAsTheyAre) {
    MaterialPainter woods = painter("Woods");
    context->material = &woods;
    BrushTool eraser(*context, true);
    eraser.press(over(3, 3));
    eraser.release(over(3, 3));
    EXPECT_EQ(count(*s.marks, QRect(0, 0, 64, 64))[kMarkHand], 0);
    EXPECT_EQ(s.ground_journal.count(), GetParam() ? 1 : 0);  // the texture window's eraser clears its ground
}

TEST_P(MaterialPainting, ARoadLaysItsPiecesOnItsGround) {
    MaterialPainter street = painter("Street");
    context->material = &street;
    // An old road across the path, north to south along column 20.
    for (int r = 0; r < 64; ++r) s.objects->set(20, r, 16 + 1 + 4);
    RoadTool road(*context);
    road.press(over(10, 30));
    road.move(over(30, 30));
    road.release(over(30, 30));
    EXPECT_EQ(s.objects->at(10, 30), 16 + 2);      // the start: east only
    EXPECT_EQ(s.objects->at(15, 30), 16 + 2 + 8);  // east-west
    EXPECT_EQ(s.objects->at(20, 30), 16 + 15);     // the crossing
    EXPECT_EQ(s.objects->at(30, 30), 16 + 8);      // the end: west only
    EXPECT_EQ(count(*s.ground, QRect(10, 30, 21, 1)), (std::map<int, int>{{5, 21}}));
    EXPECT_EQ(count(*s.marks, QRect(10, 30, 21, 1)), (std::map<int, int>{{kMarkHand, 21}}));
    EXPECT_EQ(s.ground->at(20, 29), 1);  // the old road keeps its ground beside the crossing
    for (EditJournal* j : {&s.object_journal, &s.ground_journal, &s.mark_journal}) EXPECT_EQ(j->count(), 1);
    // A drag that ended at the old road made it a junction, and moving on
    // gave it back as it was, mark and ground too.
    road.press(over(10, 40));
    road.move(over(19, 40));
    EXPECT_EQ(s.objects->at(20, 40), 16 + 1 + 4 + 8);
    EXPECT_EQ(s.ground->at(20, 40), 5);
    road.move(over(19, 43));
    road.release(over(19, 43));
    EXPECT_EQ(s.objects->at(20, 40), 16 + 1 + 4);
    EXPECT_EQ(s.marks->at(20, 40), kMarkNone);
    EXPECT_EQ(s.ground->at(20, 40), 1);
}

INSTANTIATE_TEST_SUITE_P(InEitherWindow, MaterialPainting, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "texture_window" : "scenery_window"; });

TEST(MaterialSuggestions, TheDemosTilesAndSwatchesGiveWoodsBuildingsAndRoads) {
    const RuleSet set = suggest_scenery_materials(QStringLiteral(GROUNDLOOM_SOURCE_DIR "/examples/demo"));
    const auto values = [](const PaintSet& p) {
        std::set<int> out;
        for (const PaintSet::Entry& e : p.entries()) out.insert(e.value);
        return out;
    };
    const Material* woods = set.material(QStringLiteral("Woods"));
    ASSERT_TRUE(woods);
    EXPECT_EQ(values(woods->objects), (std::set<int>{9, 27, 28, 29}));
    EXPECT_EQ(values(woods->ground), (std::set<int>{3}));  // forest
    const Material* buildings = set.material(QStringLiteral("Buildings"));
    ASSERT_TRUE(buildings);
    EXPECT_EQ(values(buildings->objects), (std::set<int>{4, 5, 6, 10, 12, 30, 31}));
    EXPECT_EQ(values(buildings->ground), (std::set<int>{7}));  // paving
    const Material* roads = set.material(QStringLiteral("Roads"));
    ASSERT_TRUE(roads);
    EXPECT_TRUE(roads->road);
    EXPECT_EQ(roads->road_pieces.count(), 3u + 13u);       // 3 (the taxiway), 7, 8, 14 to 26
    EXPECT_EQ(values(roads->ground), (std::set<int>{5}));  // asphalt
    // The swatches left over, each family a ground of its own.
    for (const auto& [name, ground] : std::map<QString, std::set<int>>{
             {QStringLiteral("Water"), {4}}, {QStringLiteral("Grass"), {1}}, {QStringLiteral("Fields"), {2, 6}}}) {
        const Material* m = set.material(name);
        ASSERT_TRUE(m) << name.toStdString();
        EXPECT_FALSE(m->has_objects);
        EXPECT_EQ(values(m->ground), ground) << name.toStdString();
    }
    // What it suggests reads back as a rules file.
    EXPECT_TRUE(parse_rules(rules_file_bytes(set)).rules);
}

}  // namespace
