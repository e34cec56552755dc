// The rules file: what it reads, what it writes back, and what it refuses
// with the line and the reason.
#include "rules/rules_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace rules;

// A failed read is reported with EXPECT, since ASSERT cannot be used in a function that returns a
// value. The caller then goes on with an empty set, so tests check sizes with ASSERT before they
// index into it.
RuleSet parsed(const QByteArray& text) {
    const RulesParse p = parse_rules(text);
    EXPECT_TRUE(p.rules) << p.error.reason.toStdString() << " (line " << p.error.line << ")";
    return p.rules.value_or(RuleSet{});
}

const QByteArray kFull = QByteArrayLiteral(
    "# A scenery's materials and rules\n"
    "groundloom-rules 1\n"
    "seed 4294967295\n"
    "zone 1 Airfield\n"
    "zone 7 Town centre\n"
    "material Woods\n"
    "    ground 3*2, 5\n"
    "    objects 9*3 27 28\n"
    "    density 85%\n"
    "material Street\r\n"
    "    ground 5\r\n"
    "    road 7 8 14-26\r\n"
    "rule Trees in the forest  # the first rule\n"
    "    ground 3 5\n"
    "    not zone 1\n"
    "    not near 1 road\n"
    "    at least 3 within 1 ground 3\n"
    "    at most 0 within 2 object empty 4\n"
    "    near 3 outside\n"
    "    near 1 zone 7\n"
    "    place 9 27*2 28\n"
    "    density .6\n"
    "rule Lights\n"
    "    not ground 4\n"
    "    place 7\n"
    "    off\n");

TEST(RulesFile, ReadsEveryStatement) {
    const RuleSet set = parsed(kFull);
    // The largest seed that fits 32 bits; one more is among the refusals below.
    EXPECT_EQ(set.seed, 4294967295u);
    ASSERT_EQ(set.zones.size(), 2u);
    EXPECT_EQ(set.zones[1].name, QStringLiteral("Town centre"));
    ASSERT_EQ(set.materials.size(), 2u);
    const Material& woods = set.materials[0];
    // "3*2, 5" gives texture 3 the weight 2 and texture 5 the weight 1 that a value has when none
    // is written. The comma parts values just as a space does.
    EXPECT_EQ(woods.ground.weight(3), 2);
    EXPECT_EQ(woods.ground.weight(5), 1);
    // "9*3 27 28" adds up to 3 + 1 + 1.
    EXPECT_EQ(woods.objects.total_weight(), 5);
    // Densities are whole numbers of millionths, however they are spelled: 85% is 850000 here, and
    // .6 in the rule is 600000.
    EXPECT_EQ(woods.density, 850000u);
    const Material& street = set.materials[1];
    EXPECT_TRUE(street.road);
    EXPECT_EQ(street.road_pieces.count(), 15u);  // 7, 8, 14 to 26
    ASSERT_EQ(set.rules.size(), 2u);
    const Rule& trees = set.rules[0];
    EXPECT_EQ(trees.line, 13);
    EXPECT_EQ(trees.ground.count(), 2u);
    // "not" takes values out of the full set, so zone 1 is gone and 0 is still there.
    EXPECT_FALSE(trees.zones.test(1));
    EXPECT_TRUE(trees.zones.test(0));
    // The conditions on neighbours stay in file order, which the indexes below rely on: not near,
    // at least, at most, near outside, near zone.
    ASSERT_EQ(trees.neighbours.size(), 5u);
    EXPECT_EQ(trees.neighbours[1].test, NeighbourCondition::Test::at_least);
    EXPECT_EQ(trees.neighbours[1].count, 3);
    EXPECT_TRUE(trees.neighbours[2].what.values.test(0));  // "empty"
    EXPECT_EQ(trees.neighbours[3].what.layer, NeighbourKind::Layer::outside);
    // A rule reaches as far as its widest condition: the radii are 1, 1, 2, 3 and 1.
    EXPECT_EQ(trees.radius(), 3);
    EXPECT_EQ(trees.density, 600000u);
    EXPECT_FALSE(set.rules[1].enabled);
    // "not ground 4" leaves 255 of the 256 values.
    EXPECT_EQ(set.rules[1].ground.count(), 255u);
    // The set's radius is that of the rules that are on.
    EXPECT_EQ(set.radius(), 3);
}

TEST(RulesFile, WritesWhatItReadsBack) {
    // Conditions that together admit no ground and no zone still write as
    // a file that reads.
    const RuleSet never = parsed(
        "groundloom-rules 1\nzone 1 A\nrule R\n ground 5 8\n ground 3\n zone 1\n not zone 1\n"
        " place 7\n");
    // Ground lines of one rule narrow each other: 5 and 8 have nothing in common with 3.
    EXPECT_TRUE(never.rules[0].ground.none());
    // An empty condition has to be written out in some form. Were it left away, the rule would
    // read back as one that admits any ground, the opposite of what it was.
    const RuleSet never_again = parsed(rules_file_bytes(never));
    EXPECT_TRUE(never_again.rules[0].ground.none());
    EXPECT_TRUE(never_again.rules[0].zones.none());
    const RuleSet set = parsed(kFull);
    const QByteArray written = rules_file_bytes(set);
    const RuleSet again = parsed(written);
    // The second writing is compared with the first and not with kFull, whose comments and
    // spellings such as 85% are no part of the set.
    EXPECT_EQ(rules_file_bytes(again), written);
    // Equal bytes alone would not show a value lost in the first writing, so the set read back is
    // also compared with the original one.
    ASSERT_EQ(again.rules.size(), set.rules.size());
    EXPECT_EQ(again.rules[0].neighbours.size(), set.rules[0].neighbours.size());
    EXPECT_EQ(again.rules[0].place, set.rules[0].place);
    EXPECT_EQ(again.rules[1].ground, set.rules[1].ground);
    EXPECT_EQ(again.materials[0].ground, set.materials[0].ground);
    EXPECT_EQ(again.materials[1].road_pieces, set.materials[1].road_pieces);
}

// One malformed file and the answer expected for it. The name becomes part of the test's name, so
// it must be unique and made of letters, digits and underscores.
struct Refusal {
    const char* name;
    const char* text;  // after the header line
    int line;          // of the whole file, header included
    // A piece of the message, so the wording around it may change.
    const char* reason;
};

// GoogleTest finds this by the type of its argument, so it must stay in Refusal's namespace.
// Failures then show the case's name instead of the struct's raw bytes.
void PrintTo(const Refusal& r, std::ostream* os) { *os << r.name; }

class RulesFileRefuses : public ::testing::TestWithParam<Refusal> {};

TEST_P(RulesFileRefuses, WithTheLineAndReason) {
    const Refusal& r = GetParam();
    const RulesParse p = parse_rules(QByteArray("groundloom-rules 1\n") + r.text);
    ASSERT_FALSE(p.rules);
    EXPECT_EQ(p.error.line, r.line);
    EXPECT_TRUE(p.error.reason.contains(QString::fromUtf8(r.reason))) << p.error.reason.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Malformed, RulesFileRefuses,
    ::testing::Values(
        Refusal{"unknown_statement", "material M\n ground 1\n colour red\n", 4, "nothing a material has"},
        Refusal{"outside_a_block", "ground 3\n", 2, "outside a material or rule"},
        Refusal{"radius_beyond_limit", "rule R\n near 9 road\n place 1\n", 3, "beyond the 8"},
        Refusal{"radius_zero", "rule R\n near 0 road\n place 1\n", 3, "no radius"},
        Refusal{"count_beyond_cells", "rule R\n at least 9 within 1 road\n place 1\n", 3, "more than the 8"},
        Refusal{"tile_out_of_range", "rule R\n place 201\n", 3, "no tile (1 to 200)"},
        Refusal{"zero_tile", "material M\n objects 0\n", 3, "no tile"},
        Refusal{"weight_in_a_condition", "rule R\n ground 3*2\n place 1\n", 3, "only given where"},
        Refusal{"weight_too_heavy", "rule R\n place 1*1001\n", 3, "1 to 1000"},
        Refusal{"backward_range", "rule R\n ground 9-3\n place 1\n", 3, "lower value to the higher"},
        Refusal{"density_above_one", "rule R\n place 1\n density 1.5\n", 4, "no density"},
        Refusal{"density_words", "rule R\n place 1\n density lots\n", 4, "no density"},
        Refusal{"undeclared_zone", "rule R\n not zone 3\n place 1\n", 3, "no zone 3"},
        Refusal{"zone_twice", "zone 2 A\nzone 2 B\n", 3, "declared twice"},
        Refusal{"rule_twice", "rule R\n place 1\nrule R\n place 2\n", 4, "already a rule"},
        Refusal{"material_twice", "material M\n ground 1\nmaterial M\n ground 2\n", 4, "already a material"},
        Refusal{"places_nothing", "rule R\n ground 3\n", 2, "places nothing"},
        Refusal{"lays_nothing", "material M\n density 0.5\n", 2, "lays nothing"},
        Refusal{"road_and_objects", "material M\n road\n objects 3\n", 4, "given twice"},
        Refusal{"seed_too_large", "seed 4294967296\n", 2, "0 to 4294967295"},
        Refusal{"look_for_what", "rule R\n near 1 trees\n place 1\n", 3, "look for road"},
        Refusal{"name_too_long", "rule xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\n", 2,
                "longer than 64"},
        Refusal{"not_utf8", "rule \xff\xfe\n", 2, "not UTF-8"},
        Refusal{"control_character", "rule R\x01\n", 2, "control character"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RulesFile, RefusesWhatIsNoRulesFile) {
    // The format line must come before any statement, so a seed without it is refused just like an
    // empty file.
    for (const QByteArray& text : {QByteArray(""), QByteArray("# only a comment\n"), QByteArray("seed 1\n"),
                                   QByteArray("groundloom-rules 2\n")}) {
        const RulesParse p = parse_rules(text);
        EXPECT_FALSE(p.rules) << text.toStdString();
        EXPECT_FALSE(p.error.reason.isEmpty());
    }
    EXPECT_TRUE(parse_rules("groundloom-rules 2\n").error.reason.contains(QStringLiteral("format 2")));
}

TEST(RulesFile, RefusesMoreRulesThanItsLimit) {
    QByteArray text = "groundloom-rules 1\n";
    // The loop runs to kMaxRules inclusive, which makes one rule too many. The names differ, so
    // that no rule is refused as a duplicate first.
    for (int i = 0; i <= kMaxRules; ++i) text += QStringLiteral("rule R%1\n place 1\n").arg(i).toUtf8();
    const RulesParse p = parse_rules(text);
    ASSERT_FALSE(p.rules);
    EXPECT_EQ(p.error.line, 2 + 2 * kMaxRules);
    EXPECT_TRUE(p.error.reason.contains(QStringLiteral("more than 1000 rules")));
    // A file larger than the limit is refused before it is read line by line.
    EXPECT_FALSE(parse_rules(QByteArray(kMaxRulesFileBytes + 1, '#')).rules);
}

TEST(RulesFile, ValuesWithoutTheirFileAreNamedWithTheirLine) {
    const RuleSet set = parsed(kFull);
    // Every tile and texture there but tile 28 (named on lines 8 and 21).
    const auto error = check_named_values(
        set, [](int n) { return n != 28; }, [](int) { return true; });
    ASSERT_TRUE(error);
    // The material's line is reported and not the rule's: the first mention in the file wins.
    EXPECT_EQ(error->line, 8);
    EXPECT_EQ(error->text(QStringLiteral("scenery.rules")),
              QStringLiteral("scenery.rules, line 8: tile 28 has no tile file p028.def in this scenery"));
    const auto swatch = check_named_values(
        set, [](int) { return true; }, [](int n) { return n != 5; });
    ASSERT_TRUE(swatch);
    EXPECT_EQ(swatch->line, 7);
    EXPECT_TRUE(swatch->reason.contains(QStringLiteral("txt005.bmp")));
    EXPECT_FALSE(check_named_values(
        set, [](int) { return true; }, [](int) { return true; }));
}

TEST(RulesFile, ReadingAFileAsksWhatTheNameIsFirst) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("scenery.rules"));
    // Nothing is there yet. The error has the file's name but no line, as no line was read.
    EXPECT_TRUE(read_rules_file(path).error.startsWith(QStringLiteral("scenery.rules: ")));
    // A folder under the file's name must be told apart from a missing file. It is removed again
    // below to free the name.
    ASSERT_TRUE(QDir().mkdir(path));
    EXPECT_TRUE(read_rules_file(path).error.contains(QStringLiteral("folder")));
    ASSERT_TRUE(QDir().rmdir(path));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("groundloom-rules 1\nrule R\n place 300\n");
    // Closing flushes what QFile still buffers; without it the read below might find an empty
    // file.
    f.close();
    const RulesRead read = read_rules_file(path);
    EXPECT_FALSE(read.rules);
    // Reading from disk puts the file's name in front of the line and reason that parsing gives.
    EXPECT_TRUE(read.error.startsWith(QStringLiteral("scenery.rules, line 3: "))) << read.error.toStdString();
}

}  // namespace
