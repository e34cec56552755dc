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
// the work began (compact_cells).
//
// discard() removes the file (the work was saved, dropped, or undone back
// to the saved state). Destroying the recorder only closes the file: the
// work is not saved, so the file stays for the next start to offer.
#include "recovery/recovery_file.h"

#include <QDateTime>
#include <QString>

#include <functional>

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
    // Whether steps are kept (start_from was told a file, and there is a
    // folder to keep them in).
    bool recording() const { return !m_source.isEmpty(); }

    // A step of a map's work; false (error() says why) when it could not
    // be written.
    bool record_cells(const CellChange& change);
    // A tile's whole definition after a step. Once the file is larger than
    // compact_above it is written anew with this one alone.
    bool record_definition(const QByteArray& definition);
    // A map's steps in one: `change` takes the work from its start to now.
    // The file is written anew with it alone (the window does so once the
    // file grew past needs_compacting()).
    bool compact_cells(const CellChange& change);
    // Whether the file has grown past compact_above.
    bool needs_compacting() const { return m_open.fd >= 0 && m_open.size > compact_above; }

    // Pushes what was appended to the disk; does nothing when nothing was.
    void sync();

    // Removes the recovery file; the next step starts a new one.
    void discard();
    // Removes it and keeps no more steps until the next start_from (a
    // window that shows its file read-only).
    void stop();

    // The recovery file being written; empty before the first step.
    const QString& file() const { return m_file; }
    // Why the last write failed; empty when it did not.
    const QString& error() const { return m_error; }

    // The time records are stamped with; tests set their own.
    std::function<QDateTime()> clock = [] { return QDateTime::currentDateTimeUtc(); };

    // How large the file may grow before it is written anew with the work
    // in one record: a map's steps pile up (a random brush over the whole
    // map is a megabyte a step), a tile's records are whole definitions.
    qint64 compact_above = 32 * 1024 * 1024;

private:
    // The open recovery file: its descriptor, the room mapped at its end
    // (from `map_at` in the file, `map_size` bytes) and how much is used.
    struct Open {
        int fd = -1;
        char* map = nullptr;
        qint64 map_at = 0;
        qint64 map_size = 0;
        qint64 size = 0;
    };
    bool append(const QByteArray& record);
    // A new file with `record` alone takes the place of the one written so
    // far, which is held until then.
    bool start_again_with(const QByteArray& record);
    // Makes the file: the start and `first` record under a temporary name,
    // locked, then renamed into place, with room mapped after them.
    bool create(const QByteArray& first);
    // Room for `bytes` more at the end of the file, mapped; false when it
    // could not be had.
    bool make_room(qint64 bytes);
    // Lets go of the mapping, trims the unused room and closes the file.
    static void close_open(Open& open);
    void close_file();
    bool failed(const QString& path);

    QString m_folder;
    RecoveryHeader m_header;
    QByteArray m_base;  // what the work starts from
    QString m_source;
    QString m_file;
    Open m_open;
    bool m_unsynced = false;
    QString m_error;
};
