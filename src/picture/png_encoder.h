#pragma once
// PNG files written band by band: each band's lines are filtered and
// deflated on their own (on any thread), then written in order as IDAT
// chunks of one zlib stream whose check sum is folded from the bands'.
//
// Filters are fixed, not searched for: a line equal to the one above it is
// stored as "up" (all zeros), any other as "none" in a 24-bit picture and
// "sub" in a palette picture, whose runs of equal indices then become zeros.
#include "picture/picture_band.h"

inline constexpr int kDefaultPngLevel = 1;

class PngEncoder : public PictureEncoder {
public:
    // `level`: 0 (stored) to 9 (smallest); see deflate_part.h.
    PngEncoder(PictureLayout layout, int level);

    QByteArray header() const override;
    void encode(const PictureBand& band, EncodedBand& out) const override;
    bool place(QIODevice& file, const EncodedBand& band) override;
    bool finish(QIODevice& file) override;

private:
    PictureLayout m_layout;
    int m_level;
    std::uint32_t m_adler = 1;  // of the filtered lines placed so far
};
