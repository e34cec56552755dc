#pragma once
// Which rule places what on a cell: the rules of a RuleSet made ready to be
// asked for many cells.
//
// A cell is asked only what the rules read: its ground, its zone and the
// cells around it within the rules' radius (their ground, their objects as
// rules read them, their zone, whether they lie outside the map). Each rule
// is tried in order; the first whose ground and zone match, whose density
// draw for the cell falls within its share, and whose neighbour conditions
// hold places the tile its weighted set picks for the cell. Both draws are
// hashes of the seed, the cell and the rule's name (cell_hash.h), so the
// answer for a cell depends on nothing else.
#include "map/model/cell_grid.h"
#include "rules/rule_set.h"
#include "terrain/road_ends.h"

#include <QRect>

#include <array>
#include <cstdint>
#include <vector>

namespace rules {

// The layers the rules read, all of the object map's size but the ground.
struct RuleInputs {
    const CellGrid& objects;
    const CellGrid& ground;
    const CellGrid& marks;
    const CellGrid* zones = nullptr;  // none: no cell lies in a zone
};

// What the rules give a cell: the rule that places (-1: none) and its tile.
struct RulePick {
    int rule = -1;
    std::uint8_t value = 0;
    bool operator==(const RulePick&) const = default;
};

class RuleEngine {
public:
    // The rules of `set` with its own seed, or with `seed` instead; road
    // conditions ask `roads` which tiles hold roads.
    RuleEngine(const RuleSet& set, const RoadTable& roads);
    RuleEngine(const RuleSet& set, const RoadTable& roads, std::uint32_t seed);

    const RuleSet& rules() const { return m_set; }
    std::uint32_t seed() const { return m_seed; }
    // How far a change reaches: the largest radius of the enabled rules.
    int radius() const { return m_radius; }

    // Room a caller that asks again and again keeps, so that asking for a
    // few cells allocates nothing.
    struct Scratch {
        std::array<std::vector<std::uint16_t>, 3> layers;
    };

    // The picks of the cells of `area` within the object map's editable
    // cells, row by row into `out`; the rectangle they cover (empty when
    // none). Cells the rules may not write (cell_marks.h) get none.
    // `threads` workers share the rows.
    QRect pick(const RuleInputs& in, const QRect& area, std::vector<RulePick>& out, int threads = 1,
               Scratch* scratch = nullptr) const;

private:
    struct Condition {
        NeighbourCondition::Test test = NeighbourCondition::Test::near;
        int radius = 1;
        int count = 1;
        int layer = 0;                 // 0 ground, 1 objects, 2 zones
        std::array<bool, 257> hits{};  // by value; 256: outside the map
    };
    struct Compiled {
        std::uint64_t who = 0;  // chooser_hash() of the seed and its name
        std::uint32_t density = 0;
        ValueSet zones;
        std::vector<Condition> conditions;
        PaintSet place;
    };
    struct Window;

    void compile(const RoadTable& roads);
    RulePick pick_cell(const Window& w, int col, int row, std::size_t at) const;
    bool holds(const Condition& c, const Window& w, std::size_t at) const;

    RuleSet m_set;
    std::uint32_t m_seed = 0;
    int m_radius = 0;
    std::vector<Compiled> m_rules;                    // by index in the set (disabled ones never tried)
    std::array<std::vector<int>, 256> m_by_ground{};  // the enabled rules a ground value may match, in order
};

}  // namespace rules
