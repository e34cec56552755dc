/*
 * Turns shapes into runs of cells and passes each run to an EditJournal or an Ink, which do the
 * writing; the grid is only read here. Brush lines go from line_cells() through brush_square() to
 * rectangles, and the fills collect their region before the first write, so changed cells cannot
 * steer the search. The counts returned are sums of what the journal or ink reports. Both flood
 * paths work in the region handed out by flood_bits::scratch().
 */
#include "map/tools/cell_edits.h"

#include "map/model/byte_scan.h"
#include "map/model/flood_bits.h"
#include "map/tools/map_tool.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int kSize = CellGrid::kSize;

// Rows are kSize cells apart even when fewer columns are editable: row 2 starts at cell 2 * kSize.
const std::uint8_t* row_of(const std::uint8_t* cells, int row) { return cells + static_cast<std::size_t>(row) * kSize; }

}  // namespace

QRect editable_area(const CellGrid& grid) { return QRect(0, 0, grid.editable_columns(), grid.editable_rows()); }

QString outside_editable_text(const CellGrid& grid, int picture_width, int picture_height) {
    const int columns = grid.editable_columns();
    const int rows = grid.editable_rows();
    if (columns == grid.side && rows == grid.side)
        return MapTool::tr("outside the editable square (%1 x %1 cells)").arg(grid.side);
    // Each arg() fills every copy of the lowest marker left, so one grid.side serves both %1 and
    // the calls must keep the order of the numbers.
    return MapTool::tr(
               "outside the editable square (%1 x %1 cells; the %2 x %3 picture leaves columns 0 to %4, rows 0 to %5)")
        .arg(grid.side)
        .arg(picture_width)
        .arg(picture_height)
        .arg(columns - 1)
        .arg(rows - 1);
}

QRect cells_between(CellPos a, CellPos b) {
    // This QRect constructor counts both corners as inside: (5, 2) and (3, 4) give columns 3 to 5
    // and rows 2 to 4, and equal corners give one cell.
    return QRect(QPoint(std::min(a.col, b.col), std::min(a.row, b.row)),
                 QPoint(std::max(a.col, b.col), std::max(a.row, b.row)));
}

long long fill_rect(EditJournal& journal, const QRect& cells, std::uint8_t value) {
    const QRect& r = cells;
    long long written = 0;
    // Only rows are cut to the grid here. Columns go on as they are, so a brush hanging over the
    // left edge relies on write_span() to drop what lies outside.
    for (int row = std::max(r.top(), 0); row <= r.bottom(); ++row) {
        if (row >= kSize) break;
        written += journal.write_span(row, r.left(), r.width(), value);
    }
    return written;
}

long long fill_rect(Ink& ink, const QRect& cells) { return ink.rect(cells); }

QRect brush_square(CellPos at, int size) {
    // Halving s - 1 rounds down, which puts the spare cell right and below: size 4 at column 10
    // covers 9 to 12, size 5 covers 8 to 12.
    const int s = std::clamp(size, 1, 15);
    return QRect(at.col - (s - 1) / 2, at.row - (s - 1) / 2, s, s);
}

std::vector<CellPos> line_cells(CellPos from, CellPos to) {
    // Bresenham: every cell touches the one before at a side or a corner.
    std::vector<CellPos> out;
    int c = from.col, r = from.row;
    // dr is kept negative, so that one error term serves both axes. From (0, 0) to (3, 1), dc is
    // 3, dr is -1 and err starts at 2; the cells are (0, 0), (1, 0), (2, 1), (3, 1).
    const int dc = std::abs(to.col - c), dr = -std::abs(to.row - r);
    const int sc = c < to.col ? 1 : -1, sr = r < to.row ? 1 : -1;
    int err = dc + dr;
    out.reserve(static_cast<std::size_t>(std::max(dc, -dr)) + 1);
    for (;;) {
        out.push_back(CellPos{static_cast<std::int16_t>(c), static_cast<std::int16_t>(r)});
        if (c == to.col && r == to.row) break;
        // Taken before either step, so both tests judge the same error; when both pass, the step
        // is diagonal.
        const int e2 = 2 * err;
        if (e2 >= dr) {
            err += dr;
            c += sc;
        }
        if (e2 <= dc) {
            err += dc;
            r += sr;
        }
    }
    return out;
}

long long paint_line(EditJournal& journal, CellPos from, CellPos to, int size, std::uint8_t value) {
    long long written = 0;
    // Neighbouring stamps overlap, and a cell counts again for each stamp that covers it.
    for (const CellPos& c : line_cells(from, to)) written += fill_rect(journal, brush_square(c, size), value);
    return written;
}

long long paint_line(Ink& ink, CellPos from, CellPos to, int size) {
    long long written = 0;
    // With a random set, cells shared by two stamps are drawn anew, and the later stamp's value
    // stays.
    for (const CellPos& c : line_cells(from, to)) written += ink.rect(brush_square(c, size));
    return written;
}

std::vector<QRect> flood_region(const CellGrid& grid, CellPos start, const CellSelection* within) {
    const int cols = grid.editable_columns();
    const int rows = grid.editable_rows();
    if (start.col < 0 || start.row < 0 || start.col >= cols || start.row >= rows) return {};
    // An empty selection means no limit, not an empty region.
    if (within && within->empty()) within = nullptr;
    if (within && !within->contains(start.col, start.row)) return {};
    flood_bits::Region& region = flood_bits::scratch();
    region.flood(flood_bits::Area{grid.cells.data(), cols, rows, within ? within->mask() : nullptr}, start.col,
                 start.row);
    return flood_bits::runs(region);
}

long long flood_fill(EditJournal& journal, const CellGrid& grid, CellPos start, std::uint8_t value) {
    // The gesture test must come before the shortcut for equal values below, which would otherwise
    // report cells with no gesture open.
    if (!grid.editable(start.col, start.row) || !journal.in_gesture()) return 0;
    // The region found whole, then written a row mask at a time.
    flood_bits::Region& region = flood_bits::scratch();
    region.flood(flood_bits::Area{grid.cells.data(), grid.editable_columns(), grid.editable_rows(), nullptr}, start.col,
                 start.row);
    // Of the same value nothing would change; the region is still what the
    // edit covered.
    if (grid.at(start.col, start.row) == value) return region.count();
    long long written = 0;
    for (int row = region.top(); row <= region.bottom(); ++row)
        written += journal.write_bits(row, region.row(row), value);
    return written;
}

long long flood_fill(Ink& ink, const CellGrid& grid, CellPos start) {
    // One value and no selection allow whole row masks to go straight to the journal; there is no
    // selection that could hold cells back.
    if (ink.one_value() && !ink.within()) return flood_fill(ink.journal(), grid, start, ink.value());
    // Random values may equal the old one, so the region is found first.
    long long written = 0;
    for (const QRect& run : flood_region(grid, start, ink.within()))
        written += ink.span(run.top(), run.left(), run.width());
    return written;
}

long long replace_value(EditJournal& journal, const CellGrid& grid, std::uint8_t from, std::uint8_t to) {
    const int cols = grid.editable_columns();
    long long written = 0;
    for (int row = 0; row < grid.editable_rows(); ++row) {
        const std::uint8_t* cells = row_of(grid.cells.data(), row);
        // Finds the runs of `from` in turn: in 5 5 2 5, replacing 5 writes columns 0 to 1, then
        // column 3. Each search resumes at the end of the last run, so it ends even when `to`
        // equals `from`.
        for (int c = byte_scan::first_equal(cells, from, 0, cols); c < cols;
             c = byte_scan::first_equal(cells, from, c, cols)) {
            const int stop = byte_scan::first_unequal(cells, from, c, cols);
            written += journal.write_span(row, c, stop - c, to);
            c = stop;
        }
    }
    return written;
}

CellBlock copy_block(const CellGrid& grid, const QRect& cells, const CellSelection* within) {
    if (within && within->empty()) within = nullptr;
    QRect r = cells & editable_area(grid);
    if (within) r &= within->bounds();
    CellBlock block;
    if (r.isEmpty()) return block;
    block.width = r.width();
    block.height = r.height();
    block.cells.reserve(static_cast<std::size_t>(r.width()) * r.height());
    for (int row = r.top(); row <= r.bottom(); ++row) {
        const std::uint8_t* from = row_of(grid.cells.data(), row) + r.left();
        block.cells.insert(block.cells.end(), from, from + r.width());
    }
    if (!within) return block;
    // The mask runs row by row like the cells, so one index serves both.
    block.mask.reserve(block.cells.size());
    for (int row = r.top(); row <= r.bottom(); ++row)
        for (int c = r.left(); c <= r.right(); ++c) block.mask.push_back(within->contains(c, row) ? 1 : 0);
    // A block selected throughout drops its mask, which lets paste_block() write whole rows.
    if (std::all_of(block.mask.begin(), block.mask.end(), [](std::uint8_t m) { return m != 0; })) {
        block.mask.clear();
    } else {
        for (std::size_t i = 0; i < block.cells.size(); ++i)
            if (!block.mask[i]) block.cells[i] = 0;
    }
    return block;
}

long long paste_block(EditJournal& journal, const CellBlock& block, CellPos at) {
    // A masked block needs Ink::block() to skip its holes. The paint set and generator only
    // satisfy the constructor, since block() writes the block's own values, and no selection is
    // passed.
    if (!block.mask.empty()) {
        const PaintSet unused;
        std::mt19937 unused_random;
        Ink ink(journal, unused, unused_random);
        return ink.block(block, at);
    }
    long long written = 0;
    for (int r = 0; r < block.height; ++r)
        written += journal.write_values(at.row + r, at.col,
                                        block.cells.data() + static_cast<std::size_t>(r) * block.width, block.width);
    return written;
}
