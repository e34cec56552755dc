#include "geo/small_file.h"

#include "common/file_verdict.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

namespace geo {

std::optional<QByteArray> read_small_file(const QString& path, qint64 limit, const QString& what, QString* error) {
    const QString name = QFileInfo(path).fileName();
    const FileVerdict verdict = file_verdict(path);
    if (!verdict.readable_file()) {
        *error = name + QStringLiteral(": ") + verdict.reason;
        return std::nullopt;
    }
    QFile f(path);
    if (f.size() > limit) {
        const QLocale locale;
        *error = QCoreApplication::translate("SmallFile", "%1: too large for %2 (%3 bytes; at most %4)")
                     .arg(name, what, locale.toString(f.size()), locale.toString(limit));
        return std::nullopt;
    }
    if (!f.open(QIODevice::ReadOnly)) {
        *error = name + QStringLiteral(": ") + f.errorString();
        return std::nullopt;
    }
    // No more than the file holds, and never more than the limit.
    return f.read(std::min(f.size(), limit) + 1);
}

}  // namespace geo
