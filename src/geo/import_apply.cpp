/*
 * Compares an import's cells with the grids being edited and writes just the differences through
 * their journals. Both maps' journals are joined in one gesture first, and the marks and zones are
 * written before it ends. A null journal skips its layer, so that layer's cells are not looked at.
 */
#include "geo/import_apply.h"

namespace geo {

namespace {

// Writes the cells of `cells` that differ from `grid`, a run of a row at a
// time; the rectangle they cover.
QRect write_differences(const CellGrid& cells, const CellGrid& grid, EditJournal& journal) {
    QRect changed;
    std::vector<std::uint8_t> run;
    for (int row = 0; row < grid.editable_rows(); ++row) {
        for (int col = 0; col < grid.editable_columns();) {
            if (cells.at(col, row) == grid.at(col, row)) {
                ++col;
                continue;
            }
            // Neighbouring differences go out as one write: changes in columns 3, 4, 5 and 9 make
            // a run of three and a run of one.
            const int first = col;
            run.clear();
            for (; col < grid.editable_columns() && cells.at(col, row) != grid.at(col, row); ++col)
                run.push_back(cells.at(col, row));
            journal.write_values(row, first, run.data(), static_cast<int>(run.size()));
            changed |= QRect(first, row, col - first, 1);
        }
    }
    return changed;
}

}  // namespace

ImportApplied apply_import_cells(const ImportResult& r, MapJournal texture, MapJournal objects, const QString& name,
                                 MarkJournals layers) {
    ImportApplied applied;
    std::vector<EditJournal*> journals;
    for (const MapJournal& m : {texture, objects})
        if (m.journal) journals.push_back(m.journal);
    JointGesture gesture(journals, name);
    // The result's cells must be present wherever a journal is given, as they are dereferenced
    // unchecked.
    if (texture.journal) applied.texture = write_differences(*r.texture.cells, *texture.cells, *texture.journal);
    if (objects.journal) applied.objects = write_differences(*r.objects.cells, *objects.cells, *objects.journal);
    if (layers.marks.journal) write_differences(*r.rules.marks, *layers.marks.cells, *layers.marks.journal);
    if (layers.zones.journal) write_differences(*r.rules.zones, *layers.zones.cells, *layers.zones.journal);
    gesture.end();
    return applied;
}

}  // namespace geo
