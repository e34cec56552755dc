#pragma once
// The file a document came from, and what keeps it safe while the document
// is open: its edit lock (one editor per file, across programs), the watch
// on disk (another program changed it), the recovery recorder (the unsaved
// work kept as it is made) and the one sequence of a save in place or
// under another name. Map documents and tile documents both keep their
// file through one of these.
//
// A document opens a file in two steps: lock() takes the file's lock (or,
// when another window or program holds it, asks whether to open it
// read-only), and once the content read, opened() makes it the file shown.
// save() writes through the document's own writer between taking the lock
// of the new name and remembering what is now on disk.
#include "common/question.h"
#include "common/watched_file.h"
#include "recovery/recovery_recorder.h"
#include "recovery/recovery_store.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <optional>

class DocumentFile : public QObject {
    Q_OBJECT
public:
    // `kind` and `window` are what the recovery files of the document say
    // they hold ("map", "map_edit").
    DocumentFile(RecoveryHeader::Kind kind, QString window, QObject* parent = nullptr);
    ~DocumentFile() override;

    // The file shown (absolute); empty before the first one, and while the
    // document shows work restored with no file (opened_unnamed).
    const QString& path() const { return m_path; }
    // The name the document is shown by: its file's, or the name of the
    // file the work restored with no file was done on ("obj.bmp").
    QString name() const;
    // Another window or program edits the file: this document changes nothing.
    bool read_only() const { return m_read_only; }
    // The file as watched on disk, and the recorder of unsaved work.
    const WatchedFile& watched() const { return m_disk; }
    RecoveryRecorder& recovery() { return m_recovery; }
    const RecoveryRecorder& recovery() const { return m_recovery; }
    const QString& window() const { return m_window; }

    // The lock of a file about to be shown, as lock() takes it.
    struct Lock {
        EditLock lock;
        bool read_only = false;
        // What taking it came to: taken, or who holds it, or why none can
        // be had.
        EditLock::Attempt attempt;
    };
    // Takes the lock of `path`: the lock held now when `path` is the file
    // shown; else asks `asker` (title `title`) whether to open a file
    // another window or program holds read-only. Nothing when the user
    // cancelled, with `refusal` saying why ("p003.def is open in another
    // window").
    std::optional<Lock> lock(const QString& path, Asker& asker, const QString& title, QString* refusal);
    // The document keeps showing its file after all (what was to be read
    // under `lock` did not read): a lock of that file is held again.
    void put_back(Lock lock);
    // `bytes`, read from `path` under `lock`, is now what the document
    // shows: the file is watched for them, and the work starts anew from
    // them (the old recovery file goes).
    void opened(const QString& path, Lock lock, const QByteArray& bytes);
    // The same file read again (another program changed it): the lock stays.
    void reopened(const QByteArray& bytes);
    // The document shows work that can go back to no file (the one it was
    // done on is gone, or is something else now): it has no path and no
    // lock, is not watched, and only a save under a name the user chose
    // gives it a file. Its work is kept for recovery under the name of
    // `recorded_source` (where it was done), starting from `bytes`, so that
    // a later start offers it again the same way.
    void opened_unnamed(const QString& recorded_source, const QByteArray& bytes);
    // What the window tells of the file's lock (recovery_offer::lock_text):
    // who holds it or why none can be had, and what was found in its place
    // and replaced; empty when it is held and nothing was replaced.
    QString lock_text() const;

    // What writing the document to its own file meets.
    enum class SaveCheck {
        clear,            // nothing against it
        read_only_here,   // another window or program edits it
        read_only_file,   // no one may write the file
        changed_on_disk,  // another program changed it since it was read
    };
    SaveCheck check_save() const;

    // Writes the document to `path` and gives the bytes now there; or the
    // reason it could not, with the target left as it was. `ownership` says
    // what of the old file's owner and group could not be kept.
    struct Written {
        bool ok = false;
        QByteArray bytes;
        QString error;
        QString ownership;
    };
    using Writer = std::function<Written(const QString& path)>;
    struct Saved {
        bool ok = false;
        QString holder;  // another window or program holds `path` ("another window")
        QString error;   // the writer's reason
        QString ownership;
    };
    // A save in place or under another name: the lock of `path` (unless it
    // is the file shown), the writer, then `path` is the document's file,
    // watched for what was written, and the work starts anew from it.
    Saved save(const QString& path, const Writer& write);

    // Keep Mine: what the file holds now (read up to `max_bytes`) may be
    // replaced by the next save without asking. False when it cannot be
    // read: the next save asks again.
    bool keep_mine(qint64 max_bytes);
    // The file is given to another window: its lock goes, and the document
    // shows it read-only.
    void give_up();
    // The document closes with its work saved or dropped: nothing is left
    // to recover, and the file is free for others.
    void close();
    // As close(), and the document shows no file any more.
    void let_go();
    // A step of unsaved work was handed to recovery(), kept or not: it is
    // pushed to the disk itself within kSyncMs, and a recorder that had to
    // stop tries then to start again with the whole work, every kSyncMs
    // until it can.
    void step_recorded();
    static constexpr int kSyncMs = 1000;
    // The work is back at the state last read or saved: nothing is left to
    // recover.
    void discard_recovery();
    // Unsaved work a program that is gone left for the file shown.
    std::vector<recovery_store::Orphan> orphans() const;

signals:
    // Another program changed or removed the file.
    void changed_on_disk();
    void read_only_changed(bool read_only);
    // The recorder stopped keeping the work (RecoveryRecorder::stopped(),
    // stop_message()) or started again.
    void recovery_stopped_changed(bool stopped);

private:
    void set_read_only(bool read_only);
    void start_recording(const QByteArray& bytes);
    // The sync timer: the steps pushed to the disk, or a stopped recorder
    // started again.
    void sync_recovery();
    void tell_recovery_state();

    RecoveryHeader::Kind m_kind;
    QString m_window;
    QString m_path;
    bool m_read_only = false;
    WatchedFile m_disk;
    RecoveryRecorder m_recovery{recovery_store::folder()};
    QTimer m_sync;
    EditLock m_lock;
    EditLock::Attempt m_lock_attempt;
    QString m_lock_notice;
    QString m_unnamed_source;  // where the work shown with no file was done
    bool m_told_stopped = false;
};
