#include "recovery/recovery_recorder.h"

#include "recovery/recovery_store.h"
#include "recovery/recovery_text.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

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
// Room always taken after the records for the one that says the recorder
// stopped: it can be written when the disk takes nothing more.
constexpr qint64 kStopRoom = 256;

// Writes all of `parts` to `fd`; 0, or the error number (ENOSPC for a
// write the disk cut short).
int write_all(int fd, std::vector<iovec> parts) {
    std::size_t first = 0;
    while (first < parts.size()) {
        const ssize_t n =
            ::writev(fd, parts.data() + first, static_cast<int>(std::min<std::size_t>(parts.size() - first, IOV_MAX)));
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        if (n == 0) return ENOSPC;
        std::size_t done = static_cast<std::size_t>(n);
        while (first < parts.size() && done >= parts[first].iov_len) done -= parts[first++].iov_len;
        if (first < parts.size()) {
            parts[first].iov_base = static_cast<char*>(parts[first].iov_base) + done;
            parts[first].iov_len -= done;
        }
    }
    return 0;
}

// Writes `bytes` at `at`; 0, or the error number.
int pwrite_all(int fd, const QByteArray& bytes, qint64 at) {
    qint64 done = 0;
    while (done < bytes.size()) {
        const ssize_t n =
            ::pwrite(fd, bytes.constData() + done, static_cast<std::size_t>(bytes.size() - done), at + done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        if (n == 0) return ENOSPC;
        done += n;
    }
    return 0;
}

// Writes `length` zero bytes at `at`; 0, or the error number.
int write_zeros(int fd, qint64 at, qint64 length) {
    static const QByteArray zeros(64 * 1024, '\0');
    while (length > 0) {
        const QByteArray part = length < zeros.size() ? zeros.left(length) : zeros;
        if (const int error = pwrite_all(fd, part, at)) return error;
        at += part.size();
        length -= part.size();
    }
    return 0;
}

// The result points into `bytes`, which must outlive the write. The const is cast away only
// because iovec has no const form; writev just reads.
iovec part(const QByteArray& bytes) {
    return iovec{const_cast<char*>(bytes.constData()), static_cast<std::size_t>(bytes.size())};
}

int sync_folder(const QString& folder) {
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return errno;
    const int error = ::fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
    return error;
}

}  // namespace

RecoveryRecorder::RecoveryRecorder(QString folder) : m_folder(std::move(folder)) {
    allocate = [](int fd, off_t offset, off_t length) { return ::posix_fallocate(fd, offset, length); };
}

// Closing also drops the lock, which is what lets orphans() find the file afterwards.
RecoveryRecorder::~RecoveryRecorder() {
    sync();
    close_file();
}

void RecoveryRecorder::start_from(RecoveryHeader::Kind kind, const QString& window, const QString& source,
                                  const QByteArray& bytes) {
    discard();
    m_carried.clear();
    m_last_definition.clear();
    m_header = RecoveryHeader{};
    m_header.kind = kind;
    m_header.window = window;
    m_header.source = source;
    m_header.source_size = bytes.size();
    m_base = bytes;
    m_base_counted = false;
    m_source = m_folder.isEmpty() ? QString() : source;
}

void RecoveryRecorder::prepare() {
    if (m_base_counted || m_source.isEmpty()) return;
    m_header.source_crc32 = recovery_format::crc32_of(m_base);
    m_base_counted = true;
}

void RecoveryRecorder::carry_on_from(const QString& orphan) { m_carried = orphan; }

bool RecoveryRecorder::record_cells(const CellChange& change) {
    if (!recording()) return false;
    // Stopped: only the whole work, never this step alone on top of a gap.
    if (m_stopped) return resume();
    return append(recovery_format::cells_record(change, clock()));
}

bool RecoveryRecorder::record_definition(const QByteArray& definition) {
    if (!recording()) return false;
    m_last_definition = definition;
    if (m_stopped) return resume();
    const QByteArray record = recovery_format::definition_record(definition, clock());
    // Only the newest definition counts.
    if (m_open.fd >= 0 && m_open.size + record.size() > compact_above) {
        const int error = create(record);
        return error == 0 || stop_after(error);
    }
    return append(record);
}

bool RecoveryRecorder::compact_cells(const CellChange& change, const std::vector<CellDifference>& layers) {
    if (!recording() || (m_open.fd < 0 && !m_stopped)) return false;
    QByteArray record = recovery_format::cells_record(change, clock());
    for (const CellDifference& layer : layers) record += recovery_format::cells_record(layer.change(), clock());
    if (m_stopped) return start_again_with(record);
    // The file as it is still holds every step: it stays when this fails.
    const int error = create(record);
    return error == 0 || fail(error, m_file);
}

bool RecoveryRecorder::resume() {
    if (!recording()) return false;
    if (!m_stopped) return true;
    if (m_header.kind == RecoveryHeader::Kind::tile) {
        if (m_last_definition.isEmpty()) return false;
        return start_again_with(recovery_format::definition_record(m_last_definition, clock()));
    }
    if (!whole_cells) return false;
    QByteArray records = recovery_format::cells_record(whole_cells().change(), clock());
    if (whole_layers)
        for (const CellDifference& layer : whole_layers())
            records += recovery_format::cells_record(layer.change(), clock());
    return start_again_with(records);
}

bool RecoveryRecorder::start_again_with(const QByteArray& record) {
    if (const int error = create(record)) return fail(error, m_file.isEmpty() ? m_folder : m_file);
    m_stopped = false;
    m_stop_message.clear();
    return true;
}

bool RecoveryRecorder::fail(int error, const QString& path) {
    if (error == ENOSPC || error == EDQUOT)
        m_error = RecoveryText::tr("the disk holding %1 is full (%2)")
                      .arg(QDir::toNativeSeparators(m_folder), QString::fromLocal8Bit(std::strerror(error)));
    else
        m_error = RecoveryText::tr("could not write the recovery file %1: %2")
                      .arg(QDir::toNativeSeparators(path), QString::fromLocal8Bit(std::strerror(error)));
    if (m_stopped) m_stop_message = RecoveryText::tr("Unsaved work is no longer kept: %1.").arg(m_error);
    return false;
}

bool RecoveryRecorder::stop_after(int error) {
    m_stopped = true;
    fail(error, m_file.isEmpty() ? m_folder : m_file);
    if (m_open.fd >= 0) {
        // The file keeps the steps before this one, and says that the work
        // goes on without it; its room was taken when the file was made.
        const QByteArray stop = recovery_format::stop_record(m_error, clock(), kStopRoom);
        if (write_at_end(stop) == 0) m_open.size += stop.size();
        m_unsynced = true;
        sync();
        close_file();
    }
    return false;
}

int RecoveryRecorder::make_room(qint64 bytes) {
    Open& o = m_open;
    if (o.size + bytes + kStopRoom <= o.room_end) return 0;
    const qint64 end = o.size + std::max(kRoom, 2 * bytes) + kStopRoom;
    // Blocks taken now: a full disk is told here, never by a fault when
    // the mapped room is written.
    const int error = allocate(o.fd, o.room_end, end - o.room_end);
    if (error == EOPNOTSUPP || error == ENOSYS) {
        // A file system that cannot take blocks ahead: records are written
        // in place, so that a full disk is an error, not a fault.
        if (o.map) ::munmap(o.map, static_cast<std::size_t>(o.map_size));
        o.map = nullptr;
        o.room_end = end;
        return 0;
    }
    if (error) return error;
    // The room's zeros written into the file's pages too: records then land
    // on pages the file already has, where a page of blocks only taken is
    // read in by the first record on it (five times what the writing costs).
    if (const int zeros = write_zeros(o.fd, o.room_end, end - o.room_end)) return zeros;
    o.room_end = end;
    if (o.map) ::munmap(o.map, static_cast<std::size_t>(o.map_size));
    const qint64 page = ::sysconf(_SC_PAGESIZE);
    const qint64 at = o.size / page * page;
    void* map = ::mmap(nullptr, static_cast<std::size_t>(end - at), PROT_READ | PROT_WRITE, MAP_SHARED, o.fd, at);
    // Without a mapping the records are written in place, into blocks taken.
    o.map = map == MAP_FAILED ? nullptr : static_cast<char*>(map);

    o.map_at = at;
    o.map_size = o.map ? end - at : 0;
    return 0;
}

int RecoveryRecorder::write_at_end(const QByteArray& record) {
    Open& o = m_open;
    if (o.map && o.size + record.size() <= o.map_at + o.map_size) {
        std::memcpy(o.map + (o.size - o.map_at), record.constData(), static_cast<std::size_t>(record.size()));
        return 0;
    }
    return pwrite_all(o.fd, record, o.size);
}

bool RecoveryRecorder::append(const QByteArray& record) {
    if (m_open.fd < 0) {
        const int error = create(record);
        return error == 0 || stop_after(error);
    }
    if (const int error = make_room(record.size())) return stop_after(error);
    if (const int error = write_at_end(record)) return stop_after(error);
    m_open.size += record.size();
    m_unsynced = true;
    m_error.clear();
    return true;
}

int RecoveryRecorder::create(const QByteArray& first) {
    // A file written anew for the same work takes its name; a power cut
    // must then leave the old one or the new one, whole.
    const bool replacing = !m_file.isEmpty();
    if (!replacing) m_header.started = clock();
    QString final_path = m_file;
    if (!replacing) {
        const QString stem = QStringLiteral("%1-%2-%3")
                                 .arg(recovery_store::key_of(m_source))
                                 .arg(m_header.started.toMSecsSinceEpoch())
                                 .arg(QCoreApplication::applicationPid());
        final_path = QDir(m_folder).filePath(stem + QStringLiteral(".recovery"));
        for (int n = 2; QFileInfo::exists(final_path); ++n)
            final_path = QDir(m_folder).filePath(QStringLiteral("%1-%2.recovery").arg(stem).arg(n));
    }
    m_header.replaces = m_carried.isEmpty() ? QString() : QFileInfo(m_carried).fileName();
    prepare();
    const QByteArray temporary = QFile::encodeName(final_path + QStringLiteral(".part"));
    const QByteArray start = recovery_format::file_start(m_header, m_base.size());
    ::unlink(temporary.constData());  // left by this program's own power cut
    Open old = m_open;
    m_open = Open{};
    m_open.fd = ::open(temporary.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    int error = m_open.fd < 0 ? errno : 0;
    // Held before the file has its name: no other program ever sees it
    // unheld while this one lives.
    if (!error && ::flock(m_open.fd, LOCK_EX | LOCK_NB) != 0) error = errno;
    if (!error) error = write_all(m_open.fd, {part(start), part(m_base), part(first)});
    if (!error) {
        m_open.size = m_open.room_end = start.size() + m_base.size() + first.size();
        // Room for the steps to come, and for the stop record.
        error = make_room(0);
    }
    const bool durable = replacing || !m_carried.isEmpty();
    if (!error && durable && ::fdatasync(m_open.fd) != 0) error = errno;
    if (!error && ::rename(temporary.constData(), QFile::encodeName(final_path).constData()) != 0) error = errno;
    if (!error && durable) error = sync_folder(m_folder);
    if (error) {
        close_open(m_open);
        ::unlink(temporary.constData());
        m_open = old;
        return error;
    }
    close_open(old);
    m_file = final_path;
    if (!m_carried.isEmpty()) {
        // Its work is this file's now, on the disk.
        QFile::remove(m_carried);
        m_carried.clear();
    }
    m_unsynced = true;
    m_error.clear();
    return 0;
}

void RecoveryRecorder::sync() {
    if (m_open.fd < 0 || !m_unsynced) return;
    // map_at lies on a page boundary, so the mapping's start is a valid address for msync.
    if (m_open.map) ::msync(m_open.map, static_cast<std::size_t>(m_open.map_size), MS_SYNC);
    ::fdatasync(m_open.fd);
    m_unsynced = false;
}

// Resets `open` at the end, so a second call finds nothing to unmap or close. Truncating to `size`
// cuts off the preallocated zeros.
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

// With m_source empty, recording() is false and the record calls return false without writing.
void RecoveryRecorder::stop() {
    discard();
    m_source.clear();
    m_base.clear();
}

void RecoveryRecorder::discard() {
    close_file();
    if (!m_file.isEmpty()) QFile::remove(m_file);
    m_file.clear();
    m_stopped = false;
    m_error.clear();
    m_stop_message.clear();
}
