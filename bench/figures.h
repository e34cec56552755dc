#pragma once
// Benchmarks come in pairs: "<figure>/baseline" measures what any
// implementation must pay, "<figure>/groundloom" measures Groundloom doing the
// job. bench_main prints each figure's ratio groundloom / baseline, measured
// in the same run, beside its goal.
#include <string>

namespace figures {
// Records the goal of a figure (the highest acceptable ratio).
bool goal(const std::string& figure, double max_ratio, const std::string& description);
// A line printed under the figure's ratio (a measure beside the times);
// each call adds one.
void note(const std::string& figure, const std::string& text);
}  // namespace figures

#define GL_FIGURE_CAT2(a, b) a##b
#define GL_FIGURE_CAT(a, b) GL_FIGURE_CAT2(a, b)
// GL_FIGURE_GOAL("redraw_z9_full", 1.5, "full redraw at zoom 9 / copying scaled tiles")
#define GL_FIGURE_GOAL(figure, max_ratio, description) \
    static const bool GL_FIGURE_CAT(gl_figure_goal_, __LINE__) = ::figures::goal(figure, max_ratio, description)

// GL_PAIR("save_map", write_same_bytes, save_map): registers both sides of a
// figure, timed alike: wall time in milliseconds, and the processor time of
// all the process's threads beside it.
#define GL_PAIR(figure, baseline, groundloom) GL_PAIR_IN(figure, baseline, groundloom, benchmark::kMillisecond)

// GL_PAIR_IN("tile_numbers_1400", to_chars_texts, print_forms, benchmark::kMicrosecond):
// the same in another unit.
#define GL_PAIR_IN(figure, baseline, groundloom, unit)                                                  \
    BENCHMARK(baseline)->Name(figure "/baseline")->Unit(unit)->MeasureProcessCPUTime()->UseRealTime(); \
    BENCHMARK(groundloom)->Name(figure "/groundloom")->Unit(unit)->MeasureProcessCPUTime()->UseRealTime()
