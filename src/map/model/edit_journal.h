#pragma once
// Every change of a map window's cells goes through its journal.
//
// A gesture (a placement, a brush stroke, a rectangle, a fill, a paste, a
// cut, a delete) writes cells between begin() and end(); end() makes it one
// undo step on a QUndoStack, named after the gesture and the number of
// cells it changed ("Fill (3,412 cells)"). A gesture that changes nothing
// makes no step. A step keeps only the cells it changed: their positions as
// runs of neighbouring cells, their old values unless all held one (a
// fill's), and their new ones unless every changed cell got the same value
// - about one or two bytes per changed cell.
//
// Only editable cells (CellGrid::editable) are written; anything else is
// left alone and not journalled. The journal reports the bounding rectangle
// of the cells it wrote, in cells, through on_changed: at flush() and end()
// for the writes of a gesture, at once for Undo and Redo.
//
// The stack keeps the last 10000 steps. Saving marks the current state
// clean; work is unsaved whenever the state differs from the last save (or
// from the Load, when there has been no save since).
//
// on_step hears what each step did to the cells, in the step's own compact
// form, whenever the cells change by a whole step: as a gesture's step is
// made, and on Undo and Redo. A recovery file is kept from it.
//
// A journal made with History::none keeps no steps (a script of edits that
// will never be undone): its memory stays the same however many gestures
// it writes.
//
// A JointGesture writes into several journals at once (an edit of both maps
// of a scenery): each journal gets its step, and the steps are joined. Undo
// or Redo of any of them takes back or redoes all of them, and only while
// each is the next step to undo (or redo) in its journal; else nothing
// changes and refusal() says why. A joined step whose partner is gone (its
// journal was cleared by a Load) is undone alone, but not redone. A
// JointGesture may take in gestures that are open already (a tool's, whose
// material paints the other map too): they end with it.
//
// A journal may keep another in step with it (keep_in_step): each gesture
// begun here begins one there too, joined, and it ends with this one's
// (the texture map's strokes and the objects the rules place from them).
//
// A journal may carry riders: journals of grids beside its own (the marks
// beside an object map) whose gestures open and end with its own, and
// whose changes are part of its steps, undone and redone with them. Its
// on_step hears a rider's changes with the rider's layer number.
//
// What a gesture writes is told as it is written (on_written), and what it
// wrote so far is reported (on_changed) while the gesture is still open at
// flush() and at end(): whoever hears it may write more into the gestures
// open, as the rules do after a stroke.
#include "map/model/cell_grid.h"
#include "map/model/row_bits.h"

#include <QRect>
#include <QString>
#include <QUndoStack>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

struct StepJoint;
struct StepCells;

// What a whole step did to the cells: the changed cells' positions as runs
// (map/model/cell_runs.h) and the value each now holds, in run order.
struct CellChange {
    const std::vector<std::uint8_t>& runs;
    std::size_t cells = 0;
    // One value per changed cell; empty when every one got `value`.
    const std::vector<std::uint8_t>& values;
    std::uint8_t value = 0;
    // Whose cells: 0 the journal's own grid, else a rider's layer.
    int layer = 0;
};

// One changed cell of a step.
struct JournalEntry {
    std::int16_t col = 0;
    std::int16_t row = 0;
    std::int16_t written = 0;
    std::int16_t replaced = 0;
    bool operator==(const JournalEntry&) const = default;
};

class EditJournal {
public:
    static constexpr int kUndoLimit = 10000;
    enum class History { kept, none };

    // The journal edits `grid`, which must outlive it.
    explicit EditJournal(CellGrid& grid, History history = History::kept);
    ~EditJournal();
    EditJournal(const EditJournal&) = delete;
    EditJournal& operator=(const EditJournal&) = delete;

    // Starts a gesture named `name` ("Brush"); a gesture still open is
    // ended first.
    void begin(const QString& name);
    // Writes `value` into cell (col, row); false (nothing written) when the
    // cell is not editable or no gesture is open.
    bool write(int col, int row, std::uint8_t value);
    // Writes `value` into `count` cells of `row` from `col` on, the
    // editable ones only; returns how many were written.
    int write_span(int row, int col, int count, std::uint8_t value);
    // Writes values[i] into cell (col + i, row) for i below `count`, the
    // editable ones only; returns how many were written.
    int write_values(int row, int col, const std::uint8_t* values, int count);
    // Writes `value` into the cells of `row` whose bit of `bits` (a row
    // mask, row_bits.h) is set, the editable ones only; returns how many
    // were written.
    int write_bits(int row, const row_bits::Word* bits, std::uint8_t value);
    // Ends the gesture: one undo step when a cell changed. Returns the
    // bounding rectangle of the changed cells (empty: no step).
    QRect end();
    bool in_gesture() const { return m_open; }
    // The grid it edits.
    const CellGrid& grid() const { return m_grid; }

    // A gesture of one cell, as a palette drop makes: false when the cell
    // is not editable.
    bool place(int col, int row, std::uint8_t value);

    // Told the bounding rectangle (in cells) of cells written or restored.
    std::function<void(const QRect& cells)> on_changed;
    // Told of each row of cells a gesture writes as it writes them: the
    // columns from `first` to `last`, only those whose bit of `bits` (a row
    // mask, row_bits.h) is set when it is given.
    std::function<void(int row, int first, int last, const row_bits::Word* bits)> on_written;
    // Told what a step did to the cells: as it is made, on Undo and on Redo.
    std::function<void(const CellChange& change)> on_step;
    // Reports the cells written since the last report, if any.
    void flush();

    // Steps back / forward one step; false when there is none, or when the
    // step is joined with another journal's that cannot go with it
    // (refusal() says why). An open gesture is ended first.
    bool undo();
    bool redo();
    // Why the last undo() or redo() changed nothing although there was a
    // step; empty when it did, or there was none.
    const QString& refusal() const { return m_refusal; }
    bool can_undo() const;
    bool can_redo() const;
    // Names of the steps Undo and Redo would take, empty when none.
    QString undo_name() const;
    QString redo_name() const;

    // Forgets every step (a Load); the state counts as saved.
    void clear();
    // A Save: the current state is the saved one.
    void mark_saved();
    // No state of the history is the saved one (what was restored belongs
    // to no file on disk): the work counts as unsaved until the next Save.
    void mark_never_saved();
    bool unsaved() const;

    // While read-only no gesture opens: writes and place() change nothing.
    void set_read_only(bool read_only);
    bool read_only() const { return m_read_only; }

    // Number of steps kept, and how many of them are applied.
    int count() const;
    int position() const;
    // The cells changed by step i (0 = oldest kept), in row order.
    std::vector<JournalEntry> step_cells(int i) const;
    // Bytes step i holds for its cells.
    std::size_t step_bytes(int i) const;

    // A number that changes whenever cells are written, undone or redone,
    // or the journal is cleared: what was found from the cells before is
    // still true while it stays the same.
    std::uint64_t revision() const { return m_revision; }

    // The stack itself, for undo/redo actions and their enabled state.
    QUndoStack& stack() { return m_stack; }

    // "Fill (3,412 cells)", "Place (1 cell)".
    static QString step_name(const QString& gesture, long long cells);

    // `rider`, a journal of a grid beside this one's (of the same size),
    // rides on this journal from now on as layer `layer` (1 and up): a
    // gesture of either opens and ends both, and what the rider changed is
    // part of this journal's step. It must outlive this journal's steps.
    void carry(EditJournal& rider, int layer);
    bool riding() const { return m_host != nullptr; }
    // Each gesture begun here begins one in `partner` (unless one is open
    // there), joined with it, and ends it with this one's; nullptr: none.
    void keep_in_step(EditJournal* partner) { m_partner = partner; }

private:
    friend class JointGesture;
    friend struct StepJoint;
    // The joint of the step at `index` of the stack, if it is joined.
    StepJoint* joint_at(int index) const;
    void undo_step();
    void redo_step();

    void open(const QString& name);
    // The changed cells of the gesture that ends, as a step's cells (only
    // their bounds without a history); false when none changed.
    bool collect(StepCells& out);
    void forget_gesture();
    void keep_row(int row);
    void touched(int row, int first_col, int last_col);
    void report(const QRect& cells);
    // The editable columns [first, last] of `col`, `count` cells on; false
    // when the gesture may not write `row` or none of them is editable.
    bool writable(int row, long long col, long long count, int& first, int& last) const;
    // The written value, for telling whether all writes wrote one.
    void wrote(std::uint8_t value) {
        if (m_wrote && value != m_value) m_one_value = false;
        m_value = value;
        m_wrote = true;
    }

    CellGrid& m_grid;
    History m_history;
    QUndoStack m_stack;
    bool m_read_only = false;

    // The open gesture: the rows it wrote, kept as they were before it.
    bool m_open = false;
    QString m_name;
    std::vector<std::uint8_t> m_before;  // kSize rows, filled as rows are kept
    std::vector<bool> m_row_kept;
    std::vector<int> m_kept_rows;
    bool m_one_value = true;  // every write so far wrote m_value
    std::uint8_t m_value = 0;
    bool m_wrote = false;
    // Written since the last report: rows and columns, empty when top > bottom.
    int m_pending_top = CellGrid::kSize, m_pending_bottom = -1;
    int m_pending_left = CellGrid::kSize, m_pending_right = -1;
    // Scratch of end(): the boundaries of the kept rows' changed cells, and
    // their runs in the steps' form.
    std::vector<row_bits::Word> m_boundaries;
    std::vector<std::uint8_t> m_runs;
    std::uint64_t m_revision = 0;
    std::shared_ptr<StepJoint> m_joining;  // the joint the open gesture's step joins
    QString m_refusal;
    bool m_ending = false;          // end() is telling what was written
    EditJournal* m_host = nullptr;  // the journal this one rides on
    int m_layer = 0;                // its layer there
    std::vector<EditJournal*> m_riders;
    EditJournal* m_partner = nullptr;  // kept in step with this one
    bool m_brought = false;            // the partner's open gesture is this one's
};

// One gesture written into several journals, whose steps are joined (see
// above). The journals must outlive it.
class JointGesture {
public:
    // Begins a gesture named `name` in each of `journals`.
    JointGesture(std::vector<EditJournal*> journals, const QString& name);
    // Ends it, if end() was not called.
    ~JointGesture();
    JointGesture(const JointGesture&) = delete;
    JointGesture& operator=(const JointGesture&) = delete;

    // Ends the gestures: each journal whose cells changed gets its step,
    // the steps joined. A gesture that was open before it began (and so
    // joined) ends too, unless it was joined to another already.
    void end();

private:
    std::vector<EditJournal*> m_journals;  // those it ends, riders standing for their host
    std::shared_ptr<StepJoint> m_joint;
    bool m_open = true;
};
