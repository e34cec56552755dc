#pragma once
// The undo/redo journal of a map window's placements.
//
// Every placement is one command on a QUndoStack that remembers the cell,
// the value written and the value replaced. The stack keeps the last 10000
// placements: Undo steps back through every one of them, and a new
// placement ends the redo history. Saving marks the current state clean;
// work is unsaved whenever the state differs from the last save (or from the
// Load, when there has been no save since).
#include "map/cell_grid.h"

#include <QUndoStack>

#include <cstdint>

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

    // The journal edits `grid`, which must outlive it.
    explicit EditJournal(CellGrid& grid);
    ~EditJournal();
    EditJournal(const EditJournal&) = delete;
    EditJournal& operator=(const EditJournal&) = delete;

    // Writes `value` into cell (col, row) and journals the edit. A cell
    // outside the loaded map's square (col or row below 0 or not below the
    // grid's side) changes nothing and is not journalled: returns false.
    bool place(int col, int row, std::uint8_t value);

    // Steps back / forward one placement; false when there is none.
    bool undo();
    bool redo();
    bool can_undo() const;
    bool can_redo() const;

    // Forgets every placement (a Load); the state counts as saved.
    void clear();
    // A Save: the current state is the saved one.
    void mark_saved();
    bool unsaved() const;

    // Number of journalled placements kept, and how many of them are applied.
    int count() const;
    int position() const;
    // Placement i (0 = oldest kept), i below count().
    JournalEntry entry(int i) const;

    // The stack itself, for undo/redo actions and their enabled state.
    QUndoStack& stack() { return m_stack; }

private:
    CellGrid& m_grid;
    QUndoStack m_stack;
};
