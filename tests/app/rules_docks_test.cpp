// The rules' docks in the scenery window, on a copy of the demo and through
// the user's own events: a material chosen in the Materials dock is what a
// drag of Road or a stroke of Brush lays in both maps as one step; painting
// forest ground in the texture view grows trees in the same step; a house
// placed by hand survives what the Rules dock does to the rules; View >
// Problems finds the broken road joins and Fix mends them as one step; a
// material renamed, edited or deleted in its dock changes its block of
// scenery.rules alone; the zone brush keeps the rules out of its cells.
#include "rules/window/rules_docks.h"
#include "app/scenery_editor.h"
#include "map/window/palette_column.h"
#include "rules/cell_marks.h"
#include "rules/window/materials_dock.h"
#include "rules/window/problems_dock.h"
#include "rules/window/rules_dock.h"
#include "support/folder_copy.h"
#include "support/map_window_fixture.h"
#include "ui/surface_widget.h"

#include <QApplication>
#include <QDockWidget>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace {

using namespace rules;

constexpr int kWaitMs = 10000;
constexpr int kRegion = 10;  // cells a side of the open ground painted
constexpr int kMargin = 3;   // cells around it with nothing on them

class RulesDocksTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // The rules follow strokes whether or not a dock was shown.
        ASSERT_TRUE(window.workspace().findChild<RulesDocks*>()) << "made with the window";
        copy_folder(QDir(QStringLiteral(GROUNDLOOM_SOURCE_DIR "/examples/demo")), QDir(dir.path()));
        editor.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        editor.open_scenery(dir.path());
        ASSERT_FALSE(scenery().objects().empty());
        ASSERT_FALSE(scenery().textures().empty());
        ASSERT_TRUE(live().live()) << live().not_live_reason().toStdString();
    }

    Scenery& scenery() { return window.workspace().scenery(); }
    LiveScenery& live() { return RulesDocks::of(window.workspace()).live(); }
    const CellGrid& objects() { return scenery().objects().grid(); }
    const CellGrid& ground() { return scenery().textures().grid(); }
    std::uint8_t mark(int c, int r) { return scenery().objects().marks()->marks().at(c, r); }

    // The dock's contents, shown by its toggle in the View menu.
    template <class T>
    T* show(const char* toggle) {
        auto* action = window.findChild<QAction*>(QString::fromLatin1(toggle));
        EXPECT_TRUE(action) << toggle;
        if (!action) return nullptr;
        if (!action->isChecked()) action->trigger();
        return window.findChild<T*>();
    }
    // Meadow with nothing on it and in no zone, kMargin cells around too,
    // away from the map's edges and far from `after` when it is given.
    QRect open_ground(const QRect& after = {}) {
        const CellGrid& o = objects();
        const CellGrid& zones = scenery().objects().marks()->zones();
        const int side = kRegion + 2 * kMargin;
        for (int r = side; r + 2 * side <= o.editable_rows(); r += 2)
            for (int c = side; c + 2 * side <= o.editable_columns(); c += 2) {
                const QRect around(c, r, side, side);
                if (!after.isNull() && around.intersects(after.adjusted(-side, -side, side, side))) continue;
                bool open = true;
                for (int y = r; y < r + side && open; ++y)
                    for (int x = c; x < c + side && open; ++x)
                        open = o.at(x, y) == 0 && ground().at(x, y) == 1 && zones.at(x, y) == 0;
                if (open) return QRect(c + kMargin, r + kMargin, kRegion, kRegion);
            }
        ADD_FAILURE() << "no open meadow in the demo";
        return {};
    }
    // A left drag through the centres of `cells` in `view`, brought forward
    // and moved so that they show.
    void drag(MapWindow& view, std::initializer_list<QPoint> cells) {
        window.show_view(view);
        QWidget* surface = view.view_widget();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !surface->visibleRegion().isEmpty(); }, kWaitMs));
        const QPoint first = *cells.begin();
        QRect bounds(first, QSize(1, 1));
        for (const QPoint& cell : cells) bounds |= QRect(cell, QSize(1, 1));
        // Cells a few pixels wide, whatever zoom the view had.
        for (int i = 0; i < 8 && cells_on_view(QRect(first, QSize(1, 1)), view.viewport()).width() < 6; ++i)
            view.zoom_in();
        view.centre_view_on(bounds.x() + bounds.width() / 2.0, bounds.y() + bounds.height() / 2.0);
        ASSERT_TRUE(surface->rect().contains(cells_on_view(bounds, view.viewport())))
            << "the cells dragged over are in view";
        const auto send = [&](QEvent::Type type, QPoint cell, Qt::MouseButton button, Qt::MouseButtons held) {
            const QPointF at = QRectF(cells_on_view(QRect(cell, QSize(1, 1)), view.viewport())).center();
            QMouseEvent e(type, at, surface->mapToGlobal(at), button, held, Qt::NoModifier);
            QApplication::sendEvent(surface, &e);
        };
        send(QEvent::MouseMove, first, Qt::NoButton, Qt::NoButton);
        send(QEvent::MouseButtonPress, first, Qt::LeftButton, Qt::LeftButton);
        QPoint last = first;
        for (const QPoint& cell : cells) send(QEvent::MouseMove, last = cell, Qt::NoButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, last, Qt::LeftButton, Qt::NoButton);
    }
    // A click on `button` once its dock is laid out and shows it.
    static void press(QAbstractButton* button) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return !button->visibleRegion().isEmpty(); }, kWaitMs));
        QTest::mouseClick(button, Qt::LeftButton);
    }
    static void trigger(MapWindow& view, const char* action) {
        QAction* a = view.findChild<QAction*>(QString::fromLatin1(action));
        ASSERT_TRUE(a) << action;
        a->trigger();
    }
    void choose_material(MaterialsDock& dock, const QString& name) {
        QListWidget* list = dock.list();
        for (int i = 0; i < list->count(); ++i)
            if (list->item(i)->data(Qt::UserRole).toString() == name) {
                list->scrollToItem(list->item(i));
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(i)).center());
                ASSERT_EQ(live().material(), i - 1) << name.toStdString();
                return;
            }
        FAIL() << "no material " << name.toStdString();
    }
    std::set<int> values(const CellGrid& g, const QRect& r) {
        std::set<int> out;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) out.insert(g.at(x, y));
        return out;
    }
    int steps(const MapDocument& map) const { return const_cast<MapDocument&>(map).journal().count(); }

    QTemporaryDir dir;
    FakeDialogs dialogs;
    SceneryEditor editor{dialogs};
    SceneryWindow& window = editor.window();
    MapWindow& object_view = editor.map_window();
    MapWindow& texture_view = *editor.texture_window();
};

TEST_F(RulesDocksTest, OnTheDemoARoadAWoodAndForestGroundAreLaidInBothMapsAsOneStep) {
    auto* materials = show<MaterialsDock>("show_materials");
    ASSERT_TRUE(materials);
    const QRect open = open_ground();
    ASSERT_FALSE(open.isNull());
    MapDocument& objects_map = scenery().objects();
    MapDocument& ground_map = scenery().textures();

    // One drag of Road with Street lays its pieces on asphalt.
    choose_material(*materials, QStringLiteral("Street"));
    EXPECT_TRUE(object_view.current_text().contains(QStringLiteral("Street")));
    trigger(object_view, "tool_road");
    const int road_row = open.top();
    int objects_before = steps(objects_map), ground_before = steps(ground_map);
    drag(object_view, {QPoint(open.left(), road_row), QPoint(open.right(), road_row)});
    const QRect road(open.left(), road_row, kRegion, 1);
    const std::set<int> pieces = values(objects(), road);
    EXPECT_FALSE(pieces.count(0)) << "a road in every cell of the drag";
    for (int v : pieces) EXPECT_TRUE(v == 7 || v == 8 || (v >= 14 && v <= 26)) << v;
    EXPECT_EQ(values(ground(), road), std::set<int>{5});
    EXPECT_EQ(mark(open.left(), road_row), kMarkHand);
    EXPECT_EQ(steps(objects_map), objects_before + 1);
    EXPECT_EQ(steps(ground_map), ground_before + 1);
    // Undo in the texture view takes back both.
    trigger(texture_view, "undo");
    EXPECT_EQ(values(objects(), road), std::set<int>{0});
    EXPECT_EQ(values(ground(), road), std::set<int>{1});
    trigger(object_view, "redo");
    EXPECT_EQ(values(ground(), road), std::set<int>{5});

    // One stroke of a wide Brush with Woods lays a varied wood on forest.
    choose_material(*materials, QStringLiteral("Woods"));
    trigger(object_view, "tool_brush");
    for (int i = 0; i < 3; ++i) trigger(object_view, "brush_larger");
    objects_before = steps(objects_map), ground_before = steps(ground_map);
    const int wood_row = open.top() + 5;
    drag(object_view, {QPoint(open.left() + 2, wood_row), QPoint(open.right() - 2, wood_row)});
    const QRect wood(open.left() + 2, wood_row - 1, kRegion - 4, 3);
    EXPECT_EQ(values(ground(), wood), std::set<int>{3});
    std::set<int> trees = values(objects(), wood);
    trees.erase(0);
    EXPECT_GE(trees.size(), 2u) << "a wood of more than one tile";
    for (int v : trees) EXPECT_TRUE(v == 9 || v == 27 || v == 28 || v == 29) << v;
    EXPECT_EQ(steps(objects_map), objects_before + 1);
    EXPECT_EQ(steps(ground_map), ground_before + 1);

    // Forest ground painted in the texture view grows trees as it is laid.
    const QRect forest = open_ground(open);
    ASSERT_FALSE(forest.isNull());
    window.show_view(texture_view);
    PaletteButton* swatch = texture_view.palette_column()->button(3);
    ASSERT_TRUE(swatch);
    press(swatch);
    EXPECT_EQ(live().ink(), nullptr) << "a palette entry chosen puts the material aside";
    trigger(texture_view, "tool_rectangle");
    objects_before = steps(objects_map), ground_before = steps(ground_map);
    drag(texture_view, {forest.topLeft(), forest.bottomRight()});
    EXPECT_EQ(values(ground(), forest), std::set<int>{3});
    trees = values(objects(), forest);
    trees.erase(0);
    EXPECT_FALSE(trees.empty());
    for (int v : trees) EXPECT_TRUE(v == 9 || v == 27 || v == 28) << v;
    const QPoint middle = forest.center();
    EXPECT_NE(mark(middle.x(), middle.y()), kMarkHand);
    EXPECT_EQ(steps(objects_map), objects_before + 1);
    EXPECT_EQ(steps(ground_map), ground_before + 1);
    trigger(texture_view, "undo");
    EXPECT_EQ(values(objects(), forest), std::set<int>{0});
    trigger(texture_view, "redo");

    // A house placed by hand in the forest survives whatever the Rules dock
    // does to the rules.
    std::unique_ptr<QMimeData> house(object_view.palette_mime(30));
    window.show_view(object_view);
    object_view.centre_view_on(middle.x() + 0.5, middle.y() + 0.5);
    const QPointF at = QRectF(cells_on_view(QRect(middle, QSize(1, 1)), object_view.viewport())).center();
    object_view.view_dropped(house.get(), at.x(), at.y());
    ASSERT_EQ(objects().at(middle.x(), middle.y()), 30);
    auto* rules_view = show<RulesDock>("show_rules");
    ASSERT_TRUE(rules_view);
    QTreeWidgetItem* trees_rule = rules_view->list()->topLevelItem(0);
    ASSERT_TRUE(trees_rule);
    ASSERT_EQ(trees_rule->text(0), QStringLiteral("Trees in the forest"));
    auto* text = rules_view->findChild<QPlainTextEdit*>(QStringLiteral("rule_text"));
    const auto click = [&](const char* button) {
        auto* b = rules_view->findChild<QPushButton*>(QString::fromLatin1(button));
        ASSERT_TRUE(b) << button;
        press(b);
    };
    const auto house_stands = [&](const char* after) {
        SCOPED_TRACE(after);
        EXPECT_EQ(objects().at(middle.x(), middle.y()), 30);
        EXPECT_EQ(mark(middle.x(), middle.y()), kMarkHand);
        EXPECT_TRUE(live().pending().empty());
    };
    trees_rule->setCheckState(0, Qt::Unchecked);
    EXPECT_EQ(values(objects(), forest), (std::set<int>{0, 30})) << "the rule's trees go with it";
    house_stands("turned off");
    rules_view->list()->topLevelItem(0)->setCheckState(0, Qt::Checked);
    house_stands("on again");
    rules_view->list()->setCurrentItem(rules_view->list()->topLevelItem(0));
    ASSERT_TRUE(text->toPlainText().startsWith(QStringLiteral("rule Trees in the forest")));
    // Preview shows what the edit would change and changes nothing.
    const int before_preview = steps(objects_map);
    text->setPlainText(QStringLiteral("rule Trees in the forest\n    ground 3\n    place 29\n"));
    click("rule_preview");
    EXPECT_FALSE(RulesDocks::of(window.workspace()).overlay().changes().empty());
    EXPECT_EQ(steps(objects_map), before_preview);
    click("rule_apply");
    EXPECT_TRUE(RulesDocks::of(window.workspace()).overlay().changes().empty());
    EXPECT_EQ(values(objects(), forest), (std::set<int>{29, 30}));
    house_stands("edited");
    click("apply_rules");
    house_stands("applied again");
}

TEST_F(RulesDocksTest, ProblemsListsTheDemosBrokenRoadJoinsAndFixMendsThemAsOneStep) {
    const auto broken = [&](const ProblemsDock& dock) {
        int n = 0;
        for (int i = 0; i < dock.list()->count(); ++i)
            n += dock.list()->item(i)->text().startsWith(QStringLiteral("Broken road join")) ? 1 : 0;
        return n;
    };
    auto* problems = show<ProblemsDock>("show_problems");
    ASSERT_TRUE(problems);
    EXPECT_EQ(broken(*problems), 57);
    // A double click on a row shows its cell in the object view.
    QListWidget* list = problems->list();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !list->viewport()->visibleRegion().isEmpty(); }, kWaitMs));
    QListWidgetItem* row = list->item(3);
    const QPoint cell = row->data(Qt::UserRole).toPoint();
    window.show_view(texture_view);
    const QPoint at = list->visualItemRect(row).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(&window.active_view(), &object_view);
    const QPointF centre = object_view.centre_cell() - QPointF(cell) - QPointF(0.5, 0.5);
    // (within a cell of the middle)
    EXPECT_LE(std::max(std::abs(centre.x()), std::abs(centre.y())), 1.0) << cell.x() << "," << cell.y();
    const int before = steps(scenery().objects());
    ASSERT_TRUE(problems->fix_button()->isEnabled());
    press(problems->fix_button());
    EXPECT_EQ(steps(scenery().objects()), before + 1);
    EXPECT_FALSE(problems->result()->text().isEmpty());
    EXPECT_EQ(broken(*problems), 0) << problems->result()->text().toStdString();
    // Undone, they are found again.
    trigger(object_view, "undo");
    press(problems->findChild<QPushButton*>(QStringLiteral("look_again")));
    EXPECT_EQ(broken(*problems), 57);
}

TEST_F(RulesDocksTest, AMaterialRenamedEditedOrDeletedInItsDockChangesItsBlockAloneOrIsRefusedWithItsLine) {
    auto* materials = show<MaterialsDock>("show_materials");
    ASSERT_TRUE(materials);
    const QString file = dir.filePath(QStringLiteral("scenery.rules"));
    const QByteArray before = read_bytes(file);
    choose_material(*materials, QStringLiteral("Woods"));
    auto* name = materials->findChild<QLineEdit*>(QStringLiteral("material_name"));
    auto* text = materials->findChild<QPlainTextEdit*>(QStringLiteral("material_text"));
    auto* apply = materials->findChild<QPushButton*>(QStringLiteral("material_apply"));
    auto* message = materials->findChild<QLabel*>(QStringLiteral("material_message"));
    ASSERT_TRUE(name && text && apply && message);
    ASSERT_TRUE(text->toPlainText().startsWith(QStringLiteral("material Woods")));

    // A tile with no file: refused with its line, the file as it was.
    text->setPlainText(QStringLiteral("material Woods\n    ground 3\n    objects 9 99\n"));
    press(apply);
    // (its line in the text edited)
    EXPECT_EQ(message->text(), QStringLiteral("line 3: tile 99 has no tile file p099.def in this scenery"));
    EXPECT_EQ(read_bytes(file), before);

    // Renamed with Enter: that line changes, every other byte stays.
    name->selectAll();
    QTest::keyClicks(name, QStringLiteral("Forest"));
    QTest::keyClick(name, Qt::Key_Return);
    QByteArray renamed = before;
    renamed.replace("material Woods\n", "material Forest\n");
    EXPECT_EQ(read_bytes(file), renamed);
    EXPECT_EQ(live().rules().materials[static_cast<std::size_t>(live().material())].name, QStringLiteral("Forest"));
    EXPECT_TRUE(object_view.current_text().contains(QStringLiteral("Forest")));

    // Edited: its block alone, and the tools paint it as it is now.
    text->setPlainText(QStringLiteral("material Forest\n    ground 3\n    objects 27\n    density 1\n"));
    press(apply);
    EXPECT_FALSE(message->text().isEmpty());
    QByteArray edited = renamed;
    edited.replace("material Forest\n    ground 3\n    objects 9*2 27 28 29\n    density 0.85\n",
                   "material Forest\n    ground 3\n    objects 27\n    density 1\n");
    EXPECT_EQ(read_bytes(file), edited);
    const QRect open = open_ground();
    trigger(object_view, "tool_rectangle");
    drag(object_view, {open.topLeft(), open.bottomRight()});
    EXPECT_EQ(values(objects(), open), std::set<int>{27});
    EXPECT_EQ(values(ground(), open), std::set<int>{3});

    // Deleted once asked (Cancel first): its block goes, what it painted
    // stays, and the tools paint the palette's entry again.
    auto* remove = materials->findChild<QPushButton*>(QStringLiteral("material_delete"));
    ASSERT_TRUE(remove);
    dialogs.choices = {QStringLiteral("Cancel")};
    press(remove);
    EXPECT_EQ(read_bytes(file), edited);
    dialogs.choices = {QStringLiteral("Delete")};
    press(remove);
    ASSERT_EQ(dialogs.asked.size(), 2u);
    EXPECT_EQ(dialogs.asked[1].text, QStringLiteral("Delete the material Forest?"));
    QByteArray deleted = edited;
    deleted.replace("material Forest\n    ground 3\n    objects 27\n    density 1\n", "");
    EXPECT_EQ(read_bytes(file), deleted);
    EXPECT_EQ(live().ink(), nullptr);
    EXPECT_EQ(live().rules().material(QStringLiteral("Forest")), nullptr);
    EXPECT_EQ(values(objects(), open), std::set<int>{27});
}

TEST_F(RulesDocksTest, TheZoneBrushKeepsTheRulesOutOfTheCellsItPaints) {
    auto* rules_view = show<RulesDock>("show_rules");
    ASSERT_TRUE(rules_view);
    const QRect open = open_ground();
    ASSERT_EQ(rules_view->zones()->item(1)->text(), QStringLiteral("1 Airfield"));
    rules_view->zones()->setCurrentRow(1);
    press(rules_view->zone_brush());
    ASSERT_TRUE(rules_view->zone_brush()->isChecked());
    EXPECT_TRUE(object_view.current_text().contains(QStringLiteral("Airfield")));
    EXPECT_TRUE(RulesDocks::of(window.workspace()).overlay().showing_zones());
    trigger(object_view, "tool_rectangle");
    const int steps_before = steps(scenery().objects());
    drag(object_view, {open.topLeft(), open.bottomRight()});
    const CellGrid& zones = scenery().objects().marks()->zones();
    EXPECT_EQ(values(zones, open), std::set<int>{1});
    EXPECT_EQ(values(objects(), open), std::set<int>{0}) << "the zone brush leaves the tiles";
    EXPECT_EQ(steps(scenery().objects()), steps_before + 1);

    // Forest ground there grows no trees; beside it, it does.
    press(rules_view->zone_brush());
    EXPECT_EQ(live().ink(), nullptr);
    window.show_view(texture_view);
    press(texture_view.palette_column()->button(3));
    ASSERT_EQ(texture_view.current_entry(), 3);
    trigger(texture_view, "tool_rectangle");
    const QRect wider = open.adjusted(0, 0, 0, kMargin);
    drag(texture_view, {wider.topLeft(), wider.bottomRight()});
    EXPECT_EQ(values(ground(), wider), std::set<int>{3});
    EXPECT_EQ(values(objects(), open), std::set<int>{0});
    std::set<int> outside = values(objects(), QRect(open.left(), open.bottom() + 2, open.width(), 1));
    outside.erase(0);
    EXPECT_FALSE(outside.empty());
}

}  // namespace
