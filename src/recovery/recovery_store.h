#pragma once
// Where recovery files live, which of them no running program is writing
// (the work of a program that died), and the lock that lets one window of
// one program edit a file at a time.
//
// The folder is the user's data folder's "recovery"
// (QStandardPaths::AppDataLocation). A recovery file is named after its
// source file's key (a hash of the file's canonical path), the time it was
// begun and the process; while a window writes it, the window holds an
// exclusive flock() on it, which the system lets go of however the program
// ends. A file no one holds is the unsaved work of a program that is gone.
// The edit lock of a file is a QLockFile "<key>.lock" in the same folder:
// held by a window from the Load of the file until it loads another, is
// closed or its program ends; a lock left by a process that is no longer
// running is taken over, and a name that holds no lock (an empty file,
// garbage, a link, a folder) is replaced.
//
// What a recovery file says is evidence, never an instruction: a file is
// offered only when it is an ordinary file of this user's (links are never
// followed), its header reads, its name is the key of the file it names,
// and its sizes fit that file's kind. What the named path holds now is
// judged by the readers' file verdict alone before anything reads it.
#include "recovery/recovery_file.h"

#include <QLockFile>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace recovery_store {

// The folder recovery files and edit locks are kept in (made when
// missing, and made private to the user when it is a real folder of the
// user's own: never through a link); empty when it cannot be made.
QString folder();
// The key of the file at `path`: the same for every name of one file.
QString key_of(const QString& path);

// What the path a recovery file names holds now, by its file verdict: an
// ordinary file, nothing, or something else (a folder, a FIFO, a device,
// a file of /proc, a broken link, a file that cannot be read).
enum class SourceNow { file, gone, other };

// A recovery file that no running program is writing.
struct Orphan {
    QString file;
    RecoveryHeader header;
    // When the recovery file was last written, by its own modification
    // time; invalid when that is no sane time (see time_text).
    QDateTime written;
    SourceNow source_now = SourceNow::file;
};

// A file of the folder that is not offered, and why ("its name is not the
// key of the file it names").
struct Refusal {
    QString file;
    QString reason;
};

struct Scan {
    std::vector<Orphan> orphans;  // oldest first
    std::vector<Refusal> refused;
};

// The recovery files in `folder` that no running program writes; only
// those of `source` when it is given. Reads each file's header alone (and
// asks the file verdict of the path it names), so that a folder of many
// large files is scanned at once. A file whose work another recovery file
// carries on (RecoveryHeader::replaces) is left out; a temporary file of a
// writer that died is removed.
Scan scan(const QString& folder, const std::optional<QString>& source = std::nullopt);

// The orphans of scan() whose work can be put back where it was done: the
// path they name is an ordinary file that reads as its kind (a map, a tile
// file). The others can only be restored into a new unsaved map or tile,
// saved through Save As (recovery_offer::plan_restore).
std::vector<Orphan> orphans(const QString& folder, const std::optional<QString>& source = std::nullopt);

// The recovery file whose work `orphan` carried on (RecoveryHeader::
// replaces), left by a program that died before it could remove it: it is
// removed once `orphan` itself is gone (restored into a recovery file of
// its own, or discarded), so that it is never offered in its place. Only a
// file of the same folder and the same source is.
void remove_carried(const Orphan& orphan);

// Whether the path `header` names holds a file of its kind now: it passes
// the file verdict and reads as a map or a tile file (read as their
// readers read, no further than the largest file of the kind).
bool source_reads_as_kind(const RecoveryHeader& header);

// Whether the source file still holds what it held when the work began: by
// its size and CRC-32, or byte for byte against `base` when given. Reads no
// more than the size the header gives, and nothing that is no ordinary file.
bool source_unchanged(const RecoveryHeader& header, const QByteArray* base = nullptr);

// Whether `when` is a time a file of ours can have been written: from 1990
// to a day ahead of the clock.
bool sane_time(const QDateTime& when);

// When work was done, as the offer to restore it says: "10:42" today,
// "2026-12-18 10:42" before; empty when it is no sane time.
QString time_text(const QDateTime& when);

}  // namespace recovery_store

// Holds the edit lock of one file at a time.
class EditLock {
public:
    explicit EditLock(QString folder = recovery_store::folder());
    ~EditLock();
    EditLock(EditLock&&) = default;
    EditLock& operator=(EditLock&&) = default;

    // What an attempt to lock a file came to.
    struct Attempt {
        enum class Outcome {
            taken,
            held,         // another window or program holds it
            unavailable,  // no lock can be had here (no folder, one that cannot be written)
        };
        Outcome outcome = Outcome::taken;
        // held: who holds it ("another window", "another Groundloom
        // (process 4242)"); unavailable: why none can be had ("the folder
        // /home/ana/.local/share/groundloom/recovery cannot be written
        // (Permission denied)").
        QString why;
        bool taken() const { return outcome == Outcome::taken; }
    };
    // Takes the lock of `path`, letting go of the one held before. A lock
    // left there by a process that is gone is taken over; a name that
    // holds no lock is replaced, and notice() says what it was.
    Attempt try_take(const QString& path);

    // As try_take(), for a file that becomes the window's by a Save As:
    // false only when another window or program holds it (`holder` says
    // which); where no lock can be had, true, and editing goes on unlocked.
    // `attempt` (when given) is what try_take() came to.
    bool take(const QString& path, QString* holder = nullptr, Attempt* attempt = nullptr);
    // Lets go of the lock held, if any.
    void release();
    // The file whose lock is held; empty when none.
    const QString& path() const { return m_path; }
    // What the last attempt found in the lock's place and replaced ("The
    // lock of obj.bmp … was an empty file, not a lock: it was replaced");
    // empty when it found a lock or nothing.
    const QString& notice() const { return m_notice; }

private:
    QString m_folder;
    QString m_path;
    QString m_notice;
    std::unique_ptr<QLockFile> m_lock;
};
