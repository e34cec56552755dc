#include "map/model/edit_journal.h"

#include "map/model/byte_scan.h"
#include "map/model/cell_runs.h"
#include "map/model/map_model_text.h"

#include <QCoreApplication>
#include <QUndoCommand>

#include <algorithm>
#include <array>
#include <bit>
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
// A kept row's boundaries of changed cells, and whether its last cell changed.
constexpr int kBoundaryWords = row_bits::kWords + 1;

// Calls f(start, length) for each run of the journal's own steps (start
// counted in cells of the grid).
template <typename F>
void for_each_run(const std::vector<std::uint8_t>& runs, F f) {
    // The result is not looked at: these runs were built by end() from cells of the grid.
    cell_runs::for_each_run(runs, static_cast<std::size_t>(kSize) * kSize, f);
}

}  // namespace

// The cells one gesture changed in one grid: their runs, old values (none
// when all held `before_value`) and new ones (none when every cell got
// `value`).
struct StepCells {
    std::vector<std::uint8_t> runs;
    std::size_t cells = 0;
    std::vector<std::uint8_t> before;
    std::uint8_t before_value = 0;
    std::vector<std::uint8_t> after;
    std::uint8_t value = 0;
    QRect bounds;

    bool empty() const { return cells == 0; }
    // Each cell's value, or `one` in every cell when there are none.
    void put(CellGrid& grid, const std::vector<std::uint8_t>& values, std::uint8_t one) const {
        if (values.empty()) {
            for_each_run(runs, [&](std::size_t at, std::uint32_t n) { std::memset(grid.cells.data() + at, one, n); });
            return;
        }
        const std::uint8_t* from = values.data();
        for_each_run(runs, [&](std::size_t at, std::uint32_t n) {
            std::memcpy(grid.cells.data() + at, from, n);
            from += n;
        });
    }
    void put_before(CellGrid& grid) const { put(grid, before, before_value); }
    void put_after(CellGrid& grid) const { put(grid, after, value); }
    std::size_t bytes() const { return runs.capacity() + before.capacity() + after.capacity(); }
};

namespace {

// One gesture's changed cells, its riders' with them: Undo puts the old
// values back, Redo the new.
class JournalStep : public QUndoCommand {
public:
    JournalStep(EditJournal& journal, CellGrid& grid, const QString& name)
        : QUndoCommand(name), m_journal(journal), m_grid(grid) {}
    ~JournalStep() override {
        if (joint) joint->remove(this);
    }
    JournalStep(const JournalStep&) = delete;
    JournalStep& operator=(const JournalStep&) = delete;

    // The steps of other journals it was made with, if any.
    std::shared_ptr<StepJoint> joint;

    StepCells own;
    struct Rider {
        EditJournal* journal;
        CellGrid* grid;
        int layer;
        StepCells cells;
    };
    std::vector<Rider> riders;

    void redo() override {
        // The gesture wrote its cells before the step was pushed.
        if (m_first) {
            m_first = false;
            return;
        }
        own.put_after(m_grid);
        for (const Rider& r : riders) r.cells.put_after(*r.grid);
        tell_changed();
        tell_step();
    }

    void undo() override {
        own.put_before(m_grid);
        for (const Rider& r : riders) r.cells.put_before(*r.grid);
        tell_changed();
        tell(own, 0, true);
        for (const Rider& r : riders) tell(r.cells, r.layer, true);
    }

    // Tells on_step of the step's change as made: once pushed, and on Redo.
    void tell_step() const {
        tell(own, 0, false);
        for (const Rider& r : riders) tell(r.cells, r.layer, false);
    }

    std::vector<JournalEntry> cell_list() const {
        std::vector<JournalEntry> out;
        std::size_t k = 0;
        for_each_run(own.runs, [&](std::size_t at, std::uint32_t n) {
            for (std::uint32_t i = 0; i < n; ++i, ++k) {
                const auto cell = at + i;
                out.push_back(
                    JournalEntry{static_cast<std::int16_t>(cell % kSize), static_cast<std::int16_t>(cell / kSize),
                                 static_cast<std::int16_t>(own.after.empty() ? own.value : own.after[k]),
                                 static_cast<std::int16_t>(own.before.empty() ? own.before_value : own.before[k])});
            }
        });
        return out;
    }

    std::size_t bytes() const {
        std::size_t n = own.bytes() + sizeof(*this);
        for (const Rider& r : riders) n += r.cells.bytes() + sizeof(Rider);
        return n;
    }

private:
    void tell_changed() const {
        if (!own.empty() && m_journal.on_changed) m_journal.on_changed(own.bounds);
        for (const Rider& r : riders)
            if (r.journal->on_changed) r.journal->on_changed(r.cells.bounds);
    }
    // The journal's on_step hears what the step did to `cells` (of `layer`).
    void tell(const StepCells& cells, int layer, bool undoing) const {
        if (cells.empty() || !m_journal.on_step) return;
        if (undoing)
            m_journal.on_step(CellChange{cells.runs, cells.cells, cells.before, cells.before_value, layer});
        else
            m_journal.on_step(CellChange{cells.runs, cells.cells, cells.after, cells.value, layer});
    }

    EditJournal& m_journal;
    CellGrid& m_grid;
    bool m_first = true;
};

// Bit k set where a[k] != b[k], for k below 64.
row_bits::Word differing64(const std::uint8_t* a, const std::uint8_t* b) {
    using row_bits::Word;
    return Word(byte_scan::differing16(a, b, 0)) | Word(byte_scan::differing16(a, b, 16)) << 16 |
           Word(byte_scan::differing16(a, b, 32)) << 32 | Word(byte_scan::differing16(a, b, 48)) << 48;
}

// The set bits of a byte as boundaries: how many, the first and the last,
// and the distance from each to the next.
struct alignas(16) ByteBoundaries {
    std::uint8_t gaps[8] = {};
    std::uint8_t count = 0, first = 0, last = 0;
};

constexpr std::array<ByteBoundaries, 256> byte_boundaries() {
    std::array<ByteBoundaries, 256> table{};
    for (int b = 1; b < 256; ++b) {
        ByteBoundaries& e = table[static_cast<std::size_t>(b)];
        int previous = -1;
        for (int k = 0; k < 8; ++k) {
            if (!((b >> k) & 1)) continue;
            if (previous < 0)
                e.first = static_cast<std::uint8_t>(k);
            else
                e.gaps[e.count - 1] = static_cast<std::uint8_t>(k - previous);
            previous = k;
            e.last = static_cast<std::uint8_t>(k);
            ++e.count;
        }
    }
    return table;
}
constexpr std::array<ByteBoundaries, 256> kByteBoundaries = byte_boundaries();

// The runs of changed cells in the journal's compact form, from the kept
// rows' boundaries (`rows` ascending; for each kBoundaryWords words in
// `boundaries`, a bit set where a changed cell follows an unchanged one or
// the other way round, the cell before column 0 being the last of the row
// above when that row is the one before; the last word says whether the
// row's last cell changed). Each number of the form is the distance from
// one boundary to the next (the first from cell 0); `count` boundaries in all.
void encode_runs(const std::vector<int>& rows, const std::vector<row_bits::Word>& boundaries, std::size_t count,
                 std::vector<std::uint8_t>& out) {
    // A number takes three bytes at most, and a byte's distances are
    // written eight at a time.
    out.resize(3 * (count + 1) + 16);
    std::uint8_t* at = out.data();
    std::size_t last = 0;  // the last boundary
    const auto put = [&](std::size_t cell) {
        const auto distance = static_cast<std::uint32_t>(cell - last);
        if (distance < 0x80)
            *at++ = static_cast<std::uint8_t>(distance);
        else
            at = cell_runs::put_number(at, distance);
    };
    bool open = false;  // the row before ended in a changed cell
    int previous = -2;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int row = rows[i];
        // A run at the end of a row ends there unless the next row goes on.
        if (open && row != previous + 1) {
            put(static_cast<std::size_t>(previous + 1) * kSize);
            last = static_cast<std::size_t>(previous + 1) * kSize;
        }
        const row_bits::Word* t = boundaries.data() + i * kBoundaryWords;
        const std::size_t base = static_cast<std::size_t>(row) * kSize;
        for (int w = 0; w < row_bits::kWords; ++w) {
            const row_bits::Word word = t[w];
            if (word == 0) continue;
            // Without a branch on whether a byte holds boundaries, which
            // would go either way at random: one without any writes bytes
            // that the next overwrites.
            const std::size_t cells = base + static_cast<std::size_t>(w * row_bits::kWordBits);
            for (int k = 0; k < 8; ++k) {
                const ByteBoundaries& e = kByteBoundaries[(word >> (8 * k)) & 0xff];
                const std::size_t cell = cells + static_cast<std::size_t>(8 * k);
                const auto distance = static_cast<std::uint32_t>(cell + e.first - last);
                if (distance >= 0x80 && e.count != 0) [[unlikely]]
                    at = cell_runs::put_number(at, distance) - 1;
                else
                    *at = static_cast<std::uint8_t>(distance);
                std::memcpy(at + 1, e.gaps, sizeof e.gaps);
                at += e.count;
                const std::size_t some = std::size_t{0} - std::size_t{e.count != 0};  // all ones when it has any
                last = (last & ~some) | ((cell + e.last) & some);
            }
        }
        open = t[row_bits::kWords] != 0;
        previous = row;
    }
    if (open) put(static_cast<std::size_t>(previous + 1) * kSize);
    out.resize(static_cast<std::size_t>(at - out.data()));
}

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
    if (m_host) {
        // A rider's gestures are its host's.
        if (!m_host->m_open) m_host->begin(name);
        return;
    }
    if (m_open) end();
    if (m_read_only) return;
    open(name);
    for (EditJournal* rider : m_riders) rider->open(name);
    if (m_partner && !m_partner->m_open) {
        if (!m_joining) m_joining = std::make_shared<StepJoint>();
        m_partner->m_joining = m_joining;
        m_partner->begin(name);
        m_brought = m_partner->m_open;
        if (!m_brought) m_partner->m_joining.reset();
    }
}

void EditJournal::open(const QString& name) {
    m_open = true;
    m_name = name;
    m_one_value = true;
    m_wrote = false;
}

void EditJournal::carry(EditJournal& rider, int layer) {
    rider.m_host = this;
    rider.m_layer = layer;
    m_riders.push_back(&rider);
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
                static_cast<std::size_t>(last - first) + 1);
    wrote(value);
    touched(row, first, last);
    if (on_written) on_written(row, first, last, nullptr);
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
    if (on_written) on_written(row, first, last, nullptr);
    return last - first + 1;
}

int EditJournal::write_bits(int row, const row_bits::Word* bits, std::uint8_t value) {
    if (!m_open || row < 0 || row >= m_grid.editable_rows()) return 0;
    const int columns = m_grid.editable_columns();
    const int words = row_bits::words_for(columns);
    row_bits::Word editable[row_bits::kWords] = {};
    for (int w = 0; w < words; ++w) editable[w] = bits[w] & row_bits::columns_in_word(w, columns);
    int first = 0, last = -1;
    if (!row_bits::extent(editable, first, last, words)) return 0;
    keep_row(row);
    std::uint8_t* cells = m_grid.cells.data() + static_cast<std::size_t>(row) * kSize;
    for (int w = first / row_bits::kWordBits; w <= last / row_bits::kWordBits; ++w)
        if (editable[w]) row_bits::write_where(cells + w * row_bits::kWordBits, editable[w], value);
    wrote(value);
    touched(row, first, last);
    if (on_written) on_written(row, first, last, editable);
    return static_cast<int>(row_bits::count(editable, words));
}

QRect EditJournal::end() {
    if (m_host) return m_host->end();
    if (!m_open || m_ending) return {};
    // What was written is told while the gesture is still open: whoever
    // hears it may write more into it (the rules following a stroke), or
    // into the partner's, which ends after that.
    m_ending = true;
    flush();
    if (m_brought) {
        m_brought = false;
        m_partner->end();
    }
    m_open = false;
    flush();
    m_ending = false;
    // The joint this gesture's step joins, if any: this gesture's alone.
    const std::shared_ptr<StepJoint> joint = std::move(m_joining);

    StepCells own;
    const bool changed = collect(own);
    std::vector<JournalStep::Rider> riders;
    std::size_t rider_cells = 0;
    for (EditJournal* rider : m_riders) {
        rider->m_open = false;
        rider->flush();
        JournalStep::Rider r{rider, &rider->m_grid, rider->m_layer, {}};
        if (!rider->collect(r.cells)) continue;
        rider_cells += r.cells.cells;
        riders.push_back(std::move(r));
    }
    if (!changed && riders.empty()) return {};
    QRect bounds = own.bounds;
    for (const JournalStep::Rider& r : riders) bounds |= r.cells.bounds;
    if (m_history == History::none) return bounds;

    const std::size_t cells = changed ? own.cells : rider_cells;
    auto* step = new JournalStep(*this, m_grid, step_name(m_name, static_cast<long long>(cells)));
    step->own = std::move(own);
    step->riders = std::move(riders);
    if (joint) {
        step->joint = joint;
        joint->members.push_back({this, step});
    }
    m_stack.push(step);  // the first redo() finds the cells already written
    step->tell_step();
    return bounds;
}

bool EditJournal::collect(StepCells& out) {
    std::sort(m_kept_rows.begin(), m_kept_rows.end());

    // The changed cells of each kept row as its mask (where it differs from
    // before the gesture), turned into the boundaries of their runs; on the
    // way, their columns, rows and number, and whether they all held one
    // value.
    m_boundaries.resize(m_kept_rows.size() * kBoundaryWords);
    std::size_t cells = 0, boundaries = 0;
    row_bits::Word columns[row_bits::kWords] = {};
    int top = -1, bottom = -1;
    bool one_before = true;
    bool seen_before = false;
    std::uint8_t before_value = 0;
    int previous = -2;
    row_bits::Word carry = 0;  // the last cell of the row before changed
    for (std::size_t i = 0; i < m_kept_rows.size(); ++i) {
        const int row = m_kept_rows[i];
        m_row_kept[static_cast<std::size_t>(row)] = false;
        const std::uint8_t* old_cells = m_before.data() + static_cast<std::size_t>(row) * kSize;
        const std::uint8_t* new_cells = m_grid.cells.data() + static_cast<std::size_t>(row) * kSize;
        row_bits::Word* t = m_boundaries.data() + i * kBoundaryWords;
        if (row != previous + 1) carry = 0;
        row_bits::Word changed[row_bits::kWords];
        row_bits::Word any = 0;
        for (int w = 0; w < row_bits::kWords; ++w) {
            const std::uint8_t* o = old_cells + w * row_bits::kWordBits;
            const row_bits::Word d = changed[w] = differing64(o, new_cells + w * row_bits::kWordBits);
            t[w] = d ^ ((d << 1) | carry);
            carry = d >> 63;
            if (d == 0) continue;
            any |= d;
            columns[w] |= d;
            if (!one_before) continue;
            if (!seen_before) before_value = o[std::countr_zero(d)];
            seen_before = true;
            one_before = (d & ~row_bits::equal64(o, before_value)) == 0;
        }
        t[row_bits::kWords] = carry;
        previous = row;
        boundaries += static_cast<std::size_t>(row_bits::count(t));
        if (any == 0) continue;
        cells += static_cast<std::size_t>(row_bits::count(changed));
        if (top < 0) top = row;
        bottom = row;
    }
    if (cells == 0) {
        m_kept_rows.clear();
        return false;
    }
    int left = 0, right = -1;
    row_bits::extent(columns, left, right);
    out.bounds = QRect(QPoint(left, top), QPoint(right, bottom));
    out.cells = cells;
    // Nothing kept without a history: the bounds are all there is to tell.
    if (m_history == History::none) {
        m_kept_rows.clear();
        return true;
    }

    encode_runs(m_kept_rows, m_boundaries, boundaries + m_kept_rows.size() + 1, m_runs);
    m_kept_rows.clear();
    out.runs.assign(m_runs.begin(), m_runs.end());
    out.cells = cells;
    out.before_value = before_value;
    out.value = m_value;
    // Each cell's own values only where they are not all one.
    if (!one_before) out.before.resize(cells);
    if (!m_one_value) out.after.resize(cells);
    if (!one_before || !m_one_value) {
        std::size_t k = 0;
        for_each_run(out.runs, [&](std::size_t start, std::uint32_t length) {
            if (!one_before) byte_scan::copy_bytes(out.before.data() + k, m_before.data() + start, length);
            if (!m_one_value) byte_scan::copy_bytes(out.after.data() + k, m_grid.cells.data() + start, length);
            k += length;
        });
    }
    return true;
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
    for (EditJournal* rider : m_riders) rider->flush();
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
    for (EditJournal* rider : m_riders) ++rider->m_revision;
    m_stack.undo();
}

void EditJournal::redo_step() {
    ++m_revision;
    for (EditJournal* rider : m_riders) ++rider->m_revision;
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
    forget_gesture();
    for (EditJournal* rider : m_riders) rider->forget_gesture();
    m_brought = false;
    m_joining.reset();
    ++m_revision;
    m_stack.clear();
}

void EditJournal::forget_gesture() {
    if (m_open) {
        m_open = false;
        for (const int row : m_kept_rows) m_row_kept[static_cast<std::size_t>(row)] = false;
        m_kept_rows.clear();
        m_pending_top = m_pending_left = kSize;
        m_pending_bottom = m_pending_right = -1;
    }
    ++m_revision;
}

void EditJournal::mark_saved() {
    // The open gesture's step has to be on the stack before the clean point is set, or the saved
    // cells would count as unsaved.
    if (m_open) end();
    m_stack.setClean();
}

void EditJournal::mark_never_saved() {
    if (m_open) end();
    // Leaves no clean point, so unsaved() is true at whatever position until mark_saved() or
    // clear().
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
    return step ? step->cell_list() : std::vector<JournalEntry>{};
}

std::size_t EditJournal::step_bytes(int i) const {
    const auto* step = dynamic_cast<const JournalStep*>(m_stack.command(i));
    return step ? step->bytes() : 0;
}

JointGesture::JointGesture(std::vector<EditJournal*> journals, const QString& name) {
    // A rider's gestures are its host's.
    for (EditJournal*& journal : journals)
        if (journal->m_host) journal = journal->m_host;
    // A gesture open already and joined to others: this one joins them.
    for (EditJournal* journal : journals)
        if (journal->m_open && journal->m_joining) m_joint = journal->m_joining;
    if (!m_joint) m_joint = std::make_shared<StepJoint>();
    for (EditJournal* journal : journals) {
        if (std::find(m_journals.begin(), m_journals.end(), journal) != m_journals.end()) continue;
        if (journal->m_open) {
            if (journal->m_joining) continue;  // joined already; whoever began it ends it
            journal->m_joining = m_joint;
        } else {
            journal->m_joining = m_joint;  // before it begins, so that its partner joins too
            journal->begin(name);
            if (!journal->m_open) {
                journal->m_joining.reset();
                continue;
            }
        }
        m_journals.push_back(journal);
    }
}

JointGesture::~JointGesture() { end(); }

void JointGesture::end() {
    if (!m_open) return;
    m_open = false;
    // Everything written is told first, while every gesture is open: what
    // the rules write from one map's cells goes into the other's.
    for (EditJournal* journal : m_journals)
        if (journal->m_joining == m_joint) journal->flush();
    // A journal whose gesture was ended already (another began) made its
    // step then, joined or not.
    for (auto it = m_journals.rbegin(); it != m_journals.rend(); ++it)
        if ((*it)->m_joining == m_joint) (*it)->end();
}
