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
// running is taken over.
#include "recovery/recovery_file.h"

#include <QLockFile>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace recovery_store {

// The folder recovery files and edit locks are kept in (made when
// missing); empty when it cannot be made.
QString folder();
// The key of the file at `path`: the same for every name of one file.
QString key_of(const QString& path);

// A recovery file that no running program is writing.
struct Orphan {
    QString file;
    RecoveryHeader header;
};
// The recovery files in `folder` that no running program writes, oldest
// first; only those of `source` when it is given.
std::vector<Orphan> orphans(const QString& folder, const std::optional<QString>& source = std::nullopt);

// Whether the source file still holds what it held when the work began: by
// its size and CRC-32, or byte for byte against `base` when given.
bool source_unchanged(const RecoveryHeader& header, const QByteArray* base = nullptr);

// When work was done, as the offer to restore it says: "10:42" today,
// "2026-12-18 10:42" before.
QString time_text(const QDateTime& when);

}  // namespace recovery_store

// Holds the edit lock of one file at a time.
class EditLock {
public:
    explicit EditLock(QString folder = recovery_store::folder());
    ~EditLock();
    EditLock(EditLock&&) = default;
    EditLock& operator=(EditLock&&) = default;

    // Takes the lock of `path`, letting go of the one held before. False
    // when another window or program holds it; `holder` then says which
    // ("another window", "another Groundloom (process 4242)"). Where no
    // lock can be made at all (no folder), true: editing goes on unlocked.
    bool take(const QString& path, QString* holder = nullptr);
    // Lets go of the lock held, if any.
    void release();
    // The file whose lock is held; empty when none.
    const QString& path() const { return m_path; }

private:
    QString m_folder;
    QString m_path;
    std::unique_ptr<QLockFile> m_lock;
};
