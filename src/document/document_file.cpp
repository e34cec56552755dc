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
    connect(&m_sync, &QTimer::timeout, this, [this] { m_recovery.sync(); });
    connect(&m_disk, &WatchedFile::changed, this, &DocumentFile::changed_on_disk);
}

DocumentFile::~DocumentFile() = default;

std::optional<DocumentFile::Lock> DocumentFile::lock(const QString& path, Asker& asker, const QString& title,
                                                     QString* refusal) {
    Lock taken;
    if (!recovery_offer::lock_or_ask(asker, title, path, m_lock, taken.lock, taken.read_only, refusal))
        return std::nullopt;
    return taken;
}

void DocumentFile::put_back(Lock lock) {
    if (!lock.lock.path().isEmpty() && recovery_store::key_of(lock.lock.path()) == recovery_store::key_of(m_path))
        m_lock = std::move(lock.lock);
}

void DocumentFile::opened(const QString& path, Lock lock, const QByteArray& bytes) {
    m_lock = std::move(lock.lock);
    m_path = QFileInfo(path).absoluteFilePath();
    m_disk.remember(m_path, bytes);
    set_read_only(lock.read_only);
    start_recording(bytes);
}

void DocumentFile::reopened(const QByteArray& bytes) {
    m_disk.remember(m_path, bytes);
    start_recording(bytes);
}

DocumentFile::SaveCheck DocumentFile::check_save() const {
    if (m_read_only) return SaveCheck::read_only_here;
    if (read_only_file(m_path)) return SaveCheck::read_only_file;
    // A file that is gone is written again without a question: there is
    // nothing of anyone's to replace.
    if (QFileInfo::exists(m_path) && m_disk.changed_on_disk()) return SaveCheck::changed_on_disk;
    return SaveCheck::clear;
}

DocumentFile::Saved DocumentFile::save(const QString& path, const Writer& write) {
    Saved saved;
    // Another file becomes the document's: it must be no other window's.
    const bool same_file = !m_read_only && recovery_store::key_of(path) == recovery_store::key_of(m_path);
    EditLock lock;
    if (same_file)
        lock = std::move(m_lock);
    else if (!lock.take(path, &saved.holder))
        return saved;
    const Written written = write(path);
    if (!written.ok) {
        if (same_file) m_lock = std::move(lock);
        saved.error = written.error;
        return saved;
    }
    m_lock = std::move(lock);
    m_path = QFileInfo(path).absoluteFilePath();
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
    const QByteArray bytes = f.read(max_bytes + 1);
    if (bytes.size() > max_bytes || f.error() != QFileDevice::NoError) return false;
    m_disk.remember(m_path, bytes);
    return true;
}

void DocumentFile::give_up() {
    if (m_path.isEmpty()) return;
    m_lock.release();
    m_recovery.stop();
    set_read_only(true);
}

void DocumentFile::close() {
    m_recovery.discard();
    m_lock.release();
}

void DocumentFile::let_go() {
    close();
    m_recovery.stop();
    m_disk.forget();
    m_path.clear();
    set_read_only(false);
}

void DocumentFile::step_recorded() {
    if (!m_sync.isActive()) m_sync.start();
}

std::vector<recovery_store::Orphan> DocumentFile::orphans() const {
    std::vector<recovery_store::Orphan> out;
    if (m_path.isEmpty() || m_read_only) return out;
    for (recovery_store::Orphan& orphan : recovery_store::orphans(recovery_store::folder(), m_path))
        if (orphan.header.kind == m_kind) out.push_back(std::move(orphan));
    return out;
}

void DocumentFile::set_read_only(bool read_only) {
    if (read_only == m_read_only) return;
    m_read_only = read_only;
    emit read_only_changed(read_only);
}

void DocumentFile::start_recording(const QByteArray& bytes) {
    if (m_read_only) {
        m_recovery.stop();
        return;
    }
    m_recovery.start_from(m_kind, m_window, m_path, bytes);
    // What the recovery file will say of the bytes is counted once the
    // program is idle, not by the Load or the Save.
    QTimer::singleShot(0, this, [this] { m_recovery.prepare(); });
}
