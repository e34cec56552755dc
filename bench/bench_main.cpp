// Runs every registered benchmark, then prints one line per figure: its
// baseline and Groundloom times from this same run, their ratio and the goal.
// Absolute times drift on shared machines; the ratio is the figure.
#include "figures.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <cstdio>
#include <map>
#include <thread>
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
}  // namespace figures

namespace {

// Keeps the console output and remembers the time per iteration of each run.
class CollectingReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> seconds;  // benchmark name -> real seconds per iteration

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            if (r.run_type != Run::RT_Iteration || r.error_occurred || r.iterations == 0) continue;
            seconds[r.benchmark_name()] = r.real_accumulated_time / static_cast<double>(r.iterations);
        }
    }
};

std::string strip_suffixes(const std::string& name) {
    // "fig/baseline/real_time" -> "fig/baseline"
    std::string n = name;
    for (const char* suffix : {"/real_time", "/process_time"}) {
        const std::string s(suffix);
        if (n.size() > s.size() && n.compare(n.size() - s.size(), s.size(), s) == 0) n.erase(n.size() - s.size());
    }
    return n;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);  // some benchmarks build windows
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    CollectingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    std::map<std::string, std::pair<double, double>> pairs;  // figure -> (baseline, groundloom)
    for (const auto& [raw, secs] : reporter.seconds) {
        const std::string name = strip_suffixes(raw);
        const auto slash = name.rfind('/');
        if (slash == std::string::npos) continue;
        const std::string figure = name.substr(0, slash);
        const std::string side = name.substr(slash + 1);
        if (side == "baseline") pairs[figure].first = secs;
        if (side == "groundloom") pairs[figure].second = secs;
    }
    std::printf("\nFigures (ratio = groundloom / baseline, same run, %u cores)\n",
                std::thread::hardware_concurrency());
    std::printf("%-34s %12s %12s %8s %6s  %s\n", "figure", "baseline ms", "groundloom ms", "ratio", "goal",
                "");
    bool all_met = true;
    for (const auto& [figure, p] : pairs) {
        if (p.first <= 0 || p.second <= 0) continue;
        const double ratio = p.second / p.first;
        const auto g = figures::goals().find(figure);
        const bool has_goal = g != figures::goals().end();
        const bool met = !has_goal || ratio <= g->second.max_ratio;
        all_met = all_met && met;
        std::printf("%-34s %12.3f %12.3f %8.2f %6s  %s%s\n", figure.c_str(), p.first * 1e3, p.second * 1e3, ratio,
                    has_goal ? QByteArray::number(g->second.max_ratio, 'g', 3).constData() : "-",
                    met ? "met" : "MISSED", has_goal ? ("  " + g->second.description).c_str() : "");
        for (const std::string& text : figures::notes()[figure]) std::printf("%-34s %s\n", "", text.c_str());
    }
    std::printf("%s\n", all_met ? "all goals met" : "some goals missed");
    return 0;
}
