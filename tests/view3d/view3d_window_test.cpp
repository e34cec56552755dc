// The 3D View in the editor's windows, drawn by OpenGL in real windows
// (this test runs on the xcb platform under a display).
#include "view3d/window/view3d_window.h"
#include "app/scenery_editor.h"
#include "support/map_window_fixture.h"
#include "support/pseudo_translation.h"
#include "tile/tile_edit_window.h"
#include "ui/surface_widget.h"
#include "ui/warning_bar.h"
#include "view3d/module/view3d_loader.h"
#include "view3d/render/scene_renderer.h"
#include "view3d/window/scene_view.h"
#include "view3d/window/view3d_settings.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QDockWidget>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QTest>

namespace {

// An upper limit, not a delay: qWaitFor returns as soon as its condition holds, so only a failing
// wait takes this long.
constexpr int kWait = 20000;  // ms; software OpenGL on a busy machine

// View > 3D View of `view`'s View menu.
QAction* command_of(const MapWindow& view) {
    for (QAction* a : view.view_menu()->actions())
        if (a->objectName() == QLatin1String("view_3d")) return a;
    return nullptr;
}

class View3DTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(opengl_support().ok) << opengl_missing_text(opengl_support()).toStdString();
        ASSERT_TRUE(dir.isValid());
        obj_path = dir.filePath(QStringLiteral("obj.bmp"));
        // 16 x 16 cells: tile 1 on the diagonal, 2 elsewhere (no file).
        ASSERT_TRUE(write_bytes(obj_path, square_map(16, [](int c, int r) { return c == r ? 1 : 2; })));
        // A sphere of radius 0.3 in the middle of the cell.
        ASSERT_TRUE(write_tile(dir.filePath(QStringLiteral("p001.def")), 30));
        editor.show();
        ASSERT_TRUE(w.load_map(obj_path, MapWindow::ViewAfterLoad::keep));  // at the start view: zoom 2
    }

    // Opens the 3D View from the scenery window's menu and waits for its
    // first frame.
    View3DWindow* open_view() {
        QAction* command = command_of(w);
        EXPECT_NE(command, nullptr);
        if (!command) return nullptr;
        command->trigger();
        auto* view = qobject_cast<View3DWindow*>(editor.view3d_contents());
        EXPECT_NE(view, nullptr);
        if (!view) return nullptr;
        // Floating at the size the view's pictures below are reckoned for.
        QDockWidget* dock = editor.window().dock(QStringLiteral("view3d_dock"));
        dock->setFloating(true);
        dock->resize(800, 600);
        // The map view, wider without the dock, has moved; the 3D view is
        // framed once it has (it follows the map view's moves).
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return dock->size() == QSize(800, 600) && view->view()->width() > 700; }, kWait));
        QApplication::processEvents();
        view->home();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(view, kWait));
        EXPECT_TRUE(QTest::qWaitFor([&] { return view->view()->frames() > 0; }, kWait));
        return view;
    }
    // The view straight above the middle of the map, from `height` up.
    static void look_down(View3DWindow& view, float height) {
        Camera& camera = view.view()->camera();
        camera.fov = 40;
        camera.look_at({8, 8, height}, {8, 8, 0});
        view.view()->update();
    }
    // The next frame, drawn by the widget itself.
    static QImage frame(View3DWindow& view) {
        return view.view()->grabFramebuffer().convertToFormat(QImage::Format_RGB32);
    }

    QTemporaryDir dir;
    QString obj_path;
    FakeDialogs dialogs;
    SceneryEditor editor{dialogs};
    MapWindow& w = editor.map_window();
};

}  // namespace

TEST_F(View3DTest, ThreeDViewOpensOneWindowFromEitherMapWindowAndDrawsTheScenery) {
    View3DWindow* view = open_view();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->isVisible());
    EXPECT_EQ(view->parentWidget(), editor.window().dock(QStringLiteral("view3d_dock")));
    EXPECT_EQ(view->windowTitle(), QStringLiteral("3D View - %1").arg(QDir::toNativeSeparators(dir.path())));
    // The 16 diagonal cells each hold one sphere.
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->view()->last_frame().triangles == 2 + 16 * 2; }, kWait))
        << view->view()->last_frame().triangles;

    editor.show_texture_window();
    QAction* from_texture = command_of(*editor.texture_window());
    ASSERT_NE(from_texture, nullptr);
    EXPECT_EQ(from_texture->shortcut(), QKeySequence(Qt::Key_F3));
    editor.show_view3d();
    EXPECT_EQ(editor.view3d_contents(), view);
    EXPECT_TRUE(view->isVisible());
    EXPECT_EQ(editor.window().findChildren<View3DWindow*>().size(), 1);
}

// The 3D view, its menu and its status line, shows only translated texts
// (the scenery's folder aside).
TEST_F(View3DTest, ThreeDViewShowsOnlyTranslatedTexts) {
    const PseudoTranslation pseudo;
    View3DWindow* view = open_view();
    ASSERT_NE(view, nullptr);
    const QList<QRegularExpression> folder{
        QRegularExpression(QRegularExpression::escape(QDir::toNativeSeparators(dir.path())))};
    EXPECT_EQ(unmarked_texts(*view, folder).join('\n').toStdString(), "");
}

TEST_F(View3DTest, AnEditInTheMapWindowChangesThePictureAtThatCellAndNowhereElse) {
    View3DWindow* view = open_view();
    ASSERT_NE(view, nullptr);
    look_down(*view, 12);
    const QImage before = frame(*view);
    // Tile 1 dropped on cell (5, 9): the map window's zoom is 2 pixels a cell.
    std::unique_ptr<QMimeData> mime(w.palette_mime(1));
    w.view_dropped(mime.get(), 5 * 2 + 1, 9 * 2 + 1);
    ASSERT_EQ(w.grid().at(5, 9), 1);
    const QImage after = frame(*view);
    ASSERT_EQ(before.size(), after.size());
    // Where cell (5, 9) lies in the picture, looking straight down at (8, 8).
    const double unit = after.height() / 2.0 / (12 * std::tan(qDegreesToRadians(20.0)));
    const QRectF cell(after.width() / 2.0 + (5 - 8) * unit - 2, after.height() / 2.0 + (9 - 8) * unit - 2, unit + 4,
                      unit + 4);
    int changed = 0, elsewhere = 0;
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x) {
            if (before.pixel(x, y) == after.pixel(x, y)) continue;
            ++changed;
            if (!cell.contains(x + 0.5, y + 0.5)) ++elsewhere;
        }
    EXPECT_GT(changed, 20);
    EXPECT_EQ(elsewhere, 0);
    // Undo takes it back.
    w.undo();
    EXPECT_EQ(frame(*view), before);
}

TEST_F(View3DTest, TheCentreFollowsTheMapWindowAndADoubleClickCentresOnACell) {
    View3DWindow* view = open_view();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->following());
    auto centre = [&] { return view->view()->camera().centre(); };
    // The origin is written straight into the viewport, so redraw_view() has to run before the 3D
    // View's centre can be compared.
    w.viewport().origin_col = 4;
    w.viewport().origin_row = 6;
    w.redraw_view();
    const QPointF followed = w.centre_cell();
    EXPECT_NEAR(centre().x(), followed.x(), 1e-3);
    EXPECT_NEAR(centre().y(), followed.y(), 1e-3);

    // With following off, scrolling the map must leave the camera alone. The origin row stays 6,
    // which is why the double click below subtracts 6 from its row.
    view->set_following(false);
    w.viewport().origin_col = 0;
    w.redraw_view();
    EXPECT_NEAR(centre().x(), followed.x(), 1e-3);

    // A double click on cell (3, 7) of the map view, zoom 2.
    QTest::mouseDClick(w.view_widget(), Qt::LeftButton, Qt::KeyboardModifiers(), QPoint(3 * 2 + 1, (7 - 6) * 2 + 1));
    // The camera goes to the middle of the cell, hence the halves. This works although following
    // is still off.
    EXPECT_NEAR(centre().x(), 3.5, 1e-3);
    EXPECT_NEAR(centre().y(), 7.5, 1e-3);
}

TEST_F(View3DTest, TheMouseOrbitsAndZoomsTheWheelAndHomeGoesBackToTheFirstView) {
    View3DWindow* view = open_view();
    ASSERT_NE(view, nullptr);
    SceneView* v = view->view();
    const Camera home = v->camera();
    const QVector3D centre = home.centre();
    const QPointF from(100, 100), to(160, 100);
    QMouseEvent press(QEvent::MouseButtonPress, from, v->mapToGlobal(from), Qt::LeftButton, Qt::LeftButton, {});
    QApplication::sendEvent(v, &press);
    QMouseEvent move(QEvent::MouseMove, to, v->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(v, &move);
    QMouseEvent release(QEvent::MouseButtonRelease, to, v->mapToGlobal(to), Qt::LeftButton, Qt::NoButton, {});
    QApplication::sendEvent(v, &release);
    EXPECT_NEAR(v->camera().yaw, home.yaw - 60 * CameraController::kOrbitDegreesPerPixel, 1e-3);
    EXPECT_NEAR((v->camera().centre() - centre).length(), 0, 1e-3);

    QWheelEvent wheel(QPointF(50, 50), v->mapToGlobal(QPointF(50, 50)), {}, QPoint(0, 120), Qt::NoButton, {},
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(v, &wheel);
    EXPECT_NEAR(v->camera().distance, home.distance * CameraController::kZoomPerNotch, 1e-3);

    view->home();
    EXPECT_NEAR(v->camera().distance, home.distance, 1e-3);
    EXPECT_NEAR(v->camera().yaw, home.yaw, 1e-3);
}

TEST_F(View3DTest, ASavedTileShowsAtOnceOnEveryCellThatUsesIt) {
    View3DWindow* view = open_view();
    ASSERT_NE(view, nullptr);
    EXPECT_NEAR(view->scene().shapes(1).spheres.at(0).radius, 0.3f, 1e-6);
    editor.edit_tile(dir.filePath(QStringLiteral("p001.def")));
    TileEditWindow* tile = editor.tile_window();
    ASSERT_NE(tile, nullptr);
    QLineEdit* s = tile->findChild<QLineEdit*>(TileEditWindow::field_object_name(4));
    ASSERT_NE(s, nullptr);
    tile->findChild<QListWidget*>(QStringLiteral("object_list"))->setCurrentRow(0);
    s->setText(QStringLiteral("45"));
    const int frames = view->view()->frames();
    ASSERT_TRUE(tile->save());
    EXPECT_NEAR(view->scene().shapes(1).spheres.at(0).radius, 0.45f, 1e-6);
    EXPECT_TRUE(QTest::qWaitFor([&] { return view->view()->frames() > frames; }, kWait));
}

TEST_F(View3DTest, TheTileEditorShowsItsOneTileIn3DLiveAsItChanges) {
    editor.edit_tile(dir.filePath(QStringLiteral("p001.def")));
    TileEditWindow* tile = editor.tile_window();
    ASSERT_NE(tile, nullptr);
    QAction* command = tile->findChild<QAction*>(QStringLiteral("view_3d"));
    ASSERT_NE(command, nullptr);
    ASSERT_TRUE(command->isEnabled());
    command->trigger();
    SceneView* v = qobject_cast<SceneView*>(tile->view_3d());
    ASSERT_NE(v, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return v->isVisible() && v->frames() > 0; }, kWait));
    EXPECT_EQ(v->scene().object_extent(), QSize(1, 1));
    EXPECT_EQ(v->last_frame().triangles, 2 + 2);

    tile->findChild<QListWidget*>(QStringLiteral("object_list"))->setCurrentRow(0);
    tile->findChild<QLineEdit*>(TileEditWindow::field_object_name(0))->setText(QStringLiteral("Tower"));
    // An "other" box now: five faces standing on the ground.
    EXPECT_EQ(v->scene().shapes(1).boxes.size(), 1u);
    EXPECT_EQ(v->options().highlight_object, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return v->last_frame().triangles == 2 + 10; }, kWait))
        << v->last_frame().triangles;
    command->trigger();
    EXPECT_FALSE(v->isVisible());
}

// View > Shadows and View > Smooth Edges change the view at once and are
// kept for the next 3D view.
TEST_F(View3DTest, ShadowsAndSmoothEdgesAreSettingsTheNextViewTakes) {
    View3DWindow* view = open_view();
    ASSERT_NE(view, nullptr);
    QAction* shadows = view->shadows_action();
    QAction* smooth = view->smooth_edges_action();
    ASSERT_TRUE(shadows && smooth);
    EXPECT_TRUE(shadows->isChecked());
    EXPECT_TRUE(view->view()->options().shadows);
    EXPECT_EQ(smooth->isEnabled(), view->view()->samples() >= 2);
    look_down(*view, 12);
    const QImage with_shadows = frame(*view);
    shadows->trigger();
    smooth->trigger();
    EXPECT_FALSE(view->view()->options().shadows);
    EXPECT_FALSE(view->view()->options().multisample);
    EXPECT_NE(frame(*view), with_shadows);
    EXPECT_FALSE(view3d_settings().shadows);
    EXPECT_FALSE(view3d_settings().smooth_edges);
    {
        SceneModel scene;
        SceneView next(scene);
        EXPECT_FALSE(next.options().shadows);
        EXPECT_FALSE(next.options().multisample);
    }
    shadows->trigger();
    smooth->trigger();
    EXPECT_TRUE(view3d_settings().shadows && view3d_settings().smooth_edges);
}

TEST(View3DWithoutOpenGL, TheCommandsAreDisabledAndSayWhy) {
    force_opengl_support(GlSupport{false, QStringLiteral("no driver here")});
    FakeDialogs dialogs;
    {
        SceneryEditor editor(dialogs);
        MapWindow& w = editor.map_window();
        QAction* command = command_of(w);
        ASSERT_NE(command, nullptr);
        EXPECT_FALSE(command->isEnabled());
        EXPECT_EQ(command->statusTip(), QStringLiteral("The 3D view needs OpenGL 3.3: no driver here."));
        EXPECT_EQ(command->toolTip(), command->statusTip());
        command->trigger();
        editor.show_view3d();
        EXPECT_EQ(editor.view3d_contents(), nullptr);
        editor.show_texture_window();
        EXPECT_FALSE(command_of(*editor.texture_window())->isEnabled());
        editor.show_tile_editor();
        QAction* tile_command = editor.tile_window()->findChild<QAction*>(QStringLiteral("view_3d"));
        ASSERT_NE(tile_command, nullptr);
        EXPECT_FALSE(tile_command->isEnabled());
        EXPECT_EQ(tile_command->statusTip(), command->statusTip());
        editor.tile_window()->show_3d(true);
        EXPECT_EQ(editor.tile_window()->view_3d(), nullptr);
    }
    force_opengl_support(std::nullopt);
}

// Nothing is loaded to know at the start whether OpenGL can be had: the
// commands work until the first use finds that it cannot, and from then on
// they are disabled and say why.
TEST(View3DWithoutOpenGL, TheFirstUseFindsItOutAndTheCommandsThenSayWhy) {
    force_opengl_support(std::nullopt);
    ASSERT_FALSE(known_opengl_support());  // on this platform only the module can tell
    FakeDialogs dialogs;
    {
        SceneryEditor editor(dialogs);
        editor.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor.window(), kWait));
        MapWindow& w = editor.map_window();
        editor.show_texture_window();
        editor.show_tile_editor();
        QAction* command = command_of(w);
        QAction* tile_command = editor.tile_window()->findChild<QAction*>(QStringLiteral("view_3d"));
        ASSERT_NE(command, nullptr);
        ASSERT_NE(tile_command, nullptr);
        for (QAction* a : {command, command_of(*editor.texture_window()), tile_command}) EXPECT_TRUE(a->isEnabled());
        EXPECT_FALSE(known_opengl_support());

        force_opengl_support(GlSupport{false, QStringLiteral("no driver here")});
        const QString why = QStringLiteral("The 3D view needs OpenGL 3.3: no driver here.");
        editor.show_view3d();  // as F3 does, brought in front of the tile editor it shares a place with
        ASSERT_TRUE(QTest::qWaitFor([&] { return editor.view3d_contents() != nullptr; }, kWait));
        EXPECT_EQ(qobject_cast<View3DWindow*>(editor.view3d_contents()), nullptr);
        for (MapWindow* view : {&w, editor.texture_window()})
            EXPECT_EQ(view->warning_bar()->text_of(QStringLiteral("view3d")), why);
        QDockWidget* dock = editor.window().dock(QStringLiteral("view3d_dock"));
        EXPECT_TRUE(QTest::qWaitFor([&] { return !dock->isVisible(); }, kWait));
        for (QAction* a : {command, command_of(*editor.texture_window())}) {
            EXPECT_FALSE(a->isEnabled());
            EXPECT_EQ(a->toolTip(), why);
        }
        tile_command->trigger();
        EXPECT_EQ(editor.tile_window()->view_3d(), nullptr);
        EXPECT_FALSE(tile_command->isEnabled());
        EXPECT_FALSE(tile_command->isChecked());
        EXPECT_EQ(tile_command->statusTip(), why);
    }
    force_opengl_support(std::nullopt);
}
