// Fuzz target: the rules file reader.
//
// Every input is either refused with a reason and a line within the file
// (0 for the file as a whole), or read into a set within the file's limits
// that writes out as a file which reads back and writes again to the same
// bytes, and whose engine answers for a few cells.
#include "fuzz_support.h"
#include "map/model/cell_grid.h"
#include "rules/rule_engine.h"
#include "rules/rules_file.h"

#include <cstdint>
#include <memory>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::start_app(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = fuzz::bytes_of(data, size);
    const rules::RulesParse p = rules::parse_rules(bytes);
    if (!p.rules) {
        FUZZ_CHECK(!p.error.reason.isEmpty());
        FUZZ_CHECK(p.error.line >= 0 && p.error.line <= bytes.count('\n') + bytes.count('\r') + 1);
        return 0;
    }
    const rules::RuleSet& set = *p.rules;
    FUZZ_CHECK(set.rules.size() <= static_cast<std::size_t>(rules::kMaxRules));
    FUZZ_CHECK(set.materials.size() <= static_cast<std::size_t>(rules::kMaxMaterials));
    FUZZ_CHECK(set.radius() <= rules::kMaxRadius);
    for (const rules::Rule& r : set.rules) FUZZ_CHECK(r.place.first() >= rules::kFirstTile);

    const QByteArray written = rules::rules_file_bytes(set);
    const rules::RulesParse back = rules::parse_rules(written);
    FUZZ_CHECK(back.rules);
    FUZZ_CHECK(rules::rules_file_bytes(*back.rules) == written);

    // The engine answers for the cells of a small map, the edges included.
    static const auto grid = [] {
        auto g = std::make_unique<CellGrid>();
        g->side = g->width = g->height = 6;
        for (int i = 0; i < 36; ++i) g->set(i % 6, i / 6, static_cast<std::uint8_t>(i * 7));
        return g;
    }();
    static const auto blank = [] {
        auto g = std::make_unique<CellGrid>();
        g->side = g->width = g->height = 6;
        return g;
    }();
    const rules::RuleEngine engine(set, RoadTable{});
    std::vector<rules::RulePick> picks;
    engine.pick(rules::RuleInputs{*blank, *grid, *blank, grid.get()}, QRect(0, 0, 6, 6), picks);
    for (const rules::RulePick& pick : picks)
        FUZZ_CHECK(pick.rule < 0 || (pick.rule < static_cast<int>(set.rules.size()) && pick.value >= 1));
    return 0;
}
