#include "map/model/edit_journal.h"

#include "map/model/byte_scan.h"
#include "map/model/cell_runs.h"

#include <QLocale>
#include <QUndoCommand>

#include <algorithm>
#include <cstring>

namespace {

constexpr int kSize = CellGrid::kSize;

// Calls f(start, length) for each run of the journal's own steps (start
// counted in cells of the grid).
template <typename F>
void for_each_run(const std::vector<std::uint8_t>& runs, F f) {
    cell_runs::for_each_run(runs, static_cast<std::size_t>(kSize) * kSize, f);
}

// One gesture's changed cells: Undo puts the old values back, Redo the new.
class JournalStep : public QUndoCommand {
public:
    JournalStep(CellGrid& grid, const std::function<void(const QRect&)>& on_changed,
                const std::function<void(const CellChange&)>& on_step, const QString& name)
        : QUndoCommand(name), m_grid(grid), m_on_changed(on_changed), m_on_step(on_step) {}

    std::vector<std::uint8_t> runs;
    std::vector<std::uint8_t> before;
    std::vector<std::uint8_t> after;  // empty when every cell got `value`
    std::uint8_t value = 0;
    QRect bounds;

    void redo() override {
        // The gesture wrote its cells before the step was pushed.
        if (m_first) {
            m_first = false;
            return;
        }
        if (after.empty()) {
            for_each_run(runs,
                         [&](std::size_t at, std::uint32_t n) { std::memset(m_grid.cells.data() + at, value, n); });
        } else {
            put(after);
        }
        if (m_on_changed) m_on_changed(bounds);
        tell_step();
    }

    void undo() override {
        put(before);
        if (m_on_changed) m_on_changed(bounds);
        if (m_on_step) m_on_step(CellChange{runs, before.size(), before, value});
    }

    // Tells on_step of the step's change as made: once pushed, and on Redo.
    void tell_step() const {
        if (m_on_step) m_on_step(CellChange{runs, before.size(), after, value});
    }

    std::vector<JournalEntry> cells() const {
        std::vector<JournalEntry> out;
        std::size_t k = 0;
        for_each_run(runs, [&](std::size_t at, std::uint32_t n) {
            for (std::uint32_t i = 0; i < n; ++i, ++k) {
                const auto cell = at + i;
                out.push_back(JournalEntry{
                    static_cast<std::int16_t>(cell % kSize), static_cast<std::int16_t>(cell / kSize),
                    static_cast<std::int16_t>(after.empty() ? value : after[k]), static_cast<std::int16_t>(before[k])});
            }
        });
        return out;
    }

    std::size_t bytes() const { return runs.capacity() + before.capacity() + after.capacity() + sizeof(*this); }

private:
    void put(const std::vector<std::uint8_t>& values) {
        const std::uint8_t* from = values.data();
        for_each_run(runs, [&](std::size_t at, std::uint32_t n) {
            std::memcpy(m_grid.cells.data() + at, from, n);
            from += n;
        });
    }

    CellGrid& m_grid;
    const std::function<void(const QRect&)>& m_on_changed;
    const std::function<void(const CellChange&)>& m_on_step;
    bool m_first = true;
};

}  // namespace

EditJournal::EditJournal(CellGrid& grid, History history) : m_grid(grid), m_history(history), m_row_kept(kSize, false) {
    m_stack.setUndoLimit(kUndoLimit);
}

EditJournal::~EditJournal() = default;

QString EditJournal::step_name(const QString& gesture, long long cells) {
    return QStringLiteral("%1 (%2 %3)")
        .arg(gesture, QLocale(QLocale::English).toString(cells),
             cells == 1 ? QStringLiteral("cell") : QStringLiteral("cells"));
}

void EditJournal::begin(const QString& name) {
    if (m_open) end();
    if (m_read_only) return;
    m_open = true;
    m_name = name;
    m_one_value = true;
    m_wrote = false;
}

void EditJournal::keep_row(int row) {
    if (m_row_kept[static_cast<std::size_t>(row)]) return;
    if (m_before.empty()) m_before.resize(static_cast<std::size_t>(kSize) * kSize);
    const std::size_t at = static_cast<std::size_t>(row) * kSize;
    byte_scan::copy_row(m_before.data() + at, m_grid.cells.data() + at);
    m_row_kept[static_cast<std::size_t>(row)] = true;
    m_kept_rows.push_back(row);
}

void EditJournal::touched(int row, int first_col, int last_col) {
    ++m_revision;
    m_pending_top = std::min(m_pending_top, row);
    m_pending_bottom = std::max(m_pending_bottom, row);
    m_pending_left = std::min(m_pending_left, first_col);
    m_pending_right = std::max(m_pending_right, last_col);
}

bool EditJournal::writable(int row, long long col, long long count, int& first, int& last) const {
    if (!m_open || row < 0 || row >= m_grid.editable_rows()) return false;
    first = static_cast<int>(std::max(col, 0LL));
    last = static_cast<int>(std::min<long long>(col + count, m_grid.editable_columns()) - 1);
    return first <= last;
}

bool EditJournal::write(int col, int row, std::uint8_t value) { return write_span(row, col, 1, value) == 1; }

int EditJournal::write_span(int row, int col, int count, std::uint8_t value) {
    int first = 0, last = 0;
    if (!writable(row, col, count, first, last)) return 0;
    keep_row(row);
    std::memset(m_grid.cells.data() + static_cast<std::size_t>(row) * kSize + first, value,
                static_cast<std::size_t>(last - first + 1));
    wrote(value);
    touched(row, first, last);
    return last - first + 1;
}

int EditJournal::write_values(int row, int col, const std::uint8_t* values, int count) {
    int first = 0, last = 0;
    if (!writable(row, col, count, first, last)) return 0;
    keep_row(row);
    const std::uint8_t* from = values + (first - col);
    std::memcpy(m_grid.cells.data() + static_cast<std::size_t>(row) * kSize + first, from,
                static_cast<std::size_t>(last - first + 1));
    for (int i = 0; i <= last - first && m_one_value; ++i) wrote(from[i]);
    touched(row, first, last);
    return last - first + 1;
}

int EditJournal::write_bits(int row, const row_bits::Word* bits, std::uint8_t value) {
    if (!m_open || row < 0 || row >= m_grid.editable_rows()) return 0;
    const int columns = m_grid.editable_columns();
    const int words = row_bits::words_for(columns);
    row_bits::Word editable[row_bits::kWords];
    for (int w = 0; w < words; ++w) editable[w] = bits[w] & row_bits::columns_in_word(w, columns);
    int first = 0, last = -1;
    if (!row_bits::extent(editable, first, last, words)) return 0;
    keep_row(row);
    std::uint8_t* cells = m_grid.cells.data() + static_cast<std::size_t>(row) * kSize;
    for (int w = first / row_bits::kWordBits; w <= last / row_bits::kWordBits; ++w)
        if (editable[w]) row_bits::write_where(cells + w * row_bits::kWordBits, editable[w], value);
    wrote(value);
    touched(row, first, last);
    return static_cast<int>(row_bits::count(editable, words));
}

QRect EditJournal::end() {
    if (!m_open) return {};
    m_open = false;
    flush();
    std::sort(m_kept_rows.begin(), m_kept_rows.end());

    // The changed cells: where each kept row differs from before the gesture.
    std::vector<std::pair<std::size_t, std::uint32_t>>& found = m_found;  // start, length
    found.clear();
    std::size_t cells = 0;
    int left = kSize, right = -1;
    for (const int row : m_kept_rows) {
        m_row_kept[static_cast<std::size_t>(row)] = false;
        const std::size_t base = static_cast<std::size_t>(row) * kSize;
        byte_scan::for_each_difference(m_before.data() + base, m_grid.cells.data() + base, kSize, [&](int c, int stop) {
            left = std::min(left, c);
            right = std::max(right, stop - 1);
            if (!found.empty() && found.back().first + found.back().second == base + c)
                found.back().second += static_cast<std::uint32_t>(stop - c);
            else
                found.emplace_back(base + c, static_cast<std::uint32_t>(stop - c));
            cells += static_cast<std::size_t>(stop - c);
        });
    }
    m_kept_rows.clear();
    if (cells == 0) return {};
    const int top = static_cast<int>(found.front().first / kSize);
    const int bottom = static_cast<int>((found.back().first + found.back().second - 1) / kSize);
    const QRect bounds(QPoint(left, top), QPoint(right, bottom));
    // Nothing kept without a history: the bounds are all there is to tell.
    if (m_history == History::none) return bounds;

    auto* step = new JournalStep(m_grid, on_changed, on_step, step_name(m_name, static_cast<long long>(cells)));
    std::size_t run_bytes = 0;
    std::size_t previous_end = 0;
    for (const auto& [start, length] : found) {
        run_bytes +=
            cell_runs::number_bytes(static_cast<std::uint32_t>(start - previous_end)) + cell_runs::number_bytes(length);
        previous_end = start + length;
    }
    step->runs.resize(run_bytes);
    step->before.resize(cells);
    if (!m_one_value) step->after.resize(cells);
    step->value = m_value;
    std::uint8_t* runs = step->runs.data();
    previous_end = 0;
    std::size_t k = 0;
    for (const auto& [start, length] : found) {
        runs = cell_runs::put_number(runs, static_cast<std::uint32_t>(start - previous_end));
        runs = cell_runs::put_number(runs, length);
        previous_end = start + length;
        byte_scan::copy_bytes(step->before.data() + k, m_before.data() + start, length);
        if (!m_one_value) byte_scan::copy_bytes(step->after.data() + k, m_grid.cells.data() + start, length);
        k += length;
    }
    step->bounds = bounds;
    m_stack.push(step);  // the first redo() finds the cells already written
    step->tell_step();
    return bounds;
}

bool EditJournal::place(int col, int row, std::uint8_t value) {
    if (m_read_only || !m_grid.editable(col, row)) return false;
    begin(QStringLiteral("Place"));
    write(col, row, value);
    end();
    return true;
}

void EditJournal::report(const QRect& cells) {
    if (on_changed && !cells.isEmpty()) on_changed(cells);
}

void EditJournal::flush() {
    if (m_pending_top > m_pending_bottom) return;
    const QRect pending(QPoint(m_pending_left, m_pending_top), QPoint(m_pending_right, m_pending_bottom));
    m_pending_top = m_pending_left = kSize;
    m_pending_bottom = m_pending_right = -1;
    report(pending);
}

bool EditJournal::undo() {
    if (m_open) end();
    if (!m_stack.canUndo()) return false;
    ++m_revision;
    m_stack.undo();
    return true;
}

bool EditJournal::redo() {
    if (m_open) end();
    if (!m_stack.canRedo()) return false;
    ++m_revision;
    m_stack.redo();
    return true;
}

bool EditJournal::can_undo() const { return m_stack.canUndo(); }
bool EditJournal::can_redo() const { return m_stack.canRedo(); }
QString EditJournal::undo_name() const { return m_stack.undoText(); }
QString EditJournal::redo_name() const { return m_stack.redoText(); }

void EditJournal::clear() {
    if (m_open) {
        m_open = false;
        for (const int row : m_kept_rows) m_row_kept[static_cast<std::size_t>(row)] = false;
        m_kept_rows.clear();
        m_pending_top = m_pending_left = kSize;
        m_pending_bottom = m_pending_right = -1;
    }
    ++m_revision;
    m_stack.clear();
}

void EditJournal::mark_saved() {
    if (m_open) end();
    m_stack.setClean();
}

void EditJournal::mark_never_saved() {
    if (m_open) end();
    m_stack.resetClean();
}

void EditJournal::set_read_only(bool read_only) {
    if (m_open && read_only) end();
    m_read_only = read_only;
}

bool EditJournal::unsaved() const { return !m_stack.isClean(); }

int EditJournal::count() const { return m_stack.count(); }
int EditJournal::position() const { return m_stack.index(); }

std::vector<JournalEntry> EditJournal::step_cells(int i) const {
    const auto* step = dynamic_cast<const JournalStep*>(m_stack.command(i));
    return step ? step->cells() : std::vector<JournalEntry>{};
}

std::size_t EditJournal::step_bytes(int i) const {
    const auto* step = dynamic_cast<const JournalStep*>(m_stack.command(i));
    return step ? step->bytes() : 0;
}
