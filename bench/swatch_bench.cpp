// Texture swatch figures: a huge picture is refused from its header, so a
// folder of huge swatches costs little more than reading their headers.
#include "figures.h"

#include "map/palette/palette.h"
#include "support/bmp_writer.h"
#include "texture/swatch.h"
#include "texture/swatch_palette.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

constexpr int kHugeSide = 5600;

// A folder of 200 swatches of 5600 x 5600 pixels (written sparse: their
// pixels take no disk space).
struct SwatchFolders {
    SwatchFolders() {
        BmpSpec huge;
        huge.width = kHugeSide;
        huge.height = kHugeSide;
        huge.bits_per_pixel = 24;
        huge.colour_count = 0;
        for (int n = 1; n <= 200; ++n)
            write_sparse_bmp(huge_dir.filePath(QStringLiteral("txt%1.bmp").arg(n, 3, 10, QLatin1Char('0'))), huge);
    }
    QTemporaryDir huge_dir;
};

SwatchFolders& folders() {
    static SwatchFolders f;
    return f;
}

// Reading a BMP's header (its first 54 bytes): the least that tells a
// picture's size, and so the floor of refusing one for its size.
bool read_header(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(54).size() == 54;
}

void read_one_header(benchmark::State& state) {
    const QString path = folders().huge_dir.filePath(QStringLiteral("txt001.bmp"));
    for (auto _ : state)
        if (!read_header(path)) state.SkipWithError("header unreadable");
}

void refuse_huge_swatch(benchmark::State& state) {
    const QString path = folders().huge_dir.filePath(QStringLiteral("txt001.bmp"));
    for (auto _ : state) {
        const PalettePicture swatch = draw_swatch(path);
        if (swatch.error.isEmpty()) state.SkipWithError("huge swatch accepted");
        benchmark::DoNotOptimize(swatch.picture.constBits());
    }
}

void read_200_headers(benchmark::State& state) {
    const QDir dir(folders().huge_dir.path());
    for (auto _ : state) {
        // As the palette does: the folder listed, then each swatch opened.
        for (const QString& name : dir.entryList({QStringLiteral("txt*.bmp")}, QDir::Files, QDir::Name))
            if (!read_header(dir.filePath(name))) state.SkipWithError("header unreadable");
    }
}

void palette_of_200_huge_swatches(benchmark::State& state) {
    for (auto _ : state) {
        const PaletteBuild build = build_palette(folders().huge_dir.path(), swatch_palette_source());
        if (build.entries.size() != 200 || build.entries.front().readable) state.SkipWithError("unexpected palette");
        benchmark::DoNotOptimize(build.entries.data());
    }
}

}  // namespace

GL_FIGURE_GOAL("swatch_huge_refused", 5.0, "5600 x 5600 swatch refused / reading its header");
GL_PAIR("swatch_huge_refused", read_one_header, refuse_huge_swatch);

GL_FIGURE_GOAL("palette_200_huge_swatches", 5.0,
               "palette of 200 huge swatches / listing the folder and reading 200 headers");
GL_PAIR("palette_200_huge_swatches", read_200_headers, palette_of_200_huge_swatches);
