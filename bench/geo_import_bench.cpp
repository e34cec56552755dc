// The import of a real place: the OpenStreetMap extract of Andorra into a
// new 1024 x 1024 scenery with the demo's tiles and swatches, against OGR
// reading every feature of the file (the least any import of it costs);
// its wall time must also stay within 10 s. And how far a re-import after
// 500 seeded hand strokes and a mapping change raises the peak of the
// memory its process has allocated, against what OGR reading and
// projecting every feature raises it by (GDAL's share) plus four times the
// maps' own size (bench_import_peak measures both, and the peak resident
// sizes beside them).
//
// The extract is read from ../shared/data beside the project (or beside
// the folder of worktrees); without it these figures are left out, and the
// program says so.
#include "figures.h"

#include "geo/geo_fixtures.h"
#include "geo/geo_import.h"
#include "map/file/map_file.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gdal_priv.h>
#include <ogrsf_frmts.h>

#include <cstdio>
#include <random>
#include <utility>

namespace {

const QString kRoot = QStringLiteral(GROUNDLOOM_SOURCE_DIR);
constexpr double kWallLimitSeconds = 10;

QString andorra() {
    for (const char* place : {"/../shared/data/andorra.osm.pbf", "/../../shared/data/andorra.osm.pbf"}) {
        const QString path = QDir::cleanPath(kRoot + QLatin1String(place));
        if (QFileInfo::exists(path)) return path;
    }
    return {};
}

void ogr_read_every_feature(benchmark::State& state) {
    const QByteArray path = QFile::encodeName(andorra());
    GDALAllRegister();
    long long features = 0;
    for (auto _ : state) {
        auto* ds = static_cast<GDALDataset*>(
            GDALOpenEx(path.constData(), GDAL_OF_VECTOR | GDAL_OF_READONLY, nullptr, nullptr, nullptr));
        if (!ds) {
            state.SkipWithError("GDAL does not read the extract");
            return;
        }
        OGRLayer* layer = nullptr;
        while (OGRFeature* f = ds->GetNextFeature(&layer, nullptr, nullptr, nullptr)) {
            ++features;
            OGRFeature::DestroyFeature(f);
        }
        GDALClose(ds);
    }
    benchmark::DoNotOptimize(features);
}

void import_andorra(benchmark::State& state) {
    const QString data = andorra();
    double slowest = 0;
    std::unique_ptr<QTemporaryDir> dir;
    for (auto _ : state) {
        // Each import into a folder of its own, made (and the last one
        // removed) outside the time.
        state.PauseTiming();
        dir = std::make_unique<QTemporaryDir>();
        geo_fixture::copy_demo_stock(dir->path());
        state.ResumeTiming();
        QElapsedTimer clock;
        clock.start();
        geo::ImportRequest request;
        request.scenery = dir->path();
        request.data = {data};
        const geo::ImportRun run = geo::run_import(request);
        QString error;
        if (!run.result || !geo::write_import(*run.result, &error)) {
            state.SkipWithError((run.errors.join(QLatin1Char('\n')) + error).toStdString().c_str());
            return;
        }
        slowest = std::max(slowest, clock.nsecsElapsed() / 1e9);
    }
    // Told once, of the first run's slowest import; every run keeps the limit.
    static bool told = false;
    if (!std::exchange(told, true))
        figures::note("import_andorra", "import " + QString::number(slowest, 'f', 2).toStdString() +
                                            " s wall (at most " + std::to_string(static_cast<int>(kWallLimitSeconds)) +
                                            " s)");
    if (slowest > kWallLimitSeconds) state.SkipWithError("the import took longer than 10 s");
}

// 500 strokes of a few cells each on both maps, each of one value.
void hand_strokes(const QString& folder) {
    std::mt19937 random(500);
    for (const char* name : {"texture.bmp", "obj.bmp"}) {
        const QString path = QDir(folder).filePath(QString::fromLatin1(name));
        const MapLoadResult loaded = load_map_file(path);
        if (!loaded.map) return;
        auto grid = std::make_unique<CellGrid>();
        read_map(*loaded.map, *grid);
        for (int i = 0; i < 500; ++i) {
            const int col = static_cast<int>(random() % 1000), row = static_cast<int>(random() % 1000);
            const auto value = static_cast<std::uint8_t>(1 + random() % 7);
            for (int r = row; r < row + 1 + static_cast<int>(random() % 8); ++r)
                for (int c = col; c < col + 1 + static_cast<int>(random() % 8); ++c) grid->set(c, r, value);
        }
        QString error;
        write_map(path, *loaded.map, *grid, &error);
    }
}

// How far one job of bench_import_peak raises its peak memory, in MiB:
// the memory allocated, and the resident size.
struct Rise {
    double allocated = 0;
    double resident = 0;
};
std::optional<Rise> peak_rise(const QStringList& args) {
    QProcess p;
    p.start(QStringLiteral(BENCH_IMPORT_PEAK), args);
    if (!p.waitForFinished(300000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) return std::nullopt;
    const QList<QByteArray> kib = p.readAllStandardOutput().trimmed().split(' ');
    if (kib.size() != 2) return std::nullopt;
    return Rise{kib[0].toDouble() / 1024, kib[1].toDouble() / 1024};
}

std::pair<double, double> reimport_peaks() {
    const QString data = andorra();
    QTemporaryDir dir;
    geo_fixture::copy_demo_stock(dir.path());
    if (!peak_rise({QStringLiteral("import"), dir.path(), data})) return {-1, -1};
    hand_strokes(dir.path());
    const QString mapping = dir.filePath(QStringLiteral("mapping.txt"));
    QFile m(mapping);
    if (!m.open(QIODevice::WriteOnly) || m.write("class forest swatch 1\nclass water swatch 2\n") <= 0) return {-1, -1};
    m.close();
    const double maps =
        (QFileInfo(dir.filePath("obj.bmp")).size() + QFileInfo(dir.filePath("texture.bmp")).size()) / (1024.0 * 1024.0);
    const std::optional<Rise> gdal = peak_rise({QStringLiteral("read"), data});
    const std::optional<Rise> import = peak_rise({QStringLiteral("import"), dir.path(), data, mapping});
    if (!gdal || !import) return {-1, -1};
    const auto mib = [](double v) { return QString::number(v, 'f', 1).toStdString(); };
    figures::note("reimport_andorra_peak", "allocated: re-import +" + mib(import->allocated) + " MiB, OGR's read +" +
                                               mib(gdal->allocated) + " MiB; the maps " + mib(maps) + " MiB");
    figures::note("reimport_andorra_peak", "resident (code pages too): re-import +" + mib(import->resident) +
                                               " MiB, OGR's read +" + mib(gdal->resident) + " MiB");
    return {gdal->allocated + 4 * maps, import->allocated};
}

// Registered only where the extract is.
const bool registered = [] {
    if (andorra().isEmpty()) {
        std::fprintf(stderr,
                     "bench_geo: andorra.osm.pbf is not in ../shared/data beside the project: the import figures are "
                     "left out\n");
        return false;
    }
    figures::goal("import_andorra", 12, "Andorra into a new 1024^2 scenery / OGR reading every feature");
    benchmark::RegisterBenchmark("import_andorra/baseline", ogr_read_every_feature)
        ->Unit(benchmark::kMillisecond)
        ->MeasureProcessCPUTime()
        ->UseRealTime();
    benchmark::RegisterBenchmark("import_andorra/groundloom", import_andorra)
        ->Unit(benchmark::kMillisecond)
        ->MeasureProcessCPUTime()
        ->UseRealTime();
    figures::measured("reimport_andorra_peak", 1.0, "MiB",
                      "re-import's peak allocated / OGR's read and projection of the file's + 4 x the maps",
                      reimport_peaks);
    return true;
}();

}  // namespace
