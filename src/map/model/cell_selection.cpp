#include "map/model/cell_selection.h"

#include "map/model/byte_scan.h"
#include "map/model/flood_spans.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstring>

namespace {
constexpr int kSize = CellGrid::kSize;
const QRect kGridRect(0, 0, kSize, kSize);
}  // namespace

void CellSelection::changed() {
    static std::atomic<std::uint64_t> revisions{0};
    m_revision = ++revisions;
}

void CellSelection::ensure_mask() {
    if (m_mask.empty()) m_mask.assign(static_cast<std::size_t>(kSize) * kSize, 0);
}

std::uint8_t* CellSelection::mask_row(int row) { return m_mask.data() + static_cast<std::size_t>(row) * kSize; }

void CellSelection::clear() {
    if (!m_bounds.isEmpty())
        for (int r = m_bounds.top(); r <= m_bounds.bottom(); ++r)
            std::memset(mask_row(r) + m_bounds.left(), 0, static_cast<std::size_t>(m_bounds.width()));
    m_bounds = QRect();
    m_count = 0;
    changed();
}

void CellSelection::recount(const QRect& reach) {
    const QRect r = reach & kGridRect;
    m_bounds = QRect();
    m_count = 0;
    if (r.isEmpty()) return;
    int top = -1, bottom = -1, left = kSize, right = -1;
    for (int row = r.top(); row <= r.bottom(); ++row) {
        const std::uint8_t* cells = mask_row(row);
        long long n = 0;
        for (int c = r.left(); c <= r.right(); ++c) n += cells[c];
        if (n == 0) continue;
        m_count += n;
        if (top < 0) top = row;
        bottom = row;
        int l = r.left();
        while (!cells[l]) ++l;
        int rr = r.right();
        while (!cells[rr]) --rr;
        left = std::min(left, l);
        right = std::max(right, rr);
    }
    if (m_count > 0) m_bounds = QRect(QPoint(left, top), QPoint(right, bottom));
}

void CellSelection::select_rect(const QRect& cells, SelectMode mode) { select_runs(std::vector<QRect>{cells}, mode); }

void CellSelection::select_runs(const std::vector<QRect>& runs, SelectMode mode) {
    ensure_mask();
    if (mode == SelectMode::Replace) clear();
    if (mode == SelectMode::Remove && empty()) return;
    for (const QRect& run : runs) {
        const QRect r = run & kGridRect;
        if (r.isEmpty()) continue;
        for (int row = r.top(); row <= r.bottom(); ++row) {
            std::uint8_t* m = mask_row(row) + r.left();
            const auto width = static_cast<std::size_t>(r.width());
            // Counting what changes keeps the count right without a
            // second pass over the selection.
            long long set = 0;
            if (mode != SelectMode::Replace)
                for (std::size_t i = 0; i < width; ++i) set += m[i];
            if (mode == SelectMode::Remove) {
                std::memset(m, 0, width);
                m_count -= set;
            } else {
                std::memset(m, 1, width);
                m_count += static_cast<long long>(width) - set;
            }
        }
        if (mode != SelectMode::Remove) m_bounds |= r;
    }
    // Taking cells away may shrink the bounds.
    if (mode == SelectMode::Remove) recount(m_bounds);
    changed();
}

namespace {

// The region's runs written straight into a selection's mask, which held
// none of them: its count and bounds kept on the way.
class SelectedCells : public flood_spans::MarkedCells {
public:
    SelectedCells(const CellGrid& grid, std::uint8_t* mask, int columns, std::uint8_t value)
        : MarkedCells(grid.cells.data(), mask, columns, value) {}
    void take(int row, int first, int last) {
        MarkedCells::take(row, first, last);
        count += last - first + 1;
        top = std::min(top, row);
        bottom = std::max(bottom, row);
        left = std::min(left, first);
        right = std::max(right, last);
    }
    long long count = 0;
    int top = kSize, bottom = -1, left = kSize, right = -1;
};

thread_local std::vector<flood_spans::Pending> t_pending;

}  // namespace

void CellSelection::select_region(const CellGrid& grid, int columns, int rows, int col, int row, SelectMode mode) {
    columns = std::clamp(columns, 0, kSize);
    rows = std::clamp(rows, 0, kSize);
    if (col < 0 || row < 0 || col >= columns || row >= rows) return;
    ensure_mask();
    const std::uint8_t value = grid.at(col, row);
    if (mode == SelectMode::Replace || (mode == SelectMode::Add && empty())) {
        clear();  // the mask is all 0: the flood marks its cells in it
        SelectedCells cells(grid, m_mask.data(), columns, value);
        flood_spans::flood(cells, col, row, rows, t_pending);
        m_count = cells.count;
        m_bounds = QRect(QPoint(cells.left, cells.top), QPoint(cells.right, cells.bottom));
        changed();
        return;
    }
    // The region apart, in a scratch mask that is all 0 again afterwards.
    std::uint8_t* const taken = flood_spans::scratch_mask();
    select_runs(flood_spans::region_runs(grid.cells.data(), taken, columns, rows, col, row), mode);
}

void CellSelection::select_value(const CellGrid& grid, int columns, int rows, std::uint8_t value, SelectMode mode) {
    ensure_mask();
    columns = std::clamp(columns, 0, kSize);
    rows = std::clamp(rows, 0, kSize);
    if (mode == SelectMode::Replace) clear();
    if (columns == 0 || rows == 0) {
        if (mode != SelectMode::Replace) recount(m_bounds);
        changed();
        return;
    }
    const QRect area(0, 0, columns, rows);
    if (mode == SelectMode::Remove) {
        const QRect r = m_bounds & area;
        for (int row = r.top(); row <= r.bottom(); ++row) {
            const std::uint8_t* cells = grid.cells.data() + static_cast<std::size_t>(row) * kSize;
            std::uint8_t* m = mask_row(row);
            for (int c = r.left(); c <= r.right(); ++c) m[c] = static_cast<std::uint8_t>(m[c] & (cells[c] != value));
        }
        recount(m_bounds);
        changed();
        return;
    }
    // One pass: each cell compared, its mask byte written, the count and
    // the bounds kept on the way.
    const bool add = mode == SelectMode::Add;
    const QRect before = m_bounds;
    int top = -1, bottom = -1, left = kSize, right = -1;
    long long count = 0;
    const std::uint64_t pattern = byte_scan::spread(value);
    for (int row = 0; row < rows; ++row) {
        const std::uint8_t* cells = grid.cells.data() + static_cast<std::size_t>(row) * kSize;
        std::uint8_t* m = mask_row(row);
        unsigned n = 0;
        int c = 0;
        // Eight cells at a time: 1 in each byte whose cell holds the value.
        for (; c + 8 <= columns; c += 8) {
            std::uint64_t bits = byte_scan::equal_bytes(byte_scan::word(cells + c), pattern);
            if (add) bits |= byte_scan::word(m + c);
            std::memcpy(m + c, &bits, sizeof bits);
            n += static_cast<unsigned>(std::popcount(bits));
        }
        for (; c < columns; ++c) {
            const std::uint8_t bit = static_cast<std::uint8_t>((add && m[c]) || cells[c] == value);
            m[c] = bit;
            n += bit;
        }
        if (n == 0) continue;
        count += n;
        if (top < 0) top = row;
        bottom = row;
        int l = 0;
        while (!m[l]) ++l;
        int r = columns - 1;
        while (!m[r]) --r;
        left = std::min(left, l);
        right = std::max(right, r);
    }
    if (add && !before.isEmpty() && !area.contains(before)) {
        // Cells selected outside the area stay selected.
        recount(before | area);
        changed();
        return;
    }
    m_count = count;
    m_bounds = count > 0 ? QRect(QPoint(left, top), QPoint(right, bottom)) : QRect();
    changed();
}

CellSelection CellSelection::moved(int columns, int rows) const {
    CellSelection out;
    if (empty()) return out;
    out.ensure_mask();
    const QRect to = m_bounds.translated(columns, rows) & kGridRect;
    for (int row = to.top(); row <= to.bottom(); ++row)
        std::memcpy(out.mask_row(row) + to.left(),
                    m_mask.data() + static_cast<std::size_t>(row - rows) * kSize + (to.left() - columns),
                    static_cast<std::size_t>(to.width()));
    out.recount(to);
    out.changed();
    return out;
}

void CellSelection::clip(const QRect& cells) {
    if (empty() || cells.contains(m_bounds)) return;
    const QRect keep = cells & m_bounds;
    for (int row = m_bounds.top(); row <= m_bounds.bottom(); ++row) {
        std::uint8_t* m = mask_row(row);
        for (int c = m_bounds.left(); c <= m_bounds.right(); ++c)
            if (!keep.contains(c, row)) m[c] = 0;
    }
    recount(keep);
    changed();
}

std::vector<QLine> CellSelection::outline(const QRect& cells) const {
    std::vector<QLine> lines;
    const QRect area = cells & m_bounds.adjusted(-1, -1, 1, 1);
    if (empty() || area.isEmpty()) return lines;
    if (is_rectangle()) {
        // Its four sides, as far as they run within the area.
        const QRect b = m_bounds;
        const int left = std::max(b.left(), area.left()), right = std::min(b.right(), area.right()) + 1;
        const int top = std::max(b.top(), area.top()), bottom = std::min(b.bottom(), area.bottom()) + 1;
        if (left < right) {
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
    std::vector<std::uint8_t> above(static_cast<std::size_t>(width) + 2, 0), here(above.size(), 0);
    const auto load = [&](int row, std::vector<std::uint8_t>& into) {
        std::fill(into.begin(), into.end(), std::uint8_t{0});
        if (row < m_bounds.top() || row > m_bounds.bottom()) return;
        const std::uint8_t* r = m_mask.data() + static_cast<std::size_t>(row) * kSize;
        for (int i = 0; i < width + 2; ++i) {
            const int c = left - 1 + i;
            if (c >= 0 && c < kSize) into[static_cast<std::size_t>(i)] = r[c];
        }
    };
    // Vertical borders still running down from the row above: column -> first row.
    std::vector<std::pair<int, int>> open, still_open;
    load(area.top() - 1, above);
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
        for (; k < open.size(); ++k) lines.emplace_back(open[k].first, open[k].second, open[k].first, row);
        open.swap(still_open);
        above.swap(here);
    }
    return lines;
}

bool CellSelection::operator==(const CellSelection& other) const {
    if (m_count != other.m_count || m_bounds != other.m_bounds) return false;
    for (int row = m_bounds.top(); row <= m_bounds.bottom() && m_count > 0; ++row)
        if (std::memcmp(m_mask.data() + static_cast<std::size_t>(row) * kSize + m_bounds.left(),
                        other.m_mask.data() + static_cast<std::size_t>(row) * kSize + m_bounds.left(),
                        static_cast<std::size_t>(m_bounds.width())) != 0)
            return false;
    return true;
}
