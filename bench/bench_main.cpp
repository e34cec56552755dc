// Runs every registered benchmark, then prints one line per figure: its
// baseline and Groundloom times from this same run, their ratio and the goal,
// where the two sides keep different numbers of threads busy the processor
// times of all threads instead, the wall times beside them. Absolute times
// drift on shared machines; the ratio is the figure. A figure that misses its
// goal, or either of whose sides failed (an error, no run), prints FAILED,
// and the program then exits with 1.
#include "figures.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <regex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace figures {
namespace {
struct Goal {
    double max_ratio;
    std::string description;
};
std::map<std::string, Goal>& goals() {
    static std::map<std::string, Goal> g;
    return g;
}
}  // namespace

bool goal(const std::string& figure, double max_ratio, const std::string& description) {
    goals()[figure] = Goal{max_ratio, description};
    return true;
}

std::map<std::string, std::vector<std::string>>& notes() {
    static std::map<std::string, std::vector<std::string>> n;
    return n;
}

void note(const std::string& figure, const std::string& text) { notes()[figure].push_back(text); }

struct Measured {
    double max_ratio;
    std::string unit;
    std::string description;
    std::function<std::pair<double, double>()> measure;
};
std::map<std::string, Measured>& measured_figures() {
    static std::map<std::string, Measured> m;
    return m;
}

bool measured(const std::string& figure, double max_ratio, const std::string& unit, const std::string& description,
              std::function<std::pair<double, double>()> measure) {
    measured_figures()[figure] = Measured{max_ratio, unit, description, std::move(measure)};
    return true;
}
}  // namespace figures

namespace {

// What one side of a figure measured: seconds per iteration, wall and
// processor (all the process's threads where the side asks for it), or the
// reason its run failed.
struct Side {
    double wall = 0;
    double cpu = 0;
    bool ran = false;
    std::string error;
};

// Keeps the console output and remembers each run's times, or its error.
class CollectingReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, Side> sides;  // benchmark name -> its measure

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            // Of repeated runs only the median counts: the other aggregates
            // (mean, deviation) are not sides of their own.
            const bool aggregate = r.run_type == Run::RT_Aggregate;
            if (aggregate && r.aggregate_name != "median") continue;
            Side& side = sides[r.run_name.str()];
            if (r.error_occurred) {
                side.error = r.error_message.empty() ? "error" : r.error_message;
                continue;
            }
            const bool median = r.run_type == Run::RT_Aggregate && r.aggregate_name == "median";
            if (r.run_type != Run::RT_Iteration && !median) continue;
            if (r.iterations == 0) {
                if (side.error.empty()) side.error = "no iteration ran";
                continue;
            }
            // Of repetitions the median counts, else the last run.
            const double unit = benchmark::GetTimeUnitMultiplier(r.time_unit);
            side.wall = r.GetAdjustedRealTime() / unit;
            side.cpu = r.GetAdjustedCPUTime() / unit;
            side.ran = true;
        }
    }
};

std::string strip_suffixes(const std::string& name) {
    // "fig/baseline/process_time/real_time" -> "fig/baseline"
    std::string n = name;
    for (bool stripped = true; stripped;) {
        stripped = false;
        for (const char* suffix : {"/real_time", "/process_time", "/manual_time"}) {
            const std::string s(suffix);
            if (n.size() > s.size() && n.compare(n.size() - s.size(), s.size(), s) == 0) {
                n.erase(n.size() - s.size());
                stripped = true;
            }
        }
    }
    return n;
}

struct Figure {
    Side baseline;
    Side groundloom;
};

// Why a figure has no ratio, or empty when it has one.
std::string failure(const Figure& f) {
    for (const auto& [what, side] : {std::pair{"baseline", &f.baseline}, std::pair{"groundloom", &f.groundloom}}) {
        if (!side->error.empty()) return std::string(what) + ": " + side->error;
        if (!side->ran) return std::string(what) + ": did not run";
        if (side->wall <= 0) return std::string(what) + ": no time measured";
    }
    return {};
}

// Threads at work on average over a side's run: processor time / wall time.
double threads_at_work(const Side& s) { return s.wall > 0 ? s.cpu / s.wall : 1; }

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);  // some benchmarks build windows
    std::string filter = ".";
    for (int i = 1; i < argc; ++i)
        if (std::string a = argv[i]; a.rfind("--benchmark_filter=", 0) == 0) filter = a.substr(19);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    // Figures that are no times, first, while this process is small.
    struct MeasuredRun {
        std::string figure;
        double baseline, groundloom;
    };
    std::vector<MeasuredRun> measured_runs;
    for (const auto& [figure, m] : figures::measured_figures()) {
        if (!std::regex_search(figure, std::regex(filter))) continue;
        const auto [baseline, groundloom] = m.measure();
        measured_runs.push_back({figure, baseline, groundloom});
    }
    CollectingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    std::map<std::string, Figure> figures_run;
    for (const auto& [raw, side] : reporter.sides) {
        const std::string name = strip_suffixes(raw);
        const auto slash = name.rfind('/');
        const std::string figure = slash == std::string::npos ? name : name.substr(0, slash);
        const std::string which = slash == std::string::npos ? "" : name.substr(slash + 1);
        if (which == "baseline") {
            figures_run[figure].baseline = side;
        } else if (which == "groundloom") {
            figures_run[figure].groundloom = side;
        } else {
            // Not a side of a figure: a stray benchmark counts as a figure
            // without a baseline, so that it is seen.
            figures_run[name].groundloom = side;
            figures_run[name].baseline.error = "not registered as <figure>/baseline and <figure>/groundloom";
        }
    }
    std::printf(
        "\nFigures (ratio = groundloom / baseline, same run, %u cores: wall time, or processor time where "
        "the threads at work differ)\n",
        std::thread::hardware_concurrency());
    std::printf("%-34s %12s %12s %8s %6s  %s\n", "figure", "baseline ms", "groundloom ms", "ratio", "goal", "");
    int missed = 0;
    int failed = 0;
    for (const auto& [figure, f] : figures_run) {
        const auto g = figures::goals().find(figure);
        const bool has_goal = g != figures::goals().end();
        const std::string goal_text = has_goal ? QByteArray::number(g->second.max_ratio, 'g', 3).toStdString() : "-";
        const std::string description = has_goal ? "  " + g->second.description : "";
        if (const std::string why = failure(f); !why.empty()) {
            ++failed;
            std::printf("%-34s %12s %12s %8s %6s  FAILED (%s)%s\n", figure.c_str(), "-", "-", "-", goal_text.c_str(),
                        why.c_str(), description.c_str());
            continue;
        }
        // Where a side keeps more threads busy than the other, wall time
        // hides what it spends: the processor times of all threads are the
        // headline, the wall times beside them.
        const double a = threads_at_work(f.baseline);
        const double b = threads_at_work(f.groundloom);
        const bool threads_differ =
            std::max(a, b) > 1.15 && std::max(a, b) > 1.15 * std::min(a, b) && f.baseline.cpu > 0;
        const double base_time = threads_differ ? f.baseline.cpu : f.baseline.wall;
        const double ours_time = threads_differ ? f.groundloom.cpu : f.groundloom.wall;
        const double ratio = ours_time / base_time;
        const bool met = !has_goal || ratio <= g->second.max_ratio;
        missed += met ? 0 : 1;
        std::printf("%-34s %12.4g %12.4g %8.2f %6s  %s%s\n", figure.c_str(), base_time * 1e3, ours_time * 1e3, ratio,
                    goal_text.c_str(), met ? "met" : "FAILED (missed its goal)", description.c_str());
        if (threads_differ)
            std::printf(
                "%-34s %12.4g %12.4g %8.2f         the ratio above is of processor time, all threads (%.1f "
                "and %.1f threads at work); wall time here\n",
                "", f.baseline.wall * 1e3, f.groundloom.wall * 1e3, f.groundloom.wall / f.baseline.wall, a, b);
        for (const std::string& text : figures::notes()[figure]) std::printf("%-34s %s\n", "", text.c_str());
    }
    for (const MeasuredRun& run : measured_runs) {
        const auto& m = figures::measured_figures()[run.figure];
        const std::string goal_text = QByteArray::number(m.max_ratio, 'g', 3).toStdString();
        if (run.baseline <= 0 || run.groundloom < 0) {
            ++failed;
            std::printf("%-34s %12s %12s %8s %6s  FAILED (a run failed)  %s\n", run.figure.c_str(), "-", "-", "-",
                        goal_text.c_str(), m.description.c_str());
            continue;
        }
        const double ratio = run.groundloom / run.baseline;
        const bool met = ratio <= m.max_ratio;
        missed += met ? 0 : 1;
        std::printf("%-34s %9.1f %-2s %9.1f %-2s %8.2f %6s  %s  %s\n", run.figure.c_str(), run.baseline, m.unit.c_str(),
                    run.groundloom, m.unit.c_str(), ratio, goal_text.c_str(), met ? "met" : "FAILED (missed its goal)",
                    m.description.c_str());
        for (const std::string& text : figures::notes()[run.figure]) std::printf("%-34s %s\n", "", text.c_str());
    }
    // A missed goal fails the run as a failed side does.
    if (failed + missed > 0) {
        std::printf("%d figure%s FAILED: %d missed %s goal, %d did not run\n", failed + missed,
                    failed + missed == 1 ? "" : "s", missed, missed == 1 ? "its" : "their", failed);
        return 1;
    }
    std::printf("all goals met\n");
    return 0;
}
