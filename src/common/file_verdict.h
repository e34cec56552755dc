#pragma once
// What a name on disk is, decided once for every reader: an ordinary file
// that can be read, or why not. Maps, tile files and swatches ask here
// before they open anything, so a pipe or a device is never opened (a pipe
// would block the reader), and every message tells the same story: "not a
// file (a FIFO)", not "not found".
#include <QString>

enum class FileKind {
    file,     // an ordinary file that can be read (also through a link)
    missing,  // nothing of that name
    folder,
    fifo,
    device,
    socket,
    system,       // a file of the kernel's own (/proc, /sys and the like): no size, may never end
    broken_link,  // a link whose target does not exist
    unreadable,   // there, but this process may not read it
    bad_name,     // its name, or a folder's on its path, is not valid UTF-8: Qt cannot open it
    other,
};

struct FileVerdict {
    FileKind kind = FileKind::missing;
    // Empty for a readable file; otherwise the reason, without the name:
    // "file not found", "not a file (a FIFO)", "not a file (a link to a
    // device)", "cannot be read (Permission denied)", "name is not valid
    // UTF-8: cannot be opened".
    QString reason;
    // What is there when it is no file: "a FIFO", "a link to a device",
    // "a folder", "a system file", "a broken link"; empty otherwise.
    QString thing;
    bool readable_file() const { return kind == FileKind::file; }
};

// Looks at `path` (and through a link, at its target) without opening it.
// A file of the kernel's own file systems (/proc, /sys, debugfs, cgroups
// ...) is no file: its size says nothing and reading it may block or never
// end.
FileVerdict file_verdict(const QString& path);

// Whether the open file `fd` is on one of the kernel's own file systems.
bool on_system_file_system(int fd);

// Why a save must not write to `path`: something other than an ordinary
// file (or a link to one) holds the name, which a save would replace with a
// plain file. "ff.png is a FIFO, not a file: nothing written". Empty when
// the name is free or holds a file (one this process may not read too: the
// write itself then says why it fails).
QString save_refusal(const QString& path);
