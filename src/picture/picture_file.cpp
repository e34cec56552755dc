#include "picture/picture_file.h"

#include "common/file_save.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QThreadPool>


#include <cerrno>
#include <cstdio>
#include <cstring>
#include <deque>
#include <future>
#include <memory>

namespace {

// Bands encoded at once while the source makes the next one.
constexpr std::size_t kEncodingAtOnce = 2;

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
    if (read_only_file(target))
        return fail(error, shown, QStringLiteral("the file is read-only (no one may write to it); it was not replaced"));

    QTemporaryFile file(QFileInfo(target).absolutePath() + QStringLiteral("/.") + QFileInfo(target).fileName() +
                        QStringLiteral(".XXXXXX"));
    if (!file.open()) return fail(error, shown, file.errorString());
    if (QString reason; !keep_owner_and_mode(file.handle(), target, &reason)) return fail(error, shown, reason);

    auto file_error = [&](const QString& otherwise) {
        return fail(error, shown, file.error() != QFileDevice::NoError ? file.errorString() : otherwise);
    };
    const QByteArray header = encoder.header();
    if (file.write(header) != header.size()) return file_error(QStringLiteral("could not write"));

    // The same threads encode every band, keeping their scratch memory, and
    // the bands and their encoded forms take turns in a few slots.
    QThreadPool pool;
    pool.setMaxThreadCount(static_cast<int>(kEncodingAtOnce));
    struct Slot {
        PictureBand band;
        EncodedBand encoded;
    };
    std::vector<Slot> turns(kEncodingAtOnce + 1);
    std::size_t next_slot = 0;
    std::deque<std::pair<std::future<void>, Slot*>> encoding;
    auto place_oldest = [&] {
        encoding.front().first.get();
        Slot* slot = encoding.front().second;
        encoding.pop_front();
        return encoder.place(file, slot->encoded);
    };
    bool placed = true;
    while (placed) {
        // Free: at most kEncodingAtOnce slots, the latest, are still encoding.
        Slot* slot = &turns[next_slot];
        if (!next_band(slot->band)) break;
        next_slot = (next_slot + 1) % turns.size();
        auto task = std::make_shared<std::packaged_task<void()>>([&encoder, slot] { encoder.encode(slot->band, slot->encoded); });
        encoding.emplace_back(task->get_future(), slot);
        pool.start([task] { (*task)(); });
        while (placed && encoding.size() > kEncodingAtOnce) placed = place_oldest();
    }
    while (placed && !encoding.empty()) placed = place_oldest();
    pool.waitForDone();  // after a failure, bands may still be encoding in the turns
    if (!placed || !encoder.finish(file) || !file.flush())
        return file_error(QStringLiteral("could not encode the picture (out of memory?)"));

    if (std::rename(QFile::encodeName(file.fileName()).constData(), QFile::encodeName(target).constData()) != 0)
        return fail(error, shown, QString::fromLocal8Bit(std::strerror(errno)));
    file.setAutoRemove(false);
    return true;
}
