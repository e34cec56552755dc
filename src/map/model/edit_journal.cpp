#include "map/model/edit_journal.h"

#include "map/model/byte_scan.h"
#include "map/model/cell_runs.h"
#include "map/model/map_model_text.h"

#include <QCoreApplication>
#include <QUndoCommand>

#include <algorithm>
#include <climits>
#include <cstring>

// The steps of one JointGesture, one for each journal whose cells it changed.
struct StepJoint {
    struct Member {
        EditJournal* journal;
        const QUndoCommand* step;
    };
    std::vector<Member> members;
    bool broken = false;  // a member's step is gone

    void remove(const QUndoCommand* step) {
        std::erase_if(members, [step](const Member& m) { return m.step == step; });
        broken = true;
    }
    // Whether each member's step is the next to undo (`undoing`) or to redo
    // in its journal; an open gesture there is ended first.
    bool next_in_each(bool undoing) const {
        for (const Member& m : std::vector<Member>(members)) {
            if (m.journal->in_gesture()) m.journal->end();
            const QUndoStack& stack = m.journal->stack();
            const int at = undoing ? stack.index() - 1 : stack.index();
            if (at < 0 || at >= stack.count() || stack.command(at) != m.step) return false;
        }
        return true;
    }
    // `name`: the step as the journal asked names it ("Material (12 cells)").
    bool undo(const QString& name, QString& refusal) {
        if (!next_in_each(true)) {
            refusal = MapModelText::tr(
                          "Cannot undo %1: it changed the other map too, which was changed "
                          "since. Undo those changes there first.")
                          .arg(name);
            return false;
        }
        for (const Member& m : std::vector<Member>(members)) m.journal->undo_step();
        return true;
    }
    bool redo(const QString& name, QString& refusal) {
        if (broken || !next_in_each(false)) {
            refusal = broken
                          ? MapModelText::tr("Cannot redo %1: its changes to the other map are gone.").arg(name)
                          : MapModelText::tr("Cannot redo %1: it changed the other map too, which was changed since.")
                                .arg(name);
            return false;
        }
        for (const Member& m : std::vector<Member>(members)) m.journal->redo_step();
        return true;
    }
};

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
    ~JournalStep() override {
        if (joint) joint->remove(this);
    }
    JournalStep(const JournalStep&) = delete;
    JournalStep& operator=(const JournalStep&) = delete;

    // The steps of other journals it was made with, if any.
    std::shared_ptr<StepJoint> joint;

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
    return MapModelText::tr("%1 (%Ln cells)", nullptr, static_cast<int>(std::clamp<long long>(cells, 0, INT_MAX)))
        .arg(gesture);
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
    std::memcpy(m_before.data() + at, m_grid.cells.data() + at, kSize);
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
                static_cast<std::size_t>(last - first) + 1);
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
                static_cast<std::size_t>(last - first) + 1);
    for (int i = 0; i <= last - first && m_one_value; ++i) wrote(from[i]);
    touched(row, first, last);
    return last - first + 1;
}

int EditJournal::write_masked(int row, int first, int last, const std::uint8_t* mask, std::uint8_t value) {
    int from = 0, to = 0;
    if (!writable(row, first, static_cast<long long>(last) - first + 1, from, to)) return 0;
    std::uint8_t* cells = m_grid.cells.data() + static_cast<std::size_t>(row) * kSize;
    // The written cells' own columns, so that the reported rectangle holds no others.
    while (from <= to && !mask[from]) ++from;
    while (to >= from && !mask[to]) --to;
    if (from > to) return 0;
    keep_row(row);
    const int written = byte_scan::blend(cells, mask, value, from, to + 1);
    wrote(value);
    touched(row, from, to);
    return written;
}

QRect EditJournal::end() {
    if (!m_open) return {};
    m_open = false;
    // The joint this gesture's step joins, if any: this gesture's alone.
    const std::shared_ptr<StepJoint> joint = std::move(m_joining);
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
    if (joint) {
        step->joint = joint;
        joint->members.push_back({this, step});
    }
    m_stack.push(step);  // the first redo() finds the cells already written
    step->tell_step();
    return bounds;
}

bool EditJournal::place(int col, int row, std::uint8_t value) {
    if (m_read_only || !m_grid.editable(col, row)) return false;
    begin(MapModelText::tr("Place"));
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
    m_refusal.clear();
    if (m_open) end();
    if (!m_stack.canUndo()) return false;
    if (StepJoint* joint = joint_at(m_stack.index() - 1)) return joint->undo(m_stack.undoText(), m_refusal);
    undo_step();
    return true;
}

bool EditJournal::redo() {
    m_refusal.clear();
    if (m_open) end();
    if (!m_stack.canRedo()) return false;
    if (StepJoint* joint = joint_at(m_stack.index())) return joint->redo(m_stack.redoText(), m_refusal);
    redo_step();
    return true;
}

void EditJournal::undo_step() {
    ++m_revision;
    m_stack.undo();
}

void EditJournal::redo_step() {
    ++m_revision;
    m_stack.redo();
}

StepJoint* EditJournal::joint_at(int index) const {
    const auto* step = dynamic_cast<const JournalStep*>(m_stack.command(index));
    return step ? step->joint.get() : nullptr;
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
    m_joining.reset();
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

JointGesture::JointGesture(std::vector<EditJournal*> journals, const QString& name)
    : m_journals(std::move(journals)), m_joint(std::make_shared<StepJoint>()) {
    for (EditJournal* journal : m_journals) {
        journal->begin(name);
        if (journal->in_gesture()) journal->m_joining = m_joint;
    }
}

JointGesture::~JointGesture() { end(); }

void JointGesture::end() {
    if (!m_open) return;
    m_open = false;
    // A journal whose gesture was ended already (another began) made its
    // step then, joined or not.
    for (EditJournal* journal : m_journals)
        if (journal->m_joining == m_joint) journal->end();
}
