// Applying rules: to the cells a change reaches gives what applying them to
// the whole map gives; cells the author set are kept whatever the rules
// become; Undo takes a stroke and the rules' answer to it back together.
#include "rules/rule_apply.h"
#include "rules/cell_marks.h"
#include "rules/live_rules.h"
#include "rules_fixture.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

using namespace rules;
using rules_test::draw;
using rules_test::rows_of;

// Rules of every radius from 0 to 3 and every kind of condition.
const std::string kMixedRules =
    "seed 11\n"
    "zone 1 Excluded\n"
    "rule Trees\n ground 3\n not near 1 road\n not zone 1\n place 9*2 8\n density 0.7\n"
    "rule Copse\n ground 1\n at least 4 within 1 ground 3\n place 6\n density 0.5\n"
    "rule Farm\n ground 2\n at least 12 within 3 ground 4\n at most 1 within 2 object 4\n place 5\n density 0.6\n"
    "rule Lights\n ground 4\n near 3 road\n place 1\n density 0.3\n"
    "rule Edge\n near 1 outside\n place 3\n density 0.1\n"
    "rule Meadow\n ground 1\n place 2\n density 0.05\n";

const QRect kMap(0, 0, 48, 48);

// A random scenery of 48 x 48 cells: four grounds, a few roads, houses
// and hand marks, a zone.
void random_scenery(rules_test::Scenery& s, std::mt19937& random) {
    for (int r = 0; r < kMap.height(); ++r) {
        for (int c = 0; c < kMap.width(); ++c) {
            s.ground->set(c, r, static_cast<std::uint8_t>(1 + random() % 4));
            const unsigned roll = random() % 100;
            s.objects->set(c, r, roll < 4 ? 7 : roll < 8 ? 4 : 0);
            if (random() % 50 == 0) s.marks->set(c, r, kMarkHand);
            if (c > 30 && r > 30) s.zones->set(c, r, 1);
        }
    }
}

// A stroke of the author: a square of one ground, now and then a road or a
// house by hand; the rectangle the journals report.
QRect random_stroke(rules_test::Scenery& s, std::mt19937& random) {
    const int size = 1 + static_cast<int>(random() % 15);
    const QRect square(static_cast<int>(random() % 52) - 4, static_cast<int>(random() % 52) - 4, size, size);
    const auto ground = static_cast<std::uint8_t>(1 + random() % 4);
    s.ground_journal.begin(QStringLiteral("Brush"));
    s.object_journal.begin(QStringLiteral("Brush"));
    s.mark_journal.begin(QStringLiteral("Brush"));
    for (int r = square.top(); r <= square.bottom(); ++r) s.ground_journal.write_span(r, square.left(), size, ground);
    if (random() % 3 == 0) {
        const int col = square.left() + size / 2, row = square.top() + size / 2;
        s.object_journal.write(col, row, random() % 2 ? 7 : 4);
    }
    return square & kMap;
}

void end_gestures(rules_test::Scenery& s) {
    s.ground_journal.end();
    s.object_journal.end();
    s.mark_journal.end();
}

TEST(RuleApply, TheCellsAChangeReachesGiveWhatTheWholeMapGives) {
    const RuleSet set = rules_test::rule_set(kMixedRules);
    ASSERT_EQ(set.radius(), 3);
    for (std::uint32_t round = 0; round < 12; ++round) {
        std::mt19937 random(round);
        rules_test::Scenery live(48, 48), whole(48, 48);
        random_scenery(live, random);
        random.seed(round);
        random_scenery(whole, random);
        const RuleEngine engine(set, rules_test::road_table());
        live.apply_all(engine);
        whole.apply_all(engine);
        LiveRules rules(engine, live.cells);
        std::mt19937 strokes(round + 100);
        std::mt19937 same(round + 100);
        for (int k = 0; k < 25; ++k) {
            const QRect changed = random_stroke(live, strokes);
            rules.apply(changed);
            end_gestures(live);
            random_stroke(whole, same);
            end_gestures(whole);
            whole.apply_all(engine);
            ASSERT_EQ(rows_of(*live.objects), rows_of(*whole.objects)) << "round " << round << ", stroke " << k;
            ASSERT_EQ(rows_of(*live.marks), rows_of(*whole.marks)) << "round " << round << ", stroke " << k;
        }
        // The applied map follows its rules: nothing left to change.
        EXPECT_TRUE(whole_map_changes(engine, live.cells.inputs()).empty());
    }
}

TEST(RuleApply, CellsOfTheAuthorAreKeptWhateverTheRulesBecome) {
    rules_test::Scenery s(5, 5);
    draw(*s.ground, {"33333", "33333", "33333", "33333", "33333"});
    const auto apply = [&](const char* rules) {
        s.apply_all(RuleEngine(rules_test::rule_set(rules), rules_test::road_table()));
    };
    apply("rule Trees\n place 9\n");
    ASSERT_EQ(rows_of(*s.objects), (std::vector<std::string>{"99999", "99999", "99999", "99999", "99999"}));
    // A house over a tree by hand and then undone: the tree is the rules'
    // again and follows them.
    s.object_journal.begin(QStringLiteral("Brush"));
    s.object_journal.write(4, 4, 4);
    s.object_journal.end();
    ASSERT_TRUE(s.object_journal.undo());
    // A house over a tree by hand (a tool writes the object map only), one
    // laid by a material stroke (marked as the author's), a tree erased.
    s.object_journal.begin(QStringLiteral("Brush"));
    s.object_journal.write(1, 1, 4);
    s.object_journal.write(3, 3, 0);
    s.object_journal.end();
    s.objects->set(2, 2, 5);
    s.marks->set(2, 2, kMarkHand);
    apply("rule Pines\n place 8\n");
    EXPECT_EQ(s.objects->at(4, 4), 8);
    for (const char* rules : {"rule Pines\n place 8\nrule Houses\n place 4\n", "",
                              "rule Everywhere\n not ground 3\n place 1\n", "rule Trees\n place 9\n"}) {
        apply(rules);
        EXPECT_EQ(s.objects->at(1, 1), 4) << rules;
        EXPECT_EQ(s.objects->at(2, 2), 5) << rules;
        EXPECT_EQ(s.objects->at(3, 3), 0) << rules;
    }
    // The rules' own cells followed them, through none and back to trees.
    EXPECT_EQ(rows_of(*s.objects), (std::vector<std::string>{"99999", "94999", "99599", "999.9", "99999"}));
}

TEST(RuleApply, UndoTakesTheStrokeAndTheRulesAnswerBackTogether) {
    rules_test::Scenery s(8, 8);
    s.ground->cells.assign(s.ground->cells.size(), 1);
    const RuleEngine engine(rules_test::rule_set("rule Trees\n ground 3\n place 9\n"), rules_test::road_table());
    LiveRules live(engine, s.cells);
    const auto before_objects = rows_of(*s.objects);
    const auto before_marks = rows_of(*s.marks);
    for (EditJournal* j : {&s.ground_journal, &s.object_journal, &s.mark_journal}) j->begin(QStringLiteral("Brush"));
    for (int r = 2; r < 5; ++r) s.ground_journal.write_span(r, 2, 3, 3);
    EXPECT_EQ(live.apply(QRect(2, 2, 3, 3)).size(), 9u);
    for (EditJournal* j : {&s.ground_journal, &s.object_journal, &s.mark_journal}) j->end();
    EXPECT_EQ(s.objects->at(3, 3), 9);
    EXPECT_EQ(s.marks->at(3, 3), 9);
    for (EditJournal* j : {&s.ground_journal, &s.object_journal, &s.mark_journal}) ASSERT_TRUE(j->undo());
    EXPECT_EQ(rows_of(*s.objects), before_objects);
    EXPECT_EQ(rows_of(*s.marks), before_marks);
    // Nothing to change then: the ground is back too.
    EXPECT_TRUE(live.changes(QRect(0, 0, 8, 8)).empty());
}

TEST(RuleApply, CountsTheCellsEachRuleMade) {
    rules_test::Scenery s(5, 5);
    draw(*s.ground, {"33311", "33311", "11111", "11111", "11111"});
    const RuleEngine engine(rules_test::rule_set("rule A\n ground 3\n place 5\nrule B\n place 6\n"),
                            rules_test::road_table());
    s.apply_all(engine);
    s.objects->set(0, 0, 4);  // changed since: no longer counted
    EXPECT_EQ(rule_cell_counts(engine, s.cells.inputs()), (std::vector<long long>{5, 19}));
}

}  // namespace
