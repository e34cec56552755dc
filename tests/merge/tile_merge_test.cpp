// Tile definitions merged three ways, object by object: a table of the
// ways two authors change one tile, each with the objects it must give and
// its conflicts; and the matching that finds an object again.
#include "merge/tile_merge.h"
#include "merge/tile_match.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

// Objects as "Name X Y Z S Sx Sy Sz".
TileDefinition tile(const QStringList& objects) {
    TileDefinition def;
    // The count is set for the whole list at once; the rows below are filled from 1, one above the
    // list index.
    def.object_count = static_cast<std::int16_t>(objects.size());
    for (int i = 0; i < objects.size(); ++i) {
        const QStringList f = objects[i].split(QLatin1Char(' '));
        TileObject& o = def.row(i + 1);
        o.name = f[0].toLatin1();
        // Field 0 is the name, so fields 1 to 7 match the column numbers. Fields left out count as
        // 0.
        for (int c = 1; c <= 7; ++c) o.set_column(c, f.value(c, QStringLiteral("0")).toFloat());
    }
    return def;
}

// Turns a tile back into the form tile() reads. The expected objects take the same way through a
// tile, so the spelling of a number cannot make a comparison fail.
QStringList objects(const TileDefinition& def) {
    QStringList out;
    for (int i = 1; i <= def.object_count; ++i) {
        QString line = QString::fromLatin1(def.row(i).name);
        for (int c = 1; c <= 7; ++c) line += QLatin1Char(' ') + QString::number(double(def.row(i).column(c)));
        out << line;
    }
    return out;
}

// Gives a conflict as short text for the table, with the object's row after the "@": "Sphere@1 S:
// 5/6/7" is column S with its base, ours and theirs.
QString conflict_text(const TileConflict& c) {
    switch (c.kind) {
        case TileConflict::Kind::number:
            return QStringLiteral("%1@%2 %3: %4/%5/%6")
                .arg(QString::fromLatin1(c.object))
                .arg(c.row)
                .arg(QLatin1String(column_caption(c.column)))
                .arg(double(c.base))
                .arg(double(c.ours))
                .arg(double(c.theirs));
        case TileConflict::Kind::removed_in_ours:
            return QStringLiteral("%1@%2 removed in ours").arg(QString::fromLatin1(c.object)).arg(c.row);
        case TileConflict::Kind::removed_in_theirs:
            return QStringLiteral("%1@%2 removed in theirs").arg(QString::fromLatin1(c.object)).arg(c.row);
        case TileConflict::Kind::order:
            return QStringLiteral("order");
    }
    // Reached only by a kind the switch does not list; without it such a value would run off the
    // end of the function.
    return {};
}

struct Case {
    const char* what;
    QStringList base, ours, theirs;
    // The objects in the order the merge must give, which is checked along with their numbers.
    QStringList merged;
    // Conflicts as conflict_text() writes them, in the order the merge reports them.
    QStringList conflicts;
};

// Used by the table below and kept above it, because namespace-scope objects in one file are
// initialised in the order they are written.
const QString A = QStringLiteral("Sphere 1 1 0 5 0 0 0");
const QString B = QStringLiteral("Box 2 2 0 1 1 1 1");
const QString C = QStringLiteral("Light 3 3 2 0 0 0 0");

// On a conflict ours stays in the result: its number, its order, its removal. Row 0 in "Box@0"
// means the merged tile lacks the object; "Box@2" is still there. Columns merge one by one, so a
// move to X 2.5, Y 4 and new Sx and Sy 3 combine without a conflict. An added object keeps its
// place after its neighbour: theirs puts C after A, so B A from ours becomes B A C.
const Case kCases[] = {
    {"added on both, different objects", {A}, {A, B}, {A, C}, {A, B, C}, {}},
    {"added on both, the same object", {A}, {A, B}, {A, B}, {A, B}, {}},
    {"added at the start by theirs", {A, B}, {A, B}, {C, A, B}, {C, A, B}, {}},
    {"removed on one side, untouched on the other", {A, B, C}, {A, C}, {A, B, C}, {A, C}, {}},
    {"removed on both", {A, B}, {A}, {A}, {A}, {}},
    {"removed in ours, edited in theirs", {A, B}, {A}, {A, "Box 2 2 0 9 1 1 1"}, {A}, {"Box@0 removed in ours"}},
    {"edited in ours, removed in theirs",
     {A, B},
     {A, "Box 2 2 0 9 1 1 1"},
     {A},
     {A, "Box 2 2 0 9 1 1 1"},
     {"Box@2 removed in theirs"}},
    {"moved in ours, edited in theirs",
     {A, B},
     {A, "Box 2.5 4 0 1 1 1 1"},
     {A, "Box 2 2 0 1 3 3 1"},
     {A, "Box 2.5 4 0 1 3 3 1"},
     {}},
    {"reordered in theirs, edited in ours",
     {A, B, C},
     {A, "Box 2 2 0 7 1 1 1", C},
     {C, B, A},
     {C, "Box 2 2 0 7 1 1 1", A},
     {}},
    {"reordered in ours, added in theirs", {A, B}, {B, A}, {A, C, B}, {B, A, C}, {}},
    {"reordered on both alike", {A, B, C}, {C, A, B}, {C, A, B}, {C, A, B}, {}},
    {"reordered on both differently", {A, B, C}, {C, A, B}, {B, C, A}, {C, A, B}, {"order"}},
    {"one number changed on both alike",
     {A},
     {"Sphere 1 1 0 6 0 0 0"},
     {"Sphere 1 1 0 6 0 0 0"},
     {"Sphere 1 1 0 6 0 0 0"},
     {}},
    {"one number changed on both differently",
     {A, B},
     {"Sphere 1 1 0 6 0 0 0", B},
     {"Sphere 1 1 0 7 0 0 2", B},
     {"Sphere 1 1 0 6 0 0 2", B},
     {"Sphere@1 S: 5/6/7"}},
    {"two of one name, each edited on one side",
     {"Tree 0 0 0 1 0 0 0", "Tree 5 5 0 1 0 0 0"},
     {"Tree 0.25 0 0 1 0 0 0", "Tree 5 5 0 1 0 0 0"},
     {"Tree 0 0 0 1 0 0 0", "Tree 5 5 0 2 0 0 0"},
     {"Tree 0.25 0 0 1 0 0 0", "Tree 5 5 0 2 0 0 0"},
     {}},
};

TEST(TileMerge, TheWaysTwoAuthorsChangeATile) {
    for (const Case& c : kCases) {
        const TileMergeResult r = merge_tiles(tile(c.base), tile(c.ours), tile(c.theirs));
        // A conflict is no error: the merge still gives a tile, and only a refusal fills the error
        // text.
        EXPECT_TRUE(r.error.isEmpty()) << c.what;
        // Joined into one string, so a failure prints the whole list and a wrong order shows at
        // once.
        EXPECT_EQ(objects(r.merged).join(QStringLiteral(" | ")).toStdString(),
                  objects(tile(c.merged)).join(QStringLiteral(" | ")).toStdString())
            << c.what;
        QStringList conflicts;
        for (const TileConflict& k : r.conflicts) conflicts << conflict_text(k);
        EXPECT_EQ(conflicts.join(QStringLiteral(" | ")).toStdString(),
                  c.conflicts.join(QStringLiteral(" | ")).toStdString())
            << c.what;
    }
}

TEST(TileMerge, MoreObjectsThanATileHoldsAreRefused) {
    QStringList ours, theirs;
    // 120 objects fit a tile on either side. Their names differ between the sides, so none pair up
    // and the merge has to hold all 240.
    for (int i = 0; i < 120; ++i) {
        ours << QStringLiteral("Ours %1 0 0 0 0 0 0").arg(i);
        theirs << QStringLiteral("Theirs %1 0 0 0 0 0 0").arg(i);
    }
    const TileMergeResult r = merge_tiles(tile({}), tile(ours), tile(theirs));
    EXPECT_EQ(r.error, QStringLiteral("the merged tile would hold 240 objects, more than the 200 of a tile"));
}

TEST(TileMatch, EqualObjectsPairFirstThenTheNearestOfAName) {
    // The same sphere twice, one moved far, and a tree whose nearest twin is
    // not the one at its index.
    const TileDefinition first = tile({A, A, "Tree 0 0 0 1 0 0 0", "Tree 9 9 0 1 0 0 0"});
    const TileDefinition second = tile({"Tree 8 9 0 1 0 0 0", "Sphere 40 0 0 5 0 0 0", A, "Tree 1 0 0 1 0 0 0"});
    // Entries are indices from 0. The first sphere takes its equal at 2, which leaves the moved
    // one at 1 to the second. Of the trees, 0,0 goes to 1,0 at index 3 and 9,9 to 8,9 at index 0.
    const ObjectMatch m = match_objects(first, second);
    EXPECT_EQ(m.first_to_second, (std::vector<int>{2, 1, 3, 0}));
    // The inverse of the list above: second 0 came from first 3, and so on.
    EXPECT_EQ(m.second_to_first, (std::vector<int>{3, 1, 0, 2}));
    // 2, 1, 3, 0 does not rise throughout, so the objects changed their order.
    EXPECT_FALSE(keeps_order(m));
}

}  // namespace
