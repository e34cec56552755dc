// Tile editor figure: selecting an object of a full tile (its fields filled
// and the drawing brought up to date) against copying the tile's picture.
#include "figures.h"

#include "tile/tile_drawing.h"
#include "tile/tile_edit_window.h"
#include "tile/tile_file.h"
#include "ui/dialogs.h"
#include "ui/surface_widget.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QTemporaryDir>

#include <cstring>
#include <memory>

namespace {

GL_FIGURE_GOAL("tile_select_200", 200.0,
               "select an object among 200 (50 roads): fields filled, drawing updated / copying the tile's picture");

// 200 objects: 50 roads, and spheres, lights and boxes spread over the tile.
TileDefinition full_tile() {
    TileDefinition def;
    def.object_count = TileDefinition::kMaxObjects;
    for (int i = 1; i <= def.object_count; ++i) {
        TileObject& o = def.row(i);
        const float x = float(i % 20) / 20, y = float(i / 20) / 10;
        const char* names[] = {"Road", "Sphere", "Light", "House"};
        o.name = QByteArray(names[i % 4]) + QByteArray::number(i);
        o.x_pos = x;
        o.y_pos = y;
        o.z_pos = i % 4 == 0 ? 0.4f : 0.1f;  // a road's length
        o.s = i % 4 == 0 ? 20.0f : 5.0f;
        o.sx = 0.3f * float(i % 7);
        o.sy = 1.5f;
        o.sz = 10;
    }
    return def;
}

// The folder dialog of the window's File > Open.
class FolderDialogs : public Dialogs {
public:
    explicit FolderDialogs(QString file) : m_file(std::move(file)) {}
    std::optional<QString> choose_file(QWidget*, const FileDialogSpec&) override { return m_file; }
    Answer ask_save(QWidget*, const QString&, const QString&, const QString&) override { return Answer::No; }
    int ask(QWidget*, const Question& q) override { return static_cast<int>(q.buttons.size()) - 1; }
    void ask_list(QWidget*, const ListQuestion&, const ListAction&) override {}  // closed at once

private:
    QString m_file;
};

struct Editor {
    Editor() : dialogs(QDir(dir.path()).filePath(QStringLiteral("tile.def"))), window(dialogs, nullptr) {
        write_tile_file(QDir(dir.path()).filePath(QStringLiteral("tile.def")), full_tile(), nullptr);
        window.show();
        window.open();
        auto* files = window.findChild<QListWidget*>(QStringLiteral("file_list"));
        files->setCurrentRow(0);
        window.file_list_clicked();
        QApplication::processEvents();
        list = window.findChild<QListWidget*>(QStringLiteral("object_list"));
        picture = window.findChild<SurfaceWidget*>(QStringLiteral("view"));
    }
    QTemporaryDir dir;
    FolderDialogs dialogs;
    TileEditWindow window;
    QListWidget* list = nullptr;
    SurfaceWidget* picture = nullptr;
};

// The floor of showing any new selection: the tile's picture, as the
// editor shows it, copied once. (Drawing the tile without a selection is
// the editor's own drawing code, not a floor.)
void tile_select_baseline(benchmark::State& state) {
    Editor editor;
    const QImage& shown = editor.picture->surface().kept_image();
    if (shown.isNull()) state.SkipWithError("the tile was not drawn");
    QImage copy(shown.size(), shown.format());
    for (auto _ : state) {
        std::memcpy(copy.bits(), shown.constBits(), static_cast<std::size_t>(shown.sizeInBytes()));
        benchmark::DoNotOptimize(copy.constBits());
        benchmark::ClobberMemory();
    }
}

void tile_select_groundloom(benchmark::State& state) {
    Editor editor;
    int k = 0;
    for (auto _ : state) {
        // A user's selection in the object list: the fields are filled and
        // the picture redrawn, and the widget is asked for one repaint
        // (which the toolkit does later, as for any drawing).
        editor.list->setCurrentRow(k);
        k = (k + 37) % TileDefinition::kMaxObjects;
    }
    if (editor.window.model().selected() < 0) state.SkipWithError("nothing was selected");
}

GL_PAIR("tile_select_200", tile_select_baseline, tile_select_groundloom);

}  // namespace
