#pragma once
// Saving a user's file: all or nothing, and keeping what the file was.
//
// Every writer of a file the user chose goes through save_file(): the bytes
// go to a QSaveFile (a new file beside the target), which is renamed over
// the target only once everything is written. Before that rename the new
// file is given the old file's mode and, where the process may (as root),
// its owner and group, so a save never locks the file's owner out or widens
// who may read it. A file without any write permission is not replaced,
// even by a process that could (root): that is the owner's "do not change".
//
// A save replaces the file: another hard link to the old file keeps the old
// content. Only an ordinary file (or a link to one) is replaced: a folder, a
// FIFO, a device or a socket at the name is refused (save_refusal()), never
// turned into a plain file. Where the old file's owner or group cannot be
// given to the new one (a user who is not a member of the file's group
// saves it), the save goes on and says so in its warning.
#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

class QIODevice;
class QSaveFile;

// Makes the output file of a save; tests pass one that fails on purpose.
// The default opens a plain QSaveFile on the path.
using SaveFileFactory = std::function<std::unique_ptr<QSaveFile>(const QString& path)>;

// Writes the whole content to the device; false (with the reason) when it
// could not.
using ContentWriter = std::function<bool(QIODevice& out, QString* reason)>;

// True when a file exists at `path` and no one has write permission to it.
bool read_only_file(const QString& path);

// Gives the new file open as `fd`, about to replace the file at `target`,
// that file's mode and, where the process may, its owner and group; for a
// target that does not exist yet, the mode a new file gets. save_file()
// does this; a writer with a temporary file of its own calls it before the
// rename. False (with the reason) when the mode could not be set. When the
// owner or the group could not be kept, `warning` (if given) says which,
// what it was and what it now is; otherwise it is cleared.
bool keep_owner_and_mode(int fd, const QString& target, QString* reason, QString* warning = nullptr);

// Writes `bytes` to `path`. On failure returns false, leaves the target as
// it was, removes the new file and sets `error` to "<file name>: <reason>".
// On success `warning` (if given) is empty, or says what of the old file
// could not be kept (its owner or group).
bool save_file(const QString& path, const QByteArray& bytes, QString* error, const SaveFileFactory& make_file = {},
               QString* warning = nullptr);
// The same, for content written by `write` (a picture writer, say).
bool save_file(const QString& path, const ContentWriter& write, QString* error, const SaveFileFactory& make_file = {},
               QString* warning = nullptr);
