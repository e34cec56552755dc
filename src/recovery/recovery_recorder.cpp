#include "recovery/recovery_recorder.h"

#include "recovery/recovery_store.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

// Room kept mapped at the end of a recovery file for the steps to come.
constexpr qint64 kRoom = 64 * 1024;

// Writes all of `parts` to `fd`; false with errno set when it could not.
bool write_all(int fd, std::vector<iovec> parts) {
    std::size_t first = 0;
    while (first < parts.size()) {
        const ssize_t n =
            ::writev(fd, parts.data() + first, static_cast<int>(std::min<std::size_t>(parts.size() - first, IOV_MAX)));
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        std::size_t done = static_cast<std::size_t>(n);
        while (first < parts.size() && done >= parts[first].iov_len) done -= parts[first++].iov_len;
        if (first < parts.size()) {
            parts[first].iov_base = static_cast<char*>(parts[first].iov_base) + done;
            parts[first].iov_len -= done;
        }
    }
    return true;
}

iovec part(const QByteArray& bytes) {
    return iovec{const_cast<char*>(bytes.constData()), static_cast<std::size_t>(bytes.size())};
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
    // Counted now, so that the first step pays only for the copy's writing.
    if (!m_source.isEmpty()) m_header.source_crc32 = recovery_format::crc32_of(bytes);
}

bool RecoveryRecorder::record_cells(const CellChange& change) {
    if (!recording()) return false;
    return append(recovery_format::cells_record(change, clock()));
}

bool RecoveryRecorder::record_definition(const QByteArray& definition) {
    if (!recording()) return false;
    const QByteArray record = recovery_format::definition_record(definition, clock());
    // Only the newest definition counts.
    if (m_open.fd >= 0 && m_open.size + record.size() > compact_above) return start_again_with(record);
    return append(record);
}

bool RecoveryRecorder::compact_cells(const CellChange& change) {
    if (!recording() || m_open.fd < 0) return false;
    return start_again_with(recovery_format::cells_record(change, clock()));
}

bool RecoveryRecorder::start_again_with(const QByteArray& record) {
    Open old = m_open;
    const QString old_file = m_file;
    m_open = Open{};
    if (!create(record)) {
        m_open = old;
        m_file = old_file;
        return false;
    }
    close_open(old);
    if (old_file != m_file) QFile::remove(old_file);
    return true;
}

bool RecoveryRecorder::failed(const QString& path) {
    m_error = QStringLiteral("could not write the recovery file %1: %2").arg(path, system_error());
    return false;
}

bool RecoveryRecorder::make_room(qint64 bytes) {
    if (m_open.map && m_open.size + bytes <= m_open.map_at + m_open.map_size) return true;
    if (m_open.map) ::munmap(m_open.map, static_cast<std::size_t>(m_open.map_size));
    m_open.map = nullptr;
    const qint64 page = ::sysconf(_SC_PAGESIZE);
    const qint64 at = m_open.size / page * page;
    const qint64 end = m_open.size + std::max(kRoom, 2 * bytes);
    // Blocks taken now: a full disk is told here, never by a fault when the
    // mapped room is written.
    if (::posix_fallocate(m_open.fd, m_open.size, end - m_open.size) != 0) return false;
    void* map = ::mmap(nullptr, static_cast<std::size_t>(end - at), PROT_READ | PROT_WRITE, MAP_SHARED, m_open.fd, at);
    if (map == MAP_FAILED) return false;
    m_open.map = static_cast<char*>(map);
    m_open.map_at = at;
    m_open.map_size = end - at;
    return true;
}

bool RecoveryRecorder::append(const QByteArray& record) {
    if (m_open.fd < 0) return create(record);
    if (!make_room(record.size())) {
        // No room to map: written as it comes.
        if (::pwrite(m_open.fd, record.constData(), static_cast<std::size_t>(record.size()), m_open.size) !=
            record.size())
            return failed(m_file);
        m_open.size += record.size();
        m_unsynced = true;
        return true;
    }
    std::memcpy(m_open.map + (m_open.size - m_open.map_at), record.constData(),
                static_cast<std::size_t>(record.size()));
    m_open.size += record.size();
    m_unsynced = true;
    m_error.clear();
    return true;
}

bool RecoveryRecorder::create(const QByteArray& first) {
    m_header.started = clock();
    const QString name = QStringLiteral("%1-%2-%3.recovery")
                             .arg(recovery_store::key_of(m_source))
                             .arg(m_header.started.toMSecsSinceEpoch())
                             .arg(QCoreApplication::applicationPid());
    const QString final_path = QDir(m_folder).filePath(name);
    const QString temporary = final_path + QStringLiteral(".part");
    const QByteArray start = recovery_format::file_start(m_header, m_base.size());
    const int fd = ::open(QFile::encodeName(temporary).constData(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    // Held before the file has its name: no other program ever sees it
    // unheld while this one lives.
    if (fd < 0 || ::flock(fd, LOCK_EX | LOCK_NB) != 0 || !write_all(fd, {part(start), part(m_base), part(first)}) ||
        ::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(final_path).constData()) != 0) {
        failed(final_path);
        if (fd >= 0) ::close(fd);
        QFile::remove(temporary);
        return false;
    }
    m_open = Open{fd, nullptr, 0, 0, start.size() + m_base.size() + first.size()};
    m_file = final_path;
    // Room for the steps to come; without it they are written as they come.
    make_room(0);
    m_unsynced = true;
    m_error.clear();
    return true;
}

void RecoveryRecorder::sync() {
    if (m_open.fd < 0 || !m_unsynced) return;
    if (m_open.map) ::msync(m_open.map, static_cast<std::size_t>(m_open.map_size), MS_SYNC);
    ::fdatasync(m_open.fd);
    m_unsynced = false;
}

void RecoveryRecorder::close_open(Open& open) {
    if (open.map) ::munmap(open.map, static_cast<std::size_t>(open.map_size));
    if (open.fd >= 0) {
        if (::ftruncate(open.fd, open.size) != 0) {
            // The unused room stays: it reads as the end of the records.
        }
        ::close(open.fd);
    }
    open = Open{};
}

void RecoveryRecorder::close_file() {
    close_open(m_open);
    m_unsynced = false;
}

void RecoveryRecorder::stop() {
    discard();
    m_source.clear();
    m_base.clear();
}

void RecoveryRecorder::discard() {
    close_file();
    if (!m_file.isEmpty()) QFile::remove(m_file);
    m_file.clear();
}
