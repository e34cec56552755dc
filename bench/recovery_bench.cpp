// What keeping unsaved work for recovery costs: recording a 15 x 15 brush
// stamp's step in the recovery file against copying its bytes into mapped
// room, recording a whole-map fill as the first step after a Load (the
// file made with its copy of the map) against writing the map file, and
// the start's own part (both maps of a scenery loaded, their palettes'
// files found, the recovery folder scanned) with 50 orphaned recovery
// files against the same start with none.
#include "figures.h"

#include "app/scenery_map_config.h"
#include "map/file/map_file.h"
#include "map/model/edit_journal.h"
#include "map/model/viewport.h"
#include "map/palette/palette.h"
#include "map/tools/brush_tool.h"
#include "recovery/recovery_recorder.h"
#include "recovery/recovery_store.h"
#include "support/bmp_writer.h"
#include "texture/texture_window.h"
#include "tile/tile_file.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <fcntl.h>
#include <unistd.h>

#include <cstring>
#include <memory>
#include <random>
#include <vector>

namespace {

constexpr int kSide = 1024;

// A 1024 x 1024 map where a fifth of the cells hold one of 200 tiles.
struct Map {
    Map() {
        std::mt19937 rng(11);
        std::uniform_int_distribution<int> value(1, 1000);
        BmpSpec spec;
        spec.width = kSide;
        spec.height = kSide;
        spec.pixels.resize(kSide * kSide);
        for (auto& p : spec.pixels) {
            const int v = value(rng);
            p = static_cast<char>(v <= 200 ? v : 201 + v % 55);
        }
        file = *parse_map_file(make_bmp(spec), QStringLiteral("bench.bmp")).map;
        read_map(file, grid);
    }
    MapFile file;
    CellGrid grid;
};

Map& the_map() {
    static Map m;
    return m;
}

// A step's change kept for as long as the benchmark runs.
struct KeptChange {
    std::vector<std::uint8_t> runs;
    std::vector<std::uint8_t> values;
    std::size_t cells = 0;
    std::uint8_t value = 0;
    CellChange change() const { return CellChange{runs, cells, values, value}; }
};

// What the journal tells of a 15 x 15 brush stamp (or of a whole-map fill).
KeptChange step_of(bool whole_map) {
    CellGrid grid = the_map().grid;
    EditJournal journal(grid);
    KeptChange kept;
    journal.on_step = [&](const CellChange& c) {
        kept.runs = c.runs;
        kept.values = c.values;
        kept.cells = c.cells;
        kept.value = c.value;
    };
    if (whole_map) {
        journal.begin(QStringLiteral("Fill"));
        for (int r = 0; r < kSide; ++r) journal.write_span(r, 0, kSide, 0);
        journal.end();
    } else {
        Viewport vp;
        vp.zoom = 9;
        ToolContext context{grid, journal, vp, 0};
        BrushTool brush(context);
        brush.set_size(15);
        const CellPos at{300, 400};
        brush.press(ToolPointer{0, 0, at});
        brush.release(ToolPointer{0, 0, at});
    }
    return kept;
}

// What any record of the step pays: its bytes (the runs and the values)
// copied once into room mapped at a file's end.
void copy_stamp_bytes(benchmark::State& state) {
    const KeptChange step = step_of(false);
    QTemporaryFile file;
    const std::size_t bytes = step.runs.size() + step.values.size();
    const std::size_t room = 1u << 20;
    if (!file.open() || !file.resize(static_cast<qint64>(room))) {
        state.SkipWithError("no room");
        return;
    }
    uchar* map = file.map(0, static_cast<qint64>(room));
    if (!map) {
        state.SkipWithError("no room");
        return;
    }
    std::size_t at = 0;
    for (auto _ : state) {
        if (at + bytes > room) at = 0;
        std::memcpy(map + at, step.runs.data(), step.runs.size());
        std::memcpy(map + at + step.runs.size(), step.values.data(), step.values.size());
        at += bytes;
        benchmark::ClobberMemory();
    }
    file.unmap(map);
}

// The same step appended to the window's recovery file.
void record_stamp(benchmark::State& state) {
    const KeptChange step = step_of(false);
    if (step.cells != 225) state.SkipWithError("the stamp did not change 225 cells");
    QTemporaryDir folder;
    RecoveryRecorder recorder(folder.path());
    recorder.start_from(RecoveryHeader::Kind::map, QStringLiteral("map_edit"), folder.filePath("obj.bmp"),
                        the_map().file.bytes);
    // The first step makes the file with its copy of the map.
    if (!recorder.record_cells(step.change())) state.SkipWithError("the first step was not written");
    const CellChange change = step.change();
    for (auto _ : state) {
        if (!recorder.record_cells(change)) {
            state.SkipWithError("a step was not written");
            break;
        }
    }
}

// Writing the map file's bytes to a new file (it is removed untimed).
void write_map_file(benchmark::State& state) {
    QTemporaryDir folder;
    const QByteArray path = QFile::encodeName(folder.filePath("obj.bmp"));
    const QByteArray& bytes = the_map().file.bytes;
    for (auto _ : state) {
        state.PauseTiming();
        ::unlink(path.constData());
        state.ResumeTiming();
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0 || ::write(fd, bytes.constData(), static_cast<size_t>(bytes.size())) != bytes.size()) {
            state.SkipWithError("the map file was not written");
            break;
        }
        ::close(fd);
    }
}

// A whole-map fill as the first step after a Load: the recovery file made
// with its copy of the map and the step, then removed (a Save).
void record_first_fill(benchmark::State& state) {
    const KeptChange step = step_of(true);
    if (step.cells == 0) state.SkipWithError("the fill changed nothing");
    QTemporaryDir folder;
    RecoveryRecorder recorder(folder.path());
    const CellChange change = step.change();
    for (auto _ : state) {
        // The Load (or Save) before it, and the Save after it, are not
        // part of the step's cost.
        state.PauseTiming();
        recorder.start_from(RecoveryHeader::Kind::map, QStringLiteral("map_edit"), folder.filePath("obj.bmp"),
                            the_map().file.bytes);
        state.ResumeTiming();
        if (!recorder.record_cells(change)) {
            state.SkipWithError("the step was not written");
            break;
        }
    }
    recorder.discard();
}

// A scenery as the users' are at their largest: two 1024 x 1024 maps, 200
// tile files of 20 objects and 200 swatches of 64 x 64; and recovery
// folders, one empty, one holding the unsaved work of 50 maps (each its
// copy of the map and a stamp) that programs which died left, half of them
// of files gone since.
struct StartFolders {
    StartFolders() {
        const QByteArray& bytes = the_map().file.bytes;
        const QDir dir(scenery.path());
        for (const char* name : {"obj.bmp", "texture.bmp"}) {
            QFile f(dir.filePath(QLatin1String(name)));
            ok = f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && ok;
        }
        TileDefinition tile;
        tile.object_count = 20;
        for (int i = 1; i <= 20; ++i) {
            TileObject& o = tile.row(i);
            o.name = i % 4 == 0 ? "Road" : "OakSphere";
            o.x_pos = float(i % 5) / 5, o.y_pos = float(i / 5) / 4, o.z_pos = 0.5f, o.s = 8, o.sx = 1.57f;
        }
        QImage swatch(64, 64, QImage::Format_RGB32);
        swatch.fill(qRgb(90, 140, 60));
        for (int n = 1; n <= 200; ++n) {
            const QString number = QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0'));
            ok = write_tile_file(dir.filePath(QStringLiteral("p%1.def").arg(number)), tile, nullptr) && ok;
            ok = swatch.save(dir.filePath(QStringLiteral("txt%1.bmp").arg(number)), "PNG") && ok;
        }
        const KeptChange step = step_of(false);
        for (int i = 0; i < 50; ++i) {
            const QString source = dir.filePath(QStringLiteral("map%1.bmp").arg(i));
            if (i % 2 == 0) {
                QFile f(source);
                ok = f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && ok;
            }
            RecoveryRecorder recorder(orphans.path());
            recorder.start_from(RecoveryHeader::Kind::map, QStringLiteral("map_edit"), source, bytes);
            ok = recorder.record_cells(step.change()) && ok;
        }  // each recorder gone without discarding: its work is an orphan
    }
    QTemporaryDir scenery, none, orphans;
    bool ok = true;
};

StartFolders& start_folders() {
    static StartFolders f;
    return f;
}

// The start's own part: the scenery's two maps read, their palettes found
// and pictured, and the recovery folder's orphans gathered for the one
// question.
void start(benchmark::State& state, const QString& recovery_folder, std::size_t expected) {
    StartFolders& f = start_folders();
    if (!f.ok) state.SkipWithError("the scenery or the orphans were not written");
    const QString folder = f.scenery.path();
    for (auto _ : state) {
        std::size_t entries = 0;
        for (const auto& [name, source] : {std::pair{"obj.bmp", scenery_map_config().palette_source},
                                           std::pair{"texture.bmp", texture_window_config().palette_source}}) {
            MapLoadResult loaded = load_map_file(QDir(folder).filePath(QLatin1String(name)));
            if (!loaded.map) break;
            CellGrid grid;
            read_map(*loaded.map, grid);
            entries += build_palette(folder, source).entries.size();
        }
        const recovery_store::Scan scan = recovery_store::scan(recovery_folder);
        if (entries != 400 || scan.orphans.size() != expected) {
            state.SkipWithError("the start did not find what it should");
            break;
        }
    }
}
void start_without_orphans(benchmark::State& state) { start(state, start_folders().none.path(), 0); }
void start_with_50_orphans(benchmark::State& state) { start(state, start_folders().orphans.path(), 50); }

}  // namespace

GL_FIGURE_GOAL("recovery_start_50_orphans", 1.2,
               "the start's own part with 50 orphaned recovery files / the same start with none");
GL_PAIR_IN("recovery_start_50_orphans", start_without_orphans, start_with_50_orphans, benchmark::kMicrosecond);

GL_FIGURE_GOAL("recovery_stamp_225", 10.0,
               "recording a 15 x 15 brush stamp for recovery / copying its bytes into mapped room");
GL_PAIR_IN("recovery_stamp_225", copy_stamp_bytes, record_stamp, benchmark::kMicrosecond);
GL_FIGURE_GOAL("recovery_first_fill_1024", 2.0,
               "a whole-map fill recorded as the first step after a Load / writing the map file");
GL_PAIR("recovery_first_fill_1024", write_map_file, record_first_fill);
