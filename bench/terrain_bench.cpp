// Terrain figures: the road ends of 200 tile files against reading their
// bytes, and a road drag of 1,000 cells, junctions with old roads included,
// against writing the path's cells once.
#include "figures.h"

#include "map/tools/road_tool.h"
#include "tile/road_connections.h"
#include "tile/tile_file.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <memory>
#include <vector>

namespace {

constexpr int kTiles = 200;
constexpr float kPi = 3.14159265f;

// 200 tile files of a dozen objects each, four of them roads (straights,
// bends and stubs in every direction), written once and read by both sides.
struct TileFolder {
    TileFolder() {
        const char* others[] = {"OakSphere", "StreetLight", "HouseArray", "Thermal",
                                "TarPatch",  "Tower",       "Smoke",      "Bush"};
        for (int n = 1; n <= kTiles; ++n) {
            TileDefinition def;
            for (int i = 0; i < 12; ++i) {
                TileObject& o = def.rows[static_cast<std::size_t>(def.object_count++)];
                if (i % 3 == 0) {
                    // A road from an edge's middle, straight or bending.
                    const int edge = (n + i) % 4;
                    const float x[] = {0.5f, 1, 0.5f, 0}, y[] = {1, 0.5f, 0, 0.5f};
                    o = TileObject{
                        "MainRoad",     x[edge], y[edge], 0.5f + 0.05f * (i % 5), 160, kPi * (1.5f - 0.5f * edge),
                        (n % 3) * 0.3f, 0};
                } else {
                    o = TileObject{others[(n + i) % 8],
                                   0.05f + 0.07f * i,
                                   0.9f - 0.06f * i,
                                   0.3f,
                                   static_cast<float>(5 + i),
                                   1.5f,
                                   0.2f,
                                   static_cast<float>(100 + 10 * i)};
                }
            }
            const QString path = dir.filePath(QStringLiteral("p%1.def").arg(n, 3, 10, QLatin1Char('0')));
            QString error;
            if (!write_tile_file(path, def, &error)) std::abort();
            paths.push_back(path);
            TileDefinition read;
            if (read_tile_file(path, read)) std::abort();
        }
    }
    QTemporaryDir dir;
    std::vector<QString> paths;
};

TileFolder& tile_folder() {
    static TileFolder f;
    return f;
}

// What any look at the files pays: reading their bytes.
void read_tile_bytes(benchmark::State& state) {
    TileFolder& f = tile_folder();
    for (auto _ : state) {
        qint64 total = 0;
        for (const QString& path : f.paths) {
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly)) state.SkipWithError("unreadable");
            total += file.readAll().size();
        }
        benchmark::DoNotOptimize(total);
    }
}

// The road ends of the same files, as the Road tool asks for them: each
// file read, checked and parsed, and its road ends found.
void road_ends_of_tiles(benchmark::State& state) {
    TileFolder& f = tile_folder();
    std::size_t ends = 0;
    TileDefinition def;
    for (auto _ : state) {
        for (const QString& path : f.paths) {
            if (read_tile_file(path, def)) state.SkipWithError("unreadable");
            ends += tile_road_piece(def).ends.size();
        }
        benchmark::DoNotOptimize(ends);
    }
    if (ends == 0) state.SkipWithError("no road ends found");
}

// A 1024 x 1024 map with a north-south road every 40 columns, the road
// pieces 17 to 31 (16 + the edges their ends lie on), and a path of 1,000
// cells through it: east along row 100, down ten rows, back west along row
// 110, crossing the old roads 26 times.
struct RoadMap {
    RoadMap() {
        grid->side = grid->width = grid->height = 1024;
        for (int c = 20; c < 1024; c += 40)
            for (int r = 0; r < 1024; ++r) grid->set(c, r, 16 + 1 + 4);
        for (int edges = 1; edges < 16; ++edges) {
            RoadPiece p;
            for (Edge e : kEdges)
                if (edges & edge_bit(e)) p.ends.push_back(RoadEnd{e, 0.5f, 160});
            context.roads.set(16 + edges, p, QStringLiteral("p%1").arg(16 + edges, 3, 10, QLatin1Char('0')));
        }
        context.current = 9;
        auto cell = [](int c, int r) { return CellPos{static_cast<std::int16_t>(c), static_cast<std::int16_t>(r)}; };
        for (int c = 10; c <= 504; ++c) path.push_back(cell(c, 100));
        for (int r = 101; r <= 110; ++r) path.push_back(cell(504, r));
        for (int c = 503; c >= 9; --c) path.push_back(cell(c, 110));
    }
    std::unique_ptr<CellGrid> grid = std::make_unique<CellGrid>();
    EditJournal journal{*grid};
    Viewport view;
    ToolContext context{*grid, journal, view, 0};
    std::vector<CellPos> path;
};

// One drag of `tool` along the path, a move per cell, then its undo step
// taken back outside the timing.
void drag_along(benchmark::State& state, RoadMap& m, MapTool& tool) {
    const auto over = [](CellPos c) { return ToolPointer{0, 0, c}; };
    for (auto _ : state) {
        tool.press(over(m.path.front()));
        for (std::size_t i = 1; i < m.path.size(); ++i) tool.move(over(m.path[i]));
        tool.release(over(m.path.back()));
        state.PauseTiming();
        m.journal.undo();
        m.journal.clear();
        state.ResumeTiming();
    }
}

// What writing the path's cells pays at the least: each cell of the path
// written once, plainly (the road's value where it crosses an old road).
void write_path_cells(benchmark::State& state) {
    RoadMap m;
    std::uint8_t value = 9;
    for (auto _ : state) {
        for (const CellPos& c : m.path) m.grid->set(c.col, c.row, value);
        benchmark::DoNotOptimize(m.grid->cells.data());
        benchmark::ClobberMemory();
        value = value == 9 ? 10 : 9;
    }
}

void road_drag(benchmark::State& state) {
    RoadMap m;
    RoadTool road(m.context);
    drag_along(state, m, road);
}

}  // namespace

GL_FIGURE_GOAL("road_ends_200_tiles", 3.0, "road ends of 200 tile files, each read and parsed / reading their bytes");
GL_PAIR("road_ends_200_tiles", read_tile_bytes, road_ends_of_tiles);

GL_FIGURE_GOAL("road_drag_1000", 100.0,
               "Road drag of 1,000 cells crossing 26 old roads, a move a cell / writing the path's cells once");
GL_PAIR_IN("road_drag_1000", write_path_cells, road_drag, benchmark::kMicrosecond);
