// Texture swatch figures: a huge picture is refused from its header, so a
// folder of huge swatches costs about what one of small swatches does.
#include "figures.h"

#include "support/bmp_writer.h"
#include "map/palette/palette.h"
#include "texture/swatch.h"
#include "texture/swatch_palette.h"

#include <benchmark/benchmark.h>

#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>

namespace {

constexpr int kHugeSide = 5600;
constexpr int kSmallSide = 64;

// Two folders of 200 swatches: small PNG pictures, and 5600 x 5600 BMPs
// (written sparse: their pixels take no disk space).
struct SwatchFolders {
    SwatchFolders() {
        QImage small(kSmallSide, kSmallSide, QImage::Format_RGB32);
        for (int y = 0; y < kSmallSide; ++y)
            for (int x = 0; x < kSmallSide; ++x) small.setPixel(x, y, qRgb(x * 4, y * 4, (x ^ y) * 4));
        BmpSpec huge;
        huge.width = kHugeSide;
        huge.height = kHugeSide;
        huge.bits_per_pixel = 24;
        huge.colour_count = 0;
        for (int n = 1; n <= 200; ++n) {
            const QString name = QStringLiteral("txt%1.bmp").arg(n, 3, 10, QLatin1Char('0'));
            small_files.append(small_dir.filePath(name));
            small.save(small_files.back(), "PNG");
            write_sparse_bmp(huge_dir.filePath(name), huge);
        }
    }
    QTemporaryDir small_dir;
    QTemporaryDir huge_dir;
    QStringList small_files;
};

SwatchFolders& folders() {
    static SwatchFolders f;
    return f;
}

// Decoding one small swatch with a plain reader: the least a swatch costs.
void decode_small_swatch(benchmark::State& state) {
    const QString path = folders().small_files.front();
    for (auto _ : state) {
        QImageReader reader(path);
        const QImage image = reader.read();
        if (image.isNull()) state.SkipWithError("small swatch unreadable");
        benchmark::DoNotOptimize(image.constBits());
    }
}

void refuse_huge_swatch(benchmark::State& state) {
    const QString path = folders().huge_dir.filePath(QStringLiteral("txt001.bmp"));
    for (auto _ : state) {
        const PalettePicture swatch = draw_swatch(path);
        if (swatch.error.isEmpty()) state.SkipWithError("huge swatch accepted");
        benchmark::DoNotOptimize(swatch.picture.constBits());
    }
}

void decode_200_small_swatches(benchmark::State& state) {
    for (auto _ : state) {
        for (const QString& path : folders().small_files) {
            QImageReader reader(path);
            const QImage image = reader.read();
            benchmark::DoNotOptimize(image.constBits());
        }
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

GL_FIGURE_GOAL("swatch_huge_refused", 1.5, "5600 x 5600 swatch refused / decoding a 64 x 64 PNG");
GL_PAIR("swatch_huge_refused", decode_small_swatch, refuse_huge_swatch);

GL_FIGURE_GOAL("palette_200_huge_swatches", 2.0, "palette of 200 huge swatches / decoding 200 small PNGs");
GL_PAIR("palette_200_huge_swatches", decode_200_small_swatches, palette_of_200_huge_swatches);
