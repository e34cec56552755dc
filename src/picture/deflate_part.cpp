/*
 * Compresses a list of memory pieces into one stretch of a raw deflate stream, written into `out`
 * from `at` on. deflate_part() picks the library by level, and both ways run the same loop: feed a
 * piece, compress, enlarge the output when it fills, and go on until the piece is used up. A part
 * that is not the last ends with a full flush, which aligns it to a byte and forgets the history,
 * so parts made separately can be joined in order. Only the last part may close the stream.
 */
#include "picture/deflate_part.h"

#include <isa-l/igzip_lib.h>
#include <zlib.h>

#include <algorithm>
#include <vector>

namespace {

// Room for the compressed data: stored blocks at worst, plus the flush.
std::size_t output_room(std::size_t size) { return size + size / 8 + 1024; }

// No bytes, as one piece.
const std::vector<DeflatePiece>& nothing() {
    // One empty piece makes the loops below run once, so that an empty part still gets its flush
    // or its end of stream.
    static const std::vector<DeflatePiece> none{DeflatePiece{}};
    return none;
}

std::size_t total_size(const std::vector<DeflatePiece>& pieces) {
    std::size_t size = 0;
    for (const DeflatePiece& p : pieces) size += p.size;
    return size;
}

bool deflate_igzip(const std::vector<DeflatePiece>& pieces, int level, bool last, QByteArray& out, qsizetype at) {
    // igzip's working memory, kept by each thread from part to part.
    thread_local std::vector<std::uint8_t> level_buffer;
    const std::size_t needed = level == 1   ? ISAL_DEF_LVL1_DEFAULT
                               : level == 2 ? ISAL_DEF_LVL2_DEFAULT
                                            : ISAL_DEF_LVL3_DEFAULT;
    // The buffer only grows, so a thread that switches between levels keeps the largest size it
    // has needed.
    if (level_buffer.size() < needed) level_buffer.resize(needed);
    isal_zstream stream;
    isal_deflate_init(&stream);
    stream.level = static_cast<std::uint32_t>(level);
    stream.level_buf = level_buffer.data();
    stream.level_buf_size = static_cast<std::uint32_t>(level_buffer.size());
    stream.gzip_flag = IGZIP_DEFLATE;
    // Bytes before `at` are kept. For 8000 bytes of input this leaves room for 10024.
    out.resize(at + static_cast<qsizetype>(output_room(total_size(pieces))));
    qsizetype done = at;
    const std::vector<DeflatePiece>& parts = pieces.empty() ? nothing() : pieces;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const bool final_piece = i + 1 == parts.size();
        stream.next_in = const_cast<std::uint8_t*>(parts[i].data);
        stream.avail_in = static_cast<std::uint32_t>(parts[i].size);
        // The part's end is flushed to a byte boundary, the stream's ended.
        stream.end_of_stream = final_piece && last ? 1 : 0;
        // Pieces inside a part are not flushed, so matches can reach from one piece into the next.
        stream.flush = final_piece && !last ? FULL_FLUSH : NO_FLUSH;
        for (;;) {
            // Taken afresh each round, because resizing `out` may move its data.
            stream.next_out = reinterpret_cast<std::uint8_t*>(out.data() + done);
            stream.avail_out = static_cast<std::uint32_t>(out.size() - done);
            if (isal_deflate(&stream) != COMP_OK) return false;
            done = out.size() - stream.avail_out;
            // igzip stops early only when the output is full.
            if (stream.avail_in == 0 && stream.avail_out > 0) break;
            // Doubles the room after `at`, not the whole array: with `at` 100 and size 1100, the
            // new size is 2100.
            out.resize(at + (out.size() - at) * 2);
        }
    }
    out.resize(done);
    return true;
}

bool deflate_zlib(const std::vector<DeflatePiece>& pieces, int level, bool last, QByteArray& out, qsizetype at) {
    z_stream stream{};
    // Negative window bits ask for raw deflate without the zlib header and checksum, matching what
    // igzip gives here.
    if (deflateInit2(&stream, level, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK) return false;
    out.resize(at + static_cast<qsizetype>(output_room(total_size(pieces))));
    qsizetype done = at;
    bool ended = false;
    const std::vector<DeflatePiece>& parts = pieces.empty() ? nothing() : pieces;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const bool final_piece = i + 1 == parts.size();
        stream.next_in = const_cast<Bytef*>(parts[i].data);
        stream.avail_in = static_cast<uInt>(parts[i].size);
        const int flush = !final_piece ? Z_NO_FLUSH : last ? Z_FINISH : Z_FULL_FLUSH;
        for (;;) {
            stream.next_out = reinterpret_cast<Bytef*>(out.data() + done);
            stream.avail_out = static_cast<uInt>(out.size() - done);
            const int result = deflate(&stream, flush);
            done = out.size() - stream.avail_out;
            // Z_BUF_ERROR is let through on purpose: it only means that no progress was possible,
            // as with an empty piece, and the test below settles whether to go on.
            if (result == Z_STREAM_ERROR) {
                deflateEnd(&stream);
                return false;
            }
            // Done with this piece once its input is in and there was room
            // (for the end of the stream: once deflate says it ended).
            if (flush == Z_FINISH ? result == Z_STREAM_END : stream.avail_in == 0 && stream.avail_out > 0) {
                ended = flush == Z_FINISH;
                break;
            }
            out.resize(at + (out.size() - at) * 2);
        }
    }
    deflateEnd(&stream);
    if (last && !ended) return false;
    // Cuts off the unused room, so the size of `out` marks the end of the compressed data.
    out.resize(done);
    return true;
}

}  // namespace

// On false, `out` may already be resized and hold unfinished data after `at`.
bool deflate_part(const std::vector<DeflatePiece>& pieces, int level, bool last, QByteArray& out, qsizetype at) {
    level = std::clamp(level, kMinDeflateLevel, kMaxDeflateLevel);
    // After the clamp, levels 1 to 3 go to igzip and any others to zlib.
    if (level >= 1 && level <= 3) return deflate_igzip(pieces, level, last, out, at);
    return deflate_zlib(pieces, level, last, out, at);
}
