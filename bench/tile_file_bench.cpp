// Tile file figures: writing then reading a 200-object tile file against
// writing and reading the same bytes through QSaveFile; the texts of its
// 1400 numbers against the shortest texts that read back, from the standard
// library.
#include "figures.h"

#include "tile/number_text.h"
#include "tile/tile_file.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>

#include <charconv>
#include <cmath>
#include <vector>

namespace {

GL_FIGURE_GOAL("tile_file_write_read_200", 5.0,
               "write then read a 200-object tile file / QSaveFile write and read of the same bytes");
GL_FIGURE_GOAL("tile_numbers_1400", 4.0,
               "file texts of the 1400 numbers of a 200-object tile / std::to_chars shortest texts");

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

// The same save and read without the formatting and parsing: the file's
// bytes written through QSaveFile with its flush, then read back.
void tile_file_baseline(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("p001.def"));
    write_tile_file(path, objects_200(), nullptr);
    const QByteArray bytes = read_all(path);
    for (auto _ : state) {
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || file.write(bytes) != bytes.size() ||
            !file.commit())
            state.SkipWithError("write failed");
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

// The numbers of a 200-object tile: every other one as a drag leaves it (8
// or 9 digits needed), the others as typed with three decimals (7 digits
// enough, and checked).
std::vector<float> numbers_of(const TileDefinition& def) {
    std::vector<float> out;
    for (int i = 1; i <= def.object_count; ++i) {
        for (int c = 1; c <= 7; ++c) {
            const float v = def.row(i).column(c);
            out.push_back(out.size() % 2 ? v : std::round(v * 1000) / 1000);
        }
    }
    return out;
}

// Both append the texts to one buffer, as the file writer does.
void tile_numbers_baseline(benchmark::State& state) {
    const std::vector<float> numbers = numbers_of(objects_200());
    QByteArray out;
    char text[32];
    for (auto _ : state) {
        out.clear();
        for (const float v : numbers) out.append(text, std::to_chars(text, text + sizeof text, v).ptr - text);
        benchmark::DoNotOptimize(out.data());
    }
}

void tile_numbers_groundloom(benchmark::State& state) {
    const std::vector<float> numbers = numbers_of(objects_200());
    QByteArray out;
    for (auto _ : state) {
        out.clear();
        for (const float v : numbers) append_print_form(out, v);
        benchmark::DoNotOptimize(out.data());
    }
}

GL_PAIR_IN("tile_numbers_1400", tile_numbers_baseline, tile_numbers_groundloom, benchmark::kMicrosecond);
GL_PAIR_IN("tile_file_write_read_200", tile_file_baseline, tile_file_groundloom, benchmark::kMicrosecond);

}  // namespace
