// Swatches of the largest size allowed, 4096 x 4096 (PNGs of about 50 KB):
// groundloom-cli check of a scenery of 200 of them, and the texture
// palette's drawing of them, each against the same with 200 swatches of
// 64 x 64.
#include "figures.h"

#include "cli/cli_check.h"
#include "map/palette/palette.h"
#include "texture/swatch_palette.h"

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

namespace {

// A swatch of `side` pixels, as a PNG: a field with a few strips.
QByteArray swatch_png(int side) {
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(qRgb(96, 140, 64));
    QPainter p(&image);
    // Strip positions and heights scale with the side, so both sizes show the same picture: at 64
    // the strips start every 8 rows and are 2 high, at 4096 every 512 rows and 128 high.
    for (int i = 0; i < 8; ++i) p.fillRect(0, side * i / 8, side, side / 32, QColor(120, 96, 60));
    // The painter must let go of the image before it is saved.
    p.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A texture map and 200 swatches of `side` pixels.
struct SwatchScenery {
    explicit SwatchScenery(int side) {
        const QByteArray swatch = swatch_png(side);
        const QDir folder(dir.path());
        QImage map(64, 64, QImage::Format_Indexed8);
        map.setColorCount(256);
        for (int i = 0; i < 256; ++i) map.setColor(i, qRgb(i, i, i));
        map.fill(1);
        ok = map.save(folder.filePath(QStringLiteral("texture.bmp")), "BMP");
        for (int n = 1; n <= 200; ++n) {
            // Names run from txt001.bmp to txt200.bmp, though the bytes written are PNG.
            QFile f(folder.filePath(QStringLiteral("txt%1.bmp").arg(n, 3, 10, QLatin1Char('0'))));
            // A short write counts as a failure. With ok last, the file is still written after an
            // earlier failure, and that failure is kept.
            ok = f.open(QIODevice::WriteOnly) && f.write(swatch) == swatch.size() && ok;
        }
    }
    QTemporaryDir dir;
    bool ok = false;
};

// The first call writes both sceneries, whichever is asked for. Callers fetch theirs before the
// timed loop, so the writing is not measured, and later runs reuse the same folders until the
// program exits.
SwatchScenery& scenery(bool huge) {
    static SwatchScenery small(64), large(4096);
    return huge ? large : small;
}

void check(benchmark::State& state, bool huge) {
    SwatchScenery& s = scenery(huge);
    // After an error set here the loop below runs no iteration.
    if (!s.ok) state.SkipWithError("the scenery was not written");
    for (auto _ : state) {
        const cli::CheckReport report = cli::check_scenery(s.dir.path());
        if (report.swatch_files != 200 || !report.bad_files.empty()) {
            state.SkipWithError("check found what it should not");
            // SkipWithError does not leave a range-for loop by itself, hence the break.
            break;
        }
    }
}
void check_small_swatches(benchmark::State& state) { check(state, false); }
void check_huge_swatches(benchmark::State& state) { check(state, true); }

void palette(benchmark::State& state, bool huge) {
    SwatchScenery& s = scenery(huge);
    if (!s.ok) state.SkipWithError("the scenery was not written");
    for (auto _ : state) {
        const PaletteBuild build = build_palette(s.dir.path(), swatch_palette_source());
        // The size is tested first, so front() is not reached on an empty list.
        if (build.entries.size() != 200 || !build.entries.front().readable) {
            state.SkipWithError("the palette is not what it should be");
            break;
        }
    }
}
void palette_small_swatches(benchmark::State& state) { palette(state, false); }
void palette_huge_swatches(benchmark::State& state) { palette(state, true); }

}  // namespace

// The name must equal the one given to GL_PAIR, as the goal is looked up by it. With 10 ms for the
// small swatches, the huge ones may take 30 ms.
GL_FIGURE_GOAL("check_200_swatches_4096", 3.0,
               "check of a scenery of 200 swatches of 4096 x 4096 / of 200 swatches of 64 x 64");
GL_PAIR("check_200_swatches_4096", check_small_swatches, check_huge_swatches);
GL_FIGURE_GOAL("palette_200_swatches_4096", 3.0,
               "texture palette drawn from 200 swatches of 4096 x 4096 / from 200 swatches of 64 x 64");
GL_PAIR("palette_200_swatches_4096", palette_small_swatches, palette_huge_swatches);
