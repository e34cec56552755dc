#pragma once
// The 4-connected region of cells holding one value, found on row masks
// (row_bits.h) instead of cell by cell: a row's candidates (its cells of the
// value) are 16 words, a run of the region is taken along its row by a
// carry through the candidates' bits (up the columns by an addition, down
// them by a few shifts), and the region goes from row to row by an AND with
// the next row's candidates. Sweeps down and up the rows go on while a row
// gained cells its neighbours have not seen. A sea winding between 65 536
// islands (132 000 runs) so costs a few passes over 16 K words, whatever the
// number of its runs; a long run costs a word a 64 cells.
//
// For Fill (cell_edits.*), its preview, the magic wand (CellSelection) and
// `groundloom-cli edit --flood`.
#include "map/model/cell_grid.h"
#include "map/model/row_bits.h"

#include <QRect>

#include <cstdint>
#include <vector>

namespace flood_bits {

using row_bits::kWords;
using row_bits::Word;

// Where a flood may go: the first `columns` x `rows` cells of `cells` (a
// grid's bytes, CellGrid::kSize a row) and, with `within` (kWords a row, as
// CellSelection keeps its cells), only the cells it holds.
struct Area {
    const std::uint8_t* cells = nullptr;
    int columns = 0;
    int rows = 0;
    const Word* within = nullptr;
};

// A region as row masks: rows top() to bottom() hold its cells, every other
// row is 0. Its masks take 128 KiB and its candidates as much again, so
// each thread keeps one (scratch()).
class Region {
public:
    Region();

    // The region around (col, row), a cell of the area (and of `within`).
    void flood(const Area& area, int col, int row);

    long long count() const { return m_count; }
    bool empty() const { return m_count == 0; }
    int top() const { return m_top; }
    int bottom() const { return m_bottom; }
    // The smallest rectangle holding the region.
    QRect bounds() const;
    // Row `row`'s mask, kWords words.
    const Word* row(int row) const { return m_reached.data() + static_cast<std::size_t>(row) * kWords; }
    // Words of a row that can hold cells of the area.
    int words() const { return m_words; }

private:
    template <int W>
    struct Tally;
    Word* reached(int row) { return m_reached.data() + static_cast<std::size_t>(row) * kWords; }
    // Row `row`'s candidates, computed when it is first asked for.
    template <int W>
    const Word* candidates(int row);
    // Takes into row `to` the runs of its candidates that touch the region
    // in row `from`, and says which neighbours must look at what it gained.
    template <int W>
    void spread(int from, int to, Tally<W>& tally);
    // Takes the runs of row `row`'s candidates holding the bits of `seeds`;
    // the cells it gained into `gained`.
    template <int W>
    void take_runs(int row, const Word* candidates, const Word* seeds, Word* gained, Tally<W>& tally);
    // Marks the rows beside `row` that have candidates beside its cells
    // `gained` and are yet to look at them.
    template <int W>
    void tell_neighbours(int row, const Word* gained);
    // The flood with W words a row (1, 2, 4, 8 or 16).
    template <int W>
    void flood_words(int col, int row);

    Area m_area;
    std::uint8_t m_value = 0;
    int m_words = 0;
    std::vector<Word> m_reached;
    std::vector<Word> m_candidates;
    // The flood that computed a row's candidates, by number.
    std::vector<std::uint32_t> m_candidates_of;
    std::uint32_t m_flood = 0;
    Word m_column_mask[kWords] = {};  // the area's columns
    // Rows whose new cells the row below (down) or above (up) has yet to
    // see, and the rows between which such flags may be set. (Not bytes:
    // a store of those could be any member's, which would then be read again.)
    std::vector<std::uint16_t> m_down, m_up;
    int m_down_first = 0, m_down_last = -1, m_up_first = 0, m_up_last = -1;
    int m_top = 0, m_bottom = -1;
    int m_left = 0, m_right = -1;
    long long m_count = 0;
};

// This thread's region, kept from flood to flood: valid until its next flood.
Region& scratch();

// The runs of a region as one-row rectangles, in row order.
std::vector<QRect> runs(const Region& region);

}  // namespace flood_bits
