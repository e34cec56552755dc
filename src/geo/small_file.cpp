/*
 * Wraps read_bounded() so that a failed read gives a sentence beginning with the file's name,
 * without its folder.
 */
#include "geo/small_file.h"

#include "common/bounded_read.h"
#include "geo/geo_text.h"

#include <QFileInfo>
#include <QLocale>

namespace geo {

std::optional<QByteArray> read_small_file(const QString& path, qint64 limit, const QString& what, QString* error) {
    const QString name = QFileInfo(path).fileName();
    BoundedRead read = read_bounded(path, limit);
    // The bytes are moved out, not copied; `error` is left as it was.
    if (read.ok()) return std::move(read.bytes);
    if (read.too_large) {
        const QLocale locale;
        *error = GeoText::tr("%1: too large for %2 (more than %3 bytes)").arg(name, what, locale.toString(limit));
    } else {
        *error = name + QStringLiteral(": ") + read.error;
    }
    return std::nullopt;
}

}  // namespace geo
