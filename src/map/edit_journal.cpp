#include "map/edit_journal.h"

#include <QUndoCommand>

namespace {

// One placement: redo writes the new value, undo puts the old one back.
class PlaceCommand : public QUndoCommand {
public:
    PlaceCommand(CellGrid& grid, JournalEntry entry) : m_grid(grid), m_entry(entry) {}

    void redo() override { m_grid.set(m_entry.col, m_entry.row, static_cast<std::uint8_t>(m_entry.written)); }
    void undo() override { m_grid.set(m_entry.col, m_entry.row, static_cast<std::uint8_t>(m_entry.replaced)); }

    const JournalEntry& entry() const { return m_entry; }

private:
    CellGrid& m_grid;
    JournalEntry m_entry;
};

}  // namespace

EditJournal::EditJournal(CellGrid& grid) : m_grid(grid) { m_stack.setUndoLimit(kUndoLimit); }

EditJournal::~EditJournal() = default;

bool EditJournal::place(int col, int row, std::uint8_t value) {
    // Only the loaded map's square can be edited; anything else would write
    // cells that are never saved (or lie outside the grid altogether).
    if (col < 0 || row < 0 || col >= m_grid.side || row >= m_grid.side || !CellGrid::inside(col, row)) return false;
    const JournalEntry entry{static_cast<std::int16_t>(col), static_cast<std::int16_t>(row),
                             static_cast<std::int16_t>(value), static_cast<std::int16_t>(m_grid.at(col, row))};
    m_stack.push(new PlaceCommand(m_grid, entry));  // runs redo(): writes the cell
    return true;
}

bool EditJournal::undo() {
    if (!m_stack.canUndo()) return false;
    m_stack.undo();
    return true;
}

bool EditJournal::redo() {
    if (!m_stack.canRedo()) return false;
    m_stack.redo();
    return true;
}

bool EditJournal::can_undo() const { return m_stack.canUndo(); }
bool EditJournal::can_redo() const { return m_stack.canRedo(); }

void EditJournal::clear() { m_stack.clear(); }
void EditJournal::mark_saved() { m_stack.setClean(); }
bool EditJournal::unsaved() const { return !m_stack.isClean(); }

int EditJournal::count() const { return m_stack.count(); }
int EditJournal::position() const { return m_stack.index(); }

JournalEntry EditJournal::entry(int i) const {
    const auto* command = dynamic_cast<const PlaceCommand*>(m_stack.command(i));
    return command ? command->entry() : JournalEntry{};
}
