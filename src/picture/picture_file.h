#pragma once
// Writing a picture file from bands. The caller's source makes the bands in
// line order on the calling thread while up to two other threads encode the
// ones before, and the encoded bands go into a temporary file beside the
// target, which is renamed over it once complete: the target is never left
// cut short. An existing target's mode (and, where allowed, owner and group)
// carry over. The file is not flushed to disk before the rename: a picture
// can always be made again.
#include "picture/picture_band.h"

#include <QString>

#include <functional>

// Fills `band` with the next band and returns true, or returns false after
// the last one. `band` may hold an earlier band whose buffers can be reused.
using BandSource = std::function<bool(PictureBand& band)>;

// False with `error` naming the file and the reason; the target is then as
// it was and no temporary file is left.
bool write_picture_file(const QString& path, PictureEncoder& encoder, const BandSource& next_band, QString* error);
