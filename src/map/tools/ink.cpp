/*
 * Chooses the values that painting writes and cuts the painted shape down to runs that may be
 * written. Ink::rect() goes row by row through span(), which clips to the grid, splits by the
 * selection and leaves write_run() to pick material, single value or random draws. Ink::block()
 * takes its own path, since its values come from the block and not from the PaintSet.
 */
#include "map/tools/ink.h"

#include <algorithm>
#include <limits>

void PaintSet::choose(std::uint8_t value) { m_entries = {Entry{value, 1}}; }

void PaintSet::add(std::uint8_t value) { add(value, 1); }

void PaintSet::add(std::uint8_t value, int weight) {
    // Values stay unique and new ones go to the end, so first() keeps its entry. A default set
    // already holds value 0, which add() leaves in place.
    for (Entry& e : m_entries) {
        if (e.value == value) {
            e.weight += weight;
            return;
        }
    }
    m_entries.push_back(Entry{value, weight});
}

int PaintSet::weight(std::uint8_t value) const {
    for (const Entry& e : m_entries)
        if (e.value == value) return e.weight;
    return 0;
}

int PaintSet::total_weight() const {
    int total = 0;
    for (const Entry& e : m_entries) total += e.weight;
    return total;
}

std::uint8_t PaintSet::draw(std::mt19937& random) const {
    // A single entry uses up no random number, so the generator's sequence stays where it was.
    if (m_entries.size() == 1) return m_entries.front().value;
    // Rejection keeps every weight exact; the engine's output is the same
    // everywhere, unlike the standard distributions'.
    const auto total = static_cast<std::uint32_t>(total_weight());
    // The limit is a multiple of the total, which gives every remainder the same number of values.
    // For a total of 4 it is 4294967292, and the four numbers from there up are drawn again.
    const std::uint32_t limit =
        std::numeric_limits<std::uint32_t>::max() - std::numeric_limits<std::uint32_t>::max() % total;
    std::uint32_t x;
    do {
        x = static_cast<std::uint32_t>(random());
    } while (x >= limit);
    int pick = static_cast<int>(x % total);
    // Walks the weights as adjoining stretches: with weights 2, 1, 1, a pick of 0 or 1 takes the
    // first entry, 2 the second and 3 the third.
    for (const Entry& e : m_entries) {
        if (pick < e.weight) return e.value;
        pick -= e.weight;
    }
    return m_entries.back().value;
}

std::uint8_t PaintSet::pick(std::uint64_t hash) const {
    if (m_entries.size() == 1) return m_entries.front().value;
    // The low 32 bits scaled to the total weight: no division, and no bias
    // worth the name for weights far below 2^32.
    const auto total = static_cast<std::uint64_t>(total_weight());
    // The result stays below the total: with a total of 4, low bits of 0x80000000 give 2.
    int at = static_cast<int>(((hash & 0xffffffffull) * total) >> 32);
    for (const Entry& e : m_entries) {
        if (at < e.weight) return e.value;
        at -= e.weight;
    }
    return m_entries.back().value;
}

QString PaintSet::text() const {
    QStringList parts;
    for (const Entry& e : m_entries) {
        QString part = QStringLiteral("%1").arg(e.value, 3, 10, QLatin1Char('0'));
        if (random() && e.weight > 1) part += QStringLiteral(" \u00d7%1").arg(e.weight);
        parts << part;
    }
    return parts.join(QStringLiteral(", "));
}

// The journal, paint set and generator are held by reference and must outlive the ink. An empty
// selection becomes null, so a set m_within always restricts.
Ink::Ink(EditJournal& journal, const PaintSet& paint, std::mt19937& random, const CellSelection* within,
         MaterialInk* material, long long* held_back)
    : m_journal(journal),
      m_paint(paint),
      m_random(random),
      m_within(within && !within->empty() ? within : nullptr),
      m_material(material),
      m_held_back(held_back) {}

long long Ink::write_run(int row, int col, int count) {
    if (m_material) return m_material->paint(row, col, count);
    if (!m_paint.random()) return m_journal.write_span(row, col, count, m_paint.first());
    // The buffer is a member so that its memory is reused from run to run.
    m_values.resize(static_cast<std::size_t>(count));
    for (auto& v : m_values) v = m_paint.draw(m_random);
    return m_journal.write_values(row, col, m_values.data(), count);
}

long long Ink::span(int row, int col, int count) {
    if (count <= 0 || row < 0 || row >= CellGrid::kSize) return 0;
    // Only cells of the grid: a span reaching off it is cut first, so that
    // random draws are spent on cells that can be written.
    const int first = std::max(col, 0), last = std::min(col + count, CellGrid::kSize) - 1;
    if (first > last) return 0;
    if (!m_within) return write_run(row, first, last - first + 1);
    long long written = 0;
    long long selected = 0;
    m_within->for_each_run(row, first, last, [&](int c, int n) {
        selected += n;
        written += write_run(row, c, n);
    });
    const CellGrid& grid = m_journal.grid();
    // Held back are the editable cells of the span less the selected ones: columns 2 to 9 with 8
    // editable columns hold 6, so 4 selected leave 2. The max() covers a span that starts right of
    // the editable columns.
    if (row < grid.editable_rows())
        hold_back(std::max(0, std::min(last, grid.editable_columns() - 1) - first + 1) - selected);
    return written;
}

long long Ink::rect(const QRect& cells) {
    long long written = 0;
    for (int row = std::max(cells.top(), 0); row <= std::min(cells.bottom(), CellGrid::kSize - 1); ++row)
        written += span(row, cells.left(), cells.width());
    return written;
}

long long Ink::block(const CellBlock& block, CellPos at) {
    long long written = 0;
    for (int r = 0; r < block.height; ++r) {
        const int row = at.row + r;
        if (row < 0 || row >= CellGrid::kSize) continue;
        const std::uint8_t* values = block.cells.data() + static_cast<std::size_t>(r) * block.width;
        for (int c = 0; c < block.width;) {
            // Runs of cells that the block keeps and the selection allows.
            const auto takes = [&](int i) { return block.selected(i, r) && allows(at.col + i, row); };
            // A hole in the block is skipped without counting; only a kept cell over an editable
            // one that the selection refuses is held back.
            if (!takes(c)) {
                if (block.selected(c, r) && m_journal.grid().editable(at.col + c, row)) hold_back(1);
                ++c;
                continue;
            }
            const int start = c;
            while (c < block.width && takes(c)) ++c;
            written += m_journal.write_values(row, at.col + start, values + start, c - start);
        }
    }
    return written;
}
