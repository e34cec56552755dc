// Whole-map pictures of groundloom-cli render: the demo scenery with its map
// repeated 4 x 4 to 1024 x 1024 cells, and the same with every cell a tile.
// Drawing and writing a PNG is set against igzip compressing the picture's
// rows, already in memory, in one thread (at zoom 9, tiles drawn, 9216 x
// 9216 pixels, and at zoom 2, a palette picture); a BMP against writing the
// picture's bytes from memory to a file. The tool's peak memory (getrusage)
// is printed beside each. The tool works on several threads, the baselines
// on one: their processor times are the figures.
#include "figures.h"

#include "cli/cli_render.h"
#include "cli/map_view_bands.h"
#include "map/palette/palette.h"
#include "picture/bmp_encoder.h"
#include "picture/png_encoder.h"
#include "support/folder_copy.h"
#include "support/process_peak.h"
#include "tile/tile_palette.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <isa-l/igzip_lib.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr int kRepeat = 4;

// The tool's peak resident memory for one whole run of `args`, in MiB.
double tool_peak_mib(const QStringList& args) {
    return process_peak_mib(QStringLiteral(GROUNDLOOM_CLI), args).value_or(-1);
}

// The demo scenery copied with its obj.bmp (256 x 256) repeated 4 x 4;
// with `all_tiles` every cell holds one of its tiles (the demo's own map
// has 9 % tile cells).
struct BigScenery {
    explicit BigScenery(bool all_tiles) {
        const QDir demo(QStringLiteral(GROUNDLOOM_SOURCE_DIR "/examples/demo"));
        copy_folder(demo, QDir(dir.path()));
        const MapFile small = *load_map_file(demo.filePath(QStringLiteral("obj.bmp"))).map;
        QByteArray bytes = small.bytes;
        // Pixel rows of the 8-bit map, stored bottom-up and padded to 4 bytes.
        const int w = small.width;
        const int h = small.height;
        const int stride = (w + 3) & ~3;
        const qsizetype offset = small.bytes.size() - qsizetype(stride) * h;
        palette = build_palette(dir.path(), tile_palette_source());
        QByteArray pixels;
        for (int y = 0; y < h * kRepeat; ++y) {
            const QByteArray row = small.bytes.mid(offset + qsizetype(stride) * (y % h), w);
            for (int i = 0; i < kRepeat; ++i) pixels += row;
        }
        if (all_tiles) {
            std::vector<char> tiles;
            for (const PaletteEntry& entry : palette.entries)
                if (entry.readable) tiles.push_back(static_cast<char>(entry.number));
            for (qsizetype i = 0; i < pixels.size(); ++i)
                pixels[i] =
                    tiles[static_cast<std::size_t>(static_cast<unsigned char>(pixels[i]) + i / 7) % tiles.size()];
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
        if (all_tiles)
            note_tool_peaks({{"render_1024_z9_png_all_tiles", "peak.png", 9}});
        else
            note_tool_peaks({{"render_1024_z9_png", "peak.png", 9},
                             {"render_1024_z9_bmp", "peak.bmp", 9},
                             {"render_1024_z2_png", "peak2.png", 2}});
    }

    struct ToolRun {
        const char* figure;
        const char* out;
        int zoom;
    };

    // The tool's peak memory, measured before this process grows: a child's
    // peak counts at least what its parent held when it was started.
    void note_tool_peaks(const std::vector<ToolRun>& runs) const {
        rusage self{};
        getrusage(RUSAGE_SELF, &self);
        for (const ToolRun& run : runs) {
            const QString out = out_path(run.out);
            const double peak = tool_peak_mib({"render", map_path(), "-o", out, "--zoom", QString::number(run.zoom)});
            figures::note(run.figure, "groundloom-cli render peak memory " + std::to_string(int(peak + 0.5)) +
                                          " MiB (this process held " +
                                          std::to_string(int(self.ru_maxrss / 1024.0 + 0.5)) + "), file " +
                                          std::to_string(QFileInfo(out).size() / 1024) + " KiB");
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

BigScenery& all_tiles_scenery() {
    static BigScenery s(true);
    return s;
}
// Both sceneries are made before any picture is held, so that each notes
// the tool's peak memory while this process is still small.
BigScenery& scenery() {
    static BigScenery s(false);
    all_tiles_scenery();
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

WholePicture whole_picture(int zoom, bool blue_first, BigScenery& s = scenery()) {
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

// The picture's bytes from memory into a new file with plain writes, one
// thread: what writing any BMP of it pays (its header is a few bytes).
void write_from_memory(benchmark::State& state, const WholePicture& p, const QString& path) {
    for (auto _ : state) {
        remove_untimed(state, path);
        const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0) {
            state.SkipWithError("cannot write");
            return;
        }
        for (const PictureBand& band : p.bands)
            if (::write(fd, band.bytes.data(), band.bytes.size()) != static_cast<ssize_t>(band.bytes.size()))
                state.SkipWithError("cannot write");
        ::close(fd);
    }
}

void write_bytes_bmp(benchmark::State& state) {
    const WholePicture p = whole_picture(9, true);
    write_from_memory(state, p, scenery().out_path("memory.bmp"));
}

void render_to_file(benchmark::State& state, int zoom, const char* name, BigScenery& s = scenery()) {
    const QString out = s.out_path(name);
    for (auto _ : state) {
        remove_untimed(state, out);
        auto renderer = s.renderer();
        const cli::CommandResult r = cli::write_map_view(*renderer, s.grid, s.map, s.view(zoom), s.size(zoom), out);
        if (!r.error.isEmpty()) state.SkipWithError(r.error.toStdString().c_str());
    }
}

void render_png_z9(benchmark::State& state) { render_to_file(state, 9, "z9.png"); }
void render_bmp_z9(benchmark::State& state) { render_to_file(state, 9, "z9.bmp"); }
void render_png_z2(benchmark::State& state) { render_to_file(state, 2, "z2.png"); }

void render_png_z9_all_tiles(benchmark::State& state) { render_to_file(state, 9, "z9.png", all_tiles_scenery()); }

// The fastest compressor a PNG writer has, igzip at the tool's level, over
// the picture's rows already in memory (each behind the byte that says it
// is not filtered), in one thread, into memory: what any PNG of the picture
// pays at the least.
void igzip_rows(benchmark::State& state, int zoom, BigScenery& s, const char* figure) {
    std::vector<std::uint8_t> in;
    {
        const WholePicture p = whole_picture(zoom, false, s);
        const std::size_t line = p.layout.line_bytes();
        in.reserve((line + 1) * static_cast<std::size_t>(p.layout.height));
        for (const PictureBand& band : p.bands) {
            for (int y = 0; y < band.lines; ++y) {
                in.push_back(0);
                const auto* from = reinterpret_cast<const std::uint8_t*>(band.bytes.data()) + line * y;
                in.insert(in.end(), from, from + line);
            }
        }
    }
    std::vector<std::uint8_t> level_buffer(ISAL_DEF_LVL1_DEFAULT);
    std::vector<std::uint8_t> out(in.size() + in.size() / 8 + 1024);
    std::size_t size = 0;
    for (auto _ : state) {
        isal_zstream stream;
        isal_deflate_init(&stream);
        stream.level = static_cast<std::uint32_t>(kDefaultPngLevel);
        stream.level_buf = level_buffer.data();
        stream.level_buf_size = static_cast<std::uint32_t>(level_buffer.size());
        stream.end_of_stream = 1;
        stream.next_in = in.data();
        stream.avail_in = static_cast<std::uint32_t>(in.size());
        stream.next_out = out.data();
        stream.avail_out = static_cast<std::uint32_t>(out.size());
        if (isal_deflate(&stream) != COMP_OK || stream.avail_in != 0) state.SkipWithError("igzip failed");
        size = out.size() - stream.avail_out;
        benchmark::DoNotOptimize(out.data());
    }
    static std::set<std::string> noted;  // the function runs more than once
    if (noted.insert(figure).second) figures::note(figure, "igzip's output " + std::to_string(size / 1024) + " KiB");
}

void igzip_rows_z9(benchmark::State& state) { igzip_rows(state, 9, scenery(), "render_1024_z9_png"); }
void igzip_rows_z9_all_tiles(benchmark::State& state) {
    igzip_rows(state, 9, all_tiles_scenery(), "render_1024_z9_png_all_tiles");
}
void igzip_rows_z2(benchmark::State& state) { igzip_rows(state, 2, scenery(), "render_1024_z2_png"); }

}  // namespace

GL_FIGURE_GOAL("render_1024_z9_png", 2.0,
               "draw + write 9216^2 PNG / igzip of the picture's rows in memory, one thread");
GL_FIGURE_GOAL("render_1024_z9_bmp", 1.5,
               "draw + write 9216^2 BMP / writing the picture's bytes from memory, one thread");
GL_FIGURE_GOAL("render_1024_z2_png", 2.0,
               "draw + write 2048^2 palette PNG / igzip of the picture's rows in memory, one thread");
GL_PAIR("render_1024_z9_png", igzip_rows_z9, render_png_z9);
GL_PAIR("render_1024_z9_bmp", write_bytes_bmp, render_bmp_z9);
GL_PAIR("render_1024_z2_png", igzip_rows_z2, render_png_z2);
GL_FIGURE_GOAL("render_1024_z9_png_all_tiles", 2.0,
               "draw + write 9216^2 PNG, every cell a tile / igzip of the picture's rows in memory, one thread");
GL_PAIR("render_1024_z9_png_all_tiles", igzip_rows_z9_all_tiles, render_png_z9_all_tiles);
