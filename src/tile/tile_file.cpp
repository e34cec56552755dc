#include "tile/tile_file.h"

#include "common/bounded_read.h"
#include "common/file_save.h"
#include "common/numbers.h"
#include "tile/number_text.h"
#include "tile/tile_text.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <string_view>
#include <utility>

namespace {

const QByteArray kCrLf = QByteArrayLiteral("\r\n");
const QByteArray kEndMark = QByteArrayLiteral("@");
const QByteArray kClosingLine = QByteArrayLiteral("This file was made by Marrowdale.");
const QByteArray kDefaultName = QByteArrayLiteral("Object");

// A position in the bytes of a file with the 1-based line it lies on.
// Lines end at CR LF, CR alone or LF alone.
struct Cursor {
    const QByteArray& bytes;
    qsizetype pos = 0;
    int line = 1;

    bool at_end() const { return pos >= bytes.size(); }
    char peek() const { return bytes[pos]; }

    // Steps over one line end when one starts here.
    bool take_line_end() {
        if (at_end()) return false;
        if (peek() == '\r') {
            ++pos;
            if (!at_end() && peek() == '\n') ++pos;
        } else if (peek() == '\n') {
            ++pos;
        } else {
            return false;
        }
        ++line;
        return true;
    }
};

bool is_blank(char c) { return c == ' ' || c == '\t'; }
bool is_line_end(char c) { return c == '\r' || c == '\n'; }

struct Field {
    std::string_view text;
    int line = 0;  // the line the field starts on
};

// The next field of the stream: blanks and line ends before it are skipped;
// it runs up to a space, tab, comma or line end; spaces after it and then
// one comma or one line end belong to it. Empty when the bytes end first.
std::optional<Field> next_field(Cursor& c) {
    while (!c.at_end() && (is_blank(c.peek()) || is_line_end(c.peek()))) {
        if (!c.take_line_end()) ++c.pos;
    }
    if (c.at_end()) return std::nullopt;
    const qsizetype start = c.pos;
    const int line = c.line;
    while (!c.at_end() && !is_blank(c.peek()) && c.peek() != ',' && !is_line_end(c.peek())) ++c.pos;
    const Field field{std::string_view(c.bytes.constData() + start, static_cast<std::size_t>(c.pos - start)), line};
    while (!c.at_end() && c.peek() == ' ') ++c.pos;
    if (!c.at_end() && c.peek() == ',')
        ++c.pos;
    else
        c.take_line_end();
    return field;
}

// Field text for a message: Latin-1, control bytes shown as '?', cut short
// when long.
QString shown_field(std::string_view field) {
    constexpr std::size_t kShown = 24;
    QString text = QString::fromLatin1(field.data(), static_cast<qsizetype>(std::min(field.size(), kShown)));
    for (QChar& ch : text) {
        if (ch.unicode() < 0x20 || ch.unicode() == 0x7f) ch = QLatin1Char('?');
    }
    if (field.size() > kShown) text += QStringLiteral("...");
    return text;
}

// Reads the object count at the start of the file; both passes begin so.
std::optional<TileReadError> read_count(Cursor& c, const QString& file_name, int& count) {
    const auto field = next_field(c);
    if (!field) return TileReadError{file_name, 0, TileText::tr("the file holds no object count")};
    const NumberField number = parse_number_field(field->text);
    if (number.status == NumberField::not_a_number)
        return TileReadError{file_name, field->line,
                             TileText::tr("the object count \"%1\" is not a number").arg(shown_field(field->text))};
    const auto value =
        number.status == NumberField::ok ? numbers::to_int16(number.value) : std::optional<std::int16_t>();
    if (!value || *value < 0 || *value > TileDefinition::kMaxObjects)
        return TileReadError{file_name, field->line,
                             TileText::tr("the object count %1 is outside 0 to %2")
                                 .arg(shown_field(field->text))
                                 .arg(TileDefinition::kMaxObjects)};
    // The count line ends after the count, any blanks and at most one
    // comma (which ends a number everywhere in the file): a tab left there
    // would start the first object line, and other text has no place.
    c.pos = (field->text.data() + field->text.size()) - c.bytes.constData();
    c.line = field->line;
    while (!c.at_end() && is_blank(c.peek())) ++c.pos;
    if (!c.at_end() && c.peek() == ',') {
        ++c.pos;
        while (!c.at_end() && is_blank(c.peek())) ++c.pos;
    }
    if (!c.at_end() && !c.take_line_end()) {
        qsizetype rest_end = c.pos;
        while (rest_end < c.bytes.size() && !is_line_end(c.bytes[rest_end])) ++rest_end;
        const std::string_view rest(c.bytes.constData() + c.pos, static_cast<std::size_t>(rest_end - c.pos));
        return TileReadError{file_name, field->line,
                             TileText::tr("the count line holds \"%1\" after the object count").arg(shown_field(rest))};
    }
    count = *value;
    return std::nullopt;
}

// Pass 1: the name of each object is its line up to the first space, or up
// to the first tab when the line holds no space.
std::optional<TileReadError> read_names(Cursor& c, const QString& file_name, int count, TileDefinition& def) {
    for (int i = 1; i <= count; ++i) {
        if (c.at_end()) {
            // The missing line comes after the last one read.
            const bool line_open = c.pos > 0 && !is_line_end(c.bytes[c.pos - 1]);
            return TileReadError{file_name, c.line + (line_open ? 1 : 0),
                                 TileText::tr("the file ends after %1 of its %2 object lines").arg(i - 1).arg(count)};
        }
        const qsizetype start = c.pos;
        qsizetype first_space = -1;
        qsizetype first_tab = -1;
        while (!c.at_end() && !is_line_end(c.peek())) {
            if (c.peek() == ' ' && first_space < 0)
                first_space = c.pos;
            else if (c.peek() == '\t' && first_tab < 0)
                first_tab = c.pos;
            ++c.pos;
        }
        const qsizetype cut = first_space >= 0 ? first_space : first_tab;
        if (cut < 0)
            return TileReadError{file_name, c.line,
                                 TileText::tr("object line %1 holds neither a space nor a tab").arg(i)};
        def.row(i).name = c.bytes.mid(start, cut - start);
        c.take_line_end();
    }
    return std::nullopt;
}

// Pass 2: eight fields per object, the name again and its seven numbers.
std::optional<TileReadError> read_numbers(Cursor& c, const QString& file_name, int count, TileDefinition& def) {
    constexpr int kFieldsPerObject = 8;
    for (int i = 1; i <= count; ++i) {
        int object_line = c.line;
        for (int f = 0; f < kFieldsPerObject; ++f) {
            const auto field = next_field(c);
            if (!field)
                return TileReadError{file_name, object_line,
                                     TileText::tr("the file ends before the seven numbers of object %1").arg(i)};
            if (f == 0) {
                object_line = field->line;
                continue;
            }
            const NumberField number = parse_number_field(field->text);
            if (number.status == NumberField::out_of_range)
                return TileReadError{
                    file_name, field->line,
                    TileText::tr("the number \"%1\" of object %2 is too large").arg(shown_field(field->text)).arg(i)};
            // A field that is not a number reads as 0.
            def.row(i).set_column(f, number.status == NumberField::ok ? number.value : 0.0f);
        }
    }
    return std::nullopt;
}

// The name a message gives a file: its name without the folder.
QString shown_file_name(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    return name.isEmpty() ? path : name;
}

TileReadError too_large(const QString& file_name) {
    return TileReadError{
        file_name, 0,
        TileText::tr("the file is larger than %1 bytes, too large for a tile definition").arg(kMaxTileFileBytes)};
}

}  // namespace

QString TileReadError::message() const {
    if (line > 0) return TileText::tr("%1, line %2: %3").arg(file, QString::number(line), reason);
    return QStringLiteral("%1: %2").arg(file, reason);
}

std::optional<TileReadError> parse_tile_bytes(const QByteArray& bytes, const QString& file_name, TileDefinition& out) {
    if (bytes.size() > kMaxTileFileBytes) return too_large(file_name);
    TileDefinition fresh;

    int count = 0;
    Cursor names{bytes};
    if (auto error = read_count(names, file_name, count)) return error;
    if (auto error = read_names(names, file_name, count, fresh)) return error;

    Cursor fields{bytes};
    if (auto error = read_count(fields, file_name, count)) return error;
    if (auto error = read_numbers(fields, file_name, count, fresh)) return error;

    fresh.object_count = static_cast<std::int16_t>(count);
    out = std::move(fresh);
    return std::nullopt;
}

std::optional<TileReadError> read_tile_bytes(const QString& path, QByteArray& bytes) {
    const QString file_name = shown_file_name(path);
    // Folders, pipes, devices and files of /proc are refused unopened: they
    // are no tile files, and reading a pipe could wait for ever.
    QFile file;
    QString why;
    if (!open_ordinary_file(path, file, &why)) return TileReadError{file_name, 0, why};
    const qint64 size = file.size();
    if (size > kMaxTileFileBytes) return too_large(file_name);
    // The buffer is the file's size, never the limit's: one byte more tells
    // a file that grew meanwhile, which is then read on to one byte past the
    // limit (a too-large stream the parse refuses).
    bytes = file.read(size + 1);
    if (bytes.size() > size) bytes += file.read(kMaxTileFileBytes + 1 - bytes.size());
    if (file.error() != QFileDevice::NoError)
        return TileReadError{file_name, 0, TileText::tr("cannot read the file (%1)").arg(file.errorString())};
    return std::nullopt;
}

std::optional<TileReadError> read_tile_file(const QString& path, TileDefinition& out, QByteArray* bytes_read) {
    QByteArray bytes;
    if (auto error = read_tile_bytes(path, bytes)) return error;
    auto error = parse_tile_bytes(bytes, shown_file_name(path), out);
    if (!error && bytes_read) *bytes_read = bytes;
    return error;
}

std::vector<UnevenObjectLine> uneven_object_lines(const QByteArray& bytes) {
    std::vector<UnevenObjectLine> out;
    Cursor c{bytes};
    int count = 0;
    if (read_count(c, QString(), count)) return out;
    for (int i = 1; i <= count && !c.at_end(); ++i) {
        const int line = c.line;
        // The fields of this line alone, cut as next_field() cuts them.
        int fields = 0;
        for (;;) {
            while (!c.at_end() && is_blank(c.peek())) ++c.pos;
            if (c.at_end() || is_line_end(c.peek())) break;
            while (!c.at_end() && !is_blank(c.peek()) && c.peek() != ',' && !is_line_end(c.peek())) ++c.pos;
            ++fields;
            while (!c.at_end() && c.peek() == ' ') ++c.pos;
            if (!c.at_end() && c.peek() == ',') ++c.pos;
        }
        c.take_line_end();
        constexpr int kNumbersPerObject = 7;
        // A line of blanks alone has not even a name field.
        const int numbers = std::max(0, fields - 1);
        if (numbers != kNumbersPerObject) out.push_back({line, numbers});
    }
    return out;
}

std::vector<int> object_lines(const QByteArray& bytes) {
    std::vector<int> out;
    Cursor c{bytes};
    int count = 0;
    if (read_count(c, QString(), count)) return out;
    for (int i = 1; i <= count && !c.at_end(); ++i) {
        out.push_back(c.line);
        while (!c.at_end() && !is_line_end(c.peek())) ++c.pos;
        c.take_line_end();
    }
    return out;
}

QByteArray writable_name(const QByteArray& name) {
    if (name.isEmpty()) return kDefaultName;
    QByteArray out = name;
    for (char& c : out) {
        if (c == ' ' || c == '\t' || c == ',' || c == '\r' || c == '\n') c = '_';
    }
    return out;
}

QByteArray tile_file_bytes(const TileDefinition& def) {
    const int count = std::clamp<int>(def.object_count, 0, TileDefinition::kMaxObjects);
    QByteArray out;
    out.reserve(64 + count * 128);
    append_print_form(out, static_cast<float>(count));
    out += kCrLf;
    for (int i = 1; i <= count; ++i) {
        const TileObject& object = def.row(i);
        out += writable_name(object.name);
        if (object.x_pos < 0) out += ' ';
        for (int column = 1; column <= 7; ++column) append_print_form(out, object.column(column));
        out += kCrLf;
    }
    out += kEndMark;
    out += kCrLf;
    out += kClosingLine;
    out += kCrLf;
    return out;
}

bool write_tile_file(const QString& path, const TileDefinition& def, QString* error, QString* warning) {
    if (path.isEmpty()) {
        if (error) *error = TileText::tr("%1: no file name given").arg(shown_file_name(path));
        return false;
    }
    return save_file(path, tile_file_bytes(def), error, {}, warning);
}
