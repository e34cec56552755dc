/*
 * Gathers what is wrong in the loaded scenery into one flat list, and mends broken road joins.
 * find() makes the list anew in a fixed order: road joins, values without a file in the object map
 * and then in the texture map, and last the cells that disagree with the rules. count() only reads
 * the list the last find() left. fix_roads() writes through the object map's journal and ends with
 * find(), so that list and map agree again.
 */
#include "rules/scenery/scenery_problems.h"

#include "map/palette/missing_files.h"
#include "rules/cell_marks.h"
#include "rules/rules_text.h"
#include "rules/scenery/live_scenery.h"
#include "texture/swatch_palette.h"
#include "tile/tile_palette.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>

namespace rules {

namespace {

// The single cell has a text of its own; other numbers are written the locale's way, so 1200 reads
// "1,200 cells" in an English one.
QString cells_text(long long n) {
    return n == 1 ? RulesText::tr("1 cell") : RulesText::tr("%1 cells").arg(QLocale().toString(n));
}

CellPos at(int col, int row) { return CellPos{static_cast<std::int16_t>(col), static_cast<std::int16_t>(row)}; }

// The values of `map` without their file, one problem each.
void missing_files(const MapDocument& map, const PaletteSource& source, const QString& no_file,
                   std::vector<Problem>& out) {
    // The files are looked for beside the map itself, so a map that is not loaded gives no folder
    // to search.
    if (map.empty()) return;
    const QString folder = QFileInfo(map.path()).absolutePath();
    const QString name = QFileInfo(map.path()).fileName();
    // There is one entry for each value, not for each cell: a value without a file in 40 cells
    // makes one problem that counts 40.
    for (const MissingValue& m : missing_values(map.grid(), source, find_palette_files(folder, source))) {
        const QString file = m.file_name.isEmpty() ? RulesText::tr("none can stand for it") : m.file_name;
        // Each arg() fills the lowest places left, so the calls must keep the order of %1 to %7:
        // map and cell count, value, kind of file and its name, column, row.
        out.push_back(Problem{Problem::Kind::missing_file, at(m.first_col, m.first_row),
                              RulesText::tr("%1: %2 hold %3, which has no %4 (%5); the first at column %6, row %7")
                                  .arg(name, cells_text(m.count))
                                  .arg(m.value)
                                  .arg(no_file, file)
                                  .arg(m.first_col)
                                  .arg(m.first_row)});
    }
}

}  // namespace

// The reference returned is to the member list, which the next find() clears, the one inside
// fix_roads() included.
const std::vector<Problem>& SceneryProblems::find() {
    m_problems.clear();
    MapDocument& objects = m_live.scenery().objects();
    if (!objects.empty()) {
        for (const BrokenJoin& b : broken_joins(objects.grid(), m_live.roads()))
            m_problems.push_back(Problem{Problem::Kind::broken_join, b.cell, b.text(m_live.roads())});
    }
    missing_files(objects, tile_palette_source(), RulesText::tr("tile file"), m_problems);
    missing_files(m_live.scenery().textures(), swatch_palette_source(), RulesText::tr("swatch"), m_problems);
    if (m_live.live()) {
        long long stale = 0, pending = 0;
        CellPos first_stale, first_pending;
        const RuleInputs in = m_live.inputs();
        // One pass parts the changes in two: cells whose mark and present value say the rules made
        // them are stale, the others pending. n++ == 0 holds only for the first of each kind, so
        // changes made, not made, made give stale 2 and pending 1, each with its first cell.
        for (const RuleChange& c : m_live.pending()) {
            const bool made = cell_owner(in.marks.at(c.cell.col, c.cell.row), c.before) == Owner::rules;
            long long& n = made ? stale : pending;
            if (n++ == 0) (made ? first_stale : first_pending) = c.cell;
        }
        // A whole group becomes one problem, so count(rule_result) is at most 2 however many cells
        // are concerned.
        if (stale > 0)
            m_problems.push_back(
                Problem{Problem::Kind::rule_result, first_stale,
                        RulesText::tr("%1 the rules made no longer follow the rules; the first at column %2, "
                                      "row %3")
                            .arg(cells_text(stale))
                            .arg(first_stale.col)
                            .arg(first_stale.row)});
        if (pending > 0)
            m_problems.push_back(
                Problem{Problem::Kind::rule_result, first_pending,
                        RulesText::tr("%1 where the rules place now are empty; the first at column %2, row %3")
                            .arg(cells_text(pending))
                            .arg(first_pending.col)
                            .arg(first_pending.row)});
    }
    return m_problems;
}

int SceneryProblems::count(Problem::Kind kind) const {
    return static_cast<int>(
        std::count_if(m_problems.begin(), m_problems.end(), [kind](const Problem& p) { return p.kind == kind; }));
}

// mend_joins() only plans: the map changes when its placements are written here, and what it found
// no piece for is handed on in `unmended`.
SceneryProblems::Mended SceneryProblems::fix_roads() {
    Mended out;
    MapDocument& objects = m_live.scenery().objects();
    if (objects.empty()) return out;
    const std::vector<BrokenJoin> broken = broken_joins(objects.grid(), m_live.roads());
    const RoadMend mend = mend_joins(objects.grid(), m_live.roads(), broken);
    out.unmended = mend.unmended;
    // An empty plan opens no gesture.
    if (!mend.placements.empty()) {
        // One step; the scenery's hand marks follow the writes (LiveScenery).
        EditJournal& journal = objects.journal();
        journal.begin(QStringLiteral("Mend Roads"));
        for (const RoadPlacement& p : mend.placements) out.cells += journal.write(p.cell.col, p.cell.row, p.value);
        journal.end();
    }
    // The joins are looked for again instead of being reckoned from the placements, as one changed
    // piece can close several ends: 12 broken before and 3 after give 9 ends mended.
    const std::vector<BrokenJoin> left = broken_joins(objects.grid(), m_live.roads());
    out.ends = static_cast<long long>(broken.size()) - static_cast<long long>(left.size());
    // Nothing broken is told first, even of a read-only map. Where joins are broken but a writable
    // map got no change, the last text says 0 road ends and 0 cells, and the lines added below
    // give the reasons.
    if (out.cells == 0 && broken.empty())
        out.text = RulesText::tr("No road join is broken.");
    else if (out.cells == 0 && objects.read_only())
        out.text =
            RulesText::tr("Nothing mended: %1 is open read-only here.").arg(QFileInfo(objects.path()).fileName());
    else
        out.text = RulesText::tr("Mended %1 by changing %2.")
                       .arg(out.ends == 1 ? RulesText::tr("1 road end") : RulesText::tr("%1 road ends").arg(out.ends),
                            cells_text(out.cells));
    for (const UnmendedJoin& u : out.unmended)
        out.text += QLatin1Char('\n') +
                    RulesText::tr("Could not mend column %1, row %2: %3").arg(u.cell.col).arg(u.cell.row).arg(u.reason);
    find();
    return out;
}

}  // namespace rules
