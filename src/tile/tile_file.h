#pragma once
// Tile definition files (.def): reading and writing.
//
// Layout, every line ended by CR LF: the object count in print form; one
// line per object: its name, one space when its first number is negative,
// then its seven numbers in print form; a line "@"; a closing line.
// Reading takes names line by line and numbers as a stream of fields.
#include "tile/tile_definition.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

// Files larger than this are refused before being read.
inline constexpr qint64 kMaxTileFileBytes = 1024 * 1024;

struct TileReadError {
    QString file;  // file name shown to the user (no folder)
    int line = 0;  // 1-based line the reading stopped at; 0 when none applies
    QString reason;
    // "p001.def, line 3: <reason>", or "p001.def: <reason>" when no line applies.
    QString message() const;
};

// Reads a whole file held in memory. On success `out` becomes the read
// definition (rows above the count are empty); on error `out` is unchanged.
std::optional<TileReadError> parse_tile_bytes(const QByteArray& bytes, const QString& file_name, TileDefinition& out);

// The bytes of the file at `path`, after checking that it is a readable
// file no larger than kMaxTileFileBytes.
std::optional<TileReadError> read_tile_bytes(const QString& path, QByteArray& bytes);

// Reads the file at `path`; `out` is unchanged on error. On success
// `bytes_read`, when given, becomes the file's bytes.
std::optional<TileReadError> read_tile_file(const QString& path, TileDefinition& out, QByteArray* bytes_read = nullptr);

// An object line whose count of numbers is not seven. The reader takes the
// numbers as one stream, so such a line takes values from the next line (or
// leaves some to it), and every later object is shifted.
struct UnevenObjectLine {
    int line = 0;     // 1-based line of the file
    int numbers = 0;  // fields after the name
};

// The object lines, as the name pass takes them, whose count of numbers is
// not seven; for files that read without error.
std::vector<UnevenObjectLine> uneven_object_lines(const QByteArray& bytes);

// The 1-based line of each object's name, as the name pass takes them; for
// files that read without error.
std::vector<int> object_lines(const QByteArray& bytes);

// The bytes of the file for `def`, names passed through writable_name.
QByteArray tile_file_bytes(const TileDefinition& def);

// Writes through save_file() (common/file_save.h): all or nothing, keeping
// the file's owner, group and mode, never replacing a read-only file. On
// failure returns false, sets *error (if given) to a message naming the
// file and the reason ("p001.def: cannot be written (...)") and leaves any
// existing file as it was. On success `warning` (if given) is empty or says
// that the old file's owner or group could not be kept.
bool write_tile_file(const QString& path, const TileDefinition& def, QString* error, QString* warning = nullptr);

// The name as the file can carry it and read it back: spaces, tabs, commas,
// CR and LF become underscores; an empty name becomes "Object". Any other
// byte is kept as is.
QByteArray writable_name(const QByteArray& name);
