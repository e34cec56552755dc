#include "picture/picture_file.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <deque>
#include <future>

namespace {

// Bands encoded at once while the source makes the next one.
constexpr std::size_t kEncodingAtOnce = 2;

// The mode and owner the new file takes: those of the file it replaces, or
// what a newly created file gets.
void take_over_mode(int fd, const QString& target) {
    struct stat old {};
    if (::stat(QFile::encodeName(target).constData(), &old) == 0) {
        ::fchmod(fd, old.st_mode & 07777);
        if (::fchown(fd, old.st_uid, old.st_gid) != 0) {
            // Only the owner of a file can give it away; keep ours.
        }
        return;
    }
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);
}

bool fail(QString* error, const QString& shown, const QString& reason) {
    if (error) *error = shown + QStringLiteral(": ") + reason;
    return false;
}

}  // namespace

bool write_picture_file(const QString& path, PictureEncoder& encoder, const BandSource& next_band, QString* error) {
    const QString shown = QDir::toNativeSeparators(path);
    const QFileInfo info(path);
    // Through a link, the file it points to is replaced.
    const QString target = info.isSymLink() && info.exists() ? info.canonicalFilePath() : info.absoluteFilePath();
    if (QFileInfo(target).isDir()) return fail(error, shown, QStringLiteral("is a folder"));
    if (!QFileInfo(QFileInfo(target).absolutePath()).isDir())
        return fail(error, shown, QStringLiteral("no such folder"));

    QTemporaryFile file(QFileInfo(target).absolutePath() + QStringLiteral("/.") + QFileInfo(target).fileName() +
                        QStringLiteral(".XXXXXX"));
    if (!file.open()) return fail(error, shown, file.errorString());
    take_over_mode(file.handle(), target);

    auto file_error = [&](const QString& otherwise) {
        return fail(error, shown, file.error() != QFileDevice::NoError ? file.errorString() : otherwise);
    };
    const QByteArray header = encoder.header();
    if (file.write(header) != header.size()) return file_error(QStringLiteral("could not write"));

    std::deque<std::future<EncodedBand>> encoding;
    auto place_oldest = [&] {
        const EncodedBand band = encoding.front().get();
        encoding.pop_front();
        return encoder.place(file, band);
    };
    bool placed = true;
    while (placed) {
        std::optional<PictureBand> band = next_band();
        if (!band) break;
        encoding.push_back(std::async(std::launch::async, [&encoder, b = std::move(*band)] { return encoder.encode(b); }));
        while (placed && encoding.size() > kEncodingAtOnce) placed = place_oldest();
    }
    while (placed && !encoding.empty()) placed = place_oldest();
    encoding.clear();  // waits for any band still being encoded after a failure
    if (!placed || !encoder.finish(file) || !file.flush())
        return file_error(QStringLiteral("could not encode the picture (out of memory?)"));

    if (std::rename(QFile::encodeName(file.fileName()).constData(), QFile::encodeName(target).constData()) != 0)
        return fail(error, shown, QString::fromLocal8Bit(std::strerror(errno)));
    file.setAutoRemove(false);
    return true;
}
