#pragma once
// Reading a user's file without waiting and without reading more than a
// limit: the name is judged by file_verdict() first, opened without
// blocking, and taken only when what was opened is still an ordinary file
// (a name turned into a FIFO or a link to /proc since the verdict is let
// go, not waited on); a file larger than the limit is refused by its size,
// before anything is read.
#include <QByteArray>
#include <QFile>
#include <QString>

// Opens `path` for reading into `file` (which must not be open). False with
// the reason, without the name ("not a file (a FIFO)", "file not found"),
// in *reason when it is no ordinary file or cannot be opened.
bool open_ordinary_file(const QString& path, QFile& file, QString* reason);

struct BoundedRead {
    QByteArray bytes;
    // Empty when the file was read; otherwise why not, without the name.
    QString error;
    // The file holds more than the limit (error says so too).
    bool too_large = false;
    bool ok() const { return error.isEmpty(); }
};

// The whole file at `path`, at most `limit` bytes. The buffer is the
// file's size (plus one byte, to see a file that grew meanwhile), never the
// limit's; a file that grows past the limit while read is still refused.
BoundedRead read_bounded(const QString& path, qint64 limit);
