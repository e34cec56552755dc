#pragma once
// Tools of the hostile-input and save-fault tests: real faults made by the
// operating system rather than by a stand-in writer.
//
// - bytes_read_by_process(): what this process has read from files so far,
//   so a test can show that a reader refused a file without reading it;
// - FileSizeLimit: writes past N bytes of any file fail (EFBIG), the way a
//   writer that breaks off after N bytes does;
// - SmallDisk: a tiny tmpfs mounted on a temporary folder, to be filled up;
// - NamedPipe: a pipe where a file should be, that lets go of a reader
//   stuck opening it and tells that one was;
// - ActingAsNobody: drops the effective user while alive, so that folder
//   permissions stop writes even when the tests run as root.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <thread>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace hostile {

// The process's count of bytes read through read calls ("rchar" of
// /proc/self/io); empty where the system does not tell.
inline std::optional<qint64> bytes_read_by_process() {
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly)) return std::nullopt;
    const QList<QByteArray> lines = io.readAll().split('\n');
    for (const QByteArray& line : lines) {
        if (line.startsWith("rchar:")) return line.mid(6).trimmed().toLongLong();
    }
    return std::nullopt;
}

inline QByteArray file_bytes(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

inline bool write_file(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// `n` object lines of a tile file, each a sphere.
inline QByteArray sphere_lines(int n) {
    QByteArray out;
    for (int i = 0; i < n; ++i) out += "Sphere 0.5  0.5  0  10  0  0  0 \r\n";
    return out;
}

// `head` followed by zeros up to `size` bytes, without writing them: the
// file is sparse and takes no disk space.
inline bool write_sparse_file(const QString& path, const QByteArray& head, qint64 size) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(head) == head.size() && f.resize(size);
}

// While alive, no write may reach beyond `bytes` into any regular file of
// this process: such writes fail with EFBIG instead of raising SIGXFSZ.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        m_old_handler = std::signal(SIGXFSZ, SIG_IGN);
        m_set = getrlimit(RLIMIT_FSIZE, &m_old) == 0;
        if (m_set) {
            rlimit limit = m_old;
            limit.rlim_cur = bytes;
            m_set = setrlimit(RLIMIT_FSIZE, &limit) == 0;
        }
    }
    ~FileSizeLimit() {
        if (m_set) setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_old_handler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    bool active() const { return m_set; }

private:
    rlimit m_old{};
    bool m_set = false;
    void (*m_old_handler)(int) = SIG_DFL;
};

// A tmpfs of `kib` KiB mounted on a fresh temporary folder (needs the right
// to mount; mounted() says whether it worked). Unmounted when dropped.
class SmallDisk {
public:
    explicit SmallDisk(int kib) {
        if (!m_dir.isValid()) return;
        const QByteArray options = "size=" + QByteArray::number(kib) + "k,mode=0755";
        m_mounted = ::mount("tmpfs", QFile::encodeName(m_dir.path()).constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                            options.constData()) == 0;
    }
    ~SmallDisk() {
        if (m_mounted) ::umount2(QFile::encodeName(m_dir.path()).constData(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    bool mounted() const { return m_mounted; }
    QString path() const { return m_dir.path(); }
    QString file_path(const QString& name) const { return m_dir.filePath(name); }

    // Writes a file of zeros until the disk refuses more; true when it did.
    bool fill(const QString& name) const {
        const int fd = ::open(QFile::encodeName(file_path(name)).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd < 0) return false;
        const QByteArray block(4096, '\0');
        bool full = false;
        for (int i = 0; i < 1 << 20 && !full; ++i) full = ::write(fd, block.constData(), block.size()) < block.size();
        // The last partial page too.
        while (full && ::write(fd, block.constData(), 1) == 1) {}
        ::close(fd);
        return full;
    }

private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
};

// A named pipe at `path`. Opening it for reading waits for a writer; while
// alive, a watcher opens and closes it for writing whenever a reader waits,
// so a reader that opens it is let go (reading nothing) instead of hanging
// the test, and reader_was_stuck() tells that it happened.
class NamedPipe {
public:
    explicit NamedPipe(const QString& path) : m_path(QFile::encodeName(path)) {
        m_made = ::mkfifo(m_path.constData(), 0644) == 0;
        if (m_made) m_watcher = std::thread([this] { watch(); });
    }
    ~NamedPipe() {
        m_done = true;
        if (m_watcher.joinable()) m_watcher.join();
    }
    NamedPipe(const NamedPipe&) = delete;
    NamedPipe& operator=(const NamedPipe&) = delete;
    bool made() const { return m_made; }
    bool reader_was_stuck() const { return m_stuck; }

private:
    void watch() {
        while (!m_done) {
            // Succeeds only while a reader has the pipe open (or waits to).
            const int fd = ::open(m_path.constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {
                m_stuck = true;
                ::close(fd);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }

    QByteArray m_path;
    bool m_made = false;
    std::atomic<bool> m_done{false};
    std::atomic<bool> m_stuck{false};
    std::thread m_watcher;
};

// While alive, the process acts as the unprivileged user "nobody" for file
// access (when it runs as root; otherwise nothing changes, and permissions
// already apply).
class ActingAsNobody {
public:
    static constexpr uid_t kNobody = 65534;
    ActingAsNobody() {
        if (::geteuid() == 0) m_dropped = ::seteuid(kNobody) == 0;
    }
    ~ActingAsNobody() {
        // A test that went on as nobody would fail for reasons of its own.
        if (m_dropped && ::seteuid(0) != 0) std::abort();
    }
    ActingAsNobody(const ActingAsNobody&) = delete;
    ActingAsNobody& operator=(const ActingAsNobody&) = delete;
    // False only when running as root failed to drop.
    bool permissions_apply() const { return m_dropped || ::geteuid() != 0; }

private:
    bool m_dropped = false;
};

// Lets any user enter the temporary folder (QTemporaryDir makes it private
// to its owner); returns its path.
inline QString open_folder_in(const QTemporaryDir& dir) {
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                          QFileDevice::ReadOther | QFileDevice::ExeOther | QFileDevice::ReadGroup |
                                          QFileDevice::ExeGroup);
    return dir.path();
}

// The names in `folder`, hidden ones included (a left-over temporary file
// of a failed save shows here).
inline QStringList entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

}  // namespace hostile
