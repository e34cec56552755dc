// Whole-map pictures of groundloom-cli render: the demo scenery with its map
// repeated 4 x 4 to 1024 x 1024 cells. At zoom 9 (tiles drawn, 9216 x 9216
// pixels) drawing and writing a PNG or BMP is set against writing the same
// picture, already in memory, with the same encoder at its fastest in one
// thread; the tool's peak memory (getrusage) is printed beside it. At zoom 2
// (a palette picture) it is set against the render the tool used before:
// one full frame, then Qt's PNG writer through QSaveFile.
#include "figures.h"

#include "cli/cli_render.h"
#include "cli/map_view_bands.h"
#include "map/palette/palette.h"
#include "picture/bmp_encoder.h"
#include "picture/png_encoder.h"
#include "tile/tile_palette.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QSaveFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <cstring>
#include <algorithm>
#include <memory>
#include <set>

extern char** environ;

namespace {

constexpr int kRepeat = 4;

// The tool's peak resident memory for one whole run of `args`, in MiB.
double tool_peak_mib(const QStringList& args) {
    QList<QByteArray> words{QByteArray(GROUNDLOOM_CLI)};
    for (const QString& a : args) words.push_back(QFile::encodeName(a));
    std::vector<char*> argv;
    for (QByteArray& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
    return usage.ru_maxrss / 1024.0;  // Linux counts KiB
}

// The demo scenery copied with its obj.bmp (256 x 256) repeated 4 x 4.
struct BigScenery {
    BigScenery() {
        const QDir demo(QStringLiteral(GROUNDLOOM_SOURCE_DIR "/examples/demo"));
        copy_folder(demo, QDir(dir.path()));
        const MapFile small = *load_map_file(demo.filePath(QStringLiteral("obj.bmp"))).map;
        QByteArray bytes = small.bytes;
        // Pixel rows of the 8-bit map, stored bottom-up and padded to 4 bytes.
        const int w = small.width;
        const int h = small.height;
        const int stride = (w + 3) & ~3;
        const qsizetype offset = small.bytes.size() - qsizetype(stride) * h;
        QByteArray pixels;
        for (int y = 0; y < h * kRepeat; ++y) {
            const QByteArray row = small.bytes.mid(offset + qsizetype(stride) * (y % h), w);
            for (int i = 0; i < kRepeat; ++i) pixels += row;
        }
        QByteArray head = small.bytes.left(offset);
        auto put = [&head](int at, std::uint32_t v) {
            for (int i = 0; i < 4; ++i) head[at + i] = char(v >> (8 * i));
        };
        put(2, static_cast<std::uint32_t>(head.size() + pixels.size()));
        put(18, static_cast<std::uint32_t>(w * kRepeat));
        put(22, static_cast<std::uint32_t>(h * kRepeat));
        put(34, static_cast<std::uint32_t>(pixels.size()));
        QFile out(map_path());
        out.open(QIODevice::WriteOnly);
        out.write(head + pixels);
        out.close();
        map = *load_map_file(map_path()).map;
        read_map(map, grid);
        palette = build_palette(dir.path(), tile_palette_source());
        note_tool_peaks();
    }

    // The tool's peak memory, measured before this process grows: a child's
    // peak counts at least what its parent held when it was started.
    void note_tool_peaks() const {
        rusage self{};
        getrusage(RUSAGE_SELF, &self);
        const struct {
            const char* figure;
            const char* out;
            int zoom;
        } runs[] = {{"render_1024_z9_png", "peak.png", 9}, {"render_1024_z9_bmp", "peak.bmp", 9},
                    {"render_1024_z2_png", "peak2.png", 2}};
        for (const auto& run : runs) {
            const QString out = out_path(run.out);
            const double peak = tool_peak_mib({"render", map_path(), "-o", out, "--zoom", QString::number(run.zoom)});
            figures::note(run.figure, "groundloom-cli render peak memory " + std::to_string(int(peak + 0.5)) +
                                          " MiB (this process held " + std::to_string(int(self.ru_maxrss / 1024.0 + 0.5)) +
                                          "), file " + std::to_string(QFileInfo(out).size() / 1024) + " KiB");
        }
    }

    static void copy_folder(const QDir& from, const QDir& to) {
        for (const QFileInfo& entry : from.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
            if (entry.isDir()) {
                to.mkdir(entry.fileName());
                copy_folder(QDir(entry.filePath()), QDir(to.filePath(entry.fileName())));
            } else {
                QFile::copy(entry.filePath(), to.filePath(entry.fileName()));
            }
        }
    }

    QString map_path() const { return dir.filePath(QStringLiteral("obj.bmp")); }
    // Pictures go to a folder in memory where there is one: the figures are
    // about drawing and encoding, and a disk's journal and flushes would
    // time one side or the other at random.
    QString out_path(const char* name) const {
        return (outputs.isValid() ? outputs : dir).filePath(QString::fromLatin1(name));
    }

    // A renderer as the tool makes one: pictures set, none scaled yet.
    std::unique_ptr<MapRenderer> renderer() const {
        auto r = std::make_unique<MapRenderer>(MapRenderer::kObjectOverlayAbove);
        for (const PaletteEntry& entry : palette.entries) r->set_picture(entry.number, entry.picture);
        return r;
    }

    Viewport view(int zoom) const {
        Viewport vp;
        vp.zoom = static_cast<std::int16_t>(zoom);
        compute_visible_range(vp, QSizeF(size(zoom)));
        return vp;
    }
    QSize size(int zoom) const { return QSize(map.width * zoom, map.height * zoom); }

    QTemporaryDir dir;
    QTemporaryDir outputs{QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm/groundloom-bench-XXXXXX")
                                                                    : QString()};
    MapFile map;
    CellGrid grid;
    PaletteBuild palette;
};

BigScenery& scenery() {
    static BigScenery s;
    return s;
}

// The whole picture at `zoom` in memory, every line's bytes set (a picture
// as any program holds one, without the renderer's knowledge of which lines
// repeat), `blue_first` as a BMP stores it. It is cut into bands of about
// 8 MiB: of 0.5 to 32 MiB, the size at which one thread encodes fastest
// (bands of 1 MiB, as the tool uses, take it some 15 % longer).
constexpr std::size_t kFastestBandBytes = 8u << 20;

struct WholePicture {
    PictureLayout layout;
    std::vector<PictureBand> bands;
};

WholePicture whole_picture(int zoom, bool blue_first) {
    BigScenery& s = scenery();
    auto renderer = s.renderer();
    MapViewBands bands(*renderer, s.grid, s.map, s.view(zoom), s.size(zoom), 1, blue_first, kFastestBandBytes);
    WholePicture p;
    p.layout = bands.layout();
    PictureBand band;
    for (int index = 0; index < bands.count(); ++index) {
        bands.make(index, 0, band);
        const std::size_t line = p.layout.line_bytes();
        for (int y = 1; y < band.lines; ++y)
            if (band.repeats[static_cast<std::size_t>(y)])
                std::memcpy(band.bytes.data() + line * y, band.bytes.data() + line * (y - 1), line);
        band.repeats.clear();
        p.bands.push_back(band);
    }
    return p;
}

// Both sides write a new file each time: replacing a file of 250 MB costs
// the file system the freeing of the old one, as much for one as the other.
void remove_untimed(benchmark::State& state, const QString& path) {
    state.PauseTiming();
    QFile::remove(path);
    state.ResumeTiming();
}

// Writes the picture in memory with `encoder`, band after band in this
// thread, to a plain file.
void write_from_memory(benchmark::State& state, PictureEncoder& encoder, const WholePicture& p, const QString& path) {
    remove_untimed(state, path);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) state.SkipWithError("cannot write");
    // As the tool does: a file of known size gets its room first.
    if (const std::int64_t size = encoder.file_size(); size > 0) ::fallocate(file.handle(), 0, 0, size);
    file.write(encoder.header());
    EncodedBand encoded;
    for (const PictureBand& band : p.bands) {
        encoder.encode(band, encoded);
        if (!encoder.place(file, encoded)) state.SkipWithError("encode failed");
    }
    if (!encoder.finish(file)) state.SkipWithError("encode failed");
}

void encode_in_memory_png(benchmark::State& state) {
    const WholePicture p = whole_picture(9, false);
    for (auto _ : state) {
        PngEncoder encoder(p.layout, kDefaultPngLevel);
        write_from_memory(state, encoder, p, scenery().out_path("memory.png"));
    }
}

void encode_in_memory_bmp(benchmark::State& state) {
    const WholePicture p = whole_picture(9, true);
    for (auto _ : state) {
        BmpEncoder encoder(p.layout);
        write_from_memory(state, encoder, p, scenery().out_path("memory.bmp"));
    }
}

double cpu_seconds() {
    rusage self{};
    getrusage(RUSAGE_SELF, &self);
    return double(self.ru_utime.tv_sec + self.ru_stime.tv_sec) + 1e-6 * double(self.ru_utime.tv_usec + self.ru_stime.tv_usec);
}

void render_to_file(benchmark::State& state, int zoom, const char* name, const char* figure) {
    BigScenery& s = scenery();
    const QString out = s.out_path(name);
    double cpu = 0;
    for (auto _ : state) {
        remove_untimed(state, out);
        const double cpu_before = cpu_seconds();
        auto renderer = s.renderer();
        const cli::CommandResult r = cli::write_map_view(*renderer, s.grid, s.map, s.view(zoom), s.size(zoom), out);
        if (!r.error.isEmpty()) state.SkipWithError(r.error.toStdString().c_str());
        cpu += cpu_seconds() - cpu_before;
    }
    // Processor time of all threads: what the run costs when no core is free.
    const double cpu_ms = 1e3 * cpu / double(std::max<benchmark::IterationCount>(1, state.iterations()));
    static std::set<std::string> noted;  // the function runs more than once
    if (noted.insert(figure).second)
        figures::note(figure, "processor time of the render, all threads: " + std::to_string(int(cpu_ms + 0.5)) + " ms");
}

void render_png_z9(benchmark::State& state) { render_to_file(state, 9, "z9.png", "render_1024_z9_png"); }
void render_bmp_z9(benchmark::State& state) { render_to_file(state, 9, "z9.bmp", "render_1024_z9_bmp"); }
void render_png_z2(benchmark::State& state) { render_to_file(state, 2, "z2.png", "render_1024_z2_png"); }

// The render the tool used before: one frame of the whole picture, then
// Qt's PNG writer into a QSaveFile.
void qt_writer_render_z2(benchmark::State& state) {
    BigScenery& s = scenery();
    const QString out = s.out_path("qt_z2.png");
    for (auto _ : state) {
        auto renderer = s.renderer();
        const QImage frame = renderer->render(s.size(2), s.view(2), s.grid, s.map);
        QSaveFile file(out);
        file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
        QImageWriter writer(&file, "PNG");
        if (!writer.write(frame) || !file.commit()) state.SkipWithError("Qt writer failed");
    }
    static bool noted = false;  // the function runs more than once
    if (!noted)
        figures::note("render_1024_z2_png", "file of Qt's PNG writer " + std::to_string(QFileInfo(out).size() / 1024) + " KiB");
    noted = true;
}

}  // namespace

GL_FIGURE_GOAL("render_1024_z9_png", 1.0, "draw + write 9216^2 PNG / write it from memory, one thread");
GL_FIGURE_GOAL("render_1024_z9_bmp", 1.0, "draw + write 9216^2 BMP / write it from memory, one thread");
GL_FIGURE_GOAL("render_1024_z2_png", 0.5, "draw + write 2048^2 palette PNG / full frame + Qt's PNG writer");
GL_PAIR("render_1024_z9_png", encode_in_memory_png, render_png_z9);
GL_PAIR("render_1024_z9_bmp", encode_in_memory_bmp, render_bmp_z9);
GL_PAIR("render_1024_z2_png", qt_writer_render_z2, render_png_z2);
