#include "map/tools/cell_edits.h"

#include "map/model/byte_scan.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int kSize = CellGrid::kSize;

const std::uint8_t* row_of(const std::uint8_t* cells, int row) { return cells + static_cast<std::size_t>(row) * kSize; }

// Scanline flood of the 4-connected run of cells equal to the value at
// `start` within `cols` x `rows` cells of `cells` (rows kSize apart).
// fill(row, first, last) is called once for each run of the region and must
// make those cells differ from that value before it returns; that is how
// cells already taken are told from the rest.
template <typename Fill>
void flood(const std::uint8_t* cells, int cols, int rows, CellPos start, Fill fill) {
    if (start.col < 0 || start.row < 0 || start.col >= cols || start.row >= rows) return;
    const std::uint8_t old = row_of(cells, start.row)[start.col];
    std::vector<CellPos> seeds{start};
    while (!seeds.empty()) {
        const CellPos seed = seeds.back();
        seeds.pop_back();
        const std::uint8_t* row = row_of(cells, seed.row);
        if (row[seed.col] != old) continue;  // taken since it was seeded
        const int first = byte_scan::last_unequal(row, old, seed.col, 0) + 1;
        const int last = byte_scan::first_unequal(row, old, seed.col, cols) - 1;
        fill(seed.row, first, last);
        for (const int next : {seed.row - 1, seed.row + 1}) {
            if (next < 0 || next >= rows) continue;
            const std::uint8_t* neighbour = row_of(cells, next);
            // One seed for each run of the value touching [first, last].
            for (int c = byte_scan::first_equal(neighbour, old, first, last + 1); c <= last;
                 c = byte_scan::first_equal(neighbour, old, c, last + 1)) {
                seeds.push_back(CellPos{static_cast<std::int16_t>(c), static_cast<std::int16_t>(next)});
                c = byte_scan::first_unequal(neighbour, old, c, last + 1);
            }
        }
    }
}

}  // namespace

QRect editable_area(const CellGrid& grid) { return QRect(0, 0, grid.editable_columns(), grid.editable_rows()); }

QString outside_editable_text(const CellGrid& grid, int picture_width, int picture_height) {
    const int columns = grid.editable_columns();
    const int rows = grid.editable_rows();
    QString text = QStringLiteral("outside the editable square (%1 x %1 cells").arg(grid.side);
    if (columns != grid.side || rows != grid.side)
        text += QStringLiteral("; the %1 x %2 picture leaves columns 0 to %3, rows 0 to %4")
                    .arg(picture_width)
                    .arg(picture_height)
                    .arg(columns - 1)
                    .arg(rows - 1);
    return text + QLatin1Char(')');
}

QRect cells_between(CellPos a, CellPos b) {
    return QRect(QPoint(std::min(a.col, b.col), std::min(a.row, b.row)),
                 QPoint(std::max(a.col, b.col), std::max(a.row, b.row)));
}

long long fill_rect(EditJournal& journal, const QRect& cells, std::uint8_t value) {
    const QRect& r = cells;
    long long written = 0;
    for (int row = std::max(r.top(), 0); row <= r.bottom(); ++row) {
        if (row >= kSize) break;
        written += journal.write_span(row, r.left(), r.width(), value);
    }
    return written;
}

long long fill_rect(Ink& ink, const QRect& cells) { return ink.rect(cells); }

QRect brush_square(CellPos at, int size) {
    const int s = std::clamp(size, 1, 15);
    return QRect(at.col - (s - 1) / 2, at.row - (s - 1) / 2, s, s);
}

std::vector<CellPos> line_cells(CellPos from, CellPos to) {
    // Bresenham: every cell touches the one before at a side or a corner.
    std::vector<CellPos> out;
    int c = from.col, r = from.row;
    const int dc = std::abs(to.col - c), dr = -std::abs(to.row - r);
    const int sc = c < to.col ? 1 : -1, sr = r < to.row ? 1 : -1;
    int err = dc + dr;
    out.reserve(static_cast<std::size_t>(std::max(dc, -dr)) + 1);
    for (;;) {
        out.push_back(CellPos{static_cast<std::int16_t>(c), static_cast<std::int16_t>(r)});
        if (c == to.col && r == to.row) break;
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
    for (const CellPos& c : line_cells(from, to)) written += fill_rect(journal, brush_square(c, size), value);
    return written;
}

long long paint_line(Ink& ink, CellPos from, CellPos to, int size) {
    long long written = 0;
    for (const CellPos& c : line_cells(from, to)) written += ink.rect(brush_square(c, size));
    return written;
}

std::vector<QRect> flood_region(const CellGrid& grid, CellPos start, const CellSelection* within) {
    // Flood a scratch copy of the editable rows, marking taken cells with
    // any other value.
    const int cols = grid.editable_columns();
    const int rows = grid.editable_rows();
    std::vector<QRect> runs;
    if (start.col < 0 || start.row < 0 || start.col >= cols || start.row >= rows) return runs;
    if (within && within->empty()) within = nullptr;
    if (within && !within->contains(start.col, start.row)) return runs;
    std::vector<std::uint8_t> scratch(grid.cells.begin(),
                                      grid.cells.begin() + static_cast<std::ptrdiff_t>(rows) * kSize);
    const std::uint8_t mark = static_cast<std::uint8_t>(grid.at(start.col, start.row) + 1);
    if (within) {
        // Unselected cells are walls: they take the mark before the flood.
        for (int row = 0; row < rows; ++row) {
            const std::uint8_t* selected = within->row(row);
            std::uint8_t* cells = scratch.data() + static_cast<std::size_t>(row) * kSize;
            for (int c = 0; c < cols; ++c)
                if (!selected[c]) cells[c] = mark;
        }
    }
    flood(scratch.data(), cols, rows, start, [&](int row, int first, int last) {
        std::fill_n(scratch.data() + static_cast<std::size_t>(row) * kSize + first, last - first + 1, mark);
        runs.emplace_back(first, row, last - first + 1, 1);
    });
    return runs;
}

long long flood_fill(EditJournal& journal, const CellGrid& grid, CellPos start, std::uint8_t value) {
    if (!grid.editable(start.col, start.row) || !journal.in_gesture()) return 0;
    if (grid.at(start.col, start.row) == value) {
        // Nothing would change; the region is still what the edit covered.
        long long cells = 0;
        for (const QRect& r : flood_region(grid, start)) cells += r.width();
        return cells;
    }
    long long written = 0;
    flood(grid.cells.data(), grid.editable_columns(), grid.editable_rows(), start,
          [&](int row, int first, int last) { written += journal.write_span(row, first, last - first + 1, value); });
    return written;
}

long long flood_fill(Ink& ink, const CellGrid& grid, CellPos start) {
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
    block.mask.reserve(block.cells.size());
    for (int row = r.top(); row <= r.bottom(); ++row) {
        const std::uint8_t* selected = within->row(row) + r.left();
        block.mask.insert(block.mask.end(), selected, selected + r.width());
    }
    if (std::all_of(block.mask.begin(), block.mask.end(), [](std::uint8_t m) { return m != 0; })) {
        block.mask.clear();
    } else {
        for (std::size_t i = 0; i < block.cells.size(); ++i)
            if (!block.mask[i]) block.cells[i] = 0;
    }
    return block;
}

long long paste_block(EditJournal& journal, const CellBlock& block, CellPos at) {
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
