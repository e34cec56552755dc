// The windows under a dark palette and through a screen reader: the tools'
// icons read on a light palette and on a dark one, lists and labels keep no
// colour of their own; palette entries, the map views and the tile drawing
// tell their names and descriptions through QAccessible; the keyboard
// chooses a palette entry, and the choice is what the tools paint.
#include "app/about_box.h"
#include "app/dock_list.h"
#include "app/scenery_editor.h"
#include "map/tools/pointer_router.h"
#include "map/window/palette_column.h"
#include "support/map_window_fixture.h"
#include "tile/tile_edit_window.h"
#include "ui/surface_widget.h"
#include "ui/warning_bar.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>

#include <cmath>

namespace {

double luminance(QColor c) {
    const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

// The contrast of two colours, from 1 (the same) to 21 (black and white).
double contrast(QColor a, QColor b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// How many pixels of `icon`, laid on `ground`, stand out from it by 3:1 or
// more (what a line or a shape needs to be seen).
int pixels_standing_out(const QImage& icon, QColor ground) {
    int n = 0;
    const QImage argb = icon.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x) {
            const QColor c = QColor::fromRgba(argb.pixel(x, y));
            const double a = c.alphaF();
            const QColor seen =
                QColor::fromRgbF(c.redF() * a + ground.redF() * (1 - a), c.greenF() * a + ground.greenF() * (1 - a),
                                 c.blueF() * a + ground.blueF() * (1 - a));
            if (contrast(seen, ground) >= 3) ++n;
        }
    return n;
}

QPalette dark_palette() {
    QPalette p;
    p.setColor(QPalette::Window, QColor(40, 40, 44));
    p.setColor(QPalette::WindowText, QColor(230, 230, 230));
    p.setColor(QPalette::Base, QColor(25, 25, 28));
    p.setColor(QPalette::AlternateBase, QColor(35, 35, 38));
    p.setColor(QPalette::Text, QColor(220, 220, 220));
    p.setColor(QPalette::Button, QColor(50, 50, 55));
    p.setColor(QPalette::ButtonText, QColor(230, 230, 230));
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(130, 130, 130));
    return p;
}

QPalette light_palette() { return QPalette(QColor(239, 239, 239)); }

// A scenery of two tiles (the first of three spheres and a road), an entry
// that cannot be read and one swatch, its editor shown.
class ThemeAccessTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(write_bytes(dir.filePath(QStringLiteral("obj.bmp")),
                                square_map(8, [](int c, int) { return c < 4 ? 1 : 2; })));
        ASSERT_TRUE(
            write_bytes(dir.filePath(QStringLiteral("texture.bmp")), square_map(8, [](int, int) { return 1; })));
        TileDefinition def;
        def.object_count = 4;
        for (int i = 1; i <= 3; ++i) {
            def.row(i).name = "Sphere";
            def.row(i).x_pos = 0.2f * i;
            def.row(i).y_pos = 0.5f;
            def.row(i).s = 0.1f;
        }
        def.row(4).name = "Road";
        def.row(4).x_pos = 0.5f;
        def.row(4).s = 0.1f;
        def.row(4).sx = 1;
        ASSERT_TRUE(write_tile_file(dir.filePath(QStringLiteral("p001.def")), def, nullptr));
        ASSERT_TRUE(write_tile(dir.filePath(QStringLiteral("p002.def"))));
        ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("p004.def")));  // a folder, not a tile
        QImage swatch(8, 8, QImage::Format_RGB32);
        swatch.fill(Qt::blue);
        ASSERT_TRUE(swatch.save(dir.filePath(QStringLiteral("txt001.bmp")), "BMP"));
        made = std::make_unique<SceneryEditor>(dialogs);
        editor().show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window()));
        ASSERT_TRUE(objects().load_map(dir.filePath(QStringLiteral("obj.bmp"))));
    }
    void TearDown() override {
        made.reset();
        QApplication::setPalette(before);
    }

    QAccessibleInterface* entry(MapWindow& view, int number) {
        PaletteButton* b = view.palette_column()->button(number);
        return b ? QAccessible::queryAccessibleInterface(b) : nullptr;
    }

    SceneryEditor& editor() const { return *made; }
    SceneryWindow& window() const { return made->window(); }
    MapWindow& objects() const { return made->map_window(); }
    MapWindow& textures() const { return *made->texture_window(); }

    const QPalette before = QApplication::palette();
    QTemporaryDir dir;
    FakeDialogs dialogs;
    std::unique_ptr<SceneryEditor> made;
};

// The same, its windows made under a dark palette (as the program starts
// on a dark desktop).
class DarkThemeTest : public ThemeAccessTest {
protected:
    void SetUp() override {
        QApplication::setPalette(dark_palette());
        ThemeAccessTest::SetUp();
    }
};

// Each tool's icon, drawn as the tool bar draws it, stands out from the
// window it lies on, under a light palette and under a dark one; the
// palette's change reaches the icon without making it again.
TEST_F(ThemeAccessTest, ToolIconsReadOnLightAndDarkPalettes) {
    const QList<QAction*> tools = objects().tool_bar_actions();
    ASSERT_FALSE(tools.isEmpty());
    for (const auto& [name, palette] : {std::pair{"light", light_palette()}, std::pair{"dark", dark_palette()}}) {
        QApplication::setPalette(palette);
        const QColor ground = palette.color(QPalette::Window);
        for (QAction* tool : tools) {
            SCOPED_TRACE(std::string(name) + " " + tool->objectName().toStdString());
            const QImage icon = tool->icon().pixmap(QSize(24, 24)).toImage();
            ASSERT_EQ(icon.size(), QSize(24, 24));
            EXPECT_GE(pixels_standing_out(icon, ground), 24);
        }
    }
}

// Under a dark palette the scenery window with every dock shown and the
// About box draw their lists and labels in the palette's colours, and the
// warning bar's messages read: none has a colour or a style sheet of its
// own.
TEST_F(DarkThemeTest, ListsAndLabelsFollowADarkPalette) {
    const QPalette dark = dark_palette();
    for (const DockDescriptor* d : dock_list()) {
        QDockWidget* dock = window().dock(QString::fromLatin1(d->object_name));
        ASSERT_NE(dock, nullptr);
        if (dock->toggleViewAction()->isEnabled() && !dock->isVisible()) dock->toggleViewAction()->trigger();
    }
    editor().edit_tile(dir.filePath(QStringLiteral("p001.def")));
    ASSERT_NE(editor().tile_window(), nullptr);
    editor().show_about();
    ASSERT_NE(editor().about_box(), nullptr);
    // The warning bar's messages: the palette's text on a tint of the
    // window's colour it reads on.
    WarningBar& bar = *objects().warning_bar();
    for (const WarningKind kind : {WarningKind::information, WarningKind::warning, WarningKind::error})
        bar.post(
            Warning{QString::number(int(kind)), kind, QStringLiteral("obj.bmp was changed by another program."), {}});
    for (const WarningBar::Shown& shown : bar.shown()) {
        auto* row = bar.findChild<QWidget*>(QStringLiteral("warning_") + shown.warning.topic);
        ASSERT_NE(row, nullptr);
        const QPalette colours = row->palette();
        EXPECT_EQ(colours.color(QPalette::WindowText), dark.color(QPalette::WindowText));
        EXPECT_GE(contrast(colours.color(QPalette::Window), colours.color(QPalette::WindowText)), 4.5);
    }
    // The tile editor's dock, its lists and captions included, is looked at
    // with the rest.
    const auto looked_at = [](const QWidget* top, const QWidget* w) { return w->isVisibleTo(top); };
    for (QWidget* top : {static_cast<QWidget*>(&window()), static_cast<QWidget*>(editor().about_box())}) {
        SCOPED_TRACE(top->objectName().toStdString());
        EXPECT_FALSE(top->grab().isNull());  // drawn through, as the screen shows it
        for (const QAbstractItemView* list : top->findChildren<QAbstractItemView*>()) {
            if (!looked_at(top, list)) continue;
            SCOPED_TRACE(list->objectName().toStdString());
            EXPECT_EQ(list->palette().color(QPalette::Base), dark.color(QPalette::Base));
            EXPECT_EQ(list->palette().color(QPalette::Text), dark.color(QPalette::Text));
            EXPECT_TRUE(list->styleSheet().isEmpty());
        }
        for (const QLabel* label : top->findChildren<QLabel*>()) {
            if (!looked_at(top, label)) continue;
            SCOPED_TRACE(label->objectName().toStdString() + " " + label->text().toStdString());
            EXPECT_EQ(label->palette().color(QPalette::WindowText), dark.color(QPalette::WindowText));
            if (label->autoFillBackground()) {
                EXPECT_EQ(label->palette().color(QPalette::Window), dark.color(QPalette::Window));
            }
            EXPECT_TRUE(label->styleSheet().isEmpty());
        }
    }
    editor().about_box()->hide();
}

// A screen reader hears each palette entry as a choice named by its number,
// its file and what the file holds, described by its tooltip; an entry that
// cannot be read tells why; pressing one chooses it.
TEST_F(ThemeAccessTest, PaletteEntriesTellWhatTheyHold) {
    ASSERT_NE(textures().palette_column()->button(1), nullptr);
    struct Case {
        MapWindow* view;
        int number;
        const char* name;
    };
    for (const Case& c :
         {Case{&objects(), 1, "Tile 001, p001.def: 3 spheres, 1 road"},
          Case{&objects(), 2, "Tile 002, p002.def: 1 sphere"}, Case{&objects(), 0, "Tile 000, blank: clears the cell"},
          Case{&textures(), 1, "Texture 001, txt001.bmp: 8 x 8 pixels"}}) {
        SCOPED_TRACE(c.name);
        QAccessibleInterface* iface = entry(*c.view, c.number);
        ASSERT_NE(iface, nullptr);
        EXPECT_EQ(iface->role(), QAccessible::RadioButton);
        EXPECT_EQ(iface->text(QAccessible::Name), QLatin1String(c.name));
        EXPECT_EQ(iface->text(QAccessible::Description), c.view->palette_tooltip(c.number));
    }
    QAccessibleInterface* folder = entry(objects(), 4);
    ASSERT_NE(folder, nullptr);
    EXPECT_TRUE(folder->text(QAccessible::Name).startsWith(QStringLiteral("Tile 004, p004.def: ")))
        << folder->text(QAccessible::Name).toStdString();
    EXPECT_NE(folder->text(QAccessible::Name), QStringLiteral("Tile 004, p004.def: no objects"));

    QAccessibleInterface* second = entry(objects(), 2);
    ASSERT_NE(second->actionInterface(), nullptr);
    second->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(objects().current_entry(), 2);
    EXPECT_TRUE(second->state().checked);
    EXPECT_FALSE(entry(objects(), 1)->state().checked);
}

// The map view is named for its map and describes the cell under the
// pointer; the tile drawing for its file, what it holds and the object
// selected.
TEST_F(ThemeAccessTest, MapViewAndTileDrawingTellWhatTheyShow) {
    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(objects().view_widget());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->role(), QAccessible::Canvas);
    EXPECT_EQ(view->text(QAccessible::Name), QStringLiteral("Object map, obj.bmp"));
    const QRectF cell(cells_on_view(QRect(5, 2, 1, 1), objects().viewport()));
    objects().view_moved(0, cell.center().x(), cell.center().y());
    EXPECT_EQ(view->text(QAccessible::Description), QStringLiteral("Column 5, row 2, value 2"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(textures().view_widget())->text(QAccessible::Name),
              QStringLiteral("Texture map, texture.bmp"));

    editor().edit_tile(dir.filePath(QStringLiteral("p001.def")));
    TileEditWindow* tile = editor().tile_window();
    ASSERT_NE(tile, nullptr);
    auto* drawing = tile->findChild<SurfaceWidget*>();
    ASSERT_NE(drawing, nullptr);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(drawing);
    EXPECT_EQ(iface->role(), QAccessible::Canvas);
    EXPECT_EQ(iface->text(QAccessible::Name), QStringLiteral("Drawing of p001.def"));
    EXPECT_TRUE(iface->text(QAccessible::Description).startsWith(QStringLiteral("3 spheres, 1 road")))
        << iface->text(QAccessible::Description).toStdString();
    tile->findChild<QListWidget*>(QStringLiteral("object_list"))->setCurrentRow(3);
    EXPECT_EQ(iface->text(QAccessible::Description), QStringLiteral("3 spheres, 1 road; object 4 selected: Road"));
}

// With the focus on the chosen entry the arrow keys, Home and End choose
// another (the map does not pan), the chosen one is the column's Tab stop
// and what the Brush paints.
TEST_F(ThemeAccessTest, TheKeyboardChoosesTheTileThatIsPainted) {
    PaletteColumn* column = objects().palette_column();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
    const auto tab_stops = [&] {
        std::vector<int> stops;
        for (const int n : column->numbers())
            if (column->button(n)->focusPolicy() != Qt::NoFocus) stops.push_back(n);
        return stops;
    };
    EXPECT_EQ(tab_stops(), std::vector<int>{std::max(0, column->selected())}) << "one Tab stop from the start";
    ASSERT_TRUE(column->select(1));
    column->button(1)->setFocus();
    ASSERT_TRUE(column->button(1)->hasFocus());
    const Viewport before = objects().viewport();
    struct Step {
        Qt::Key key;
        int chosen;
    };
    const int last = column->numbers().back();
    for (const Step s : {Step{Qt::Key_Down, 2}, Step{Qt::Key_Up, 1}, Step{Qt::Key_Home, 0}, Step{Qt::Key_Up, 0},
                         Step{Qt::Key_End, last}, Step{Qt::Key_Down, last}, Step{Qt::Key_PageUp, 0},
                         Step{Qt::Key_Right, 1}, Step{Qt::Key_Right, 2}}) {
        SCOPED_TRACE(s.key);
        QTest::keyClick(QApplication::focusWidget(), s.key);
        EXPECT_EQ(column->selected(), s.chosen);
        EXPECT_EQ(objects().current_entry(), s.chosen);
        ASSERT_NE(column->button(s.chosen), nullptr);
        EXPECT_TRUE(column->button(s.chosen)->hasFocus());
    }
    EXPECT_EQ(tab_stops(), std::vector<int>{2});
    EXPECT_EQ(objects().viewport().first_col, before.first_col);
    EXPECT_EQ(objects().viewport().first_row, before.first_row);

    objects().tools().choose(ToolKind::Brush);
    const QRectF cell(cells_on_view(QRect(1, 1, 1, 1), objects().viewport()));
    objects().view_pressed(SurfaceWidget::Left, cell.center().x(), cell.center().y());
    objects().view_released(SurfaceWidget::Left, cell.center().x(), cell.center().y());
    EXPECT_EQ(objects().document().grid().at(1, 1), 2);
}

}  // namespace
