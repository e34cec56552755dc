#pragma once
// Reading a small file of the user's (a world file, a mapping, the record
// of an import): asked of file_verdict() first, refused above a size.
#include <QByteArray>
#include <QString>

#include <optional>

namespace geo {

// The file's bytes, or nothing with the reason naming it ("mapping.txt:
// too large for a mapping (2,000,000 bytes; at most 1,048,576)"); `what`
// names what the file should be ("a mapping").
std::optional<QByteArray> read_small_file(const QString& path, qint64 limit, const QString& what, QString* error);

}  // namespace geo
