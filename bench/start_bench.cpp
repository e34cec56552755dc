// The editor's start (exe bench_start): the editor opening a 1024 x 1024
// map with 200 tile files, against a plain Qt main window of the same size
// (plain_window.cpp), each a whole process ended once its first window is
// drawn (GROUNDLOOM_QUIT_AT_FIRST_FRAME=1): the resident memory it has
// then (its peak), and the time from its start to its end. Both run on the
// display's own platform (xcb), where the editor could load OpenGL, each
// with settings of its own; scripts/bench.sh gives them a display of their
// own (xvfb-run). Medians of runs taken in turn, one of each first unseen.
#include "figures.h"
#include "scenery_200_tiles.h"
#include "support/process_peak.h"

#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

namespace {

constexpr int kRuns = 9;
constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

struct StartFigures {
    ProcessRun plain, editor;  // medians
};

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Both programs' medians; empty when a run failed or there is no display.
std::optional<StartFigures> measure_starts() {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::fprintf(stderr, "bench_start: no display (scripts/bench.sh runs it under xvfb-run)\n");
        return std::nullopt;
    }
    static Scenery200Tiles scenery;
    QTemporaryDir home;
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("GROUNDLOOM_QUIT_AT_FIRST_FRAME", "1");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath("config")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath("data")));
    qunsetenv("GROUNDLOOM_NO_OPENGL");
    const QString plain = QStringLiteral(GROUNDLOOM_PLAIN_WINDOW);
    const QStringList plain_args{QString::number(kWidth), QString::number(kHeight)};
    const QString editor = QStringLiteral(GROUNDLOOM_EDITOR);
    const QStringList editor_args{scenery.map_path()};
    std::vector<ProcessRun> plains, editors;
    for (int i = 0; i <= kRuns; ++i) {
        const std::optional<ProcessRun> p = run_process(plain, plain_args);
        const std::optional<ProcessRun> e = run_process(editor, editor_args);
        if (!p || !e) return std::nullopt;
        if (i == 0) continue;  // the files and libraries read into the cache
        plains.push_back(*p);
        editors.push_back(*e);
    }
    qunsetenv("GROUNDLOOM_QUIT_AT_FIRST_FRAME");
    const auto medians = [](const std::vector<ProcessRun>& runs) {
        std::vector<double> peak, wall, cpu;
        for (const ProcessRun& r : runs) {
            peak.push_back(r.peak_mib);
            wall.push_back(r.seconds);
            cpu.push_back(r.cpu_seconds);
        }
        return ProcessRun{median(peak), median(wall), median(cpu)};
    };
    return StartFigures{medians(plains), medians(editors)};
}

const std::optional<StartFigures>& starts() {
    static const std::optional<StartFigures> figures = measure_starts();
    return figures;
}

std::pair<double, double> start_memory() {
    const std::optional<StartFigures>& f = starts();
    if (!f) return {-1, -1};
    return {f->plain.peak_mib, f->editor.peak_mib};
}

std::pair<double, double> start_time() {
    const std::optional<StartFigures>& f = starts();
    if (!f) return {-1, -1};
    char line[200];
    std::snprintf(line, sizeof line, "processor time, all threads: %.1f ms against %.1f ms (%.2f)",
                  f->editor.cpu_seconds * 1e3, f->plain.cpu_seconds * 1e3,
                  f->editor.cpu_seconds / f->plain.cpu_seconds);
    figures::note("editor_start_time_1024", line);
    return {f->plain.seconds * 1e3, f->editor.seconds * 1e3};
}

}  // namespace

GL_MEASURED_FIGURE("editor_start_memory_1024", 1.6, "MiB",
                   "editor's resident memory at its first window, 1024^2 map + 200 tiles / a plain Qt main window",
                   start_memory);
GL_MEASURED_FIGURE("editor_start_time_1024", 1.5, "ms",
                   "editor's start to its first window, 1024^2 map + 200 tiles / a plain Qt main window", start_time);
