#pragma once
// Small sceneries for the rules' tests: maps drawn as rows of text, a rule
// set from its file's text, a road table.
#include "map/model/cell_grid.h"
#include "map/model/edit_journal.h"
#include "rules/rule_apply.h"
#include "rules/rules_file.h"
#include "rules/scenery_cells.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace rules_test {

// A map of `rows` ('.' is 0, a digit itself, any other character its code
// less '0'), the rest of the grid 0.
inline void draw(CellGrid& g, const std::vector<std::string>& rows) {
    const auto height = static_cast<std::int16_t>(rows.size());
    const auto width = static_cast<std::int16_t>(rows.empty() ? 0 : rows[0].size());
    g.side = std::max(width, height);
    g.width = width;
    g.height = height;
    for (int r = 0; r < height; ++r)
        for (int c = 0; c < width; ++c) {
            const char ch = rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
            g.set(c, r, ch == '.' ? 0 : static_cast<std::uint8_t>(ch - '0'));
        }
}

// The rows of the map's editable cells, as draw() takes them.
inline std::vector<std::string> rows_of(const CellGrid& g) {
    std::vector<std::string> out;
    for (int r = 0; r < g.editable_rows(); ++r) {
        std::string row;
        for (int c = 0; c < g.editable_columns(); ++c) {
            const int v = g.at(c, r);
            row += v == 0 ? '.' : static_cast<char>('0' + v);
        }
        out.push_back(row);
    }
    return out;
}

inline rules::RuleSet rule_set(const std::string& body) {
    const rules::RulesParse p = rules::parse_rules(QByteArray("groundloom-rules 1\n") + body.c_str());
    EXPECT_TRUE(p.rules) << p.error.reason.toStdString() << " (line " << p.error.line << ")";
    return p.rules.value_or(rules::RuleSet{});
}

// Tile 7 is a road from west to east; no other tile holds one.
inline RoadTable road_table() {
    RoadTable t;
    t.set(7, RoadPiece{{RoadEnd{Edge::West, 0.5f, 160}, RoadEnd{Edge::East, 0.5f, 160}}}, QStringLiteral("p007"));
    return t;
}

// Both maps and the marks, each with its journal, of one size.
struct Scenery {
    explicit Scenery(int columns, int rows) {
        for (CellGrid* g : {objects.get(), ground.get(), marks.get(), zones.get()}) {
            g->side = static_cast<std::int16_t>(std::max(columns, rows));
            g->width = static_cast<std::int16_t>(columns);
            g->height = static_cast<std::int16_t>(rows);
        }
    }
    std::unique_ptr<CellGrid> objects = std::make_unique<CellGrid>();
    std::unique_ptr<CellGrid> ground = std::make_unique<CellGrid>();
    std::unique_ptr<CellGrid> marks = std::make_unique<CellGrid>();
    std::unique_ptr<CellGrid> zones = std::make_unique<CellGrid>();
    EditJournal object_journal{*objects};
    EditJournal ground_journal{*ground};
    EditJournal mark_journal{*marks};
    rules::SceneryCells cells{*objects, object_journal, *ground, ground_journal, *marks, mark_journal, zones.get()};

    // Applies the rules to the whole map as one gesture of each journal.
    void apply_all(const rules::RuleEngine& engine) {
        object_journal.begin(QStringLiteral("Rules"));
        mark_journal.begin(QStringLiteral("Rules"));
        rules::write_rule_changes(rules::whole_map_changes(engine, cells.inputs()), object_journal, mark_journal);
        object_journal.end();
        mark_journal.end();
    }
};

}  // namespace rules_test
