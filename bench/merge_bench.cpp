// Version control figures on 1024 x 1024 maps: a three-way merge of two
// sides that each painted 5 % of the cells (some of them the same cells)
// against reading the three files and comparing their bytes once; a diff
// of two maps against reading both files and one memcmp-speed pass.
#include "figures.h"

#include "merge/file_merge.h"
#include "merge/map_diff.h"
#include "merge/scenery_file.h"
#include "support/bmp_writer.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstring>
#include <random>
#include <string>

namespace {

constexpr int kSide = 1024;

GL_FIGURE_GOAL("merge_1024_5pct", 10.0,
               "three-way merge of two 1024^2 maps that each painted 5 % of the cells / reading the three files and "
               "comparing their bytes once");
GL_FIGURE_GOAL("diff_1024_5pct", 2.0,
               "diff of two 1024^2 maps, 5 % of the cells painted / reading both files and one memcmp-speed pass");

// Paints random 6 x 6 squares of random values until `share` of the
// cells differ from what they held.
void paint(QByteArray& cells, double share, std::mt19937& rng) {
    std::uniform_int_distribution<int> at(0, kSide - 6);
    std::uniform_int_distribution<int> value(1, 200);
    QByteArray before = cells;
    long long changed = 0;
    const long long wanted = static_cast<long long>(share * kSide * kSide);
    while (changed < wanted) {
        const int c = at(rng), r = at(rng);
        const char v = static_cast<char>(value(rng));
        for (int y = r; y < r + 6; ++y)
            for (int x = c; x < c + 6; ++x) {
                char& cell = cells[y * kSide + x];
                if (cell == before[y * kSide + x] && v != cell) ++changed;
                cell = v;
            }
    }
}

// A base map of large patches, and two sides painted from it.
struct Files {
    Files() {
        std::mt19937 rng(34);
        QByteArray base(kSide * kSide, '\0');
        for (int r = 0; r < kSide; ++r)
            for (int c = 0; c < kSide; ++c) base[r * kSide + c] = static_cast<char>(1 + (c / 64 + r / 64 * 3) % 40);
        QByteArray ours = base, theirs = base;
        paint(ours, 0.05, rng);
        paint(theirs, 0.05, rng);
        for (const auto& [name, cells] : {std::pair{"base.bmp", &base}, {"ours.bmp", &ours}, {"theirs.bmp", &theirs}}) {
            BmpSpec spec;
            spec.width = spec.height = kSide;
            spec.pixels = *cells;
            paths.push_back(dir.filePath(QLatin1String(name)));
            write_bmp_file(paths.back(), spec);
        }
    }
    QTemporaryDir dir;
    QStringList paths;
};

Files& files() {
    static Files f;
    return f;
}

QByteArray read_all(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Words of `a` that differ from `b`'s: every byte read once, at memcmp's
// speed (the compiler makes it wide).
long long differing_words(const QByteArray& a, const QByteArray& b) {
    const qsizetype n = std::min(a.size(), b.size()) / 8;
    long long count = 0;
    for (qsizetype i = 0; i < n; ++i) {
        std::uint64_t x, y;
        std::memcpy(&x, a.constData() + i * 8, 8);
        std::memcpy(&y, b.constData() + i * 8, 8);
        count += x != y;
    }
    return count;
}

void read_three_and_compare(benchmark::State& state) {
    const Files& f = files();
    for (auto _ : state) {
        const QByteArray base = read_all(f.paths[0]), ours = read_all(f.paths[1]), theirs = read_all(f.paths[2]);
        benchmark::DoNotOptimize(differing_words(base, ours) + differing_words(base, theirs));
    }
}

// What `groundloom-cli merge` does but for writing the result: the three
// files read and checked, merged, the conflict list made.
void merge_three(benchmark::State& state) {
    const Files& f = files();
    long long conflicts = 0;
    for (auto _ : state) {
        QByteArray bytes[3];
        for (int i = 0; i < 3; ++i)
            if (!read_scenery_bytes(f.paths[i], bytes[i], nullptr)) state.SkipWithError("read failed");
        const FileMerge m = merge_files(bytes[0], bytes[1], bytes[2], QStringLiteral("obj.bmp"));
        if (m.outcome != FileMerge::Outcome::conflicts) state.SkipWithError("the sides should conflict");
        conflicts = m.conflicts;
        benchmark::DoNotOptimize(m.sidecar.size());
    }
    static bool noted = false;
    if (!noted)
        figures::note("merge_1024_5pct", "each side painted 5 % of the cells in 6 x 6 squares, " +
                                             std::to_string(conflicts) +
                                             " cells both painted differently; the goal is also at most 20 ms a merge");
    noted = true;
}

void read_two_and_compare(benchmark::State& state) {
    const Files& f = files();
    for (auto _ : state) {
        const QByteArray a = read_all(f.paths[0]), b = read_all(f.paths[1]);
        benchmark::DoNotOptimize(differing_words(a, b));
    }
}

// What `groundloom-cli diff` finds but for printing it.
void diff_two(benchmark::State& state) {
    const Files& f = files();
    for (auto _ : state) {
        QByteArray a, b;
        if (!read_scenery_bytes(f.paths[0], a, nullptr) || !read_scenery_bytes(f.paths[1], b, nullptr))
            state.SkipWithError("read failed");
        const SceneryFile first = parse_scenery_file(a, QStringLiteral("a"));
        const SceneryFile second = parse_scenery_file(b, QStringLiteral("b"));
        const MapDiff d = diff_maps(*first.map, *second.map);
        if (d.equal()) state.SkipWithError("the maps should differ");
        benchmark::DoNotOptimize(d.regions.size());
    }
}

}  // namespace

GL_PAIR("merge_1024_5pct", read_three_and_compare, merge_three);
GL_PAIR("diff_1024_5pct", read_two_and_compare, diff_two);
