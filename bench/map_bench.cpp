// Map view and map file figures: full redraws against copying the same
// pixels, drag frames against the full redraw, Load against reading the
// bytes, Save against writing them.
#include "figures.h"

#include "map/bmp_writer.h"
#include "map/map_file.h"
#include "map/map_renderer.h"
#include "map/palette.h"
#include "tile/tile_palette.h"
#include "map/viewport.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>

#include <cstring>
#include <memory>
#include <random>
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

void full_redraw(benchmark::State& state, Scene& scene, int zoom) {
    auto renderer = renderer_for(scene);
    QImage frame;
    Viewport vp = scene.viewport(zoom);
    for (auto _ : state) {
        compute_visible_range(vp, QSizeF(kView));
        renderer->render(frame, kView, vp, scene.grid, scene.map);
        benchmark::DoNotOptimize(frame.constBits());
    }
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
            const std::uint8_t* cells = &scene.grid.cells[static_cast<std::size_t>(vp.first_row + j) * kSide + vp.first_col];
            for (int i = 0; i < cols; ++i) row_tiles[static_cast<std::size_t>(i)] = scaled[cells[i] - 1].data();
            const int h = std::min(zoom, kView.height() - j * zoom);
            for (int py = 0; py < h; ++py) {
                auto* dst = reinterpret_cast<QRgb*>(bits + stride * (j * zoom + py));
                for (int i = 0; i + 1 < cols; ++i)
                    std::memcpy(dst + i * zoom, row_tiles[static_cast<std::size_t>(i)] + py * zoom, zoom * sizeof(QRgb));
                std::memcpy(dst + (cols - 1) * zoom, row_tiles[static_cast<std::size_t>(cols - 1)] + py * zoom,
                            last_width * sizeof(QRgb));
            }
        }
        benchmark::DoNotOptimize(frame.constBits());
    }
}

// What any redraw pays at the least: one pass writing every pixel of the
// frame from a precomputed table of cell colours.
template <int Zoom>
void colour_table_pass(benchmark::State& state) {
    Scene& scene = some_tiles();
    const int zoom = Zoom;
    const Viewport vp = scene.viewport(zoom);
    QRgb table[256];
    for (int v = 0; v < 256; ++v) table[v] = scene.map.colour_table[v] | 0xff000000u;
    std::vector<int> column(static_cast<std::size_t>(kView.width()));
    for (int x = 0; x < kView.width(); ++x) column[static_cast<std::size_t>(x)] = vp.first_col + x / zoom;
    QImage frame(kView, QImage::Format_RGB32);
    for (auto _ : state) {
        for (int y = 0; y < kView.height(); ++y) {
            const std::uint8_t* cells = &scene.grid.cells[static_cast<std::size_t>(vp.first_row + y / zoom) * kSide];
            auto* dst = reinterpret_cast<QRgb*>(frame.scanLine(y));
            for (int x = 0; x < kView.width(); ++x) dst[x] = table[cells[column[static_cast<std::size_t>(x)]]];
        }
        benchmark::DoNotOptimize(frame.constBits());
    }
}

// One frame of a left drag: the drag offsets move, then the full redraw.
template <int Zoom>
void pan_frame(benchmark::State& state) {
    Scene& scene = all_tiles();
    auto renderer = renderer_for(scene);
    Viewport vp = scene.viewport(Zoom);
    track(vp, 900, 500);
    QImage frame;
    int step = 0;
    for (auto _ : state) {
        const double x = 900 - 40 * (step++ % 8);
        view_mouse_move(vp, kLeftButton, x, 500, QSizeF(kView));
        compute_visible_range(vp, QSizeF(kView));
        renderer->render(frame, kView, vp, scene.grid, scene.map);
        benchmark::DoNotOptimize(frame.constBits());
    }
}

// One frame of a right drag wiggling one zoom step in and out around the
// scene's zoom: the zoom and origin move, then the full redraw.
template <int Zoom>
void zoom_frame(benchmark::State& state) {
    Scene& scene = all_tiles();
    auto renderer = renderer_for(scene);
    const int zoom = Zoom;
    Viewport vp = scene.viewport(zoom);
    track(vp, 900, 500);
    QImage frame;
    int step = 0;
    for (auto _ : state) {
        const double y = (step++ % 2) ? 500 : 490;  // 10 px up: one zoom step
        view_mouse_move(vp, kRightButton, 900, y, QSizeF(kView));
        compute_visible_range(vp, QSizeF(kView));
        renderer->render(frame, kView, vp, scene.grid, scene.map);
        benchmark::DoNotOptimize(frame.constBits());
    }
}

// A scenery folder: a 1024 x 1024 obj.bmp and p001.def .. p200.def beside it.
struct Scenery {
    Scenery() {
        BmpSpec spec;
        spec.width = kSide;
        spec.height = kSide;
        spec.pixels.resize(kSide * kSide);
        for (int i = 0; i < kSide * kSide; ++i) spec.pixels[i] = static_cast<char>(i % 201);
        write_bmp_file(map_path(), spec);
        const char* kinds[] = {"Sphere", "Light", "Road", "Array", "House", "Thermal", "Patch", "Tower"};
        for (int n = 1; n <= 200; ++n) {
            QByteArray text = QByteArray::number(12) + "\r\n";
            for (int i = 0; i < 12; ++i) {
                text += QByteArray(kinds[(n + i) % 8]) + " " + QByteArray::number(0.05 + 0.07 * i) + " " +
                        QByteArray::number(0.9 - 0.06 * i) + " 0.3 " + QByteArray::number(5 + i) +
                        " 1.5 0.2 " + QByteArray::number(100 + 10 * i) + "\r\n";
            }
            text += "@\r\nThis file was made by Marrowdale.\r\n";
            QFile f(dir.filePath(QStringLiteral("p%1.def").arg(n, 3, 10, QLatin1Char('0'))));
            f.open(QIODevice::WriteOnly);
            f.write(text);
            files.push_back(f.fileName());
        }
        files.push_back(map_path());
    }
    QString map_path() const { return dir.filePath(QStringLiteral("obj.bmp")); }

    QTemporaryDir dir;
    QStringList files;
};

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

void load_scenery(benchmark::State& state) {
    Scenery& s = scenery();
    CellGrid grid;
    for (auto _ : state) {
        MapLoadResult loaded = load_map_file(s.map_path());
        read_map(*loaded.map, grid);
        PaletteBuild palette = build_palette(s.dir.path(), tile_palette_source());
        if (palette.entries.size() != 200) state.SkipWithError("palette incomplete");
        benchmark::DoNotOptimize(palette.entries.data());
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

}  // namespace

#define GL_PAIR(figure, baseline, groundloom)                                                      \
    BENCHMARK(baseline)->Name(figure "/baseline")->Unit(benchmark::kMillisecond)->UseRealTime(); \
    BENCHMARK(groundloom)->Name(figure "/groundloom")->Unit(benchmark::kMillisecond)->UseRealTime()

GL_FIGURE_GOAL("redraw_all_tiles_z9", 1.5, "full redraw, every cell a tile / copying scaled tiles");
GL_FIGURE_GOAL("redraw_all_tiles_z17", 1.5, "full redraw, every cell a tile / copying scaled tiles");
GL_PAIR("redraw_all_tiles_z9", copy_scaled_pictures<9>, redraw_all_tiles<9>);
GL_PAIR("redraw_all_tiles_z17", copy_scaled_pictures<17>, redraw_all_tiles<17>);

GL_FIGURE_GOAL("redraw_some_tiles_z9", 1.5, "full redraw, 20 % tiles / one pass from a colour table");
GL_FIGURE_GOAL("redraw_some_tiles_z17", 1.5, "full redraw, 20 % tiles / one pass from a colour table");
GL_PAIR("redraw_some_tiles_z9", colour_table_pass<9>, redraw_some_tiles<9>);
GL_PAIR("redraw_some_tiles_z17", colour_table_pass<17>, redraw_some_tiles<17>);

GL_FIGURE_GOAL("pan_frame_z9", 1.0, "one pan drag frame / full redraw");
GL_FIGURE_GOAL("pan_frame_z17", 1.0, "one pan drag frame / full redraw");
GL_FIGURE_GOAL("zoom_frame_z9", 1.0, "one zoom drag frame / full redraw");
GL_FIGURE_GOAL("zoom_frame_z17", 1.0, "one zoom drag frame / full redraw");
GL_PAIR("pan_frame_z9", redraw_all_tiles<9>, pan_frame<9>);
GL_PAIR("pan_frame_z17", redraw_all_tiles<17>, pan_frame<17>);
GL_PAIR("zoom_frame_z9", redraw_all_tiles<9>, zoom_frame<9>);
GL_PAIR("zoom_frame_z17", redraw_all_tiles<17>, zoom_frame<17>);

GL_FIGURE_GOAL("load_map_200_tiles", 3.0, "Load with palette / reading the bytes of all files");
GL_PAIR("load_map_200_tiles", read_all_bytes, load_scenery);

GL_FIGURE_GOAL("save_map", 1.5, "Save / writing the same bytes through QSaveFile");
GL_PAIR("save_map", write_same_bytes, save_map);
