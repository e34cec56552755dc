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

ImportApplied apply_import_cells(const ImportResult& r, const CellGrid& texture_cells, EditJournal& texture,
                                 const CellGrid& object_cells, EditJournal& objects, const QString& name) {
    ImportApplied applied;
    JointGesture gesture({&texture, &objects}, name);
    applied.texture = write_differences(*r.texture.cells, texture_cells, texture);
    applied.objects = write_differences(*r.objects.cells, object_cells, objects);
    gesture.end();
    return applied;
}

}  // namespace geo
