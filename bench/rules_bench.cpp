// Rule figures: 400 rules applied to a whole 1024 x 1024 scenery against
// one pass reading every cell and its 3-cell neighbourhood, and the rules
// applied again after a 15 x 15 stroke of the texture map against the same
// pass over the cells the stroke reaches.
#include "figures.h"

#include "rules/live_rules.h"
#include "rules/rule_apply.h"
#include "rules/rules_file.h"
#include "rules/scenery_cells.h"

#include <benchmark/benchmark.h>

#include <QString>

#include <memory>
#include <string>

namespace {

constexpr int kSide = 1024;
constexpr int kRadius = 3;

// 400 rules over 40 grounds: a third with no neighbour condition, a third
// looking one cell around for roads, a third counting the forest within 3.
QByteArray four_hundred_rules() {
    std::string text = "groundloom-rules 1\nseed 5\n";
    for (int i = 0; i < 400; ++i) {
        text += "rule R" + std::to_string(i) + "\n";
        text += " ground " + std::to_string(1 + i % 40) + " " + std::to_string(1 + (i * 7 + 3) % 40) + "\n";
        if (i % 3 == 1) text += " not near 1 road\n";
        if (i % 3 == 2) text += " at least 10 within 3 ground " + std::to_string(1 + (i * 3) % 40) + "\n";
        text += " place " + std::to_string(1 + i % 150) + " " + std::to_string(1 + (i * 11) % 150) + "*2\n";
        text += " density 0." + std::to_string(1 + i % 4) + "\n";
    }
    return QByteArray::fromStdString(text);
}

// Ground in patches of 40 values, a road every 64 rows, a house now and then.
struct Scenery {
    Scenery() {
        for (CellGrid* g : {objects.get(), ground.get(), marks.get()}) g->side = g->width = g->height = kSide;
        for (int r = 0; r < kSide; ++r) {
            for (int c = 0; c < kSide; ++c) {
                const unsigned patch = static_cast<unsigned>((c / 12) * 7919 + (r / 9) * 104729);
                ground->set(c, r, static_cast<std::uint8_t>(1 + (patch ^ (patch >> 5)) % 40));
                objects->set(c, r, r % 64 == 0 ? 7 : (c * 31 + r * 17) % 97 == 0 ? 4 : 0);
            }
        }
        roads.set(7, RoadPiece{{RoadEnd{Edge::West, 0.5f, 160}, RoadEnd{Edge::East, 0.5f, 160}}},
                  QStringLiteral("p007"));
        engine = std::make_unique<rules::RuleEngine>(*rules::parse_rules(four_hundred_rules()).rules, roads);
    }
    std::unique_ptr<CellGrid> objects = std::make_unique<CellGrid>();
    std::unique_ptr<CellGrid> ground = std::make_unique<CellGrid>();
    std::unique_ptr<CellGrid> marks = std::make_unique<CellGrid>();
    EditJournal object_journal{*objects, EditJournal::History::none};
    EditJournal ground_journal{*ground, EditJournal::History::none};
    EditJournal mark_journal{*marks, EditJournal::History::none};
    rules::SceneryCells cells{*objects, object_journal, *ground, ground_journal, *marks, mark_journal};
    RoadTable roads;
    std::unique_ptr<rules::RuleEngine> engine;
};

Scenery& scenery() {
    static Scenery s;
    return s;
}

// The floor: every cell of `area` read with the cells within 3 of it, of
// both maps, as any rule of radius 3 must.
long long read_neighbourhoods(const Scenery& s, const QRect& area) {
    long long sum = 0;
    for (int r = area.top(); r <= area.bottom(); ++r) {
        for (int c = area.left(); c <= area.right(); ++c) {
            for (int dy = -kRadius; dy <= kRadius; ++dy) {
                const int y = r + dy;
                if (y < 0 || y >= kSide) continue;
                for (int dx = -kRadius; dx <= kRadius; ++dx) {
                    const int x = c + dx;
                    if (x < 0 || x >= kSide) continue;
                    sum += s.ground->at(x, y) + s.objects->at(x, y);
                }
            }
        }
    }
    return sum;
}

void one_neighbourhood_pass(benchmark::State& state) {
    const Scenery& s = scenery();
    for (auto _ : state) benchmark::DoNotOptimize(read_neighbourhoods(s, QRect(0, 0, kSide, kSide)));
}

void four_hundred_rules_whole_map(benchmark::State& state) {
    const Scenery& s = scenery();
    std::size_t changes = 0;
    for (auto _ : state) {
        // One worker, so that wall and processor time agree: the command
        // line shares the rows among the cores it has.
        changes = rules::whole_map_changes(*s.engine, s.cells.inputs(), 1).size();
        benchmark::DoNotOptimize(changes);
    }
    if (changes < 100000) state.SkipWithError("the rules placed too little to be a figure");
}

// A 15 x 15 stroke of one ground and then another at the map's middle.
const QRect kStroke(500, 500, 15, 15);

void paint_stroke(Scenery& s, std::uint8_t value) {
    for (int r = kStroke.top(); r <= kStroke.bottom(); ++r) s.ground_journal.write_span(r, kStroke.left(), 15, value);
}

void stroke_and_pass(benchmark::State& state) {
    static Scenery s;
    s.ground_journal.begin(QStringLiteral("Brush"));
    std::uint8_t value = 3;
    for (auto _ : state) {
        paint_stroke(s, value);
        benchmark::DoNotOptimize(read_neighbourhoods(s, kStroke.adjusted(-kRadius, -kRadius, kRadius, kRadius)));
        value = value == 3 ? 17 : 3;
    }
    s.ground_journal.end();
}

void stroke_and_live_rules(benchmark::State& state) {
    // A scenery of its own: the strokes change its cells.
    static Scenery s;
    rules::LiveRules live(*s.engine, s.cells);
    for (EditJournal* j : {&s.ground_journal, &s.object_journal, &s.mark_journal}) j->begin(QStringLiteral("Brush"));
    std::uint8_t value = 3;
    std::size_t changed = 0;
    for (auto _ : state) {
        paint_stroke(s, value);
        changed += live.apply(kStroke).size();
        value = value == 3 ? 17 : 3;
    }
    for (EditJournal* j : {&s.ground_journal, &s.object_journal, &s.mark_journal}) j->end();
    if (changed == 0) state.SkipWithError("the stroke changed nothing the rules place");
}

}  // namespace

// Both at most 5: a whole map in well under a second where one pass over
// it takes a tenth of one, a stroke's cells in well under 2 ms.
GL_FIGURE_GOAL("rules_400_whole_1024", 5.0,
               "400 rules (radius 0, 1 and 3) on a 1024^2 scenery, one worker / one pass reading every cell "
               "within 3 of each cell");
GL_PAIR("rules_400_whole_1024", one_neighbourhood_pass, four_hundred_rules_whole_map);

GL_FIGURE_GOAL("rules_live_15x15", 5.0,
               "the 400 rules again after a 15 x 15 texture stroke / the same pass over the cells it reaches");
GL_PAIR_IN("rules_live_15x15", stroke_and_pass, stroke_and_live_rules, benchmark::kMicrosecond);
