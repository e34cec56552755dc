#pragma once
// The mark file beside the maps, "obj.marks": who owns each cell of the
// object map (cell_marks.h) and the zone each cell lies in, which the BMP
// has no room for. docs/formats.md gives its form; the reader refuses a
// file that is cut short, made for a map of another size, holds a mark no
// writer writes, or whose checksum does not match, naming the reason.
#include "map/model/cell_grid.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace rules {

inline const QString kMarksFileName = QStringLiteral("obj.marks");
inline constexpr qint64 kMaxMarksFileBytes = 8 * 1024 * 1024;

// The marks and zones of the `columns` x `rows` editable cells of an
// object map.
QByteArray marks_file_bytes(const CellGrid& marks, const CellGrid& zones, int columns, int rows);

// Reads `bytes` into the first `columns` x `rows` cells of `marks` and
// `zones` (both emptied first); the reason when it refuses them, and then
// both stay empty.
std::optional<QString> parse_marks(const QByteArray& bytes, int columns, int rows, CellGrid& marks, CellGrid& zones);

// Reads the file at `path` (asking file_verdict() first, at most
// kMaxMarksFileBytes); the error names the file.
std::optional<QString> read_marks_file(const QString& path, int columns, int rows, CellGrid& marks, CellGrid& zones);

// Whether any cell of the two layers holds anything.
bool any_marks(const CellGrid& marks, const CellGrid& zones);

}  // namespace rules
