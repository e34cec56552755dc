/*
 * Reads whole files under a byte limit in two steps. open_ordinary_file() asks file_verdict()
 * about the name, then repeats the type and file system checks on the descriptor it got, since the
 * name may lead elsewhere by then. read_bounded() takes the opened QFile, refuses by size first,
 * and otherwise reads up to one byte more than that size, so that growth shows itself.
 */
#include "common/bounded_read.h"

#include "common/common_text.h"
#include "common/file_verdict.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

bool open_ordinary_file(const QString& path, QFile& file, QString* reason) {
    const auto refuse = [reason](const QString& why) {
        if (reason) *reason = why;
        return false;
    };
    const FileVerdict verdict = file_verdict(path);
    if (!verdict.readable_file()) return refuse(verdict.reason);
    // Without O_NONBLOCK a FIFO put in the file's place since the verdict
    // would hold the open until a writer came.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return refuse(CommonText::tr("cannot be read (%1)").arg(QString::fromLocal8Bit(std::strerror(errno))));
    struct stat info {};
    QString changed;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))
        changed = CommonText::tr("not a file (it changed while it was opened)");
    else if (on_system_file_system(fd))
        changed = CommonText::tr("not a file (%1)").arg(CommonText::tr("a system file"));
    if (!changed.isEmpty()) {
        ::close(fd);
        return refuse(changed);
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    // On success the QFile owns the descriptor and closes it; on failure it is still ours to
    // close.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return refuse(CommonText::tr("cannot be read (%1)").arg(file.errorString()));
    }
    return true;
}

BoundedRead read_bounded(const QString& path, qint64 limit) {
    BoundedRead out;
    QFile file;
    if (!open_ordinary_file(path, file, &out.error)) return out;
    const qint64 size = file.size();
    const auto too_large = [&out, limit](qint64 bytes) {
        out.bytes.clear();
        out.too_large = true;
        out.error = bytes > limit
                        ? CommonText::tr("file too large (%1 bytes; at most %2 bytes are read)").arg(bytes).arg(limit)
                        : CommonText::tr("file too large (more than %1 bytes)").arg(limit);
        return out;
    };
    if (size > limit) return too_large(size);
    // A full buffer means the file grew: with a size of 10 the buffer takes 11 bytes, and getting
    // only 10 ends the read.
    out.bytes.resize(size + 1);
    qint64 got = file.read(out.bytes.data(), out.bytes.size());
    if (got == out.bytes.size()) {
        // It grew since its size was taken: on to one byte past the limit.
        out.bytes.resize(limit + 1);
        const qint64 more = file.read(out.bytes.data() + got, out.bytes.size() - got);
        // A failed second read keeps its negative result, so the error check below sees it instead
        // of taking the first part for the whole file.
        got = more < 0 ? more : got + more;
        if (got > limit) return too_large(-1);
    }
    if (got < 0 || file.error() != QFileDevice::NoError) {
        out.bytes.clear();
        out.error = CommonText::tr("cannot be read (%1)").arg(file.errorString());
        return out;
    }
    out.bytes.truncate(got);
    return out;
}
