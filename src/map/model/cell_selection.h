#pragma once
// A free-form selection of cells: any set of cells of the map, the
// rectangle that bounds them, and the outline of their true shape.
//
// A selection is made from rectangles, from runs of cells, from the region
// of one value around a cell (the magic wand) and from every cell of one value (Select Same), each either
// replacing what is selected, adding to it or taking from it. Only cells of
// the 1024 x 1024 grid can be selected; the callers clip to the editable
// cells. The cells are kept as row masks (row_bits.h), a bit a cell. No
// widgets: the tools, the map window and the palette's menus all select
// through this.
#include "map/model/cell_grid.h"
#include "map/model/row_bits.h"

#include <QLine>
#include <QRect>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace flood_bits {
class Region;
}

enum class SelectMode { Replace, Add, Remove };

class CellSelection {
public:
    bool empty() const { return m_count == 0; }
    long long count() const { return m_count; }
    // The smallest rectangle holding every selected cell; empty when none.
    QRect bounds() const { return m_bounds; }
    // Whether every cell of bounds() is selected.
    bool is_rectangle() const {
        return m_count == static_cast<long long>(m_bounds.width()) * m_bounds.height() && m_count > 0;
    }
    bool contains(int col, int row) const { return m_bounds.contains(col, row) && row_bits::test(this->row(row), col); }
    // Row `row`'s mask (row_bits::kWords words, a bit set for each selected
    // cell); nullptr when nothing has ever been selected.
    const row_bits::Word* row(int row) const {
        return m_mask.empty() ? nullptr : m_mask.data() + static_cast<std::size_t>(row) * row_bits::kWords;
    }
    // The whole mask, row after row, as row(0) gives it.
    const row_bits::Word* mask() const { return m_mask.empty() ? nullptr : m_mask.data(); }

    void clear();
    // The cells of `cells` (clipped to the grid).
    void select_rect(const QRect& cells, SelectMode mode);
    // The cells of `runs`, rectangles that do not overlap one another (a
    // flood region's runs).
    void select_runs(const std::vector<QRect>& runs, SelectMode mode);
    // The 4-connected region of cells holding the value of cell (col, row),
    // within the first `columns` x `rows` cells (the magic wand); nothing
    // when the cell lies outside them.
    void select_region(const CellGrid& grid, int columns, int rows, int col, int row, SelectMode mode);
    // Every cell of the first `columns` x `rows` cells holding `value`.
    void select_value(const CellGrid& grid, int columns, int rows, std::uint8_t value, SelectMode mode);
    // This selection moved by `columns`, `rows`; cells leaving the grid drop off.
    CellSelection moved(int columns, int rows) const;
    // Keeps only the cells inside `cells`.
    void clip(const QRect& cells);

    // The runs of selected cells of row `row` within columns [first, last],
    // as (first column, count) pairs, in order.
    template <typename F>
    void for_each_run(int row, int first, int last, F f) const;

    // The borders between selected and unselected cells within `cells`, as
    // lines between cell corners in cell units: (col, row) is the top-left
    // corner of cell (col, row). Horizontal lines run along the top of a row
    // of `cells` (or the bottom of its last), vertical ones along the left
    // of a column (or the right of its last); each is as long as it runs
    // unbroken within `cells`.
    std::vector<QLine> outline(const QRect& cells) const;

    bool operator==(const CellSelection& other) const;

    // A number that changes whenever the selected cells change, and that no
    // other selection shares: what was found from a selection holds while
    // it stays the same.
    std::uint64_t revision() const { return m_revision; }

private:
    void changed();
    row_bits::Word* mask_row(int row);
    void ensure_mask();
    // Counts the selected cells and finds their bounds again, looking only
    // inside `reach` (the old bounds with what changed).
    void recount(const QRect& reach);
    // This selection and a flood's region combined by `mode`.
    void combine(const flood_bits::Region& region, SelectMode mode);

    std::vector<row_bits::Word> m_mask;  // kSize rows of kWords once anything was selected
    QRect m_bounds;
    long long m_count = 0;
    std::uint64_t m_revision = 0;
};

template <typename F>
void CellSelection::for_each_run(int row, int first, int last, F f) const {
    if (row < m_bounds.top() || row > m_bounds.bottom()) return;
    const int from = std::max(first, m_bounds.left());
    const int to = std::min(last, m_bounds.right());
    if (from <= to) row_bits::for_each_run(this->row(row), from, to, f);
}
