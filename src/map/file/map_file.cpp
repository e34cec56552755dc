#include "map/file/map_file.h"

#include "common/bounded_read.h"
#include "common/common_text.h"
#include "map/file/map_file_text.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

// Offsets of the fields we read, from the start of the file.
constexpr qint64 kFileHeaderSize = 14;
constexpr qint64 kPixelOffsetField = 10;
constexpr qint64 kInfoSizeField = 14;
// Exists only in info headers of 20 bytes or more: the field ends at 34, and 14 of those bytes are
// the file header.
constexpr qint64 kCompressionField = 30;
constexpr qint64 kColoursUsedField = 46;
constexpr qint64 kCoreHeaderSize = 12;

// Info header sizes of the BMP versions: 12, 16 and 64 for the OS/2 forms,
// 40 and its successors with colour masks (52, 56) and colour spaces (108, 124).
bool is_known_info_size(qint64 size) {
    switch (size) {
        case 12:
        case 16:
        case 40:
        case 52:
        case 56:
        case 64:
        case 108:
        case 124:
            return true;
        default:
            return false;
    }
}

// Little-endian: the bytes 2C 01 give 300. Does no bounds check, so at + 1 must lie inside the
// array. Reading through unsigned char keeps a byte such as 0x90 from turning negative and
// spoiling the upper bits.
std::uint32_t u16_at(const QByteArray& b, qint64 at) {
    const auto* p = reinterpret_cast<const unsigned char*>(b.constData()) + at;
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8);
}

std::uint32_t u32_at(const QByteArray& b, qint64 at) { return u16_at(b, at) | (u16_at(b, at + 2) << 16); }

QString compression_name(std::uint32_t method) {
    switch (method) {
        case 1:
            return QStringLiteral("RLE8");
        case 2:
            return QStringLiteral("RLE4");
        case 3:
            return MapFileText::tr("bit fields");
        case 4:
            return QStringLiteral("JPEG");
        case 5:
            return QStringLiteral("PNG");
        case 6:
            return MapFileText::tr("alpha bit fields");
        default:
            return MapFileText::tr("method %1").arg(method);
    }
}

// A path that ends in a slash has no file name; the path itself then stands in the message.
QString display_name(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    return name.isEmpty() ? path : name;
}

}  // namespace

// Doubles until the next step would pass the width: for 300 it stops at 256, as 512 is too much.
// The height plays no part, so the square can reach below a low picture.
std::int16_t MapFile::side() const {
    if (width <= 0) return 0;
    int s = 1;
    while (s * 2 <= width) s *= 2;
    return static_cast<std::int16_t>(s);
}

// Rows stored bottom first are counted from the end: with offset 1078, stride 300 and height 200,
// row 0 is stored row 199 and starts at 1078 + 59700 = 60778. Checks no range; col and row must
// lie inside the picture.
qint64 MapFile::pixel_at(int col, int row) const {
    const qint64 stored_row = top_down ? row : static_cast<qint64>(height) - 1 - row;
    return static_cast<qint64>(pixel_offset) + stored_row * row_stride + col;
}

MapLoadResult parse_map_file(const QByteArray& bytes, const QString& name) {
    const auto refuse = [&name](const QString& reason) { return MapLoadResult{std::nullopt, name + ": " + reason}; };
    const qint64 size = bytes.size();

    if (size > kMaxMapFileBytes)
        return refuse(MapFileText::tr("file too large (%1 bytes; a map file is at most %2 bytes)")
                          .arg(size)
                          .arg(kMaxMapFileBytes));
    if (size < 2 || bytes[0] != 'B' || bytes[1] != 'M') return refuse(MapFileText::tr("not a BMP file"));
    if (size < kInfoSizeField + 4) return refuse(MapFileText::tr("truncated BMP header"));

    const qint64 info_size = u32_at(bytes, kInfoSizeField);
    const qint64 table_start = kFileHeaderSize + info_size;
    if (table_start > size)
        return refuse(
            MapFileText::tr("truncated BMP header (%1-byte header, file has %2 bytes)").arg(info_size).arg(size));
    if (!is_known_info_size(info_size))
        return refuse(MapFileText::tr("unsupported BMP header (%1 bytes): the info header size of a BMP is 12, 16, 40, "
                                      "52, 56, 64, 108 or 124")
                          .arg(info_size));
    const bool core = info_size == kCoreHeaderSize;

    // A 12-byte header holds unsigned 16-bit sizes and allows no
    // compression; the longer ones hold signed 32-bit sizes, a negative
    // height meaning rows stored top row first. The 16-byte form stops after
    // the bit count: the fields it leaves out are 0.
    qint64 width = 0;
    qint64 height = 0;
    std::uint32_t bits = 0;
    std::uint32_t compression = 0;
    std::uint32_t colours_used = 0;
    const bool has_colour_count = info_size >= kColoursUsedField + 4 - kFileHeaderSize;
    if (core) {
        width = u16_at(bytes, 18);
        height = u16_at(bytes, 20);
        bits = u16_at(bytes, 24);
    } else {
        width = static_cast<std::int32_t>(u32_at(bytes, 18));
        height = static_cast<std::int32_t>(u32_at(bytes, 22));
        bits = u16_at(bytes, 28);
        if (info_size >= kCompressionField + 4 - kFileHeaderSize) compression = u32_at(bytes, kCompressionField);
        if (has_colour_count) colours_used = u32_at(bytes, kColoursUsedField);
    }
    const bool top_down = height < 0;
    height = std::abs(height);

    if (bits != 8) return refuse(MapFileText::tr("not an 8-bit BMP (%1 bits per pixel)").arg(bits));
    if (compression != 0)
        return refuse(MapFileText::tr("compressed BMP (%1) is not supported").arg(compression_name(compression)));
    if (width < 1 || width > kMaxMapSide)
        return refuse(MapFileText::tr("width %1 is outside 1 to %2").arg(width).arg(kMaxMapSide));
    if (height < 1 || height > kMaxMapSide)
        return refuse(MapFileText::tr("height %1 is outside 1 to %2").arg(height).arg(kMaxMapSide));

    const qint64 declared = colours_used == 0 ? 256 : static_cast<qint64>(colours_used);
    if (declared > 256) return refuse(MapFileText::tr("colour table of %1 entries (at most 256)").arg(declared));
    const qint64 entry_size = core ? 3 : 4;

    const qint64 pixel_offset = u32_at(bytes, kPixelOffsetField);
    if (pixel_offset < table_start)
        return refuse(MapFileText::tr("pixel data offset %1 lies inside the headers").arg(pixel_offset));
    // A header with a colour count says how long the table is, and the
    // pixels come after it. The short OS/2 headers have no count: their
    // table is whatever lies between the header and the pixels.
    const qint64 table_end = table_start + declared * entry_size;
    if (has_colour_count && pixel_offset < table_end)
        return refuse(MapFileText::tr("pixel data offset %1 lies inside the colour table (%2 entries, up to byte %3)")
                          .arg(pixel_offset)
                          .arg(declared)
                          .arg(table_end));
    if (pixel_offset >= size)
        return refuse(MapFileText::tr("pixel data offset %1 lies past the end of the file (%2 bytes)")
                          .arg(pixel_offset)
                          .arg(size));
    const qint64 row_stride = (width + 3) / 4 * 4;
    const qint64 pixel_end = pixel_offset + row_stride * height;
    if (pixel_end > size)
        return refuse(MapFileText::tr("truncated (pixel data needs %1 bytes, file has %2)").arg(pixel_end).arg(size));

    const qint64 entries = std::min(declared, (pixel_offset - table_start) / entry_size);

    MapFile map;
    map.bytes = bytes;
    map.pixel_offset = static_cast<std::uint32_t>(pixel_offset);
    map.width = static_cast<int>(width);
    map.height = static_cast<int>(height);
    map.top_down = top_down;
    map.row_stride = static_cast<int>(row_stride);
    map.colour_table = QVector<QRgb>(256, qRgb(0, 0, 0));
    const auto* table = reinterpret_cast<const unsigned char*>(bytes.constData()) + table_start;
    for (qint64 i = 0; i < entries; ++i) {
        const unsigned char* e = table + i * entry_size;  // blue, green, red
        map.colour_table[static_cast<int>(i)] = qRgb(e[2], e[1], e[0]);
    }
    return MapLoadResult{std::move(map), QString()};
}

MapLoadResult load_map_file(const QString& path) {
    const QString name = display_name(path);
    const auto refuse = [&name](const QString& reason) { return MapLoadResult{std::nullopt, name + ": " + reason}; };

    // The file verdict first: a pipe, a device or a file of /proc is never
    // opened in a way that could wait.
    QFile file;
    QString why;
    if (!open_ordinary_file(path, file, &why)) return refuse(why);
    const qint64 size = file.size();
    // Checked before reading, so that a huge file is never read into memory.
    if (size > kMaxMapFileBytes)
        return refuse(MapFileText::tr("file too large (%1 bytes; a map file is at most %2 bytes)")
                          .arg(size)
                          .arg(kMaxMapFileBytes));
    // Room for one byte more than the file had, so that a file grown
    // meanwhile is seen; it is read on to one byte past the limit, so that
    // one grown beyond it is still refused. No buffer of the limit's size
    // is taken for a small file.
    QByteArray bytes(size + 1, Qt::Uninitialized);
    qint64 got = file.read(bytes.data(), bytes.size());
    if (got == bytes.size() && got <= kMaxMapFileBytes) {
        bytes.resize(kMaxMapFileBytes + 1);
        const qint64 more = file.read(bytes.data() + got, bytes.size() - got);
        got = more < 0 ? more : got + more;
    }
    if (got < 0 || file.error() != QFileDevice::NoError)
        return refuse(CommonText::tr("cannot be read (%1)").arg(file.errorString()));
    bytes.truncate(got);
    file.close();
    return parse_map_file(bytes, name);
}

// Clearing comes first, so that nothing of an earlier map stays in cells this one does not cover.
// A 300 x 100 map has a side of 256 and fills 100 rows of 256 cells.
void read_map(const MapFile& map, CellGrid& grid) {
    grid.clear();
    if (map.empty()) return;
    grid.side = map.side();
    grid.width = static_cast<std::int16_t>(map.width);
    grid.height = static_cast<std::int16_t>(map.height);
    const int rows = std::min<int>(grid.side, map.height);
    const int cols = std::min<int>(grid.side, map.width);
    const char* data = map.bytes.constData();
    // Goes row by row because grid rows lie kSize bytes apart and file rows row_stride bytes,
    // possibly in reverse order.
    for (int row = 0; row < rows; ++row)
        std::memcpy(&grid.cells[static_cast<std::size_t>(row) * CellGrid::kSize], data + map.pixel_at(0, row),
                    static_cast<std::size_t>(cols));
}

QByteArray map_bytes_with_grid(const MapFile& map, const CellGrid& grid) {
    if (map.empty()) return {};
    QByteArray out = map.bytes;
    // The grid's side is a plain field that may differ from the map's; clamped, it keeps the
    // copies inside the cell array. A side of 0 gives the loaded bytes back unchanged.
    const int side = std::clamp<int>(grid.side, 0, CellGrid::kSize);
    const int rows = std::min(side, map.height);
    const int cols = std::min(side, map.width);
    // data() detaches the copy from map.bytes, so the loaded file stays as it was.
    char* data = out.data();
    for (int row = 0; row < rows; ++row)
        std::memcpy(data + map.pixel_at(0, row), &grid.cells[static_cast<std::size_t>(row) * CellGrid::kSize],
                    static_cast<std::size_t>(cols));
    return out;
}

bool write_map(const QString& path, const MapFile& map, const CellGrid& grid, QString* error,
               const SaveFileFactory& make_file, QString* warning) {
    if (map.empty()) {
        if (error) *error = MapFileText::tr("%1: no map is loaded, nothing to save").arg(display_name(path));
        return false;
    }
    return save_file(path, map_bytes_with_grid(map, grid), error, make_file, warning);
}
