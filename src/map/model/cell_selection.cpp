/*
 * Keeps a set of selected cells as a bit mask, one bit per cell and a fixed number of words per
 * row, next to the number of set bits and the rectangle that bounds them. The mask is allocated on
 * first use. Operations that change it bring count and bounds back in step, either on the way or
 * through recount(), and then take a new revision. No bit may be set outside the bounds: clearing,
 * counting and comparing visit just the words the bounds cover and would miss such a bit.
 */
#include "map/model/cell_selection.h"

#include "map/model/flood_bits.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstring>

namespace {
constexpr int kSize = CellGrid::kSize;
constexpr int kWords = row_bits::kWords;
constexpr int kWordBits = row_bits::kWordBits;
using row_bits::Word;
const QRect kGridRect(0, 0, kSize, kSize);

int ones(Word w) { return std::popcount(w); }
}  // namespace

// The counter is shared by all selections of the process, so a number drawn here is not drawn
// again for another selection or another state. Being atomic, it stays so when selections change
// on several threads.
void CellSelection::changed() {
    static std::atomic<std::uint64_t> revisions{0};
    m_revision = ++revisions;
}

void CellSelection::ensure_mask() {
    if (m_mask.empty()) m_mask.assign(static_cast<std::size_t>(kSize) * kWords, 0);
}

// Points into the mask, so ensure_mask() must have run, or the bounds be known not to be empty,
// before the result is used.
Word* CellSelection::mask_row(int row) { return m_mask.data() + static_cast<std::size_t>(row) * kWords; }

// Zeroes whole words, from the one holding the left bound to the one holding the right. With
// 64-bit words, columns 70 to 130 take words 1 and 2. Empty bounds skip the loop, so a mask never
// allocated is not touched.
void CellSelection::clear() {
    if (!m_bounds.isEmpty())
        for (int r = m_bounds.top(); r <= m_bounds.bottom(); ++r)
            std::memset(mask_row(r) + m_bounds.left() / kWordBits, 0,
                        sizeof(Word) *
                            static_cast<std::size_t>(m_bounds.right() / kWordBits - m_bounds.left() / kWordBits + 1));
    m_bounds = QRect();
    m_count = 0;
    changed();
}

void CellSelection::recount(const QRect& reach) {
    // Every selected cell lies inside `reach`, so whole words can be counted.
    const QRect r = reach & kGridRect;
    // `reach` may be m_bounds itself, as several callers pass it; it has to be read into `r`
    // before this reset.
    m_bounds = QRect();
    m_count = 0;
    if (r.isEmpty()) return;
    const int w0 = r.left() / kWordBits, w1 = r.right() / kWordBits;
    // All rows are merged into one row of words, whose first and last set bits are the left and
    // right bounds.
    Word columns[kWords] = {};
    int top = -1, bottom = -1;
    for (int row = r.top(); row <= r.bottom(); ++row) {
        const Word* m = mask_row(row);
        Word any = 0;
        for (int w = w0; w <= w1; ++w) {
            any |= m[w];
            columns[w] |= m[w];
        }
        if (any == 0) continue;
        m_count += row_bits::count(m + w0, w1 - w0 + 1);
        if (top < 0) top = row;
        bottom = row;
    }
    int left = 0, right = -1;
    if (m_count > 0 && row_bits::extent(columns, left, right))
        m_bounds = QRect(QPoint(left, top), QPoint(right, bottom));
}

void CellSelection::select_rect(const QRect& cells, SelectMode mode) { select_runs(std::vector<QRect>{cells}, mode); }

// Runs may overlap or reach beyond the grid: they are clipped, and a cell covered twice is counted
// once. Replace is a clear followed by adding. Remove on an empty selection returns without a new
// revision.
void CellSelection::select_runs(const std::vector<QRect>& runs, SelectMode mode) {
    ensure_mask();
    if (mode == SelectMode::Replace) clear();
    if (mode == SelectMode::Remove && empty()) return;
    for (const QRect& run : runs) {
        const QRect r = run & kGridRect;
        if (r.isEmpty()) continue;
        for (int row = r.top(); row <= r.bottom(); ++row) {
            Word* m = mask_row(row);
            // Counting what changes keeps the count right without a
            // second pass over the selection.
            for (int w = r.left() / kWordBits; w <= r.right() / kWordBits; ++w) {
                // A run over columns 60 to 70 changes bits 60 to 63 of word 0 and bits 0 to 6 of
                // word 1.
                const Word bits = row_bits::range_in_word(w, r.left(), r.right());
                if (mode == SelectMode::Remove) {
                    m_count -= ones(m[w] & bits);
                    m[w] &= ~bits;
                } else {
                    m_count += ones(bits & ~m[w]);
                    m[w] |= bits;
                }
            }
        }
        // Every cell of `r` is now selected, so joining the two rectangles gives exact bounds
        // without a recount.
        if (mode != SelectMode::Remove) m_bounds |= r;
    }
    // Taking cells away may shrink the bounds.
    if (mode == SelectMode::Remove) recount(m_bounds);
    changed();
}

// Applies a flooded region to the mask. Replacing, or adding to nothing, overwrites rows and takes
// count and bounds straight from the region; the other cases merge word by word and recount.
void CellSelection::combine(const flood_bits::Region& region, SelectMode mode) {
    const int first = region.top(), last = region.bottom(), words = region.words();
    if (mode == SelectMode::Replace || (mode == SelectMode::Add && empty())) {
        // The region's rows copied whole (0 beyond its words), the old
        // bounds' other rows made 0: each row written once.
        const auto zero_rows = [&](int from, int to) {
            if (from <= to)
                std::memset(mask_row(from), 0, sizeof(Word) * kWords * static_cast<std::size_t>(to - from + 1));
        };
        if (!m_bounds.isEmpty()) {
            // With old rows 10 to 50 and a region in rows 20 to 30, this zeroes 10 to 19 and the
            // next call 31 to 50. Old bounds wholly on one side of the region leave one of the two
            // ranges reversed, which zero_rows() ignores.
            zero_rows(m_bounds.top(), std::min(m_bounds.bottom(), first - 1));
            zero_rows(std::max(m_bounds.top(), last + 1), m_bounds.bottom());
        }
        // The words that can hold cells of either, a row at a time when
        // they are few.
        const int end = m_bounds.isEmpty() ? words : std::max(words, m_bounds.right() / kWordBits + 1);
        if (end * 4 > kWords) {
            std::memcpy(mask_row(first), region.row(first),
                        sizeof(Word) * kWords * static_cast<std::size_t>(last - first + 1));
        } else {
            for (int row = first; row <= last; ++row) {
                Word* m = mask_row(row);
                const Word* from = region.row(row);
                // Words past the region's own are written as 0 up to the old right bound, or cells
                // of the former selection would survive there.
                for (int w = 0; w < end; ++w) m[w] = w < words ? from[w] : 0;
            }
        }
        m_count = region.count();
        m_bounds = region.bounds();
        changed();
        return;
    }
    for (int row = first; row <= last; ++row) {
        Word* m = mask_row(row);
        const Word* from = region.row(row);
        if (mode == SelectMode::Add)
            for (int w = 0; w < words; ++w) m[w] |= from[w];
        else
            for (int w = 0; w < words; ++w) m[w] &= ~from[w];
    }
    // Adding can reach as far as both rectangles together; removing cannot leave the old bounds.
    recount(mode == SelectMode::Add ? m_bounds | region.bounds() : m_bounds);
    changed();
}

// A start cell outside the area returns early and leaves selection and revision as they were, even
// for Replace.
void CellSelection::select_region(const CellGrid& grid, int columns, int rows, int col, int row, SelectMode mode) {
    columns = std::clamp(columns, 0, kSize);
    rows = std::clamp(rows, 0, kSize);
    if (col < 0 || row < 0 || col >= columns || row >= rows) return;
    ensure_mask();
    if (mode == SelectMode::Remove && empty()) return;
    flood_bits::Region& region = flood_bits::scratch();
    region.flood(flood_bits::Area{grid.cells.data(), columns, rows, nullptr}, col, row);
    // The bits are copied into the mask here, so the selection keeps no hold on the scratch
    // region.
    combine(region, mode);
}

void CellSelection::select_value(const CellGrid& grid, int columns, int rows, std::uint8_t value, SelectMode mode) {
    ensure_mask();
    columns = std::clamp(columns, 0, kSize);
    rows = std::clamp(rows, 0, kSize);
    // The single pass further down writes only the rows and words of the area, so for Replace
    // everything beyond them has to be 0 already.
    if (mode == SelectMode::Replace) clear();
    if (columns == 0 || rows == 0) {
        if (mode != SelectMode::Replace) recount(m_bounds);
        changed();
        return;
    }
    const int words = row_bits::words_for(columns);
    const QRect area(0, 0, columns, rows);
    if (mode == SelectMode::Remove) {
        // If the bounds and the area do not meet, the intersection is an empty rectangle with its
        // bottom above its top, and the loop visits no row.
        const QRect r = m_bounds & area;
        for (int row = r.top(); row <= r.bottom(); ++row) {
            Word bits[kWords];
            row_bits::equal_bits(grid.cells.data() + static_cast<std::size_t>(row) * kSize, value, columns, bits);
            Word* m = mask_row(row);
            for (int w = 0; w < words; ++w) m[w] &= ~bits[w];
        }
        recount(m_bounds);
        changed();
        return;
    }
    // One pass: each row's cells compared 64 at a time and its words
    // written, the rows and columns they hold kept on the way.
    const bool add = mode == SelectMode::Add;
    const QRect before = m_bounds;
    Word any_column[kWords] = {};
    int top = -1, bottom = -1;
    long long count = 0;
    for (int row = 0; row < rows; ++row) {
        Word* m = mask_row(row);
        Word bits[kWords];
        row_bits::equal_bits(grid.cells.data() + static_cast<std::size_t>(row) * kSize, value, columns, bits);
        Word any = 0;
        for (int w = 0; w < words; ++w) {
            m[w] = add ? m[w] | bits[w] : bits[w];
            any |= m[w];
            any_column[w] |= m[w];
        }
        if (any == 0) continue;
        count += row_bits::count(m, words);
        if (top < 0) top = row;
        bottom = row;
    }
    // The tallies of the pass cover only the area's rows and words. When cells were selected
    // before, some may lie outside, so the count is taken again over both rectangles.
    if (add && !before.isEmpty()) {
        // Cells selected outside the area stay selected.
        recount(before | QRect(0, 0, words * kWordBits, rows));
        changed();
        return;
    }
    m_count = count;
    int left = 0, right = -1;
    m_bounds = count > 0 && row_bits::extent(any_column, left, right, words)
                   ? QRect(QPoint(left, top), QPoint(right, bottom))
                   : QRect();
    changed();
}

// Returns a shifted copy and leaves this selection alone; cells pushed off the grid are dropped.
// Bounds of rows 1000 to 1020 moved down by 10 fill rows 1010 to 1023 from source rows 1000 to
// 1013. Clipping `to` keeps both row numbers on the grid.
CellSelection CellSelection::moved(int columns, int rows) const {
    CellSelection out;
    if (empty()) return out;
    out.ensure_mask();
    const QRect to = m_bounds.translated(columns, rows) & kGridRect;
    for (int row = to.top(); row <= to.bottom(); ++row)
        row_bits::shifted(this->row(row - rows), out.mask_row(row), columns);
    out.recount(to);
    out.changed();
    return out;
}

void CellSelection::clip(const QRect& cells) {
    if (empty() || cells.contains(m_bounds)) return;
    // Without overlap `keep` is empty, no row counts as kept, and the selection ends up empty.
    const QRect keep = cells & m_bounds;
    for (int row = m_bounds.top(); row <= m_bounds.bottom(); ++row) {
        Word* m = mask_row(row);
        const bool kept_row = row >= keep.top() && row <= keep.bottom();
        for (int w = m_bounds.left() / kWordBits; w <= m_bounds.right() / kWordBits; ++w)
            m[w] &= kept_row ? row_bits::range_in_word(w, keep.left(), keep.right()) : 0;
    }
    recount(keep);
    changed();
}

// Gives the borders between selected and unselected cells as lines through cell corners, where
// corner (c, r) is the top left of cell (c, r). The single cell (3, 5) yields lines at rows 5 and
// 6 from column 3 to 4, and at columns 3 and 4 from row 5 to 6. Only borders touching `cells` are
// given.
std::vector<QLine> CellSelection::outline(const QRect& cells) const {
    std::vector<QLine> lines;
    // One cell is added on every side because a border is also seen from the unselected cell
    // beyond it. Even empty bounds widen to a non-empty rectangle, hence the separate empty()
    // test.
    const QRect area = cells & m_bounds.adjusted(-1, -1, 1, 1);
    if (empty() || area.isEmpty()) return lines;
    if (is_rectangle()) {
        // Its four sides, as far as they run within the area.
        const QRect b = m_bounds;
        const int left = std::max(b.left(), area.left()), right = std::min(b.right(), area.right()) + 1;
        const int top = std::max(b.top(), area.top()), bottom = std::min(b.bottom(), area.bottom()) + 1;
        if (left < right) {
            // A side is drawn only if the area reaches it; where the area cuts through the
            // rectangle, no line is made along the cut.
            if (area.top() <= b.top()) lines.emplace_back(left, b.top(), right, b.top());
            if (area.bottom() >= b.bottom()) lines.emplace_back(left, b.bottom() + 1, right, b.bottom() + 1);
        }
        if (top < bottom) {
            if (area.left() <= b.left()) lines.emplace_back(b.left(), top, b.left(), bottom);
            if (area.right() >= b.right()) lines.emplace_back(b.right() + 1, top, b.right() + 1, bottom);
        }
        return lines;
    }
    // Rows of the mask widened by a column either side, off-grid cells 0.
    const int left = area.left(), width = area.width();
    // Slot i stands for column left - 1 + i, so slots 0 and width + 1 hold the neighbours just
    // outside the area.
    std::vector<std::uint8_t> above(static_cast<std::size_t>(width) + 2, 0), here(above.size(), 0);
    const auto load = [&](int row, std::vector<std::uint8_t>& into) {
        std::fill(into.begin(), into.end(), std::uint8_t{0});
        if (row < m_bounds.top() || row > m_bounds.bottom()) return;
        const Word* r = this->row(row);
        for (int i = 0; i < width + 2; ++i) {
            const int c = left - 1 + i;
            if (c >= 0 && c < kSize) into[static_cast<std::size_t>(i)] = row_bits::test(r, c);
        }
    };
    // Vertical borders still running down from the row above: column -> first row.
    std::vector<std::pair<int, int>> open, still_open;
    load(area.top() - 1, above);
    // Runs one row past the area: that row supplies the lower edges of the last row and ends the
    // vertical borders still open.
    for (int row = area.top(); row <= area.bottom() + 1; ++row) {
        load(row, here);
        // Along the top of this row: where it differs from the row above.
        for (int i = 1; i <= width;) {
            if (here[static_cast<std::size_t>(i)] == above[static_cast<std::size_t>(i)]) {
                ++i;
                continue;
            }
            const int start = i;
            while (i <= width && here[static_cast<std::size_t>(i)] != above[static_cast<std::size_t>(i)]) ++i;
            lines.emplace_back(left - 1 + start, row, left - 1 + i, row);
        }
        // Left of each cell of this row: continue the borders of the row
        // above that go on, close the others.
        still_open.clear();
        std::size_t k = 0;
        for (int i = 1; i <= width + 1 && row <= area.bottom(); ++i) {
            if (here[static_cast<std::size_t>(i)] == here[static_cast<std::size_t>(i - 1)]) continue;
            const int col = left - 1 + i;
            // Both lists are in column order, so one walk matches them. With borders open at
            // columns 3 and 6 since row 5, and row 7 having borders at 3 and 8, column 3 goes on
            // from row 5, column 6 ends as a line from row 5 to 7, and column 8 opens at row 7.
            while (k < open.size() && open[k].first < col) {
                lines.emplace_back(open[k].first, open[k].second, open[k].first, row);
                ++k;
            }
            if (k < open.size() && open[k].first == col) {
                still_open.push_back(open[k++]);
            } else {
                still_open.emplace_back(col, row);
            }
        }
        // Borders to the right of this row's last one end here. In the extra row the loop above
        // does not run, so this closes all that remain.
        for (; k < open.size(); ++k) lines.emplace_back(open[k].first, open[k].second, open[k].first, row);
        open.swap(still_open);
        above.swap(here);
    }
    return lines;
}

// Compares the cells and not the revision. Whole words can be compared because bits outside the
// bounds are 0 in both masks. The test of m_count keeps an empty selection, which may have no
// mask, from being read.
bool CellSelection::operator==(const CellSelection& other) const {
    if (m_count != other.m_count || m_bounds != other.m_bounds) return false;
    const int w0 = m_bounds.left() / kWordBits, w1 = m_bounds.right() / kWordBits;
    for (int row = m_bounds.top(); row <= m_bounds.bottom() && m_count > 0; ++row)
        if (std::memcmp(this->row(row) + w0, other.row(row) + w0,
                        sizeof(Word) * static_cast<std::size_t>(w1 - w0 + 1)) != 0)
            return false;
    return true;
}
