/*
 * Moves the lock, the disk watch and the recovery recorder together when the file shown changes.
 * opened() and save() follow one order: lock, path, watch, read-only state, recording. Recording
 * comes last because it depends on both m_path and m_read_only. Later steps of work start a
 * single-shot timer that leads to sync_recovery(). Whether the recorder has stopped is asked after
 * calls to it, and passed on only when it differs from what was last told.
 */
#include "document/document_file.h"

#include "common/file_save.h"
#include "common/file_verdict.h"
#include "recovery/recovery_offer.h"

#include <QFile>
#include <QFileInfo>
#include <QTimer>

DocumentFile::DocumentFile(RecoveryHeader::Kind kind, QString window, QObject* parent)
    : QObject(parent), m_kind(kind), m_window(std::move(window)) {
    m_sync.setSingleShot(true);
    m_sync.setInterval(kSyncMs);
    connect(&m_sync, &QTimer::timeout, this, &DocumentFile::sync_recovery);
    connect(&m_disk, &WatchedFile::changed, this, &DocumentFile::changed_on_disk);
}

DocumentFile::~DocumentFile() = default;

std::optional<DocumentFile::Lock> DocumentFile::lock(const QString& path, Asker& asker, const QString& title,
                                                     QString* refusal) {
    Lock taken;
    if (!recovery_offer::lock_or_ask(asker, title, path, m_lock, taken.lock, taken.read_only, refusal, &taken.attempt))
        return std::nullopt;
    return taken;
}

QString DocumentFile::name() const {
    const QString& shown = m_path.isEmpty() ? m_unnamed_source : m_path;
    // The name from the text alone: a recorded path may be one no system
    // call takes.
    return shown.section(QLatin1Char('/'), -1);
}

void DocumentFile::put_back(Lock lock) {
    // Compared by key, not by path text. An empty lock, or one of another file, leaves m_lock as
    // it is.
    if (!lock.lock.path().isEmpty() && recovery_store::key_of(lock.lock.path()) == recovery_store::key_of(m_path))
        m_lock = std::move(lock.lock);
}

void DocumentFile::opened(const QString& path, Lock lock, const QByteArray& bytes) {
    // Read before the lock is moved from on the way into m_lock.
    m_lock_notice = lock.lock.notice();
    m_lock_attempt = lock.attempt;
    m_lock = std::move(lock.lock);
    m_path = QFileInfo(path).absoluteFilePath();
    m_unnamed_source.clear();
    m_disk.remember(m_path, bytes);
    set_read_only(lock.read_only);
    start_recording(bytes);
}

void DocumentFile::reopened(const QByteArray& bytes) {
    m_disk.remember(m_path, bytes);
    start_recording(bytes);
}

void DocumentFile::opened_unnamed(const QString& recorded_source, const QByteArray& bytes) {
    m_lock.release();
    m_lock_attempt = {};
    m_lock_notice.clear();
    m_path.clear();
    m_unnamed_source = recorded_source;
    m_disk.forget();
    set_read_only(false);
    // Not through start_recording(), which would record under m_path, empty here.
    m_recovery.start_from(m_kind, m_window, recorded_source, bytes);
    tell_recovery_state();
}

QString DocumentFile::lock_text() const {
    if (m_path.isEmpty()) return {};
    return recovery_offer::lock_text(name(), m_read_only, m_lock_attempt, m_lock_notice);
}

DocumentFile::SaveCheck DocumentFile::check_save() const {
    if (m_read_only) return SaveCheck::read_only_here;
    if (read_only_file(m_path)) return SaveCheck::read_only_file;
    // A file that is gone is written again without a question: there is
    // nothing of anyone's to replace.
    if (QFileInfo::exists(m_path) && m_disk.changed_on_disk()) return SaveCheck::changed_on_disk;
    return SaveCheck::clear;
}

// A document shown read-only does not count as holding its own file, so saving to that same path
// has to take the lock first. A failed take or write returns before the path, the watch and the
// recording are touched.
DocumentFile::Saved DocumentFile::save(const QString& path, const Writer& write) {
    Saved saved;
    // Another file becomes the document's: it must be no other window's.
    const bool same_file =
        !m_read_only && !m_path.isEmpty() && recovery_store::key_of(path) == recovery_store::key_of(m_path);
    EditLock lock;
    // Starts as the present attempt, which a save in place keeps; take() fills in a new one
    // otherwise.
    EditLock::Attempt attempt = m_lock_attempt;
    if (same_file)
        lock = std::move(m_lock);
    else if (!lock.take(path, &saved.holder, &attempt))
        return saved;
    const Written written = write(path);
    if (!written.ok) {
        // The lock was moved out above; without this a failed save in place would leave the file
        // shown unlocked.
        if (same_file) m_lock = std::move(lock);
        saved.error = written.error;
        return saved;
    }
    if (!same_file) m_lock_notice = lock.notice();
    m_lock = std::move(lock);
    m_lock_attempt = attempt;
    m_path = QFileInfo(path).absoluteFilePath();
    m_unnamed_source.clear();
    m_disk.remember(m_path, written.bytes);
    set_read_only(false);
    start_recording(written.bytes);
    saved.ok = true;
    saved.ownership = written.ownership;
    return saved;
}

bool DocumentFile::keep_mine(qint64 max_bytes) {
    if (m_path.isEmpty() || !file_verdict(m_path).readable_file()) return false;
    QFile f(m_path);
    if (f.size() > max_bytes || !f.open(QIODevice::ReadOnly)) return false;
    // One byte past the limit shows a file that grew after the size check: with a limit of 10,
    // reading 11 bytes means refusal.
    const QByteArray bytes = f.read(max_bytes + 1);
    if (bytes.size() > max_bytes || f.error() != QFileDevice::NoError) return false;
    // Only the watch learns the new bytes, so check_save() no longer sees a change. The recording
    // is not restarted, as the unsaved work still stands.
    m_disk.remember(m_path, bytes);
    return true;
}

void DocumentFile::give_up() {
    if (m_path.isEmpty()) return;
    m_lock.release();
    // Set as if a take had failed, and before set_read_only() emits, so that a listener asking
    // lock_text() gets the new state.
    m_lock_attempt = {EditLock::Attempt::Outcome::held, tr("another window")};
    m_lock_notice.clear();
    m_recovery.stop();
    tell_recovery_state();
    set_read_only(true);
}

void DocumentFile::close() {
    discard_recovery();
    m_lock.release();
}

void DocumentFile::let_go() {
    close();
    m_recovery.stop();
    m_disk.forget();
    m_path.clear();
    m_unnamed_source.clear();
    m_lock_attempt = {};
    m_lock_notice.clear();
    set_read_only(false);
}

void DocumentFile::step_recorded() {
    // A running timer is not restarted, or steady editing would put the sync off again and again:
    // steps at 0 and 900 ms are synced at 1000, not 1900.
    if (!m_sync.isActive()) m_sync.start();
    tell_recovery_state();
}

void DocumentFile::discard_recovery() {
    m_recovery.discard();
    tell_recovery_state();
}

void DocumentFile::sync_recovery() {
    if (m_recovery.stopped()) {
        // Started again, the fresh file goes to the disk in turn; still
        // stopped, it is tried again in a moment.
        m_recovery.resume();
        // The timer is single-shot, so it is started again by hand here; after a plain sync it
        // rests until the next step.
        m_sync.start();
    } else {
        m_recovery.sync();
    }
    tell_recovery_state();
}

void DocumentFile::tell_recovery_state() {
    if (m_recovery.stopped() == m_told_stopped) return;
    m_told_stopped = m_recovery.stopped();
    emit recovery_stopped_changed(m_told_stopped);
}

std::vector<recovery_store::Orphan> DocumentFile::orphans() const {
    std::vector<recovery_store::Orphan> out;
    if (m_path.isEmpty() || m_read_only) return out;
    // Work of the other kind recorded for the same path is left out.
    for (recovery_store::Orphan& orphan : recovery_store::orphans(recovery_store::folder(), m_path))
        if (orphan.header.kind == m_kind) out.push_back(std::move(orphan));
    return out;
}

void DocumentFile::set_read_only(bool read_only) {
    // The early return keeps listeners from hearing a state twice, so callers may set it freely.
    if (read_only == m_read_only) return;
    m_read_only = read_only;
    emit read_only_changed(read_only);
}

void DocumentFile::start_recording(const QByteArray& bytes) {
    if (m_read_only) {
        m_recovery.stop();
    } else {
        m_recovery.start_from(m_kind, m_window, m_path, bytes);
        // What the recovery file will say of the bytes is counted once the
        // program is idle, not by the Load or the Save.
        QTimer::singleShot(0, this, [this] { m_recovery.prepare(); });
    }
    tell_recovery_state();
}
