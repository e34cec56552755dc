#include "cli/cli_common.h"

#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QPoint>
#include <QRegularExpression>
#include <QSaveFile>

#include <cstdint>
#include <limits>

namespace cli {

std::optional<int> parse_int(const QString& text, int low, int high) {
    bool ok = false;
    const qlonglong v = text.trimmed().toLongLong(&ok);
    if (!ok || v < low || v > high) return std::nullopt;
    return static_cast<int>(v);
}

std::optional<QSize> parse_size(const QString& text) {
    static const QRegularExpression form(QStringLiteral("^\\s*(\\d+)\\s*[xX]\\s*(\\d+)\\s*$"));
    const auto m = form.match(text);
    if (!m.hasMatch()) return std::nullopt;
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
    const QString ext = QFileInfo(path).suffix().toLower();
    if (ext == QLatin1String("png")) return "PNG";
    if (ext == QLatin1String("bmp")) return "BMP";
    return {};
}

bool save_picture(const QImage& image, const QString& path, QString* error) {
    const QString shown = QDir::toNativeSeparators(path);
    const QByteArray format = picture_format(path);
    if (format.isEmpty()) {
        if (error) *error = shown + QStringLiteral(": the name must end in .png or .bmp");
        return false;
    }
    QSaveFile file(path);
    // Unbuffered, so that a full disk fails the write instead of the commit
    // quietly keeping a cut-short file.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        if (error) *error = shown + QStringLiteral(": ") + file.errorString();
        return false;
    }
    QImageWriter writer(&file, format);
    if (!writer.write(image)) {
        if (error) *error = shown + QStringLiteral(": ") + writer.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        if (error) *error = shown + QStringLiteral(": ") + file.errorString();
        return false;
    }
    return true;
}

}  // namespace cli
