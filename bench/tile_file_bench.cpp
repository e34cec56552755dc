// Tile file figure: writing then reading a 200-object tile file against
// reading that file's bytes twice.
#include "figures.h"

#include "tile/tile_file.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

GL_FIGURE_GOAL("tile_file_write_read_200", 5.0, "write then read a 200-object tile file / read its bytes twice");

TileDefinition objects_200() {
    TileDefinition def;
    def.object_count = TileDefinition::kMaxObjects;
    const char* names[] = {"Road", "Sphere", "Light", "Thermal", "Patch", "Array", "Smoke", "Hangar"};
    for (int i = 1; i <= def.object_count; ++i) {
        TileObject& o = def.row(i);
        o.name = QByteArray(names[i % 8]) + QByteArray::number(i);
        for (int c = 1; c <= 7; ++c) o.set_column(c, float(i * 7 + c) / 13.0f - 40.0f);
    }
    return def;
}

QByteArray read_all(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

void tile_file_baseline(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("p001.def"));
    write_tile_file(path, objects_200(), nullptr);
    for (auto _ : state) {
        benchmark::DoNotOptimize(read_all(path).size());
        benchmark::DoNotOptimize(read_all(path).size());
    }
}

void tile_file_groundloom(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("p001.def"));
    const TileDefinition def = objects_200();
    TileDefinition back;
    for (auto _ : state) {
        if (!write_tile_file(path, def, nullptr)) state.SkipWithError("write failed");
        if (read_tile_file(path, back)) state.SkipWithError("read failed");
    }
    if (back.object_count != def.object_count) state.SkipWithError("read back a different count");
}

BENCHMARK(tile_file_baseline)->Name("tile_file_write_read_200/baseline")->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(tile_file_groundloom)
    ->Name("tile_file_write_read_200/groundloom")
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

}  // namespace
