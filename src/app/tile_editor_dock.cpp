#include "app/tile_editor_dock.h"

#include "document/scenery.h"
#include "tile/tile_edit_window.h"
#include "ui/own_keys.h"
#include "view3d/module/view3d_loader.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

QWidget* make_tile_editor(Workspace& workspace, QWidget* parent) {
    auto* tile = new TileEditWindow(workspace.dialogs(), parent, lone_tile_view_maker());
    tile->setWindowFlags(Qt::Widget);
    Scenery& scenery = workspace.scenery();
    // A saved tile shows at once wherever the scenery shows it.
    QObject::connect(tile, &TileEditWindow::tile_saved, &scenery, &Scenery::tile_written);
    // Its file list starts where the map's tiles are.
    if (const QString& objects = scenery.objects().path(); !objects.isEmpty())
        tile->show_folder(QFileInfo(objects).absolutePath());
    tile->on_exit = [parent] { parent->close(); };
    // The dock's title names the tile, as a window's caption would.
    const auto title = [tile, parent] {
        const QString file = QFileInfo(tile->model().current_path()).fileName();
        const QString name = QCoreApplication::translate("Workspace", kTileEditorDock.title);
        parent->setWindowTitle(file.isEmpty()
                                   ? name
                                   : QStringLiteral("%1 — %2%3")
                                         .arg(name, file, tile->model().unsaved() ? QStringLiteral(" *") : QString()));
    };
    QObject::connect(tile, &TileEditWindow::caption_changed, parent, title);
    title();
    // Save, Undo, Delete… are the tile editor's while it has the focus.
    keep_own_keys(*tile);
    return tile;
}

}  // namespace

const DockDescriptor kTileEditorDock{"tile_editor_dock",
                                     "show_tile_editor",
                                     QT_TRANSLATE_NOOP("Workspace", "Tile Editor"),
                                     Qt::RightDockWidgetArea,
                                     false,
                                     Qt::Key_unknown,
                                     make_tile_editor};
