#include "picture/picture_file.h"

#include "common/common_text.h"
#include "common/file_save.h"
#include "common/file_verdict.h"
#include "picture/picture_text.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <future>
#include <memory>

#include <fcntl.h>

namespace {

bool fail(QString* error, const QString& shown, const QString& reason) {
    if (error) *error = shown + QStringLiteral(": ") + reason;
    return false;
}

}  // namespace

int picture_workers() { return std::clamp(QThread::idealThreadCount(), 1, kMaxPictureWorkers); }

bool write_picture_file(const QString& path, PictureEncoder& encoder, const BandSource& bands, QString* error,
                        QString* warning) {
    if (warning) warning->clear();
    const QString shown = QDir::toNativeSeparators(path);
    // A FIFO, device, socket or folder at the name is never replaced.
    if (const QString refusal = save_refusal(path); !refusal.isEmpty()) {
        if (error) *error = refusal;
        return false;
    }
    const QFileInfo info(path);
    // Through a link, the file it points to is replaced.
    const QString target = info.isSymLink() && info.exists() ? info.canonicalFilePath() : info.absoluteFilePath();
    if (!QFileInfo(QFileInfo(target).absolutePath()).isDir())
        return fail(error, shown, CommonText::tr("no such folder"));
    if (read_only_file(target))
        return fail(error, shown,
                    CommonText::tr("the file is read-only (no one may write to it); it was not replaced"));

    QTemporaryFile file(QFileInfo(target).absolutePath() + QStringLiteral("/.") + QFileInfo(target).fileName() +
                        QStringLiteral(".XXXXXX"));
    if (!file.open()) return fail(error, shown, file.errorString());
    QString kept_warning;
    if (QString reason; !keep_owner_and_mode(file.handle(), target, &reason, &kept_warning))
        return fail(error, shown, reason);

    auto file_error = [&](const QString& otherwise) {
        return fail(error, shown, file.error() != QFileDevice::NoError ? file.errorString() : otherwise);
    };
    const QByteArray header = encoder.header();
    if (file.write(header) != header.size()) return file_error(PictureText::tr("could not write"));

    // Worker w makes and encodes bands w, w + workers, ... in its own slot;
    // this thread writes them in order, and a slot takes its next band once
    // the last one is written. The workers' threads, and the slots' buffers
    // of this thread, are kept from picture to picture: a band's bytes are
    // then written where they were before, not on pages the system must
    // find and clear again.
    const int workers = bands.workers > 0 ? std::min(bands.workers, picture_workers()) : picture_workers();
    QThreadPool& pool = *QThreadPool::globalInstance();
    struct Slot {
        PictureBand band;
        EncodedBand encoded;
        std::future<void> done;
        int written_errno = -1;  // 0 once the worker wrote the band itself
    };
    thread_local std::vector<Slot> turns;
    if (turns.size() < static_cast<std::size_t>(workers)) turns.resize(static_cast<std::size_t>(workers));
    // However this ends, no worker is left at a slot.
    struct WaitForWorkers {
        std::vector<Slot>& turns;
        ~WaitForWorkers() {
            for (Slot& slot : turns)
                if (slot.done.valid()) slot.done.wait();
        }
    } wait_for_workers{turns};
    if (!file.flush()) return file_error(PictureText::tr("could not write"));  // workers may write beside QFile
    const int handle = file.handle();
    // A file of known size gets all its room first: a full disk shows at
    // once, and writes go to room already found (where the file system
    // cannot do this, the writes find it as they go).
    if (const std::int64_t size = encoder.file_size();
        size > 0 && ::fallocate(handle, 0, 0, static_cast<off_t>(size)) != 0) {
        if (errno != EOPNOTSUPP && errno != ENOSYS)
            return fail(error, shown, QString::fromLocal8Bit(std::strerror(errno)));
    }
    auto start = [&](int index) {
        const int worker = index % workers;
        Slot* slot = &turns[static_cast<std::size_t>(worker)];
        auto task = std::make_shared<std::packaged_task<void()>>([&bands, &encoder, slot, index, worker, handle] {
            slot->band.prefix = encoder.line_prefix();
            bands.make(index, worker, slot->band);
            slot->written_errno = encoder.write_band(handle, slot->band);
            if (slot->written_errno < 0) encoder.encode(slot->band, slot->encoded);
        });
        slot->done = task->get_future();
        pool.start([task] { (*task)(); });
    };
    for (int i = 0; i < std::min(workers, bands.count); ++i) start(i);
    bool placed = true;
    for (int i = 0; placed && i < bands.count; ++i) {
        Slot& slot = turns[static_cast<std::size_t>(i % workers)];
        slot.done.get();
        if (slot.written_errno > 0)
            return fail(error, shown, QString::fromLocal8Bit(std::strerror(slot.written_errno)));
        placed = slot.written_errno == 0 || encoder.place(file, slot.encoded);
        if (placed && i + workers < bands.count) start(i + workers);
    }
    // After a failure, bands may still be in the making.
    for (Slot& slot : turns)
        if (slot.done.valid()) slot.done.wait();
    if (!placed || !encoder.finish(file) || !file.flush())
        return file_error(PictureText::tr("could not encode the picture (out of memory?)"));

    // Once more just before the rename: something else may have taken the
    // name while the picture was being made.
    if (const QString refusal = save_refusal(target); !refusal.isEmpty()) {
        if (error) *error = refusal;
        return false;
    }
    if (std::rename(QFile::encodeName(file.fileName()).constData(), QFile::encodeName(target).constData()) != 0)
        return fail(error, shown, QString::fromLocal8Bit(std::strerror(errno)));
    file.setAutoRemove(false);
    if (warning) *warning = kept_warning;
    return true;
}
