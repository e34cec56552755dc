#pragma once
// The review of a merged map's conflicts in the editor, without widgets.
//
// The conflicts of the map's list (conflict_sidecar.h) are gathered into
// regions: cells that touch along a side and share their three values
// (base, ours, theirs). Each region is open until one of the Take
// commands decides it: Take Ours, Take Theirs or Take Base writes that
// value into its cells through the map's EditJournal, for one region or
// for all, as one undo step with the decision in it (Undo opens the region
// again). The regions' cells can be selected. When the map is saved, its
// conflict list is written anew with the open regions alone, and removed
// once none is left.
//
// Only the map's editable cells are written (CellGrid::editable): the
// review of a map wider than its square cannot write the cells beyond it.
#include "map/model/cell_selection.h"
#include "map/model/edit_journal.h"
#include "merge/map_conflicts.h"

#include <QObject>
#include <QRect>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

enum class MergeSide { base, ours, theirs };

struct ConflictRegion {
    CellSpans spans;
    QRect bounds;
    long long cells = 0;
    std::uint8_t base = 0;
    std::uint8_t ours = 0;
    std::uint8_t theirs = 0;
    std::optional<MergeSide> taken;  // open while empty
    std::uint8_t value(MergeSide side) const {
        return side == MergeSide::base ? base : side == MergeSide::ours ? ours : theirs;
    }
};

// The regions of a list of conflicts, in the order of their first cells.
std::vector<ConflictRegion> conflict_regions(const MapConflicts& conflicts);

// Why the list does not belong to the map in `grid` (another size), or
// empty when it does.
QString conflicts_mismatch(const MapConflicts& conflicts, const CellGrid& grid);

class ConflictReview;

// The review of the map at `map_path`, whose cells are `grid`, edited
// through `journal`, when a conflict list lies beside it: null with
// `error` empty when there is none, null with `error` set when the list
// does not read or belongs to a map of another size.
std::unique_ptr<ConflictReview> review_for(const QString& map_path, const CellGrid& grid, EditJournal& journal,
                                           QString* error);

class ConflictReview : public QObject {
    Q_OBJECT
public:
    // `journal` (which must outlive the review) edits the merged map.
    ConflictReview(const MapConflicts& conflicts, EditJournal& journal, QObject* parent = nullptr);
    ~ConflictReview() override;

    const std::vector<ConflictRegion>& regions() const { return m_regions; }
    int open_count() const;
    // Whether a Take can write (the map is not open read-only).
    bool can_take() const { return !m_journal.read_only(); }

    // Takes `side`'s value for region `index`, or for every region: false
    // (nothing done) when the index is out of range or the journal is
    // read-only.
    bool take(int index, MergeSide side);
    bool take_all(MergeSide side);

    // The cells of region `index`, and those of all the open regions.
    CellSelection selection(int index) const;
    CellSelection open_selection() const;

    // The conflicts still open, as the map's list should hold them.
    MapConflicts remaining() const;
    // After the map was saved as `map_path`: writes its conflict list anew
    // (named for the file), or removes it when no region is open. False
    // with `error` when that fails.
    bool save_sidecar(const QString& map_path, QString* error) const;

    // "Take Theirs".
    static QString take_name(MergeSide side);

signals:
    // A region was decided or opened again (a Take, Undo, Redo).
    void changed();

private:
    friend class TakeStep;
    bool take_regions(const std::vector<int>& indexes, MergeSide side, const QString& name);
    void set_taken(const std::vector<int>& indexes, const std::vector<std::optional<MergeSide>>& taken);

    EditJournal& m_journal;
    int m_width = 0;
    int m_height = 0;
    std::vector<ConflictRegion> m_regions;
};
