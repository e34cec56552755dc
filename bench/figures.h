#pragma once
// Benchmarks come in pairs: "<figure>/baseline" measures what any
// implementation must pay, "<figure>/groundloom" measures Groundloom doing the
// job. bench_main prints each figure's ratio groundloom / baseline, measured
// in the same run, beside its goal.
#include <functional>
#include <string>
#include <utility>

namespace figures {
// Records the goal of a figure (the highest acceptable ratio).
bool goal(const std::string& figure, double max_ratio, const std::string& description);
// A line printed under the figure's ratio (a measure beside the times);
// each call adds one.
void note(const std::string& figure, const std::string& text);
// A figure that is not a time: `measure` gives the baseline's and
// Groundloom's values in `unit` (a negative one: that side's run failed).
// It runs once, before the timed benchmarks, while this process is small.
bool measured(const std::string& figure, double max_ratio, const std::string& unit, const std::string& description,
              std::function<std::pair<double, double>()> measure);
}  // namespace figures

// GL_MEASURED_FIGURE("cli_edit_1000_rects_peak", 1.5, "MiB", "...", [] { return std::pair{a, b}; })
#define GL_MEASURED_FIGURE(figure, max_ratio, unit, description, measure) \
    static const bool GL_FIGURE_CAT(gl_measured_figure_, __COUNTER__) =   \
        ::figures::measured(figure, max_ratio, unit, description, measure)

#define GL_FIGURE_CAT2(a, b) a##b
#define GL_FIGURE_CAT(a, b) GL_FIGURE_CAT2(a, b)
// GL_FIGURE_GOAL("redraw_z9_full", 1.5, "full redraw at zoom 9 / copying scaled tiles")
#define GL_FIGURE_GOAL(figure, max_ratio, description) \
    static const bool GL_FIGURE_CAT(gl_figure_goal_, __COUNTER__) = ::figures::goal(figure, max_ratio, description)

// GL_PAIR("save_map", write_same_bytes, save_map): registers both sides of a
// figure, timed alike: wall time in milliseconds, and the processor time of
// all the process's threads beside it.
#define GL_PAIR(figure, baseline, groundloom) GL_PAIR_IN(figure, baseline, groundloom, benchmark::kMillisecond)

// GL_PAIR_IN("tile_numbers_1400", to_chars_texts, print_forms, benchmark::kMicrosecond):
// the same in another unit.
#define GL_PAIR_IN(figure, baseline, groundloom, unit)                                                 \
    BENCHMARK(baseline)->Name(figure "/baseline")->Unit(unit)->MeasureProcessCPUTime()->UseRealTime(); \
    BENCHMARK(groundloom)->Name(figure "/groundloom")->Unit(unit)->MeasureProcessCPUTime()->UseRealTime()
