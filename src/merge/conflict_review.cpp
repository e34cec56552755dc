/*
 * Turns a merged map's conflict list into regions of equal values and decides them by writing one
 * side's value into their cells. review_for finds and checks the list, take and take_all go
 * through take_regions, and save_sidecar writes back what remaining() gathers from the open
 * regions. A decision is held in the region's taken and changed through set_taken, which TakeStep
 * calls as the undo stack runs it. Cells and decisions share the journal's undo stack, so they go
 * back and forth together.
 */
#include "merge/conflict_review.h"

#include "common/file_save.h"
#include "merge/cell_regions.h"
#include "merge/conflict_sidecar.h"
#include "merge/merge_text.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QUndoCommand>

#include <algorithm>

namespace {

std::uint32_t key_of(std::uint8_t base, std::uint8_t ours, std::uint8_t theirs) {
    // Base 1, ours 2, theirs 3 give 0x010203; conflict_regions takes the bytes apart again.
    return (std::uint32_t{base} << 16) | (std::uint32_t{ours} << 8) | theirs;
}

// The runs of the list cut where their three values change.
void split_runs(const MapConflicts& conflicts, CellSpans& spans, std::vector<std::uint32_t>& keys) {
    for (const CellConflictRun& run : conflicts.runs) {
        // Each value array must hold at least span.length bytes; run_of checks this for lists read
        // from a file.
        auto value = [&](const QByteArray& v, int i) { return static_cast<std::uint8_t>(v[i]); };
        for (int i = 0; i < run.span.length;) {
            const std::uint32_t key = key_of(value(run.base, i), value(run.ours, i), value(run.theirs, i));
            int end = i + 1;
            while (end < run.span.length &&
                   key_of(value(run.base, end), value(run.ours, end), value(run.theirs, end)) == key)
                ++end;
            // Pushed directly, since cell_spans::append would rejoin touching runs and leave keys
            // no longer one per span. Theirs values 7 7 9 over an equal base and ours make runs of
            // 2 and 1.
            spans.push_back(CellSpan{run.span.row, run.span.col + i, end - i});
            keys.push_back(key);
            i = end;
        }
    }
}

}  // namespace

// One Take: the decisions it makes, undone with the cells it wrote (the
// journal's step beside it in one macro).
class TakeStep : public QUndoCommand {
public:
    TakeStep(ConflictReview* review, std::vector<int> indexes, MergeSide side)
        : m_review(review), m_indexes(std::move(indexes)), m_side(side) {
        // Copied before the stack's push runs redo, so undo can bring back an earlier Take and not
        // just an open region.
        for (const int i : m_indexes) m_before.push_back(review->m_regions[static_cast<std::size_t>(i)].taken);
    }
    void redo() override {
        // QUndoStack::push calls redo too, which is how a Take is first recorded.
        if (m_review) m_review->set_taken(m_indexes, std::vector<std::optional<MergeSide>>(m_indexes.size(), m_side));
    }
    void undo() override {
        if (m_review) m_review->set_taken(m_indexes, m_before);
    }

private:
    // Null once the review is gone: the step can remain on the journal's stack and then leaves the
    // decisions alone.
    QPointer<ConflictReview> m_review;
    std::vector<int> m_indexes;
    MergeSide m_side;
    std::vector<std::optional<MergeSide>> m_before;
};

std::vector<ConflictRegion> conflict_regions(const MapConflicts& conflicts) {
    CellSpans spans;
    std::vector<std::uint32_t> keys;
    split_runs(conflicts, spans, keys);
    std::vector<ConflictRegion> out;
    for (CellRegion& r : connected_regions(spans, keys)) {
        ConflictRegion region;
        region.spans = std::move(r.spans);
        region.bounds = r.bounds;
        region.cells = r.cells;
        region.base = static_cast<std::uint8_t>(r.key >> 16);
        region.ours = static_cast<std::uint8_t>(r.key >> 8);
        region.theirs = static_cast<std::uint8_t>(r.key);
        out.push_back(std::move(region));
    }
    return out;
}

QString conflicts_mismatch(const MapConflicts& conflicts, const CellGrid& grid) {
    if (conflicts.width == grid.width && conflicts.height == grid.height) return {};
    return MergeText::tr("the conflict list is for a map of %1 x %2 cells, this map has %3 x %4")
        .arg(conflicts.width)
        .arg(conflicts.height)
        .arg(grid.width)
        .arg(grid.height);
}

std::unique_ptr<ConflictReview> review_for(const QString& map_path, const CellGrid& grid, EditJournal& journal,
                                           QString* error) {
    if (error) error->clear();
    const QString path = sidecar_path(map_path);
    // exists() follows links and is false for a dangling one; isSymLink lets that go on to be read
    // instead of counting as no list.
    if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink()) return nullptr;
    const SidecarRead read = read_map_sidecar(path);
    QString problem = read.error;
    if (read.conflicts && problem.isEmpty()) problem = conflicts_mismatch(*read.conflicts, grid);
    if (!problem.isEmpty()) {
        // A refused read already starts its error with the file name; the size mismatch does not.
        if (error) *error = read.conflicts ? QFileInfo(path).fileName() + QStringLiteral(": ") + problem : problem;
        return nullptr;
    }
    // With no problem the conflicts are there, as a refused read always carries an error text.
    return std::make_unique<ConflictReview>(*read.conflicts, journal);
}

ConflictReview::ConflictReview(const MapConflicts& conflicts, EditJournal& journal, QObject* parent)
    : QObject(parent),
      m_journal(journal),
      m_width(conflicts.width),
      m_height(conflicts.height),
      m_regions(conflict_regions(conflicts)) {}

ConflictReview::~ConflictReview() = default;

int ConflictReview::open_count() const {
    return static_cast<int>(
        std::count_if(m_regions.begin(), m_regions.end(), [](const ConflictRegion& r) { return !r.taken; }));
}

QString ConflictReview::take_name(MergeSide side) {
    switch (side) {
        case MergeSide::base:
            return MergeText::tr("Take Base");
        case MergeSide::ours:
            return MergeText::tr("Take Ours");
        case MergeSide::theirs:
            return MergeText::tr("Take Theirs");
    }
    return {};
}

bool ConflictReview::take(int index, MergeSide side) {
    if (index < 0 || index >= static_cast<int>(m_regions.size())) return false;
    return take_regions({index}, side, take_name(side));
}

bool ConflictReview::take_all(MergeSide side) {
    // Regions already decided are included and take the new side as well.
    std::vector<int> all(m_regions.size());
    for (std::size_t i = 0; i < all.size(); ++i) all[i] = static_cast<int>(i);
    return !all.empty() && take_regions(all, side, MergeText::tr("%1 for All").arg(take_name(side)));
}

bool ConflictReview::take_regions(const std::vector<int>& indexes, MergeSide side, const QString& name) {
    // Tested before anything touches the stack, so a refusal leaves no empty macro behind.
    if (m_journal.read_only()) return false;
    if (m_journal.in_gesture()) m_journal.end();  // its step stays its own
    long long cells = 0;
    for (const int i : indexes) cells += m_regions[static_cast<std::size_t>(i)].cells;
    QUndoStack& stack = m_journal.stack();
    stack.beginMacro(EditJournal::step_name(name, cells));
    m_journal.begin(name);
    for (const int i : indexes) {
        const ConflictRegion& region = m_regions[static_cast<std::size_t>(i)];
        for (const CellSpan& s : region.spans) m_journal.write_span(s.row, s.col, s.length, region.value(side));
    }
    m_journal.end();
    // Pushed after the cells, so redo writes them before changed() is emitted; undo runs the macro
    // backwards and restores the decisions first.
    stack.push(new TakeStep(this, indexes, side));
    stack.endMacro();
    return true;
}

void ConflictReview::set_taken(const std::vector<int>& indexes, const std::vector<std::optional<MergeSide>>& taken) {
    // taken runs parallel to indexes, and an empty entry opens its region again. One changed()
    // covers the whole set.
    for (std::size_t k = 0; k < indexes.size(); ++k) m_regions[static_cast<std::size_t>(indexes[k])].taken = taken[k];
    emit changed();
}

CellSelection ConflictReview::selection(int index) const {
    CellSelection s;
    if (index >= 0 && index < static_cast<int>(m_regions.size()))
        s.select_runs(cell_spans::as_rects(m_regions[static_cast<std::size_t>(index)].spans), SelectMode::Replace);
    return s;
}

CellSelection ConflictReview::open_selection() const {
    std::vector<QRect> runs;
    for (const ConflictRegion& r : m_regions) {
        if (r.taken) continue;
        const std::vector<QRect> more = cell_spans::as_rects(r.spans);
        runs.insert(runs.end(), more.begin(), more.end());
    }
    CellSelection s;
    s.select_runs(runs, SelectMode::Replace);
    return s;
}

MapConflicts ConflictReview::remaining() const {
    struct Piece {
        CellSpan span;
        const ConflictRegion* region;
    };
    std::vector<Piece> pieces;
    for (const ConflictRegion& r : m_regions)
        if (!r.taken)
            for (const CellSpan& s : r.spans) pieces.push_back({s, &r});
    // Regions come by first cell, so one reaching down to row 1 would put its lower runs before
    // another region's runs in row 0. The list has to be in order of row and column to be read
    // again.
    std::sort(pieces.begin(), pieces.end(), [](const Piece& a, const Piece& b) {
        return a.span.row != b.span.row ? a.span.row < b.span.row : a.span.col < b.span.col;
    });
    MapConflicts out;
    out.width = m_width;
    out.height = m_height;
    for (const Piece& p : pieces) {
        const CellSpan& s = p.span;
        // Touching runs of different regions become one run again, since well_formed refuses
        // touching runs when the list is read. Theirs 7 over columns 3 to 4 beside 9 at column 5
        // gives column 3, length 3, theirs 07 07 09.
        const bool joins = !out.runs.empty() && out.runs.back().span.row == s.row &&
                           out.runs.back().span.col + out.runs.back().span.length == s.col;
        // Starts at length 0; the lines below grow the span and its three value arrays by the same
        // amount.
        if (!joins) out.runs.push_back(CellConflictRun{CellSpan{s.row, s.col, 0}, {}, {}, {}});
        CellConflictRun& run = out.runs.back();
        run.span.length += s.length;
        run.base += QByteArray(s.length, static_cast<char>(p.region->base));
        run.ours += QByteArray(s.length, static_cast<char>(p.region->ours));
        run.theirs += QByteArray(s.length, static_cast<char>(p.region->theirs));
    }
    return out;
}

bool ConflictReview::save_sidecar(const QString& map_path, QString* error) const {
    const QString path = sidecar_path(map_path);
    if (open_count() == 0) {
        // A list that is not there counts as removed.
        if (!QFileInfo::exists(path) || QFile::remove(path)) return true;
        if (error) *error = MergeText::tr("%1: cannot be removed").arg(QFileInfo(path).fileName());
        return false;
    }
    return save_file(path, map_sidecar_bytes(QFileInfo(map_path).fileName(), remaining()), error);
}
