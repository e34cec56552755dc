#pragma once
// BMP files written band by band: 8 bits a pixel with a colour table for a
// palette picture, else 24 bits; lines bottom-up as readers expect, each
// band written at its own place in the file.
#include "picture/picture_band.h"

class BmpEncoder : public PictureEncoder {
public:
    explicit BmpEncoder(PictureLayout layout);

    QByteArray header() const override;
    std::int64_t file_size() const override;
    void encode(PictureBand& band, EncodedBand& out) const override;
    bool place(QIODevice& file, const EncodedBand& band) override;
    int write_band(int handle, const PictureBand& band) const override;
    bool finish(QIODevice& file) override;

private:
    std::size_t stride() const;  // bytes a stored line, padded to 4
    std::size_t pixels_offset() const;
    std::int64_t offset_of(int first_line, int lines) const;

    PictureLayout m_layout;
};
