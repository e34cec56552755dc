#pragma once
// What View > Problems lists of an open scenery, without widgets: every
// broken road join of the object map (a road end on an edge whose
// neighbour has no end facing it), the cells of either map whose value has
// no file (a tile without its tile file, a texture without its swatch),
// and the cells where the rules no longer give what the map holds. Fix
// mends the road joins with the Road tool's choice of pieces, as one undo
// step of the object map, and says what it could not mend.
#include "map/model/cell_grid.h"
#include "terrain/road_joins.h"

#include <QString>

#include <vector>

namespace rules {

class LiveScenery;

struct Problem {
    enum class Kind { broken_join, missing_file, rule_result };
    Kind kind = Kind::broken_join;
    CellPos cell;  // where it is (the first cell of many)
    QString text;
};

class SceneryProblems {
public:
    // `live` must outlive it.
    explicit SceneryProblems(LiveScenery& live) : m_live(live) {}

    // Looks again at the scenery as it is now.
    const std::vector<Problem>& find();
    const std::vector<Problem>& problems() const { return m_problems; }
    int count(Problem::Kind kind) const;

    // Mends every broken road join as one step "Mend Roads" (the mended
    // cells the author's), then looks again.
    struct Mended {
        long long cells = 0;  // cells changed
        long long ends = 0;   // broken joins fewer
        std::vector<UnmendedJoin> unmended;
        // "Mended 12 road ends by changing 9 cells.", then a line for each
        // cell it could not mend.
        QString text;
    };
    Mended fix_roads();

private:
    LiveScenery& m_live;
    std::vector<Problem> m_problems;
};

}  // namespace rules
