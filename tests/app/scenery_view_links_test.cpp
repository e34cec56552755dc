// The object window and the texture window seen together: textures drawn
// beneath the objects, and two views kept on the same cells.
#include "app/scenery_editor.h"
#include "support/map_window_fixture.h"
#include "ui/surface_widget.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMimeData>
#include <QSlider>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

namespace {

constexpr QRgb kBlueSwatch = 0xff0000ffu;
constexpr QRgb kRedSwatch = 0xffff0000u;

class SceneryViewLinks : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        obj_path = dir.filePath(QStringLiteral("obj.bmp"));
        texture_path = dir.filePath(QStringLiteral("texture.bmp"));
        // Every cell a tile (one sphere in the middle of a white ground),
        // every texture swatch 1.
        ASSERT_TRUE(write_bytes(obj_path, square_map(64, [](int, int) { return 1; })));
        ASSERT_TRUE(write_bytes(texture_path, square_map(64, [](int, int) { return 1; })));
        // A sphere that fills most of the tile, drawn as a black ring.
        ASSERT_TRUE(write_tile(dir.filePath(QStringLiteral("p001.def")), 30.0f));
        for (const auto& [name, colour] : {std::pair{"txt001.bmp", kBlueSwatch}, std::pair{"txt002.bmp", kRedSwatch}}) {
            QImage swatch(8, 8, QImage::Format_RGB32);
            swatch.fill(colour);
            ASSERT_TRUE(swatch.save(dir.filePath(QString::fromLatin1(name)), "BMP"));
        }
        editor.show();
        ASSERT_TRUE(w.load_map(obj_path));
    }
    QAction* action(QMenu* menu, const char* name) {
        for (QAction* a : menu->actions())
            if (a->objectName() == QLatin1String(name)) return a;
        return nullptr;
    }
    // A pixel of the object window's view inside cell (col, row), `dx`, `dy`
    // pixels from its top-left corner.
    QRgb object_pixel(int col, int row, int dx, int dy) const {
        const QRect cell = cells_on_view(QRect(col, row, 1, 1), w.viewport());
        return w.view_widget()->surface().kept_image().pixel(cell.x() + dx, cell.y() + dy);
    }

    QTemporaryDir dir;
    QString obj_path, texture_path;
    FakeDialogs dialogs;
    SceneryEditor editor{dialogs};
    MapWindow& w = editor.map_window();
};

TEST_F(SceneryViewLinks, TexturesBeneathShowThroughTheTilesWhiteGroundAndFollowTheTextureWindow) {
    // Zoom 40, the tile pictures' own size: tile pictures and swatches both drawn.
    w.show_cells_at(40, QPointF(10, 10));
    const int z = w.viewport().zoom;
    ASSERT_EQ(z, 40);
    const QRgb ground = object_pixel(8, 8, 2, 2);
    ASSERT_EQ(ground, 0xffffffffu) << "the tile's white ground";
    // The darkest pixel of the sphere's picture.
    QPoint ink(2, 2);
    for (int y = 0; y < z; ++y)
        for (int x = 0; x < z; ++x)
            if (qGray(object_pixel(8, 8, x, y)) < qGray(object_pixel(8, 8, ink.x(), ink.y()))) ink = QPoint(x, y);
    const QRgb sphere = object_pixel(8, 8, ink.x(), ink.y());
    ASSERT_LT(qGray(sphere), 128) << "the sphere";

    QAction* beneath = action(w.view_menu(), "textures_beneath");
    ASSERT_NE(beneath, nullptr);
    beneath->trigger();
    // The texture map beside the object map was loaded into the texture window.
    MapWindow* textures = editor.texture_window();
    ASSERT_NE(textures, nullptr);
    EXPECT_EQ(textures->map_path(), texture_path);
    EXPECT_EQ(w.beneath(), textures);
    EXPECT_EQ(object_pixel(8, 8, 2, 2), kBlueSwatch) << "the swatch through the white ground";
    EXPECT_LT(qGray(object_pixel(8, 8, ink.x(), ink.y())), 64) << "the sphere over it";

    // An unsaved edit in the texture window shows at once.
    std::unique_ptr<QMimeData> mime(textures->palette_mime(2));
    ASSERT_TRUE(mime);
    textures->show_cells_at(4, QPointF(10, 10));
    const QRectF cell(cells_on_view(QRect(8, 8, 1, 1), textures->viewport()));
    textures->view_dropped(mime.get(), cell.center().x(), cell.center().y());
    ASSERT_TRUE(textures->journal().unsaved());
    EXPECT_EQ(object_pixel(8, 8, 2, 2), kRedSwatch);
    EXPECT_EQ(object_pixel(9, 8, 2, 2), kBlueSwatch);
    textures->undo();
    EXPECT_EQ(object_pixel(8, 8, 2, 2), kBlueSwatch);

    // The objects' opacity: none, the texture alone; half, between.
    auto* bar = w.beneath_bar();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->isVisible());
    auto* slider = bar->findChild<QSlider*>(QStringLiteral("beneath_opacity"));
    ASSERT_NE(slider, nullptr);
    slider->setValue(0);
    EXPECT_EQ(object_pixel(8, 8, ink.x(), ink.y()), kBlueSwatch);
    slider->setValue(50);
    const QRgb half = object_pixel(8, 8, ink.x(), ink.y());
    EXPECT_NE(half, kBlueSwatch);
    EXPECT_NE(half, sphere);
    slider->setValue(100);
    EXPECT_EQ(object_pixel(8, 8, ink.x(), ink.y()), sphere);

    // Below the swatches' zoom the texture's colour; off, the tile as it was.
    w.show_cells_at(12, QPointF(10, 10));
    EXPECT_EQ(object_pixel(8, 8, 1, 1), MapRenderer::cell_colour(textures->map_file(), 1));
    beneath->trigger();
    EXPECT_FALSE(bar->isVisible());
    w.show_cells_at(40, QPointF(10, 10));
    EXPECT_EQ(object_pixel(8, 8, 2, 2), ground);

    // On again.
    beneath->trigger();
    EXPECT_EQ(object_pixel(8, 8, 2, 2), kBlueSwatch);
}

TEST_F(SceneryViewLinks, TexturesBeneathWithoutATextureMapSaysSo) {
    // Another editor, on a copy of the object map in a folder without
    // texture.bmp.
    QTemporaryDir bare;
    for (const char* name : {"obj.bmp", "p001.def", "txt001.bmp"})
        ASSERT_TRUE(QFile::copy(dir.filePath(QString::fromLatin1(name)), bare.filePath(QString::fromLatin1(name))));
    const QString bare_textures = bare.filePath(QStringLiteral("texture.bmp"));
    SceneryEditor other{dialogs};
    other.show();
    MapWindow& objects = other.map_window();
    ASSERT_TRUE(objects.load_map(bare.filePath(QStringLiteral("obj.bmp"))));
    objects.show_cells_at(20, QPointF(10, 10));
    const QRect cell = cells_on_view(QRect(8, 8, 1, 1), objects.viewport());
    const auto pixel = [&] { return objects.view_widget()->surface().kept_image().pixel(cell.x() + 2, cell.y() + 2); };
    const QRgb ground = pixel();
    action(objects.view_menu(), "textures_beneath")->trigger();
    EXPECT_TRUE(other.texture_window()->map_file().empty());
    EXPECT_TRUE(objects.statusBar()->currentMessage().contains(QStringLiteral("no texture.bmp")));
    EXPECT_EQ(pixel(), ground);
    // A texture map loaded afterwards shows beneath.
    ASSERT_TRUE(write_bytes(bare_textures, square_map(64, [](int, int) { return 1; })));
    ASSERT_TRUE(other.texture_window()->load_map(bare_textures));
    EXPECT_EQ(pixel(), kBlueSwatch);
}

TEST_F(SceneryViewLinks, FollowOtherWindowKeepsBothViewsOnTheSameCellsAtTheSameZoom) {
    editor.show_texture_window();
    MapWindow* textures = editor.texture_window();
    ASSERT_TRUE(textures->load_map(texture_path));
    w.show_cells_at(12, QPointF(20.5, 30.5));
    textures->show_cells_at(3, QPointF(5, 5));
    const auto same_view = [&] {
        // Each view's first cell is a whole cell: its middle is within half
        // a cell of the point asked for.
        const double tolerance = 1.0;
        return w.viewport().zoom == textures->viewport().zoom &&
               std::abs(w.centre_cell().x() - textures->centre_cell().x()) <= tolerance &&
               std::abs(w.centre_cell().y() - textures->centre_cell().y()) <= tolerance;
    };
    ASSERT_FALSE(same_view());

    // Turned on in the object window: the texture window takes its view.
    QAction* here = action(w.view_menu(), "follow_other");
    QAction* there = action(textures->view_menu(), "follow_other");
    ASSERT_NE(here, nullptr);
    ASSERT_NE(there, nullptr);
    here->trigger();
    EXPECT_TRUE(there->isChecked());
    EXPECT_EQ(textures->viewport().zoom, 12);
    EXPECT_TRUE(same_view());
    EXPECT_NEAR(w.centre_cell().x(), 20.5, 0.5);

    // Moves and zooms of either window, by keys and menu commands.
    const struct {
        const char* what;
        std::function<void()> move;
    } moves[] = {
        {"object window panned", [&] { w.pan_view(3, -2); }},
        {"texture window panned", [&] { textures->pan_view(-5, 4); }},
        {"texture window zoomed in", [&] { textures->zoom_in(); }},
        {"object window zoomed out", [&] { w.zoom_out(); }},
        {"texture window panned by a screen", [&] { textures->pan_screens(1, 0); }},
    };
    for (const auto& m : moves) {
        SCOPED_TRACE(m.what);
        const QPointF before = w.centre_cell();
        m.move();
        EXPECT_TRUE(same_view());
        EXPECT_NE(w.centre_cell(), before);
    }

    // Turned off in the texture window: each window moves alone again.
    there->trigger();
    EXPECT_FALSE(here->isChecked());
    EXPECT_FALSE(editor.following());
    const Viewport texture_view = textures->viewport();
    w.pan_view(4, 4);
    EXPECT_EQ(textures->viewport().origin_col, texture_view.origin_col);
    EXPECT_EQ(textures->viewport().origin_row, texture_view.origin_row);

    // On from the texture window: the object window takes its view.
    textures->show_cells_at(7, QPointF(40, 12));
    there->trigger();
    EXPECT_EQ(w.viewport().zoom, 7);
    EXPECT_TRUE(same_view());
}

}  // namespace
