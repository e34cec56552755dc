// Map view and map file figures: full redraws, pan, zoom and brush frames
// against copying the same pixels or a frame, Load against reading the
// bytes, Save against writing them, Fill against the fastest replacing
// pass, Undo and Redo against copying the cells and a frame.
#include "figures.h"

#include "app/scenery_map_config.h"
#include "map/file/map_file.h"
#include "map/model/cell_usage.h"
#include "map/model/edit_journal.h"
#include "map/model/viewport.h"
#include "map/palette/palette.h"
#include "map/tools/brush_tool.h"
#include "map/tools/cell_edits.h"
#include "map/tools/pointer_router.h"
#include "map/tools/select_tool.h"
#include "map/tools/tool_preview.h"
#include "map/tools/wand_tool.h"
#include "map/view/map_renderer.h"
#include "map/view/overview.h"
#include "map/view/view_frame.h"
#include "map/window/map_window.h"
#include "map/window/palette_column.h"
#include "rules/live_rules.h"
#include "rules/material_painter.h"
#include "rules/rules_file.h"
#include "scenery_200_tiles.h"
#include "support/bmp_writer.h"
#include "tile/tile_palette.h"
#include "ui/dialogs.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPainter>
#include <QSaveFile>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int kSide = 1024;
const QSize kView(1920, 1080);

// A 1024 x 1024 map. With `tile_share` 1 every cell holds one of the 200
// tiles; otherwise that share of cells does and the rest hold values
// without a picture.
struct Scene {
    explicit Scene(double tile_share) {
        std::mt19937 rng(7);
        std::uniform_real_distribution<double> share(0, 1);
        std::uniform_int_distribution<int> tile(1, 200);
        std::uniform_int_distribution<int> plain(201, 255);
        BmpSpec spec;
        spec.width = kSide;
        spec.height = kSide;
        spec.pixels.resize(kSide * kSide);
        for (auto& p : spec.pixels) p = static_cast<char>(share(rng) < tile_share ? tile(rng) : plain(rng));
        map = *parse_map_file(make_bmp(spec), QStringLiteral("bench.bmp")).map;
        read_map(map, grid);
        for (int v = 1; v <= 200; ++v) pictures.push_back(picture(v));
    }

    static QImage picture(int v) {
        QImage img(40, 40, QImage::Format_RGB32);
        img.fill(qRgb(255, 255, 255));
        for (int i = 0; i < 40; ++i) {
            img.setPixel(i, (i + v) % 40, qRgb(v, 0, 255 - v));
            img.setPixel((i * 3 + v) % 40, i, qRgb(0, v, 0));
        }
        return img;
    }

    Viewport viewport(int zoom) const {
        Viewport vp;
        vp.zoom = static_cast<std::int16_t>(zoom);
        vp.origin_col = 100;
        vp.origin_row = 200;
        compute_visible_range(vp, QSizeF(kView));
        return vp;
    }

    MapFile map;
    CellGrid grid;
    std::vector<QImage> pictures;
};

Scene& all_tiles() {
    static Scene s(1.0);
    return s;
}
Scene& some_tiles() {
    static Scene s(0.2);
    return s;
}

std::unique_ptr<MapRenderer> renderer_for(const Scene& scene) {
    auto r = std::make_unique<MapRenderer>(MapRenderer::kObjectOverlayAbove);
    for (int v = 1; v <= 200; ++v) r->set_picture(v, scene.pictures[static_cast<std::size_t>(v - 1)]);
    return r;
}

// Redraws the whole view with `renderer` (as renderer_for() makes it, maybe
// set up further) each iteration.
void full_redraw(benchmark::State& state, Scene& scene, MapRenderer& renderer, int zoom) {
    QImage frame;
    Viewport vp = scene.viewport(zoom);
    for (auto _ : state) {
        compute_visible_range(vp, QSizeF(kView));
        renderer.render(frame, kView, vp, scene.grid, scene.map);
        benchmark::DoNotOptimize(frame.constBits());
    }
}

void full_redraw(benchmark::State& state, Scene& scene, int zoom, bool grid = false) {
    auto renderer = renderer_for(scene);
    renderer->set_grid(grid);
    full_redraw(state, scene, *renderer, zoom);
}

template <int Zoom>
void redraw_all_tiles(benchmark::State& state) {
    full_redraw(state, all_tiles(), Zoom);
}
template <int Zoom>
void redraw_some_tiles(benchmark::State& state) {
    full_redraw(state, some_tiles(), Zoom);
}

// What any redraw pays when every visible cell shows a picture: the
// pictures already scaled, copied line by line into the frame.
template <int Zoom>
void copy_scaled_pictures(benchmark::State& state) {
    Scene& scene = all_tiles();
    const int zoom = Zoom;
    std::vector<std::vector<QRgb>> scaled;
    for (const QImage& p : scene.pictures) {
        const QImage s = p.scaled(zoom, zoom).convertToFormat(QImage::Format_RGB32);
        std::vector<QRgb> px(static_cast<std::size_t>(zoom) * zoom);
        for (int y = 0; y < zoom; ++y) std::memcpy(px.data() + y * zoom, s.constScanLine(y), zoom * sizeof(QRgb));
        scaled.push_back(std::move(px));
    }
    const Viewport vp = scene.viewport(zoom);
    QImage frame(kView, QImage::Format_RGB32);
    const int cols = (kView.width() + zoom - 1) / zoom;
    const int rows = (kView.height() + zoom - 1) / zoom;
    const int last_width = kView.width() - (cols - 1) * zoom;
    std::vector<const QRgb*> row_tiles(static_cast<std::size_t>(cols));
    for (auto _ : state) {
        uchar* bits = frame.bits();
        const qsizetype stride = frame.bytesPerLine();
        for (int j = 0; j < rows; ++j) {
            const std::uint8_t* cells =
                &scene.grid.cells[static_cast<std::size_t>(vp.first_row + j) * kSide + vp.first_col];
            for (int i = 0; i < cols; ++i) row_tiles[static_cast<std::size_t>(i)] = scaled[cells[i] - 1].data();
            const int h = std::min(zoom, kView.height() - j * zoom);
            for (int py = 0; py < h; ++py) {
                auto* dst = reinterpret_cast<QRgb*>(bits + stride * (j * zoom + py));
                for (int i = 0; i + 1 < cols; ++i)
                    std::memcpy(dst + i * zoom, row_tiles[static_cast<std::size_t>(i)] + py * zoom,
                                zoom * sizeof(QRgb));
                std::memcpy(dst + (cols - 1) * zoom, row_tiles[static_cast<std::size_t>(cols - 1)] + py * zoom,
                            last_width * sizeof(QRgb));
            }
        }
        benchmark::DoNotOptimize(frame.constBits());
    }
}

// The floor of any frame: copying a frame of the same size.
void copy_frame(benchmark::State& state) {
    QImage from(kView, QImage::Format_RGB32);
    from.fill(qRgb(10, 20, 30));
    QImage to(kView, QImage::Format_RGB32);
    for (auto _ : state) {
        std::memcpy(to.bits(), from.constBits(), static_cast<std::size_t>(from.sizeInBytes()));
        benchmark::DoNotOptimize(to.constBits());
        benchmark::ClobberMemory();
    }
}

// The pointer of a map window over `scene`: the view's pointer events go
// through the PointerRouter as the window sends them.
struct ViewPointer {
    ViewPointer(Scene& scene, int zoom)
        : view(scene.viewport(zoom)), journal(scene.grid), context{scene.grid, journal, view, 0} {}
    Viewport view;
    EditJournal journal;
    ToolContext context;
    PointerRouter router{context};
};

// One frame of a left drag in the Pan tool: the drag offsets move, then the
// window's redraw, which moves the kept picture and draws the uncovered
// strip.
template <int Zoom>
void pan_frame(benchmark::State& state) {
    Scene& scene = all_tiles();
    auto renderer = renderer_for(scene);
    ViewPointer pointer(scene, Zoom);
    Viewport& vp = pointer.view;
    pointer.router.move(0, 900, 500, {}, QSizeF(kView));
    pointer.router.press(kLeftButton, 900, 500, {});
    QImage frame;
    ViewFrame kept;
    kept.draw(*renderer, frame, kView, vp, scene.grid, scene.map);
    int step = 1;
    bool whole = false;
    bool still = false;
    for (auto _ : state) {
        const double x = 900 - 40 * (step++ % 8);
        still |= !pointer.router.move(kLeftButton, x, 500, {}, QSizeF(kView));
        compute_visible_range(vp, QSizeF(kView));
        kept.draw(*renderer, frame, kView, vp, scene.grid, scene.map);
        whole |= kept.last() != ViewFrame::Drawn::scrolled;
        benchmark::DoNotOptimize(frame.constBits());
    }
    pointer.router.release(kLeftButton, 900, 500);
    if (whole) state.SkipWithError("a pan frame was not scrolled");
    if (still) state.SkipWithError("a pan frame did not move the view");
}

// View > Textures Beneath: the same full redraw with a texture map of 1024
// x 1024 cells (seven textures, each with a swatch) beneath every cell's
// tile picture.
template <int Zoom>
void redraw_all_tiles_beneath(benchmark::State& state) {
    Scene& scene = all_tiles();
    static const struct Textures {
        Textures() {
            std::mt19937 rng(11);
            BmpSpec spec;
            spec.width = kSide;
            spec.height = kSide;
            spec.pixels.resize(kSide * kSide);
            for (auto& p : spec.pixels) p = static_cast<char>(1 + rng() % 7);
            map = *parse_map_file(make_bmp(spec), QStringLiteral("texture.bmp")).map;
            read_map(map, grid);
        }
        MapFile map;
        CellGrid grid;
    } textures;
    auto renderer = renderer_for(scene);
    for (int v = 1; v <= 7; ++v) {
        QImage swatch(40, 40, QImage::Format_RGB32);
        swatch.fill(qRgb(30 * v, 200 - 20 * v, 90));
        for (int i = 0; i < 40; i += 3) swatch.setPixel(i, (i * v) % 40, qRgb(250, 250, 250));
        renderer->set_beneath_picture(v, swatch);
    }
    renderer->set_beneath(&textures.grid, &textures.map, MapRenderer::kTextureOverlayAbove, 0.8);
    full_redraw(state, scene, *renderer, Zoom);
}

// Fit Map of a 1024 x 1024 map in a 1920 x 1080 view at zoom 1/2 (the zoom
// Fit gives in a maximised window of a 1080-line screen): the map in the
// middle, each pixel the value most of its four cells hold.
void fit_half(benchmark::State& state) {
    Scene& scene = all_tiles();
    auto renderer = renderer_for(scene);
    QImage frame(kView, QImage::Format_RGB32);
    for (auto _ : state) {
        Viewport vp;
        set_zoom_level(vp, 0);
        centre_on(vp, kSide / 2.0, kSide / 2.0, QSizeF(kView));
        compute_visible_range(vp, QSizeF(kView));
        renderer->render(frame, kView, vp, scene.grid, scene.map);
        benchmark::DoNotOptimize(frame.constBits());
    }
}

// The overview of a 1024 x 1024 map in a 256 x 256 room (zoom 1/4).
constexpr QSize kOverviewRoom(256, 256);

// The floor of showing any change in the overview: copying its picture.
void copy_overview_picture(benchmark::State& state) {
    Scene& scene = some_tiles();
    Overview overview;
    overview.draw(scene.grid, scene.map, kOverviewRoom);
    const QImage& shown = overview.picture();
    QImage copy(shown.size(), shown.format());
    for (auto _ : state) {
        std::memcpy(copy.bits(), shown.constBits(), static_cast<std::size_t>(shown.sizeInBytes()));
        benchmark::DoNotOptimize(copy.constBits());
        benchmark::ClobberMemory();
    }
}

// One stamp of a 15 x 15 brush, then the overview's update from the
// journal's changed rectangle.
void overview_brush(benchmark::State& state) {
    Scene& scene = some_tiles();
    CellGrid grid = scene.grid;
    EditJournal journal(grid);
    Overview overview;
    overview.draw(grid, scene.map, kOverviewRoom);
    QRect drawn;
    journal.on_changed = [&](const QRect& cells) { drawn = overview.draw_cells(grid, scene.map, cells); };
    Viewport vp = scene.viewport(9);
    ToolContext context{grid, journal, vp, 17};
    BrushTool brush(context);
    brush.set_size(15);
    int step = 0;
    for (auto _ : state) {
        const int i = step++ % 900;
        const CellPos at{static_cast<std::int16_t>(40 + i), static_cast<std::int16_t>(60 + (i * 7) % 900)};
        context.current = static_cast<std::uint8_t>(1 + step % 200);
        brush.press(ToolPointer{0, 0, at});
        brush.release(ToolPointer{0, 0, at});
        journal.flush();
        benchmark::DoNotOptimize(overview.picture().constBits());
        if (step % 64 == 0) {
            state.PauseTiming();
            journal.clear();  // steps would pile up
            state.ResumeTiming();
        }
    }
    if (drawn.isEmpty()) state.SkipWithError("the overview drew nothing");
}

// The first frame of a right drag at a zoom not drawn before: one zoom step
// in from Zoom - 1, with a renderer that has scaled no picture yet, so the
// frame scales every picture it shows.
template <int Zoom>
void zoom_frame(benchmark::State& state) {
    Scene& scene = all_tiles();
    ViewPointer pointer(scene, Zoom - 1);
    const Viewport start = pointer.view;
    QImage frame;
    bool stepped = true;
    for (auto _ : state) {
        auto renderer = renderer_for(scene);
        pointer.view = start;
        pointer.router.move(0, 900, 500, {}, QSizeF(kView));
        pointer.router.press(kRightButton, 900, 500, {});
        pointer.router.move(kRightButton, 900, 490, {}, QSizeF(kView));  // 10 px up: one zoom step
        stepped &= pointer.view.zoom == Zoom;
        compute_visible_range(pointer.view, QSizeF(kView));
        renderer->render(frame, kView, pointer.view, scene.grid, scene.map);
        benchmark::DoNotOptimize(frame.constBits());
        pointer.router.release(kRightButton, 900, 490);
    }
    if (frame.isNull()) state.SkipWithError("no frame");
    if (!stepped) state.SkipWithError("not one zoom step");
}

using Scenery = Scenery200Tiles;

Scenery& scenery() {
    static Scenery s;
    return s;
}

void read_all_bytes(benchmark::State& state) {
    Scenery& s = scenery();
    for (auto _ : state) {
        qint64 total = 0;
        for (const QString& path : s.files) {
            QFile f(path);
            f.open(QIODevice::ReadOnly);
            total += f.readAll().size();
        }
        benchmark::DoNotOptimize(total);
    }
}

// Dialogs nobody answers: the Load below asks nothing.
class NoDialogs : public Dialogs {
public:
    std::optional<QString> choose_file(QWidget*, const FileDialogSpec&) override { return std::nullopt; }
    Answer ask_save(QWidget*, const QString&, const QString&, const QString&) override { return Answer::Cancel; }
    int ask(QWidget*, const Question& q) override { return static_cast<int>(q.buttons.size()) - 1; }
    void ask_list(QWidget*, const ListQuestion&, const ListAction&) override {}  // closed at once
};

// The Load a user waits for, in a map window on screen: the map read and
// checked, the palette's 200 files found and their buttons given their
// entries, the view drawn, and the buttons the column shows painted with
// their thumbnails. The other thumbnails are drawn afterwards while the
// program is idle, the cells are counted when first asked for, the files
// watched once the program is idle: their time, and that of a window's
// first Load, are printed beside the figure.
void load_scenery(benchmark::State& state) {
    Scenery& s = scenery();
    NoDialogs dialogs;
    MapWindow w(scenery_map_config(), dialogs);
    w.show();
    QApplication::processEvents();
    int drawn_at_load = 0;
    double rest_ms = 0;
    int loads = 0;
    for (auto _ : state) {
        if (!w.load_map(s.map_path())) state.SkipWithError("load failed");
        w.palette_column()->repaint();  // the buttons in view get their pictures
        state.PauseTiming();
        drawn_at_load = w.palette_drawn();
        QElapsedTimer rest;
        rest.start();
        while (!w.palette_complete()) QApplication::processEvents();
        rest_ms += rest.nsecsElapsed() / 1e6;
        ++loads;
        state.ResumeTiming();
    }
    if (w.palette_column()->count() != 201) state.SkipWithError("palette incomplete");
    static bool told = false;
    if (!told && loads > 0) {
        told = true;
        char line[200];
        std::snprintf(line, sizeof line,
                      "thumbnails drawn before the Load returned: %d of 200; the other %d drawn in idle time "
                      "afterwards: %.1f ms",
                      drawn_at_load, 200 - drawn_at_load, rest_ms / loads);
        figures::note("load_map_200_tiles", line);
    }
}

// The first Load into a new window, which also makes its palette buttons:
// a window made and shown (untimed) each time.
void load_scenery_first(benchmark::State& state) {
    Scenery& s = scenery();
    NoDialogs dialogs;
    for (auto _ : state) {
        state.PauseTiming();
        auto w = std::make_unique<MapWindow>(scenery_map_config(), dialogs);
        w->show();
        QApplication::processEvents();
        state.ResumeTiming();
        if (!w->load_map(s.map_path())) state.SkipWithError("load failed");
        w->palette_column()->repaint();
        state.PauseTiming();
        w.reset();
        state.ResumeTiming();
    }
}

void write_same_bytes(benchmark::State& state) {
    Scenery& s = scenery();
    const QByteArray bytes = load_map_file(s.map_path()).map->bytes;
    const QString target = s.dir.filePath(QStringLiteral("plain.bmp"));
    for (auto _ : state) {
        QSaveFile f(target);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        f.commit();
    }
}

void save_map(benchmark::State& state) {
    Scenery& s = scenery();
    const MapFile map = *load_map_file(s.map_path()).map;
    CellGrid grid;
    read_map(map, grid);
    grid.set(5, 5, 77);
    const QString target = s.dir.filePath(QStringLiteral("saved.bmp"));
    for (auto _ : state) {
        QString error;
        if (!write_map(target, map, grid, &error)) state.SkipWithError(error.toStdString().c_str());
    }
}

// ---- editing -----------------------------------------------------------------

// A grid of `side` x `side` cells of one value, or (`islands`) a sea of
// value 1 with an island of 2 x 2 cells of another value in every 4 x 4
// block (65 536 of them on a 1024 x 1024 map), the sea one region that
// winds between them; and its journal.
struct FillGrid {
    explicit FillGrid(bool islands = false, int side = kSide) {
        grid.side = grid.width = grid.height = static_cast<std::int16_t>(side);
        std::fill(grid.cells.begin(), grid.cells.end(), std::uint8_t{1});
        if (!islands) return;
        // Each island shifted by 0 or 1 cell each way: there is always a
        // line of sea between two islands.
        std::mt19937 rng(11);
        std::uniform_int_distribution<int> shift(0, 1);
        std::uniform_int_distribution<int> value(2, 200);
        for (int by = 0; by < side; by += 4) {
            for (int bx = 0; bx < side; bx += 4) {
                const int x = bx + shift(rng), y = by + shift(rng);
                const auto v = static_cast<std::uint8_t>(value(rng));
                for (int dy = 0; dy < 2; ++dy)
                    for (int dx = 0; dx < 2; ++dx) grid.cells[static_cast<std::size_t>(y + dy) * kSide + x + dx] = v;
            }
        }
    }
    // The sea's cells (or all of them).
    long long ones() const {
        long long n = 0;
        for (int r = 0; r < grid.side; ++r)
            n +=
                std::count(grid.cells.begin() + r * kSide, grid.cells.begin() + r * kSide + grid.side, std::uint8_t{1});
        return n;
    }
    CellGrid grid;
    EditJournal journal{grid};
};

// The fastest plain pass that replaces one value by another over `n`
// cells, 16 at a time: what a fill of a region holding every cell of the
// value pays at the least.
using Cells16 = std::uint8_t __attribute__((vector_size(16)));
void replace_cells(std::uint8_t* p, std::size_t n, std::uint8_t from, std::uint8_t to) {
    std::size_t i = 0;
    for (; i + 16 <= n; i += 16) {
        Cells16 v;
        std::memcpy(&v, p + i, 16);
        const Cells16 hit = v == from;  // all ones where the cell holds `from`
        v = (v & ~hit) | (to & hit);
        std::memcpy(p + i, &v, 16);
    }
    for (; i < n; ++i)
        if (p[i] == from) p[i] = to;
}

// The pass over every row of a map of `Side` x `Side` cells.
template <bool Islands, int Side = kSide>
void replace_pass(benchmark::State& state) {
    FillGrid g(Islands, Side);
    std::uint8_t from = 1, to = 250;
    for (auto _ : state) {
        for (int r = 0; r < Side; ++r)
            replace_cells(g.grid.cells.data() + static_cast<std::size_t>(r) * kSide, Side, from, to);
        benchmark::DoNotOptimize(g.grid.cells.data());
        benchmark::ClobberMemory();
        std::swap(from, to);
    }
}

// The Fill tool's work on the same map from a cell of the value: the flood
// through the journal, and the undo step made of it. Both sides change the
// same cells.
template <bool Islands>
void flood_whole_region(benchmark::State& state) {
    FillGrid g(Islands);
    const auto before = std::count(g.grid.cells.begin(), g.grid.cells.end(), std::uint8_t{1});
    std::uint8_t to = 250;
    long long changed = 0;
    for (auto _ : state) {
        g.journal.begin(QStringLiteral("Fill"));
        changed = flood_fill(g.journal, g.grid, CellPos{3, 3}, to);  // row and column 3 are sea
        g.journal.end();
        benchmark::ClobberMemory();
        state.PauseTiming();
        g.journal.clear();  // steps of a million cells would pile up
        to = to == 250 ? 1 : 250;
        state.ResumeTiming();
    }
    if (changed != before) state.SkipWithError("the fill did not change every cell of the value");
}

// The pointer of a brush stroke's `step`: back and forth along a curve
// across the middle of the view, at the middle of a cell.
QPointF stroke_point(const Viewport& vp, int step) {
    const int i = step % 360 < 180 ? step % 360 : 359 - step % 360;
    const int col = 10 + i;
    const int row = 60 + static_cast<int>(30 * std::sin(i / 20.0));
    return QPointF((col + 0.5) * vp.zoom, (row + 0.5) * vp.zoom);
}

// One frame of a brush stroke at zoom 9: the pointer moves on by a few
// cells, the 5 x 5 brush paints the cells between, and only the changed
// cells are drawn into the view.
void brush_stroke_frame(benchmark::State& state) {
    Scene& scene = some_tiles();
    auto renderer = renderer_for(scene);
    CellGrid grid = scene.grid;
    EditJournal journal(grid);
    Viewport vp = scene.viewport(9);
    QImage frame;
    renderer->render(frame, kView, vp, grid, scene.map);
    journal.on_changed = [&](const QRect& cells) { renderer->render_cells(frame, vp, grid, scene.map, cells); };
    ToolContext context{grid, journal, vp, 17};
    PointerRouter router(context);
    router.choose(ToolKind::Brush);
    router.brush().set_size(5);
    const auto pointer = [&](int step) { return stroke_point(vp, step); };
    int step = 0;
    router.press(kLeftButton, pointer(step).x(), pointer(step).y(), {});
    for (auto _ : state) {
        step += 3;
        router.move(kLeftButton, pointer(step).x(), pointer(step).y(), {}, QSizeF(kView));
        journal.flush();
        benchmark::DoNotOptimize(frame.constBits());
    }
    router.release(kLeftButton, pointer(step).x(), pointer(step).y());
    if (journal.count() != 1) state.SkipWithError("the stroke was not one step");
}

// A brush-stroke frame that changes what it paints: the 5 x 5 brush goes
// back and forth along a curve as in brush_stroke_frame, but each way is a
// stroke of its own painting the other value, so that every frame changes
// cells and draws them. With `Material`, the strokes paint a material
// instead (woods and a village by turns): its ground into the texture map
// and its tiles into the object map, the cells marked as the author's, and
// the rules (trees on forest ground, copses beside the woods, cottages by
// roads) applied again to the cells each frame reaches.
template <bool Material>
void changing_stroke_frame(benchmark::State& state) {
    Scene& scene = some_tiles();
    auto renderer = renderer_for(scene);
    auto grid = std::make_unique<CellGrid>(scene.grid);
    auto ground = std::make_unique<CellGrid>(scene.grid);
    ground->cells.assign(ground->cells.size(), 1);
    auto marks = std::make_unique<CellGrid>();
    rules::fit_marks(*grid, *marks);
    EditJournal journal(*grid), ground_journal(*ground), mark_journal(*marks);
    rules::SceneryCells cells{*grid, journal, *ground, ground_journal, *marks, mark_journal};
    const rules::RulesParse parsed = rules::parse_rules(
        "groundloom-rules 1\n"
        "material Woods\n ground 3\n objects 9*2 27 28 29\n density 0.85\n"
        "material Village\n ground 7\n objects 4*3 30*2 31\n density 0.6\n"
        "rule Trees\n ground 3\n not near 1 road\n place 9*2 27 28\n density 0.8\n"
        "rule Copses\n ground 1\n at least 5 within 1 ground 3\n place 29 27\n density 0.5\n"
        "rule Cottages\n ground 1 2\n near 1 road\n not near 2 object 4 30 31\n place 30 31\n density 0.05\n");
    RoadTable roads;
    roads.set(7, RoadPiece{{RoadEnd{Edge::West, 0.5f, 160}, RoadEnd{Edge::East, 0.5f, 160}}}, QStringLiteral("p007"));
    const rules::RuleEngine engine(*parsed.rules, roads);
    rules::LiveRules live(engine, cells);
    rules::MaterialPainter woods(cells, parsed.rules->materials[0], 1, roads);
    rules::MaterialPainter village(cells, parsed.rules->materials[1], 1, roads);
    Viewport vp = scene.viewport(9);
    QImage frame;
    renderer->render(frame, kView, vp, *grid, scene.map);
    journal.on_changed = [&](const QRect& changed) { renderer->render_cells(frame, vp, *grid, scene.map, changed); };
    if (Material) ground_journal.on_changed = [&](const QRect& changed) { live.apply(changed); };
    ToolContext context{*grid, journal, vp, 17};
    PointerRouter router(context);
    router.choose(ToolKind::Brush);
    router.brush().set_size(5);
    const auto pointer = [&](int step) { return stroke_point(vp, step); };
    const auto press = [&](int step) {
        const bool first = step % 360 < 180;
        context.current = first ? 17 : 18;
        context.material = Material ? (first ? &woods : &village) : nullptr;
        router.press(kLeftButton, pointer(step).x(), pointer(step).y(), {});
    };
    int step = 0;
    press(step);
    for (auto _ : state) {
        step += 3;
        if (step % 180 == 0) {
            router.release(kLeftButton, pointer(step).x(), pointer(step).y());
            state.PauseTiming();
            for (EditJournal* j : {&journal, &ground_journal, &mark_journal}) j->clear();
            state.ResumeTiming();
            press(step);
            continue;
        }
        router.move(kLeftButton, pointer(step).x(), pointer(step).y(), {}, QSizeF(kView));
        ground_journal.flush();
        journal.flush();
        benchmark::DoNotOptimize(frame.constBits());
    }
    router.release(kLeftButton, pointer(step).x(), pointer(step).y());
    if (journal.count() != 1) state.SkipWithError("the stroke was not one step");
    if (Material && ground_journal.count() != 1) state.SkipWithError("the stroke laid no ground");
}

// A brush stroke at zoom 9, the 15 x 15 brush moving on by three cells a
// frame along a curve across the view; `frame(rect)` is told the rectangle
// the journal reports after each frame's writes, which are not timed.
template <typename Frame>
void brush_frames(benchmark::State& state, CellGrid& grid, Frame frame) {
    EditJournal journal(grid);
    Viewport vp = some_tiles().viewport(9);
    QRect reported;
    journal.on_changed = [&](const QRect& cells) { reported = cells; };
    ToolContext context{grid, journal, vp, 17};
    PointerRouter router(context);
    router.choose(ToolKind::Brush);
    router.brush().set_size(15);
    const auto pointer = [&](int step) { return stroke_point(vp, step); };
    int step = 0;
    router.press(kLeftButton, pointer(step).x(), pointer(step).y(), {});
    for (auto _ : state) {
        state.PauseTiming();
        step += 3;
        router.move(kLeftButton, pointer(step).x(), pointer(step).y(), {}, QSizeF(kView));
        journal.flush();
        state.ResumeTiming();
        frame(reported);
    }
    router.release(kLeftButton, pointer(step).x(), pointer(step).y());
    if (journal.count() != 1) state.SkipWithError("the stroke was not one step");
}

// What any count of the cells a brush frame changed pays: one plain pass
// over the rectangle the journal reports, each cell counted by its value.
void count_frame_cells(benchmark::State& state) {
    CellGrid grid = some_tiles().grid;
    std::array<long long, 256> counts{};
    brush_frames(state, grid, [&](const QRect& cells) {
        for (int r = cells.top(); r <= cells.bottom(); ++r) {
            const std::uint8_t* row = grid.cells.data() + static_cast<std::size_t>(r) * kSide;
            for (int c = cells.left(); c <= cells.right(); ++c) ++counts[row[c]];
        }
        benchmark::DoNotOptimize(counts.data());
    });
}

// Keeping the count of cells by value after the same frame: the counts
// compared over the rectangle the journal reports.
void count_brush_frame(benchmark::State& state) {
    CellGrid grid = some_tiles().grid;
    CellUsage usage;
    usage.recount(grid);
    brush_frames(state, grid, [&](const QRect& cells) {
        usage.update(grid, cells);
        benchmark::DoNotOptimize(usage.counts().data());
    });
}

// A fill that changed every cell of a map of one value, drawn in a
// 1920 x 1080 view at zoom 9, the journal redrawing what it changes.
struct FilledView {
    FilledView() : renderer(renderer_for(all_tiles())), vp(all_tiles().viewport(9)) {
        renderer->render(frame, kView, vp, g.grid, all_tiles().map);
        g.journal.on_changed = [this](const QRect& cells) {
            renderer->render_cells(frame, vp, g.grid, all_tiles().map, cells);
        };
        before = g.grid.cells;
        g.journal.begin(QStringLiteral("Fill"));
        flood_fill(g.journal, g.grid, CellPos{0, 0}, 2);
        g.journal.end();
        after = g.grid.cells;
    }
    FillGrid g;
    std::unique_ptr<MapRenderer> renderer;
    Viewport vp;
    QImage frame;
    std::vector<std::uint8_t> before, after;
};

// The floor of undoing or redoing a change of every cell: the cells copied
// back from a kept copy, and a frame's pixels copied.
void copy_cells_and_frame(benchmark::State& state) {
    FilledView f;
    QImage frame(kView, QImage::Format_RGB32);
    frame.fill(qRgb(10, 20, 30));
    QImage shown(kView, QImage::Format_RGB32);
    bool back = true;
    for (auto _ : state) {
        const std::vector<std::uint8_t>& from = back ? f.before : f.after;
        std::memcpy(f.g.grid.cells.data(), from.data(), from.size());
        std::memcpy(shown.bits(), frame.constBits(), static_cast<std::size_t>(frame.sizeInBytes()));
        benchmark::DoNotOptimize(f.g.grid.cells.data());
        benchmark::DoNotOptimize(shown.constBits());
        benchmark::ClobberMemory();
        back = !back;
    }
}

void undo_whole_map_fill(benchmark::State& state) {
    FilledView f;
    static bool told = false;
    if (!told) {
        told = true;
        figures::note("undo_fill_1024_z9", "the step holds " +
                                               std::to_string(double(f.g.journal.step_bytes(0)) / (kSide * kSide)) +
                                               " bytes per changed cell");
    }
    for (auto _ : state) {
        f.g.journal.undo();
        benchmark::DoNotOptimize(f.frame.constBits());
        state.PauseTiming();
        f.g.journal.redo();
        state.ResumeTiming();
    }
    if (f.g.grid.cells != f.after) state.SkipWithError("undo and redo did not give the filled map back");
}

void redo_whole_map_fill(benchmark::State& state) {
    FilledView f;
    f.g.journal.undo();
    for (auto _ : state) {
        f.g.journal.redo();
        benchmark::DoNotOptimize(f.frame.constBits());
        state.PauseTiming();
        f.g.journal.undo();
        state.ResumeTiming();
    }
    if (f.g.grid.cells != f.before) state.SkipWithError("redo and undo did not give the map back");
}

// ---- selections ------------------------------------------------------------

// The magic wand's click on the sea of a map of `Side` x `Side` cells (of
// one value, or around its islands): the whole sea selected.
template <bool Islands, int Side>
void wand_sea(benchmark::State& state) {
    FillGrid g(Islands, Side);
    Viewport vp;
    ToolContext context{g.grid, g.journal, vp, 0};
    for (auto _ : state) {
        select_like(context, CellPos{3, 3}, false, SelectMode::Replace);  // row and column 3 are sea
        benchmark::DoNotOptimize(context.selection.count());
    }
    if (context.selection.count() != g.ones()) state.SkipWithError("not the whole sea");
}

// What any look at every cell pays: one plain pass reading each once.
void one_pass(benchmark::State& state) {
    Scene& scene = some_tiles();
    std::uint8_t value = 17;
    for (auto _ : state) {
        long long n = 0;
        const std::uint8_t* cells = scene.grid.cells.data();
        for (std::size_t i = 0; i < scene.grid.cells.size(); ++i) n += cells[i] == value;
        benchmark::DoNotOptimize(n);
        ++value;
    }
}

// Select Same on a map of many values: every cell of one value selected.
void select_same(benchmark::State& state) {
    Scene& scene = some_tiles();
    CellGrid& grid = scene.grid;
    EditJournal journal(grid);
    Viewport vp;
    ToolContext context{grid, journal, vp, 0};
    int col = 0;
    for (auto _ : state) {
        select_like(context, CellPos{static_cast<std::int16_t>(col++ % kSide), 5}, true, SelectMode::Replace);
        benchmark::DoNotOptimize(context.selection.count());
    }
}

// One frame of dragging a 256 x 256 selection by a cell at zoom 9 in a
// 1920 x 1080 view: the tool follows the pointer, and the view repaints
// what the outline covered and covers now, as the window's paint does (the
// kept picture copied under it, the preview drawn over it).
void move_selection_frame(benchmark::State& state) {
    Scene& scene = some_tiles();
    auto renderer = renderer_for(scene);
    CellGrid grid = scene.grid;
    EditJournal journal(grid);
    Viewport vp = scene.viewport(9);
    QImage picture;
    renderer->render(picture, kView, vp, grid, scene.map);
    QImage screen = picture.copy();
    ToolContext context{grid, journal, vp, 0};
    SelectTool select(context);
    // The selection's top-left quarter in view, its corner near the middle;
    // a hole in view makes it no rectangle, so that its outline is traced
    // cell by cell.
    const QRect cells(vp.first_col + 100, vp.first_row + 60, 256, 256);
    select.select(cells);
    context.selection.select_rect(QRect(cells.left() + 40, cells.top() + 20, 30, 20), SelectMode::Remove);
    const auto over = [](int c, int r) {
        return ToolPointer{0, 0, CellPos{static_cast<std::int16_t>(c), static_cast<std::int16_t>(r)}};
    };
    select.press(over(cells.left() + 10, cells.top() + 10));
    QRegion shown;
    int step = 0;
    for (auto _ : state) {
        const int by = step++ % 2;  // back and forth by one cell
        select.move(over(cells.left() + 10 + by, cells.top() + 10));
        const ToolPreview preview = select.preview();
        const QRegion now = preview_region(preview, vp);
        const QRegion dirty = (shown | now) & QRect(QPoint(0, 0), kView);
        shown = now;
        QPainter p(&screen);
        for (const QRect& r : dirty) p.drawImage(r, picture, r);
        p.setClipRegion(dirty);
        paint_preview(p, preview, vp, scene.map.colour_table);
        p.end();
        benchmark::DoNotOptimize(screen.constBits());
    }
    select.cancel();
}

// View > Grid: the same full redraw with cell borders. Zoom 6, where the
// grid starts, has the most border pixels for the fewest others.
template <int Zoom>
void redraw_some_tiles_grid(benchmark::State& state) {
    full_redraw(state, some_tiles(), Zoom, true);
}

}  // namespace

GL_FIGURE_GOAL("redraw_all_tiles_z9", 1.5, "full redraw, every cell a tile / copying scaled tiles");
GL_FIGURE_GOAL("redraw_all_tiles_z17", 1.5, "full redraw, every cell a tile / copying scaled tiles");
GL_PAIR("redraw_all_tiles_z9", copy_scaled_pictures<9>, redraw_all_tiles<9>);
GL_PAIR("redraw_all_tiles_z17", copy_scaled_pictures<17>, redraw_all_tiles<17>);

GL_FIGURE_GOAL("redraw_some_tiles_z9", 1.5, "full redraw, 20 % tiles / copying a frame");
GL_FIGURE_GOAL("redraw_some_tiles_z17", 1.5, "full redraw, 20 % tiles / copying a frame");
GL_PAIR("redraw_some_tiles_z9", copy_frame, redraw_some_tiles<9>);
GL_PAIR("redraw_some_tiles_z17", copy_frame, redraw_some_tiles<17>);

GL_FIGURE_GOAL("grid_z6", 2.0, "full redraw with the grid, 20 % tiles / copying a frame");
GL_FIGURE_GOAL("grid_z9", 2.0, "full redraw with the grid, 20 % tiles / copying a frame");
GL_PAIR("grid_z6", copy_frame, redraw_some_tiles_grid<6>);
GL_PAIR("grid_z9", copy_frame, redraw_some_tiles_grid<9>);

GL_FIGURE_GOAL("pan_frame_z9", 1.0, "one pan drag frame / copying a frame");
GL_FIGURE_GOAL("pan_frame_z17", 1.0, "one pan drag frame / copying a frame");
GL_FIGURE_GOAL("zoom_frame_z9", 4.0, "first frame at a new zoom, every cell a tile / copying scaled tiles");
GL_FIGURE_GOAL("zoom_frame_z17", 4.0, "first frame at a new zoom, every cell a tile / copying scaled tiles");
GL_PAIR("pan_frame_z9", copy_frame, pan_frame<9>);
GL_PAIR("pan_frame_z17", copy_frame, pan_frame<17>);
GL_PAIR("zoom_frame_z9", copy_scaled_pictures<9>, zoom_frame<9>);
GL_PAIR("zoom_frame_z17", copy_scaled_pictures<17>, zoom_frame<17>);

// Twice what the same redraw without textures may take (redraw_all_tiles_z17).
GL_FIGURE_GOAL("textures_beneath_z17", 3.0,
               "full redraw with textures beneath, every cell a tile / copying scaled tiles");
GL_PAIR("textures_beneath_z17", copy_scaled_pictures<17>, redraw_all_tiles_beneath<17>);

GL_FIGURE_GOAL("fit_1024_half", 1.5, "Fit Map of a 1024^2 map at 1/2 in a 1920 x 1080 view / copying a frame");
GL_PAIR("fit_1024_half", copy_frame, fit_half);

GL_FIGURE_GOAL("overview_brush_15", 5.0,
               "a 15 x 15 brush stamp with the overview's update / copying the overview's picture");
GL_PAIR("overview_brush_15", copy_overview_picture, overview_brush);

GL_FIGURE_GOAL("usage_brush_frame", 2.0,
               "cell counts after a 15 x 15 brush-stroke frame / one plain count of the rectangle it changed");
GL_PAIR_IN("usage_brush_frame", count_frame_cells, count_brush_frame, benchmark::kMicrosecond);

GL_FIGURE_GOAL("load_map_200_tiles", 2.5, "Load of a 1024^2 map with 200 tile files / reading the bytes of all files");
GL_PAIR("load_map_200_tiles", read_all_bytes, load_scenery);
GL_FIGURE_GOAL("load_map_200_tiles_first", 2.5,
               "the first Load into a new window, the same files / reading the bytes of all files");
GL_PAIR("load_map_200_tiles_first", read_all_bytes, load_scenery_first);

GL_FIGURE_GOAL("save_map", 1.5, "Save / writing the same bytes through QSaveFile");
GL_PAIR("save_map", write_same_bytes, save_map);

GL_FIGURE_GOAL("flood_fill_1024", 10.0,
               "Fill of a 1024 x 1024 map of one value, with its undo step / the fastest replacing pass");
GL_PAIR("flood_fill_1024", replace_pass<false>, flood_whole_region<false>);
GL_FIGURE_GOAL("flood_fill_1024_islands", 10.0,
               "Fill of the sea around 65 536 islands, with its undo step / the fastest replacing pass");
GL_PAIR("flood_fill_1024_islands", replace_pass<true>, flood_whole_region<true>);

GL_FIGURE_GOAL("brush_frame_z9", 0.1, "one brush-stroke frame, changed cells only / copying a frame");
GL_PAIR("brush_frame_z9", copy_frame, brush_stroke_frame);

GL_FIGURE_GOAL("material_frame_z9", 2.0,
               "a material brush-stroke frame, both maps and the rules live / the plain brush's frame, changing "
               "cells both");
GL_PAIR("material_frame_z9", changing_stroke_frame<false>, changing_stroke_frame<true>);

GL_FIGURE_GOAL("undo_fill_1024_z9", 2.0,
               "Undo of a whole-map fill with its redraw at zoom 9 / copying the cells and a frame");
GL_PAIR("undo_fill_1024_z9", copy_cells_and_frame, undo_whole_map_fill);
GL_FIGURE_GOAL("redo_fill_1024_z9", 2.0,
               "Redo of a whole-map fill with its redraw at zoom 9 / copying the cells and a frame");
GL_PAIR("redo_fill_1024_z9", copy_cells_and_frame, redo_whole_map_fill);

// The wand's cost a cell stays the same from the smallest map to the
// largest: each side against the pass over its own cells.
#define WAND_FIGURES(side)                                                                                           \
    GL_FIGURE_GOAL("wand_" #side, 3.0, "magic wand on a " #side "^2 map of one value / the fastest replacing pass"); \
    GL_PAIR_IN("wand_" #side, (replace_pass<false, side>), (wand_sea<false, side>), benchmark::kMicrosecond);        \
    GL_FIGURE_GOAL("wand_islands_" #side, 3.0,                                                                       \
                   "magic wand on the sea around the islands of a " #side "^2 map / the fastest replacing pass");    \
    GL_PAIR_IN("wand_islands_" #side, (replace_pass<true, side>), (wand_sea<true, side>), benchmark::kMicrosecond)
WAND_FIGURES(64);
WAND_FIGURES(256);
WAND_FIGURES(1024);

GL_FIGURE_GOAL("select_same_1024", 1.5, "Select Same on a 1024 x 1024 map / one pass reading every cell");
GL_PAIR("select_same_1024", one_pass, select_same);

GL_FIGURE_GOAL("move_selection_z9", 1.0,
               "a frame of moving a 256 x 256 selection (with a hole) at zoom 9 / copying a frame");
GL_PAIR("move_selection_z9", copy_frame, move_selection_frame);
