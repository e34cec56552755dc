// Which rule places what: each condition, the map's edge, zones, the order
// of rules and their densities, on maps of 5 x 5 cells.
#include "rules/rule_engine.h"
#include "rules/cell_marks.h"
#include "rules_fixture.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using namespace rules;
using rules_test::draw;
using rules_test::rows_of;

using Rows = std::vector<std::string>;

// One digit per cell, a string per map row, with '.' for 0. It serves as an object map with
// nothing on it and also as the zone layer of the cases that name no zones.
const Rows kEmpty = {".....", ".....", ".....", ".....", "....."};
// A uniform ground of 1, so that in the cases using it only objects, zones or the map's edge can
// tell one cell from another.
const Rows kOnes = {"11111", "11111", "11111", "11111", "11111"};
// Forest (3) in the north-west corner.
const Rows kForestCorner = {"33311", "33311", "11111", "11111", "11111"};
// Object 7 counts as a road in the fixture's road table, which is what the conditions on "road"
// look up. The middle cell is the only one of a 5 x 5 map whose whole ring of radius 1 keeps clear
// of the border cells.
const Rows kRoadInMiddle = {".....", ".....", "..7..", ".....", "....."};
// Object 4 is no road here, so rules reach it by its value, as in "object 4".
const Rows kHouseInMiddle = {".....", ".....", "..4..", ".....", "....."};
// A cell already taken: the cases that start from this map expect the 4 to remain even where a
// rule's conditions hold.
const Rows kHouseInCorner = {"4....", ".....", ".....", ".....", "....."};
// Zone 1 covers the four cells of the north-west corner, zone 2 the last two of the bottom row;
// the other cells are in no zone.
const Rows kZones = {"11...", "11...", ".....", ".....", "...22"};
// Declares the two numbers drawn in kZones. The cases with zone conditions put these lines ahead
// of their rule, and the rule then refers to a zone by its number.
const std::string kZoneNames = "zone 1 Airfield\nzone 2 Pond\n";

// One row of the table: a rules text, the layers it starts from and the object map it must
// produce. It is an aggregate filled in member order, so a new member in the middle would shift
// the values of every case.
struct RuleCase {
    const char* name;
    std::string rules;  // the rules file after its first line
    Rows ground;
    Rows objects;
    Rows expected;  // the object map once the rules are applied
    // Last and with a default, so that cases without zones can leave it out. kEmpty is defined
    // earlier in the same file and is therefore initialized before a case copies it.
    Rows zones = kEmpty;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name on a failure
// instead of the raw bytes of the struct.
void PrintTo(const RuleCase& c, std::ostream* os) { *os << c.name; }

class RuleCases : public ::testing::TestWithParam<RuleCase> {};

// Draws the layers, applies the rules to the whole map and compares all 25 cells, so a tile placed
// where it should not be fails a case just as a missing one does.
TEST_P(RuleCases, PlaceWhereTheirConditionsHold) {
    const RuleCase& c = GetParam();
    rules_test::Scenery s(5, 5);
    draw(*s.ground, c.ground);
    draw(*s.objects, c.objects);
    draw(*s.zones, c.zones);
    const RuleEngine engine(rules_test::rule_set(c.rules), rules_test::road_table());
    s.apply_all(engine);
    EXPECT_EQ(rows_of(*s.objects), c.expected);
}

// Each expected map can be worked out by hand. In at_least_3_of_8_forest, cell (1, 2) on ground 1
// has three forest cells above it and gets a 9, while (0, 2) beside it has only two and stays
// empty. In corners_have_5_outside, a corner has 5 of its 8 neighbours beyond the map, but another
// border cell has 3. The names become parts of test names, so they must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Conditions, RuleCases,
                         ::testing::Values(RuleCase{"own_ground",
                                                    "rule R\n ground 3\n place 9\n",
                                                    kForestCorner,
                                                    kHouseInCorner,
                                                    {"499..", "999..", ".....", ".....", "....."}},
                                           RuleCase{"not_own_ground",
                                                    "rule R\n not ground 3\n place 9\n",
                                                    kForestCorner,
                                                    kHouseInCorner,
                                                    {"4..99", "...99", "99999", "99999", "99999"}},
                                           RuleCase{"near_a_road",
                                                    "rule R\n near 1 road\n place 9\n",
                                                    kOnes,
                                                    kRoadInMiddle,
                                                    {".....", ".999.", ".979.", ".999.", "....."}},
                                           RuleCase{"not_near_a_road",
                                                    "rule R\n not near 1 road\n place 9\n",
                                                    kOnes,
                                                    kRoadInMiddle,
                                                    {"99999", "9...9", "9.7.9", "9...9", "99999"}},
                                           RuleCase{"at_least_3_of_8_forest",
                                                    "rule R\n at least 3 within 1 ground 3\n place 9\n",
                                                    kForestCorner,
                                                    kEmpty,
                                                    {"999..", "999..", ".9...", ".....", "....."}},
                                           RuleCase{"at_most_0_houses_around",
                                                    "rule R\n at most 0 within 1 object 4\n place 9\n",
                                                    kOnes,
                                                    kHouseInMiddle,
                                                    {"99999", "9...9", "9.4.9", "9...9", "99999"}},
                                           RuleCase{"at_the_edge",
                                                    "rule R\n near 1 outside\n place 9\n",
                                                    kOnes,
                                                    kEmpty,
                                                    {"99999", "9...9", "9...9", "9...9", "99999"}},
                                           RuleCase{"corners_have_5_outside",
                                                    "rule R\n at least 5 within 1 outside\n place 9\n",
                                                    kOnes,
                                                    kEmpty,
                                                    {"9...9", ".....", ".....", ".....", "9...9"}},
                                           RuleCase{"radius_2_from_the_edge",
                                                    "rule R\n not near 2 outside\n place 9\n",
                                                    kOnes,
                                                    kEmpty,
                                                    {".....", ".....", "..9..", ".....", "....."}},
                                           // Cells beyond the edge hold no ground: a full ring of forest is
                                           // never found there.
                                           RuleCase{"all_8_forest_not_at_the_edge",
                                                    "rule R\n at least 8 within 1 ground 3\n place 9\n",
                                                    {"33333", "33333", "33333", "33333", "33333"},
                                                    kEmpty,
                                                    {".....", ".999.", ".999.", ".999.", "....."}},
                                           RuleCase{"in_a_zone",
                                                    kZoneNames + "rule R\n zone 1\n place 9\n",
                                                    kOnes,
                                                    kEmpty,
                                                    {"99...", "99...", ".....", ".....", "....."},
                                                    kZones},
                                           RuleCase{"outside_a_zone",
                                                    kZoneNames + "rule R\n not zone 1\n place 9\n",
                                                    kOnes,
                                                    kEmpty,
                                                    {"..999", "..999", "99999", "99999", "99999"},
                                                    kZones},
                                           RuleCase{"next_to_a_zone",
                                                    kZoneNames + "rule R\n near 1 zone 2\n place 9\n",
                                                    kOnes,
                                                    kEmpty,
                                                    {".....", ".....", ".....", "..999", "..999"},
                                                    kZones},
                                           RuleCase{"the_first_rule_decides",
                                                    "rule A\n ground 3\n place 5\nrule B\n place 6\n",
                                                    kForestCorner,
                                                    kHouseInCorner,
                                                    {"45566", "55566", "66666", "66666", "66666"}},
                                           RuleCase{"density_0_gives_way",
                                                    "rule A\n place 5\n density 0\nrule B\n place 6\n",
                                                    kOnes,
                                                    kHouseInCorner,
                                                    {"46666", "66666", "66666", "66666", "66666"}},
                                           RuleCase{"a_rule_off_gives_way",
                                                    "rule A\n place 5\n off\nrule B\n place 6\n",
                                                    kOnes,
                                                    kHouseInCorner,
                                                    {"46666", "66666", "66666", "66666", "66666"}},
                                           RuleCase{"a_road_is_never_replaced",
                                                    "rule R\n place 9\n",
                                                    kOnes,
                                                    kRoadInMiddle,
                                                    {"99999", "99999", "99799", "99999", "99999"}}),
                         [](const auto& info) { return std::string(info.param.name); });

// A 64 x 64 map of one ground, every cell empty.
struct Field {
    // Runs after s has been built, as members are initialized before the constructor's body, so
    // the grid already has its size and assign only changes the values.
    Field() { s.ground->cells.assign(s.ground->cells.size(), 1); }
    // Picks for the whole map and returns how many cells each value got. A seed passed in wins
    // over the one in the rules text. The picks are counted but not written to the object map, so
    // repeated calls on one Field start from the same empty cells.
    std::map<int, int> placed(const std::string& rules, std::optional<std::uint32_t> seed = {}) {
        const RuleSet set = rules_test::rule_set(rules);
        const RuleEngine engine(set, rules_test::road_table(), seed.value_or(set.seed));
        std::vector<RulePick> picks;
        engine.pick(s.cells.inputs(), QRect(0, 0, 64, 64), picks);
        last = picks;
        std::map<int, int> by_value;
        // A negative rule index means that no rule placed anything on the cell. Such cells are
        // left out, so a value that was never placed has no key at all.
        for (const RulePick& p : picks)
            if (p.rule >= 0) ++by_value[p.value];
        return by_value;
    }
    rules_test::Scenery s{64, 64};
    // The picks of the latest call, row by row with 64 to a row, including the cells no rule took.
    // The next call overwrites them.
    std::vector<RulePick> last;
};

TEST(RuleDensity, PlacesOnItsShareOfCellsAndTilesByTheirWeights) {
    Field f;
    // The map is const, so values are read with at(), which throws if a tile was never placed.
    const std::map<int, int> half = f.placed("rule R\n place 5*3 6\n density 0.5\n");
    const int placed = half.at(5) + half.at(6);
    // Half of 4,096 cells is 2,048. With independent picks the standard deviation is 32, so 150
    // leaves more than four of them.
    EXPECT_NEAR(placed, 2048, 150);                // 4,096 cells
    // About 1,536 fives and 512 sixes are expected. The difference compared here has a standard
    // deviation near 78, so this bound is the tighter of the two, and a change to how picks are
    // drawn could cross it by chance.
    EXPECT_NEAR(half.at(5), 3 * half.at(6), 200);  // weights 3 : 1
    // Every cell with density 1, none with 0.
    EXPECT_EQ(f.placed("rule R\n place 5\n").at(5), 4096);
    // The result must be empty, not a count of 0 under key 5, because only cells with a rule are
    // counted.
    EXPECT_TRUE(f.placed("rule R\n place 5\n density 0\n").empty());
}

TEST(RuleDensity, ThePicksDependOnTheSeedTheCellAndTheRuleAlone) {
    Field f;
    const std::string rules = "seed 7\nrule Trees\n place 5 6\n density 0.3\n";
    f.placed(rules);
    // A copy, since each further call to placed() replaces f.last.
    const std::vector<RulePick> first = f.last;
    f.placed(rules);
    EXPECT_EQ(f.last, first);
    // Another seed chooses otherwise.
    f.placed(rules, 8);
    // The rules text still says seed 7; the 8 passed as an argument is what takes effect.
    EXPECT_NE(f.last, first);
    // A rule put before it changes nothing where it places nothing.
    f.placed("seed 7\nrule Nothing\n place 9\n density 0\nrule Trees\n place 5 6\n density 0.3\n");
    // With Nothing in front, Trees has moved from index 0 to 1, so its picks are shifted back
    // before comparing. Cells without a rule keep their negative index. What must match is the
    // chosen cells and tiles, so a draw that depended on a rule's position in the file would fail
    // here.
    for (RulePick& p : f.last)
        if (p.rule >= 0) --p.rule;
    EXPECT_EQ(f.last, first);
    // An area of the map picks what the whole map picked there.
    const RuleEngine engine(rules_test::rule_set(rules), rules_test::road_table());
    std::vector<RulePick> part;
    // Lies wholly inside the map and is neither square nor at the origin, so swapped axes or a
    // forgotten offset would show.
    const QRect area(10, 20, 7, 5);
    EXPECT_EQ(engine.pick(f.s.cells.inputs(), area, part), area);
    // The part is indexed from the area's own corner with 7 cells to a row, the whole map with 64.
    // Its first cell, part[0], is map cell (10, 20) at 20 * 64 + 10 = 1290; its last, part[34], is
    // (16, 24) at 24 * 64 + 16 = 1552.
    for (int r = 0; r < area.height(); ++r)
        for (int c = 0; c < area.width(); ++c)
            EXPECT_EQ(part[static_cast<std::size_t>(r * area.width() + c)],
                      first[static_cast<std::size_t>((area.top() + r) * 64 + area.left() + c)]);
}

}  // namespace
