#include "recovery/recovery_recorder.h"

#include "recovery/recovery_store.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

// Writes all of `bytes` to `fd`; false with errno set when it could not.
bool write_all(int fd, const QByteArray& bytes) {
    const char* p = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, static_cast<size_t>(left));
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= n;
    }
    return true;
}

QString system_error() { return QString::fromLocal8Bit(std::strerror(errno)); }

}  // namespace

RecoveryRecorder::RecoveryRecorder(QString folder) : m_folder(std::move(folder)) {}

RecoveryRecorder::~RecoveryRecorder() {
    sync();
    close_file();
}

void RecoveryRecorder::start_from(RecoveryHeader::Kind kind, const QString& window, const QString& source,
                                  const QByteArray& bytes) {
    discard();
    m_header = RecoveryHeader{};
    m_header.kind = kind;
    m_header.window = window;
    m_header.source = source;
    m_header.source_size = bytes.size();
    m_base = bytes;
    m_source = m_folder.isEmpty() ? QString() : source;
}

bool RecoveryRecorder::record_cells(const CellChange& change) {
    if (!recording()) return false;
    return append(recovery_format::cells_record(change, clock()));
}

bool RecoveryRecorder::record_definition(const QByteArray& definition) {
    if (!recording()) return false;
    const QByteArray record = recovery_format::definition_record(definition, clock());
    if (m_fd >= 0 && m_size + record.size() > kCompactAbove) {
        // Only the newest definition counts: a new file with it alone
        // takes the old one's place, which is held until then.
        const int old_fd = m_fd;
        const QString old_file = m_file;
        m_fd = -1;
        if (!create(record)) {
            m_fd = old_fd;
            m_file = old_file;
            return false;
        }
        ::close(old_fd);
        if (old_file != m_file) QFile::remove(old_file);
        return true;
    }
    return append(record);
}

bool RecoveryRecorder::append(const QByteArray& record) {
    if (m_fd < 0) return create(record);
    if (!write_all(m_fd, record)) {
        m_error = QStringLiteral("could not write the recovery file %1: %2").arg(m_file, system_error());
        return false;
    }
    m_size += record.size();
    m_unsynced = true;
    m_error.clear();
    return true;
}

bool RecoveryRecorder::create(const QByteArray& first) {
    m_header.started = clock();
    // Counted when the work begins, not at every Load.
    m_header.source_crc32 = recovery_format::crc32_of(m_base);
    const QString name = QStringLiteral("%1-%2-%3.recovery")
                             .arg(recovery_store::key_of(m_source))
                             .arg(m_header.started.toMSecsSinceEpoch())
                             .arg(QCoreApplication::applicationPid());
    const QString final_path = QDir(m_folder).filePath(name);
    const QString temporary = final_path + QStringLiteral(".part");
    QByteArray bytes = recovery_format::file_start(m_header, m_base);
    bytes.append(first);
    const int fd = ::open(QFile::encodeName(temporary).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC, 0600);
    // Held before the file has its name: no other program ever sees it
    // unheld while this one lives.
    if (fd < 0 || ::flock(fd, LOCK_EX | LOCK_NB) != 0 || !write_all(fd, bytes) ||
        ::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(final_path).constData()) != 0) {
        m_error = QStringLiteral("could not write the recovery file %1: %2").arg(final_path, system_error());
        if (fd >= 0) ::close(fd);
        QFile::remove(temporary);
        return false;
    }
    m_fd = fd;
    m_file = final_path;
    m_size = bytes.size();
    m_unsynced = true;
    m_error.clear();
    return true;
}

void RecoveryRecorder::sync() {
    if (m_fd < 0 || !m_unsynced) return;
    ::fdatasync(m_fd);
    m_unsynced = false;
}

void RecoveryRecorder::close_file() {
    if (m_fd >= 0) ::close(m_fd);
    m_fd = -1;
    m_size = 0;
    m_unsynced = false;
}

void RecoveryRecorder::discard() {
    close_file();
    if (!m_file.isEmpty()) QFile::remove(m_file);
    m_file.clear();
}
