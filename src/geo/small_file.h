#pragma once
// Reading a small file of the user's (a world file, a mapping, the record
// of an import) through read_bounded(), its refusals told by name.
#include <QByteArray>
#include <QString>

#include <optional>

namespace geo {

// The file's bytes, or nothing with the reason naming it ("mapping.txt:
// too large for a mapping (more than 1,048,576 bytes)"); `what` names
// what the file should be ("a mapping").
std::optional<QByteArray> read_small_file(const QString& path, qint64 limit, const QString& what, QString* error);

}  // namespace geo
