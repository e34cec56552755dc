#pragma once
// Keeps the recovery file of one window's unsaved work.
//
// The window tells it what its work starts from (start_from: the file as
// loaded or saved) and then each step as it ends. The first step makes the
// file; each later one is copied into room kept at the file's end, mapped
// into memory, so it is in the system's hands (and survives the program
// being killed) when record_* returns, at the cost of a memory copy. sync()
// pushes it to the disk itself (against a power cut); the window calls it
// within a second or two of a step. Room that was never used reads as
// zeros, which the reader takes for the end. A file grown past
// compact_above is written anew with the work in one record: a tile's
// newest definition, or for a map the cells that differ from the file as
// the work began (compact_cells). A file written anew takes the old one's
// name only once it is on the disk, with its folder, so that a power cut
// leaves one or the other whole, and never both.
//
// A step that cannot be kept (a full disk) stops the recorder: the file
// keeps the steps before it and a last record saying that the later ones
// are not kept (room for it is always taken beforehand), so a restore
// brings back a state the user had and says what is missing; stop_message()
// tells the user. The recorder starts again, once the disk takes it, with a
// fresh file holding the whole work as it is then: a tile's definition at
// its next step, a map's cells from whole_cells (asked of the owner) at its
// next step or at resume().
//
// discard() removes the file (the work was saved, dropped, or undone back
// to the saved state). Destroying the recorder only closes the file: the
// work is not saved, so the file stays for the next start to offer.
#include "recovery/map_replay.h"
#include "recovery/recovery_file.h"

#include <QDateTime>
#include <QString>

#include <functional>

#include <sys/types.h>

class RecoveryRecorder {
public:
    // Recovery files go into `folder`; nothing is kept when it is empty.
    explicit RecoveryRecorder(QString folder);
    ~RecoveryRecorder();
    RecoveryRecorder(const RecoveryRecorder&) = delete;
    RecoveryRecorder& operator=(const RecoveryRecorder&) = delete;

    // The work now starts from `bytes`, which the file `source` holds (or
    // held): a Load or a Save. The recovery file of the work before is
    // removed. The recovery file keeps `bytes`, so that the work can come
    // back on what it was made on even when the file changed since.
    void start_from(RecoveryHeader::Kind kind, const QString& window, const QString& source, const QByteArray& bytes);
    // Counts what the recovery file's header says of those bytes (their
    // checksum), when it is not counted yet: in idle time after a Load, so
    // that neither the Load nor the first step pays for it. The first step
    // counts it itself when it comes first.
    void prepare();
    // The work carries on that of the recovery file `orphan` (a restore):
    // this recorder's file names it as the one it replaces, and removes it
    // once it is itself on the disk, so the work is never offered twice.
    void carry_on_from(const QString& orphan);
    // Whether steps are kept (start_from was told a file, and there is a
    // folder to keep them in); true while stopped too.
    bool recording() const { return !m_source.isEmpty(); }

    // A step of a map's work; false (error() says why) when it could not
    // be written, or when the recorder is stopped and cannot start again.
    bool record_cells(const CellChange& change);
    // A tile's whole definition after a step. Once the file is larger than
    // compact_above it is written anew with this one alone.
    bool record_definition(const QByteArray& definition);
    // A map's steps in one: `change` takes the work from its start to now,
    // and `layers` each layer beside the map from empty to what it holds
    // now. The file is written anew with them alone (the window does so
    // once the file grew past needs_compacting()); a stopped recorder
    // starts again.
    bool compact_cells(const CellChange& change, const std::vector<CellDifference>& layers = {});
    // Whether the file has grown past compact_above.
    bool needs_compacting() const { return m_open.fd >= 0 && m_open.size > compact_above; }

    // Pushes what was appended to the disk; does nothing when nothing was.
    void sync();

    // Whether a step could not be kept and none is kept since.
    bool stopped() const { return m_stopped; }
    // What the user is told while stopped: "Unsaved work is no longer kept:
    // the disk holding /home/ana/.local/share/groundloom/recovery is full
    // (No space left on device)."; empty otherwise.
    const QString& stop_message() const { return m_stop_message; }
    // Tries to start again now with the whole work (whole_cells for a
    // map, the last definition for a tile); true when steps are kept.
    bool resume();
    // Asked for the whole of a map's work as it is now, when a stopped
    // recorder starts again: the cells that differ from the file as the
    // work began (difference_of). A map's recorder without it stays
    // stopped until the next start_from.
    std::function<CellDifference()> whole_cells;
    // With it, the layers beside the map, each from empty to what it holds
    // now (CellDifference::layer saying which).
    std::function<std::vector<CellDifference>()> whole_layers;

    // Removes the recovery file; the next step starts a new one.
    void discard();
    // Removes it and keeps no more steps until the next start_from (a
    // window that shows its file read-only).
    void stop();

    // The recovery file being written; empty before the first step.
    const QString& file() const { return m_file; }
    // Why the last write failed ("the disk holding … is full (No space
    // left on device)"); empty when it did not.
    const QString& error() const { return m_error; }

    // The time records are stamped with; tests set their own.
    std::function<QDateTime()> clock = [] { return QDateTime::currentDateTimeUtc(); };
    // Takes disk blocks for `length` bytes at `offset` of the open file, as
    // posix_fallocate() does: 0, or the error number. Tests fail it the way
    // a full disk does.
    std::function<int(int fd, off_t offset, off_t length)> allocate;

    // How large the file may grow before it is written anew with the work
    // in one record: a map's steps pile up (a random brush over the whole
    // map is a megabyte a step), a tile's records are whole definitions.
    qint64 compact_above = 32 * 1024 * 1024;

private:
    // The open recovery file: its descriptor, the room mapped at its end
    // (from `map_at` in the file, `map_size` bytes; none when it could not
    // be mapped, and records are then written in place), where the blocks
    // taken end, and how much is used.
    struct Open {
        int fd = -1;
        char* map = nullptr;
        qint64 map_at = 0;
        qint64 map_size = 0;
        qint64 room_end = 0;
        qint64 size = 0;
    };
    bool append(const QByteArray& record);
    // Copies `record` after the last one, into room taken; 0 or the error
    // number. The size is the caller's to move on.
    int write_at_end(const QByteArray& record);
    // A new file with `record` alone takes the place of the one written so
    // far (or of a stopped one), which is held until then.
    bool start_again_with(const QByteArray& record);
    // Makes the file: the start and `first` record under a temporary name,
    // locked, the room after them taken, then renamed into place (over the
    // file of the same work, once on the disk, when there is one); 0 or
    // the error number, and the file before stays open then.
    int create(const QByteArray& first);
    // Room for `bytes` more at the end of the file, and the stop record's
    // after them; 0 or the error number.
    int make_room(qint64 bytes);
    // The step could not be kept for `error`: the stop record is written
    // into its room and the file closed. Always false.
    bool stop_after(int error);
    // error() (and stop_message() while stopped) for `error`; false.
    bool fail(int error, const QString& path);
    // Lets go of the mapping, trims the unused room and closes the file.
    static void close_open(Open& open);
    void close_file();

    QString m_folder;
    RecoveryHeader m_header;
    QByteArray m_base;            // what the work starts from
    bool m_base_counted = false;  // its checksum is in m_header
    QString m_source;
    QString m_file;
    QString m_carried;  // an orphan this work carries on, until it is removed
    QByteArray m_last_definition;
    Open m_open;
    bool m_unsynced = false;
    bool m_stopped = false;
    QString m_error;
    QString m_stop_message;
};
