#pragma once
// Map files: 8-bit palette BMPs whose pixel values are cell values.
//
// load_map_file() checks a file and keeps its bytes; read_map() puts its
// pixels into a CellGrid; write_map() writes a grid back into a copy of the
// loaded file's bytes, through save_file() (common/file_save.h).
//
// Cell (c, r) is always the picture's pixel at column c, row r counted from
// the top, whatever the file's row order, row padding or header layout.
#include "common/file_save.h"
#include "map/model/cell_grid.h"

#include <QByteArray>
#include <QImage>
#include <QRgb>
#include <QString>
#include <QVector>

#include <cstdint>
#include <optional>

// Limits of what is accepted as a map.
inline constexpr int kMaxMapSide = 1024;                      // pixels, both ways
inline constexpr qint64 kMaxMapFileBytes = 16 * 1024 * 1024;  // refused above this

// A map file as loaded: its whole bytes and what its headers say.
struct MapFile {
    QByteArray bytes;                // the whole file as read
    std::uint32_t pixel_offset = 0;  // the full 32-bit field of the file header
    int width = 0;
    int height = 0;              // always positive; see top_down
    bool top_down = false;       // a negative height in the header
    int row_stride = 0;          // bytes per stored row, padded to 4
    QVector<QRgb> colour_table;  // 256 entries; missing ones are black

    // Largest power of two not above the width (300 gives 256); 0 when empty.
    std::int16_t side() const;
    // Byte offset of the pixel at (column, row counted from the top).
    qint64 pixel_at(int col, int row) const;
    bool empty() const { return bytes.isEmpty(); }
};

struct MapLoadResult {
    std::optional<MapFile> map;
    QString error;  // names the file and the reason when map is empty
};

// Reads and checks the file at `path`. Refuses (with a reason naming the
// file) anything that is missing, unreadable, larger than kMaxMapFileBytes,
// not a BMP, of an info header size no BMP version has, not 8 bits per
// pixel, compressed, 0 or more than 1024 wide or high, truncated, or whose
// pixel data offset points into the headers, into the colour table or
// outside the file.
// Messages read "<file name>: <reason>".
MapLoadResult load_map_file(const QString& path);
// The same checks on bytes already in memory; `name` is used in messages.
MapLoadResult parse_map_file(const QByteArray& bytes, const QString& name);

// Empties the grid, sets its side to map.side() and fills the square of
// side x side cells from the map; cells of the square outside the picture
// stay 0.
void read_map(const MapFile& map, CellGrid& grid);

// The file's bytes with the grid's square written into its pixels; pixels
// outside the square, and cells of the square outside the picture, are left
// alone. Empty when the map is empty.
QByteArray map_bytes_with_grid(const MapFile& map, const CellGrid& grid);

// Writes map_bytes_with_grid() to `path` safely; on failure returns false,
// leaves the target as it was and sets `error` (naming the file). Refuses
// when no map is loaded. `warning` as save_file() sets it.
bool write_map(const QString& path, const MapFile& map, const CellGrid& grid, QString* error,
               const SaveFileFactory& make_file = {}, QString* warning = nullptr);
