#pragma once
// PNG files written band by band: each band's lines are filtered and
// deflated on their own (on any thread), then written in order as IDAT
// chunks of one zlib stream whose check sum is folded from the bands'.
//
// Filters are fixed, not searched for: a line equal to the one above it is
// stored as "up" (all zeros), any other as "none". A band's lines are
// filtered and deflated where the source drew them, each with its filter
// byte before it (line_prefix()); the zeros of repeated lines are deflated
// from one block the encoder keeps, never written into the band.
#include "picture/picture_band.h"

#include <vector>

inline constexpr int kDefaultPngLevel = 1;

class PngEncoder : public PictureEncoder {
public:
    // `level`: 0 (stored) to 9 (smallest); see deflate_part.h.
    PngEncoder(PictureLayout layout, int level);

    QByteArray header() const override;
    std::size_t line_prefix() const override { return 1; }
    void encode(PictureBand& band, EncodedBand& out) const override;
    bool place(QIODevice& file, const EncodedBand& band) override;
    bool finish(QIODevice& file) override;

private:
    PictureLayout m_layout;
    int m_level;
    // A few lines of a repeated line's bytes: its filter byte, then zeros.
    std::vector<std::uint8_t> m_repeated;
    int m_repeated_lines = 0;
    std::uint32_t m_adler = 1;  // of the filtered lines placed so far
};
