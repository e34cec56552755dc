#pragma once
// What an import wrote, kept beside the maps in "groundloom-import.json"
// (the format is in docs/formats.md), so that the next import can tell the
// author's hand work from its own: for each map the cells as they were
// before the first import ("under") and the cells this import wrote
// ("imported"), each the map's square row by row, compressed; the
// georeference, the sources, the mapping and the seed used. (The cells
// both changed are listed beside each map, merge/conflict_sidecar.h.)
#include "geo/georeference.h"
#include "map/model/cell_grid.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

namespace geo {

inline const QString kImportRecordName = QStringLiteral("groundloom-import.json");
inline constexpr qint64 kMaxImportRecordBytes = 64 * 1024 * 1024;

struct RecordedMap {
    QByteArray under;     // compressed (pack_cells())
    QByteArray imported;  // compressed
};

struct ImportRecord {
    Georeference georef;
    int side = 0;
    QStringList sources;  // the data files' names
    QByteArray mapping;   // as mapping_text() writes it
    std::optional<std::uint32_t> seed;
    QString written;  // when, in ISO 8601 (UTC)
    RecordedMap texture;
    RecordedMap objects;
};

// The square of `side` cells of `grid`, row by row, compressed.
QByteArray pack_cells(const CellGrid& grid, int side);
// Puts packed cells back into the square of `grid`; false when they are not
// `side` x `side` cells.
bool unpack_cells(const QByteArray& packed, int side, CellGrid& grid);

QString import_record_path(const QString& folder);
QByteArray import_record_bytes(const ImportRecord& record);
// Nothing, with the reason naming `name`, for bytes that are no record.
std::optional<ImportRecord> parse_import_record(const QByteArray& bytes, const QString& name, QString* error);

struct RecordRead {
    std::optional<ImportRecord> record;  // none: no import yet
    QString error;                       // there is one, but it does not read
};
RecordRead read_import_record(const QString& folder);

}  // namespace geo
