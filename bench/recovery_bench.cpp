// What keeping unsaved work for recovery costs: recording a 15 x 15 brush
// stamp's step in the recovery file against redrawing the stamp's cells at
// zoom 9, and recording a whole-map fill as the first step after a Load
// (the file made with its copy of the map) against writing the map file.
#include "figures.h"

#include "map/file/map_file.h"
#include "map/model/edit_journal.h"
#include "map/model/viewport.h"
#include "map/tools/brush_tool.h"
#include "map/view/map_renderer.h"
#include "recovery/recovery_recorder.h"
#include "support/bmp_writer.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <unistd.h>

#include <memory>
#include <random>
#include <vector>

namespace {

constexpr int kSide = 1024;
const QSize kView(1920, 1080);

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

// The stamp's cells drawn into the view at zoom 9, as the window does after
// the stroke's step.
void redraw_stamp(benchmark::State& state) {
    Map& m = the_map();
    MapRenderer renderer(MapRenderer::kObjectOverlayAbove);
    for (int v = 1; v <= 200; ++v) {
        QImage img(40, 40, QImage::Format_RGB32);
        img.fill(qRgb(v, 255 - v, 128));
        renderer.set_picture(v, img);
    }
    Viewport vp;
    vp.zoom = 9;
    vp.origin_col = 250;
    vp.origin_row = 350;
    compute_visible_range(vp, QSizeF(kView));
    QImage frame;
    renderer.render(frame, kView, vp, m.grid, m.file);
    const QRect stamp(293, 393, 15, 15);
    for (auto _ : state) {
        renderer.render_cells(frame, vp, m.grid, m.file, stamp);
        benchmark::DoNotOptimize(frame.constBits());
    }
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

}  // namespace

GL_FIGURE_GOAL("recovery_stamp_225", 0.1,
               "recording a 15 x 15 brush stamp for recovery / redrawing its cells at zoom 9");
GL_PAIR_IN("recovery_stamp_225", redraw_stamp, record_stamp, benchmark::kMicrosecond);
GL_FIGURE_GOAL("recovery_first_fill_1024", 2.0,
               "a whole-map fill recorded as the first step after a Load / writing the map file");
GL_PAIR("recovery_first_fill_1024", write_map_file, record_first_fill);
