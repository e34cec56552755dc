/*
 * Keeps two grids beside a map's cells through load, save and recovery. Each load sizes them from
 * the map's grid, so the map must be read into that grid first. Beside the live layers stand
 * copies from when the work began, which recovery starts from, and the file bytes last read or
 * written, which tell whether another program changed the file. While the object is inactive,
 * saving, the disk check and recovery do nothing.
 */
#include "document/mark_layers.h"

#include "common/bounded_read.h"
#include "common/file_save.h"
#include "rules/marks_file.h"
#include "rules/rule_apply.h"
#include "rules/scenery_rules.h"

#include <QFileInfo>

#include <cstring>

namespace {

bool named_obj_bmp(const QString& map_path) {
    return QFileInfo(map_path).fileName().compare(QStringLiteral("obj.bmp"), Qt::CaseInsensitive) == 0;
}

// The cells of `layer` as a difference from an empty layer.
CellDifference from_empty(const CellGrid& layer, int number) {
    static const std::vector<std::uint8_t> empty(static_cast<std::size_t>(CellGrid::kSize) * CellGrid::kSize, 0);
    CellDifference d = difference_of(empty, layer.cells);
    // The document's record_step takes layer 0 for the map's own cells, so a layer's difference
    // must carry its number.
    d.layer = number;
    return d;
}

// Writes where `cells` differ from what `journal` edits, inside its gesture.
void write_difference(EditJournal& journal, const CellGrid& now, const std::vector<std::uint8_t>& cells) {
    constexpr int kSize = CellGrid::kSize;
    const int columns = now.editable_columns();
    for (int r = 0; r < now.editable_rows(); ++r) {
        const std::size_t at = static_cast<std::size_t>(r) * kSize;
        // Rows lie kSize bytes apart but only the editable columns count: with 100 columns, row 3
        // compares bytes 0 to 99 from 3 * kSize, and one differing byte writes all 100.
        if (std::memcmp(cells.data() + at, now.cells.data() + at, static_cast<std::size_t>(columns)) != 0)
            journal.write_values(r, 0, cells.data() + at, columns);
    }
}

}  // namespace

MarkLayers::MarkLayers(const CellGrid& grid, EditJournal& map) : m_grid(grid) {
    map.carry(m_mark_journal, marks_layer);
    map.carry(m_zone_journal, zones_layer);
}

// Empties the grids without an undo step; MapDocument clears the map's journal just before it
// calls this or load.
void MarkLayers::clear() {
    for (CellGrid* g : {&m_marks, &m_zones, &m_start_marks, &m_start_zones}) g->clear();
    m_active = false;
    m_path.clear();
    m_error.clear();
    m_read.reset();
}

void MarkLayers::load(const QString& map_path) {
    clear();
    if (!named_obj_bmp(map_path)) return;
    m_active = true;
    m_path = rules::marks_path(QFileInfo(map_path).absolutePath());
    rules::fit_marks(m_grid, m_marks);
    rules::fit_marks(m_grid, m_zones);
    // exists() follows links and is false for a dangling one; the link test still sends it to the
    // read, so it ends as a refusal, not as a missing file.
    if (QFileInfo::exists(m_path) || QFileInfo(m_path).isSymLink()) {
        const BoundedRead read = read_bounded(m_path, rules::kMaxMarksFileBytes);
        const QString name = QFileInfo(m_path).fileName();
        std::optional<QString> refused;
        if (!read.ok())
            refused = read.error;
        else
            refused =
                rules::parse_marks(read.bytes, m_grid.editable_columns(), m_grid.editable_rows(), m_marks, m_zones);
        if (refused) {
            m_error = QStringLiteral("%1: %2").arg(name, *refused);
            m_marks.clear();
            m_zones.clear();
        } else {
            m_read = read.bytes;
        }
        rules::fit_marks(m_grid, m_marks);
        rules::fit_marks(m_grid, m_zones);
    }
    started_anew();
}

void MarkLayers::started_anew() {
    m_start_marks = m_marks;
    m_start_zones = m_zones;
}

QByteArray MarkLayers::on_disk() const {
    const BoundedRead read = read_bounded(m_path, rules::kMaxMarksFileBytes);
    return read.ok() ? read.bytes : QByteArray();
}

bool MarkLayers::save(const QString& map_path, QString* error) {
    if (!m_error.isEmpty() && QFileInfo(map_path).absolutePath() == QFileInfo(m_path).absolutePath())
        return true;  // the refused file stays as it is
    if (!named_obj_bmp(map_path) || !m_active) return true;
    const QString path = rules::marks_path(QFileInfo(map_path).absolutePath());
    // An existing file is rewritten even when the layers are empty, or erased marks would return
    // at the next load.
    if (!QFileInfo::exists(path) && !rules::any_marks(m_marks, m_zones)) return true;
    const QByteArray bytes =
        rules::marks_file_bytes(m_marks, m_zones, m_grid.editable_columns(), m_grid.editable_rows());
    // A file that holds these bytes already is left alone, every byte kept.
    if (path == m_path && m_read && *m_read == bytes && on_disk() == bytes) return true;
    if (!save_file(path, bytes, error)) return false;
    // Updated only after the write succeeded, so a failed save still compares against the old
    // file.
    m_path = path;
    m_read = bytes;
    m_error.clear();
    return true;
}

bool MarkLayers::changed_on_disk() const {
    if (!m_active || !m_error.isEmpty()) return false;
    const bool exists = QFileInfo::exists(m_path);
    if (!m_read) return exists;
    return !exists || on_disk() != *m_read;
}

// Takes the disk's present state as the baseline: changed_on_disk turns false, while save still
// writes layers that differ from it.
void MarkLayers::keep_mine() {
    if (!m_active) return;
    if (QFileInfo::exists(m_path))
        m_read = on_disk();
    else
        m_read.reset();
}

std::vector<CellDifference> MarkLayers::differences(const CellGrid& marks, const CellGrid& zones) const {
    if (!m_active) return {};
    return {from_empty(marks, marks_layer), from_empty(zones, zones_layer)};
}

std::vector<CellDifference> MarkLayers::at_start() const { return differences(m_start_marks, m_start_zones); }
std::vector<CellDifference> MarkLayers::now() const { return differences(m_marks, m_zones); }

void MarkLayers::restore(const RecoveryContent& content) {
    if (!m_active) return;
    const std::pair<int, EditJournal*> layers[] = {{marks_layer, &m_mark_journal}, {zones_layer, &m_zone_journal}};
    for (const auto& [layer, journal] : layers) {
        // Without this skip, a layer with no records would be overwritten with zeros.
        if (!holds_layer(content, layer)) continue;
        const CellGrid& now = layer == marks_layer ? m_marks : m_zones;
        // Replay starts from zeros because the recorder stores each layer first as a difference
        // from empty.
        std::vector<std::uint8_t> cells(now.cells.size(), 0);
        replay_cells(content, cells, layer);
        write_difference(*journal, now, cells);
    }
}
