#pragma once
// The layers an object map keeps beside it, which its BMP has no room for:
// who owns each cell (the marks: none, the rules with the tile they placed,
// the author) and the zone each cell lies in (where rules may not place).
// Both are read from and written to the mark file beside the map
// ("obj.marks", rules/marks_file.h) with the map, and changed only through
// their journals, which ride on the map's (EditJournal::carry): a stroke's
// marks are part of its step, undone and redone with it, and kept for
// recovery with the map's cells (layers 1 and 2 of its recovery file).
//
// Only a map named obj.bmp has them: another map's layers stay empty and
// nothing is written beside it. A mark file that is refused (damaged, made
// for a map of another size) leaves both layers empty and is never
// replaced; error() says why.
#include "map/model/cell_grid.h"
#include "map/model/edit_journal.h"
#include "recovery/map_replay.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

class MarkLayers {
public:
    enum Layer { marks_layer = 1, zones_layer = 2 };

    // The layers ride on `map`'s journal, which edits `grid`.
    MarkLayers(const CellGrid& grid, EditJournal& map);
    MarkLayers(const MarkLayers&) = delete;
    MarkLayers& operator=(const MarkLayers&) = delete;

    const CellGrid& marks() const { return m_marks; }
    const CellGrid& zones() const { return m_zones; }
    EditJournal& mark_journal() { return m_mark_journal; }
    EditJournal& zone_journal() { return m_zone_journal; }
    // The map is named obj.bmp: its layers are read and written.
    bool active() const { return m_active; }
    // Why the mark file beside the map was refused; empty when it was not.
    const QString& error() const { return m_error; }
    // The mark file beside the map (any case), or where a new one goes;
    // empty while not active.
    const QString& path() const { return m_path; }

    // The map at `map_path` was read into the grid: its mark file is read
    // (none: both layers empty).
    void load(const QString& map_path);
    // Nothing is shown any more.
    void clear();
    // Writes the mark file beside `map_path` (before the map is written
    // there) when one exists or the layers hold anything; false with the
    // reason, naming the file, when it could not be written. A refused
    // file is kept as it is.
    bool save(const QString& map_path, QString* error);
    // Another program changed the mark file since it was read or written.
    bool changed_on_disk() const;
    // What it holds now may be replaced by the next save without asking.
    void keep_mine();

    // For recovery: each layer from empty to what it held as the work
    // began (the last Load or Save), and to what it holds now.
    std::vector<CellDifference> at_start() const;
    std::vector<CellDifference> now() const;
    // Writes what `content` recorded of the layers (those it holds records
    // of) inside the map journal's open gesture.
    void restore(const RecoveryContent& content);
    // The work starts anew from the layers as they are (a Save).
    void started_anew();

private:
    QByteArray on_disk() const;
    std::vector<CellDifference> differences(const CellGrid& marks, const CellGrid& zones) const;

    const CellGrid& m_grid;
    CellGrid m_marks;
    CellGrid m_zones;
    EditJournal m_mark_journal{m_marks};
    EditJournal m_zone_journal{m_zones};
    bool m_active = false;
    QString m_path;
    QString m_error;
    std::optional<QByteArray> m_read;  // what the file held when read or written; none: no file
    // The layers as the work began, for recovery.
    CellGrid m_start_marks;
    CellGrid m_start_zones;
};
