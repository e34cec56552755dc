/*
 * Turns option texts into checked values and images into picture files. The parsers return nothing
 * for a text out of form or range, and parse_size() and parse_cell() both rest on parse_int(). On
 * the writing side the file's extension decides: picture_format() reads it, picture_encoder()
 * picks the encoder by it and save_picture() hands that encoder to write_picture_file().
 */
#include "cli/cli_common.h"

#include "cli/cli_command.h"

#include "common/pixel_pack.h"
#include "picture/bmp_encoder.h"
#include "picture/picture_file.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QPoint>
#include <QRegularExpression>

#include <algorithm>
#include <cstdint>
#include <limits>

namespace cli {

QByteArray json_bytes(QJsonObject root) {
    // Overwrites a field of that name already in `root`.
    root[QStringLiteral("format_version")] = kJsonFormatVersion;
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

// Clamps before the cast: 3000000000 becomes 2147483647 and a negative count becomes 0.
int plural_count(long long n) { return static_cast<int>(std::clamp<long long>(n, 0, std::numeric_limits<int>::max())); }

QString cells_text(long long n) { return CliText::tr("%Ln cells", nullptr, plural_count(n)); }

std::optional<int> parse_int(const QString& text, int low, int high) {
    bool ok = false;
    // Reads 64 bits wide, so 4294967297 fails the range test below instead of wrapping round to 1.
    // Empty text leaves `ok` false.
    const qlonglong v = text.trimmed().toLongLong(&ok);
    if (!ok || v < low || v > high) return std::nullopt;
    return static_cast<int>(v);
}

std::optional<QSize> parse_size(const QString& text) {
    static const QRegularExpression form(QStringLiteral("^\\s*(\\d+)\\s*[xX]\\s*(\\d+)\\s*$"));
    const auto m = form.match(text);
    if (!m.hasMatch()) return std::nullopt;
    // The pattern lets a run of digits of any length through; parse_int() refuses 0, sides above
    // the limit and numbers too long to read.
    const auto w = parse_int(m.captured(1), 1, kMaxPictureSide);
    const auto h = parse_int(m.captured(2), 1, kMaxPictureSide);
    if (!w || !h) return std::nullopt;
    return QSize(*w, *h);
}

std::optional<QPoint> parse_cell(const QString& text) {
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != 2) return std::nullopt;
    constexpr int low = std::numeric_limits<std::int16_t>::min();
    constexpr int high = std::numeric_limits<std::int16_t>::max();
    const auto c = parse_int(parts[0], low, high);
    const auto r = parse_int(parts[1], low, high);
    if (!c || !r) return std::nullopt;
    return QPoint(*c, *r);
}

QByteArray picture_format(const QString& path) {
    // suffix() is the part after the last dot, so "a.png.bmp" counts as BMP.
    const QString ext = QFileInfo(path).suffix().toLower();
    if (ext == QLatin1String("png")) return "PNG";
    if (ext == QLatin1String("bmp")) return "BMP";
    return {};
}

std::unique_ptr<PictureEncoder> picture_encoder(const QString& path, const PictureLayout& layout, int png_level) {
    const QByteArray format = picture_format(path);
    if (format == "PNG") return std::make_unique<PngEncoder>(layout, png_level);
    if (format == "BMP") return std::make_unique<BmpEncoder>(layout);
    return nullptr;
}

bool save_picture(const QImage& image, const QString& path, QString* error, QString* warning) {
    // The lines are read as QRgb below, which needs 32 bits a pixel whatever format `image` has.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    PictureLayout layout;
    layout.width = rgb.width();
    layout.height = rgb.height();
    const std::unique_ptr<PictureEncoder> encoder = picture_encoder(path, layout);
    if (!encoder) {
        if (error) *error = CliText::tr("%1: the name must end in .png or .bmp").arg(QDir::toNativeSeparators(path));
        return false;
    }
    const BandSource whole_picture{1, 1, [&](int, int, PictureBand& band) {
                                       band.first_line = 0;
                                       band.lines = rgb.height();
                                       band.repeats.clear();
                                       band.make_room(layout.line_bytes());
                                       for (int y = 0; y < rgb.height(); ++y)
                                           pack_line(reinterpret_cast<const QRgb*>(rgb.constScanLine(y)), rgb.width(),
                                                     band.line(y, layout.line_bytes()));
                                   }};
    return write_picture_file(path, *encoder, whole_picture, error, warning);
}

}  // namespace cli
