#pragma once
// Laying a road along a path of cells: which tile each cell of the path
// gets, and which old road cells beside it become junctions.
//
// The path grows one side step at a time (never across a corner). Each cell
// on it needs road ends on the edges the path runs through, plus the edges
// where a neighbour off the path already has a road end facing it (so a
// path across an old road makes a crossing, and one that ends on it a
// junction). Where the path ends next to an old road cell in the direction
// it was going (or starts next to one, coming from it), it joins that road:
// the end cell gets that edge, and the old cell is turned into the piece
// that joins the new road too.
//
// Of the tiles whose ends lie on exactly the needed edges, the one whose
// ends join its neighbours' is taken, then the one the cell already holds,
// then the one whose roads are as wide as those they continue, then the
// lowest number. When no tile has exactly those edges, the one
// with the most of them (then the fewest others) is taken, and the path
// remembers which piece was missing. Cells off the path change only to
// become junctions, and go back to what they held when the path moves on.
//
// Nothing here writes cells: the caller takes the cells changed since it
// last asked and writes them (through the journal), so the map window's tool
// and `groundloom-cli edit --road` lay the same road.
#include "map/model/cell_grid.h"
#include "terrain/road_ends.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

struct RoadPlacement {
    CellPos cell;
    std::uint8_t value = 0;
    bool operator==(const RoadPlacement&) const = default;
};

// A cell for which no tile had exactly the needed edges.
struct RoadShortfall {
    CellPos cell;
    EdgeSet wanted = 0;
    std::optional<std::uint8_t> used;  // none when the palette has no road at all
    // "no tile joins north, east and south: used p012 (north, south)"
    QString text(const RoadTable& table) const;
};

// A neighbour of a cell as a piece choice sees it.
struct RoadNeighbour {
    std::uint8_t value = 0;  // what it holds now
    bool pending = false;    // its own choice is still to come: its piece does not count yet
};

// The piece a cell whose road needs ends on exactly `wanted` gets, as the
// Road tool chooses it (the rules above): `original` is what the cell
// holds, `around` its neighbours by edge (north, east, south, west). No
// wanted edge keeps `original`. A shortfall says when no tile had exactly
// those edges (its cell is `cell`).
struct RoadChoice {
    std::uint8_t value = 0;
    std::optional<RoadShortfall> shortfall;
};
RoadChoice choose_road_piece(const RoadTable& table, CellPos cell, EdgeSet wanted, std::uint8_t original,
                             const std::array<RoadNeighbour, 4>& around);

class RoadPath {
public:
    // Reads `grid` and `table`, which must outlive the path. Cells keep
    // the values they held when the path first reached them as their own.
    // A path can be started again and again; it keeps its room.
    RoadPath(const CellGrid& grid, const RoadTable& table);

    // Starts the path at `cell`.
    void start(CellPos cell);
    // Extends the path from its last cell to `cell`, one side step at a time.
    void extend_to(CellPos cell);
    bool started() const { return !m_path.empty(); }
    const std::vector<CellPos>& cells() const { return m_path; }

    // The cells whose chosen value changed since the last call, with the
    // value each is to hold now (a cell off the path going back to its old
    // value included), in the order they were reached.
    std::vector<RoadPlacement> take_changes();
    // The same into `out` (emptied first), whose room is kept from call to call.
    void take_changes(std::vector<RoadPlacement>& out);

    // The most recent shortfall that still stands, if any.
    std::optional<RoadShortfall> shortfall() const;

private:
    struct CellState {
        std::uint32_t key = 0;
        std::uint8_t original = 0;  // the value before the path reached it
        std::uint8_t value = 0;     // the value chosen now
        std::uint8_t taken = 0;     // the value last handed out
        EdgeSet path_edges = 0;     // edges the path runs through
        EdgeSet joined = 0;         // edges joined to an old road at an end of the path
        bool on_path = false;
        bool dirty = false;
        bool short_of_piece = false;
        std::uint64_t chosen_at = 0;  // when its choice was last made, for the latest shortfall
        RoadShortfall shortfall;
    };
    struct EndJoin {
        CellPos end;     // the path's cell
        CellPos beyond;  // the old road cell it joins
        Edge edge;       // from `end` towards `beyond`
    };

    static std::uint32_t key(CellPos c) {
        return static_cast<std::uint32_t>(c.row + 32768) << 16 | static_cast<std::uint32_t>(c.col + 32768);
    }
    // The state of `c`, made on its first use (which may move other
    // states: hold no reference across a call that can reach a new cell).
    CellState& state(CellPos c);
    const CellState* find(CellPos c) const;
    std::uint8_t original(CellPos c) const;
    std::uint8_t current(CellPos c) const;
    bool on_path(CellPos c) const;
    void mark(CellPos c);
    void mark(CellPos c, CellState& s);
    void step(CellPos from, CellPos to);
    std::optional<EndJoin> end_join(CellPos end, Edge onward) const;
    void set_join(std::optional<EndJoin>& slot, std::optional<EndJoin> join);
    void update_joins();
    // A cell's four neighbours as a choice sees them, looked up once.
    struct Around {
        std::uint8_t original = 0;  // what it held before the path
        std::uint8_t current = 0;   // what it holds now
        bool pending = false;       // its own choice is still to come this round
    };
    void choose(CellPos c, CellState& s);
    std::uint8_t pick(CellPos c, CellState& s, EdgeSet wanted, const std::array<Around, 4>& around);

    const CellGrid& m_grid;
    const RoadTable& m_table;
    // The cells reached, found by position: index + 1 in m_cells for each
    // cell of the grid (0: not reached), a map for cells off the grid.
    std::vector<CellState> m_cells;
    std::vector<std::uint32_t> m_index;
    std::unordered_map<std::uint32_t, std::uint32_t> m_outside;
    std::vector<CellPos> m_path;
    std::vector<CellPos> m_dirty;
    std::vector<CellPos> m_line;  // the steps of the last extend_to
    std::optional<EndJoin> m_start_join;
    std::optional<EndJoin> m_end_join;
    bool m_start_checked = false;
    std::uint64_t m_clock = 0;
    // How many cells are short of a piece now, and the one found short last.
    std::size_t m_short_cells = 0;
    std::optional<std::size_t> m_latest_short;
};

// The cells of the path from `from` to `to`, both ends included, each a side
// step from the one before: where a straight line would step across a
// corner, the path goes round it by the side nearer the line.
std::vector<CellPos> side_step_line(CellPos from, CellPos to);
// The same into `out` (emptied first).
void side_step_line(CellPos from, CellPos to, std::vector<CellPos>& out);

// Lays a road along the polyline through `points` on `grid` as one drag of
// the Road tool would: the cells to write, and the shortfall left (if any).
struct RoadLaying {
    std::vector<RoadPlacement> placements;
    std::optional<RoadShortfall> shortfall;
};
RoadLaying lay_road(const CellGrid& grid, const RoadTable& table, const std::vector<CellPos>& points);
