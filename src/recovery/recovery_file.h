#pragma once
// A recovery file: what a window's unsaved work needs to come back after
// the program died (killed, out of power, the session ended).
//
// It holds the path of the file being edited, what that file held when the
// work began (its size and CRC-32, and its bytes, on which a map's changed
// cells are put back even when the file changed since), and one record per
// step of the work, appended as each step ends. A record is
//
//   u32 payload length | u32 CRC-32 of the payload | payload
//
// so that a record cut short by a kill, or garbled, is told from a whole
// one. Its payload starts with its kind and the time it was made:
//
//   u8 kind | i64 milliseconds since 1970 (UTC) | ...
//   cells:      u32 run bytes | runs (map/model/cell_runs.h) | u32 cells |
//               u8 1 and the one value, or u8 0 and a value per cell
//   layer cells: u8 layer | the same as cells, for a layer beside the map
//               (the marks and zones of an object map); a file's first
//               records of a layer take an empty layer to what it held as
//               the work began
//   definition: a tile file's whole text
//   stopped:    why the steps after it could not be kept (UTF-8): the
//               last record, written into room kept for it when a step
//               failed (a full disk)
//
// All numbers are little-endian. The file starts with "GLRECOV1", then the
// header as a u32 length, a u32 CRC-32 and that many bytes of JSON, then the
// base bytes as a u64 length and the bytes (whose CRC-32 the header gives),
// then the records. Zeros where a record would begin end the records: room
// kept for records to come that was never used.
//
// What a reader takes from such a file is evidence, not an instruction: a
// base larger than a file of its kind can be, or a recovery file larger
// than kMaxRecoveryFileBytes, is refused before it is read.
#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

struct CellChange;

struct RecoveryHeader {
    enum class Kind { map, tile };
    Kind kind = Kind::map;
    // Which window the work was done in: a map window's object name
    // ("map_edit", "txt_des"), or "tile_edit".
    QString window;
    // The file edited, as an absolute path.
    QString source;
    // What the file held when the work began.
    qint64 source_size = 0;
    quint32 source_crc32 = 0;
    QDateTime started;
    // The name of a recovery file whose work this one carries on (a
    // restore): that one is not offered while this one is there.
    QString replaces;

    bool operator==(const RecoveryHeader&) const = default;
};

struct RecoveryRecord {
    enum class Kind : std::uint8_t { cells = 1, definition = 2, stopped = 3, layer_cells = 4 };
    Kind kind = Kind::cells;
    // layer cells: the layer (1 and up); 0 for the map's own cells.
    int layer = 0;
    QDateTime made;
    // cells: the runs, how many cells they cover, and either one value for
    // all (`values` empty) or a value per cell.
    std::vector<std::uint8_t> runs;
    std::uint32_t cells = 0;
    std::uint8_t value = 0;
    std::vector<std::uint8_t> values;
    // definition: the tile file's text.
    QByteArray definition;
};

// What a recovery file holds, as far as it could be read.
struct RecoveryContent {
    RecoveryHeader header;
    QByteArray base;
    std::vector<RecoveryRecord> records;
    // Records at the end that were cut short or garbled (0 or 1 after a
    // kill: everything after the first bad record is given up).
    int lost = 0;
    // Set when the recorder stopped keeping steps after the last record:
    // when, and why ("the disk holding /home/ana is full (No space left on
    // device)"). The work after it is not in the file.
    struct Stop {
        QDateTime made;
        QString reason;
    };
    std::optional<Stop> stopped;
    // When the last whole record was made (the header's time when none).
    QDateTime last_change() const;
};

// A recovery file holds a base of at most the largest file of its kind, and
// is written anew in one record once it grows past 32 MiB; none of ours is
// ever larger than this.
inline constexpr qint64 kMaxRecoveryFileBytes = 96ll * 1024 * 1024;

namespace recovery_format {

// The largest source of `kind`: what the map reader or the tile reader
// reads at most.
qint64 largest_source(RecoveryHeader::Kind kind);

// The bytes that start a recovery file, before the base: the magic, the
// header and the base's length (its CRC-32 is the header's).
QByteArray file_start(const RecoveryHeader& header, qint64 base_size);
// One record, framed: of the map's cells, or of a layer's (change.layer).
QByteArray cells_record(const CellChange& change, const QDateTime& made);
QByteArray definition_record(const QByteArray& definition, const QDateTime& made);
// The last record of a file whose recorder stopped; at most `room` bytes
// (the reason is cut to fit).
QByteArray stop_record(const QString& reason, const QDateTime& made, qsizetype room);

// The header alone, read from the open file `fd` (only the start of the
// file: at most the magic, two numbers and the header's JSON); nothing
// when the file is no recovery file or its header is damaged.
std::optional<RecoveryHeader> read_header(int fd, QString* error = nullptr);
std::optional<RecoveryHeader> read_header(const QString& path);
// The whole file, which must be an ordinary file of at most
// kMaxRecoveryFileBytes (read no further than its size); nothing (and
// `error` set) when it is not, is no recovery file or its header or base
// is damaged.
std::optional<RecoveryContent> read(const QString& path, QString* error = nullptr);
std::optional<RecoveryContent> parse(const QByteArray& bytes, QString* error = nullptr);

// CRC-32 of `bytes`.
quint32 crc32_of(const QByteArray& bytes);

}  // namespace recovery_format
