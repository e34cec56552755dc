#include "picture/deflate_part.h"

#include <isa-l/igzip_lib.h>
#include <zlib.h>

#include <algorithm>
#include <vector>

namespace {

// Room for the compressed data: stored blocks at worst, plus the flush.
std::size_t output_room(std::size_t size) { return size + size / 8 + 1024; }

QByteArray deflate_igzip(const std::uint8_t* data, std::size_t size, int level, bool last) {
    // igzip's working memory, kept by each thread from part to part.
    thread_local std::vector<std::uint8_t> level_buffer;
    const std::size_t needed = level == 1   ? ISAL_DEF_LVL1_DEFAULT
                               : level == 2 ? ISAL_DEF_LVL2_DEFAULT
                                            : ISAL_DEF_LVL3_DEFAULT;
    if (level_buffer.size() < needed) level_buffer.resize(needed);
    isal_zstream stream;
    isal_deflate_init(&stream);
    stream.level = static_cast<std::uint32_t>(level);
    stream.level_buf = level_buffer.data();
    stream.level_buf_size = static_cast<std::uint32_t>(level_buffer.size());
    stream.gzip_flag = IGZIP_DEFLATE;
    stream.end_of_stream = last ? 1 : 0;
    stream.flush = last ? NO_FLUSH : FULL_FLUSH;
    stream.next_in = const_cast<std::uint8_t*>(data);
    stream.avail_in = static_cast<std::uint32_t>(size);

    QByteArray out(static_cast<qsizetype>(output_room(size)), Qt::Uninitialized);
    qsizetype done = 0;
    for (;;) {
        stream.next_out = reinterpret_cast<std::uint8_t*>(out.data() + done);
        stream.avail_out = static_cast<std::uint32_t>(out.size() - done);
        if (isal_deflate(&stream) != COMP_OK) return {};
        done = out.size() - stream.avail_out;
        // igzip stops early only when the output is full.
        if (stream.avail_in == 0 && stream.avail_out > 0) break;
        out.resize(out.size() * 2);
    }
    out.resize(done);
    return out;
}

QByteArray deflate_zlib(const std::uint8_t* data, std::size_t size, int level, bool last) {
    z_stream stream{};
    if (deflateInit2(&stream, level, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK) return {};
    stream.next_in = const_cast<Bytef*>(data);
    stream.avail_in = static_cast<uInt>(size);
    QByteArray out(static_cast<qsizetype>(output_room(size)), Qt::Uninitialized);
    qsizetype done = 0;
    for (;;) {
        stream.next_out = reinterpret_cast<Bytef*>(out.data() + done);
        stream.avail_out = static_cast<uInt>(out.size() - done);
        const int result = deflate(&stream, last ? Z_FINISH : Z_FULL_FLUSH);
        done = out.size() - stream.avail_out;
        if (result == Z_STREAM_ERROR) break;
        if (last ? result == Z_STREAM_END : stream.avail_out > 0) {
            deflateEnd(&stream);
            out.resize(done);
            return out;
        }
        out.resize(out.size() * 2);
    }
    deflateEnd(&stream);
    return {};
}

}  // namespace

QByteArray deflate_part(const std::uint8_t* data, std::size_t size, int level, bool last) {
    level = std::clamp(level, kMinDeflateLevel, kMaxDeflateLevel);
    if (level >= 1 && level <= 3) return deflate_igzip(data, size, level, last);
    return deflate_zlib(data, size, level, last);
}
