#pragma once
// Writing a picture file from bands. A few threads each make a band and
// encode it, and the calling thread writes the encoded bands in line order
// into a temporary file beside the target, which is renamed over it once
// complete: the target is never left cut short. An existing target's mode
// (and, where allowed, owner and group) carry over. The file is not flushed
// to disk before the rename: a picture can always be made again.
#include "picture/picture_band.h"

#include <QString>

#include <functional>

// The bands of a picture, top first. `make(index, worker, band)` fills
// `band` with band `index` (0 .. count - 1); calls with different `worker`
// numbers (0 .. picture_workers() - 1) run at once on different threads, a
// worker's calls one after another. `band` may hold an earlier band whose
// buffers can be reused.
struct BandSource {
    int count = 0;
    // At most this many workers at once (their bands would take too much
    // memory otherwise); 0: picture_workers().
    int workers = 0;
    std::function<void(int index, int worker, PictureBand& band)> make;
};

// How many threads make and encode bands: the processor's cores, at most
// kMaxPictureWorkers (each holds a band, its encoded form and the source's
// scratch).
inline constexpr int kMaxPictureWorkers = 4;
int picture_workers();

// False with `error` naming the file and the reason; the target is then as
// it was and no temporary file is left. Only an ordinary file (or a link to
// one) is replaced: a FIFO, device, socket or folder at the name is refused
// with what it is. On success `warning` (if given) is empty, or says that
// the old file's owner or group could not be kept.
bool write_picture_file(const QString& path, PictureEncoder& encoder, const BandSource& bands, QString* error,
                        QString* warning = nullptr);
