// Picture files written band by band: what is read back is what was given,
// in either format, in any split into bands, at any PNG level; a write that
// fails leaves the target as it was.
#include "picture/picture_file.h"
#include "picture/bmp_encoder.h"
#include "picture/png_encoder.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <zlib.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <memory>
#include <random>

namespace {

struct Picture {
    PictureLayout layout;
    std::vector<std::uint8_t> bytes;  // all lines, top first
};

// Runs of random colours or indices, and lines repeating the one above, as
// map pictures have them.
Picture make_picture(int width, int height, int palette_size, unsigned seed) {
    Picture p;
    p.layout.width = width;
    p.layout.height = height;
    std::mt19937 rng(seed);
    for (int i = 0; i < palette_size; ++i) p.layout.palette.push_back(qRgb(rng() % 256, rng() % 256, rng() % 256));
    const std::size_t line = p.layout.line_bytes();
    p.bytes.resize(line * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        std::uint8_t* dst = p.bytes.data() + line * static_cast<std::size_t>(y);
        if (y > 0 && rng() % 3 == 0) {
            std::copy(dst - line, dst, dst);
            continue;
        }
        for (std::size_t x = 0; x < line;) {
            const std::size_t run = std::min<std::size_t>(line - x, 1 + rng() % 7) / p.layout.bytes_per_pixel() *
                                    p.layout.bytes_per_pixel();
            const auto value = static_cast<std::uint8_t>(palette_size ? rng() % palette_size : rng() % 256);
            for (std::size_t i = 0; i < std::max<std::size_t>(run, p.layout.bytes_per_pixel()); ++i, ++x)
                dst[x] = palette_size ? value : static_cast<std::uint8_t>(value + i % 3 * 40);
        }
    }
    return p;
}

QRgb pixel_of(const Picture& p, int x, int y) {
    const std::uint8_t* at = p.bytes.data() + p.layout.line_bytes() * static_cast<std::size_t>(y);
    if (!p.layout.palette.isEmpty()) return p.layout.palette[at[x]];
    return qRgb(at[3 * x], at[3 * x + 1], at[3 * x + 2]);
}

// The picture's bands of `band_lines` lines each (the last perhaps shorter),
// with the room before each line that the encoder asks for.
BandSource bands_of(const Picture& p, int band_lines) {
    return {(p.layout.height + band_lines - 1) / band_lines, 0, [&p, band_lines](int index, int, PictureBand& band) {
                band.first_line = index * band_lines;
                band.lines = std::min(band_lines, p.layout.height - band.first_line);
                const std::size_t line = p.layout.line_bytes();
                band.make_room(line);
                for (int y = 0; y < band.lines; ++y)
                    std::memcpy(band.line(y, line),
                                p.bytes.data() + line * static_cast<std::size_t>(band.first_line + y), line);
            }};
}

// Whether the PNG file's image data inflates whole to `raw_bytes` bytes
// with its check sum right (readers of pictures may only warn about it).
bool image_data_checks(const QString& path, std::size_t raw_bytes) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QByteArray png = file.readAll();
    QByteArray data;
    for (qsizetype at = 8; at + 12 <= png.size();) {
        const auto* b = reinterpret_cast<const unsigned char*>(png.constData() + at);
        const qsizetype length = qsizetype(b[0]) << 24 | b[1] << 16 | b[2] << 8 | b[3];
        if (png.mid(at + 4, 4) == "IDAT") data += png.mid(at + 8, length);
        at += 12 + length;
    }
    std::vector<Bytef> raw(raw_bytes + 1);
    uLongf size = static_cast<uLongf>(raw.size());
    return uncompress(raw.data(), &size, reinterpret_cast<const Bytef*>(data.constData()),
                      static_cast<uLong>(data.size())) == Z_OK &&
           size == raw_bytes;
}

std::unique_ptr<PictureEncoder> encoder_for(const QByteArray& format, const PictureLayout& layout, int level) {
    if (format == "png") return std::make_unique<PngEncoder>(layout, level);
    return std::make_unique<BmpEncoder>(layout);
}

struct ReadBackCase {
    const char* format;
    int width;
    int height;
    int palette_size;  // 0: 24-bit
    int band_lines;
    int level;
    bool blue_first = false;  // 24-bit bands handed over in a BMP's byte order
};

class PictureReadBack : public ::testing::TestWithParam<ReadBackCase> {};

TEST_P(PictureReadBack, PixelForPixel) {
    const ReadBackCase& c = GetParam();
    const Picture picture = make_picture(c.width, c.height, c.palette_size, 11);
    Picture given = picture;
    if (c.blue_first) {
        given.layout.blue_first = true;
        for (std::size_t i = 0; i + 2 < given.bytes.size(); i += 3) std::swap(given.bytes[i], given.bytes[i + 2]);
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("picture.") + QString::fromLatin1(c.format));
    auto encoder = encoder_for(c.format, given.layout, c.level);
    QString error;
    ASSERT_TRUE(write_picture_file(path, *encoder, bands_of(given, c.band_lines), &error)) << error.toStdString();

    QImageReader reader(path);
    EXPECT_EQ(reader.format(), QByteArray(c.format));
    const QImage back = reader.read();
    ASSERT_FALSE(back.isNull()) << reader.errorString().toStdString();
    ASSERT_EQ(back.size(), QSize(c.width, c.height));
    // A palette picture stays one: 8 bits a pixel, its colours in its table.
    EXPECT_EQ(back.format() == QImage::Format_Indexed8, c.palette_size > 0);
    int wrong = 0;
    for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < c.width; ++x) wrong += (back.pixel(x, y) | 0xff000000u) != pixel_of(picture, x, y);
    EXPECT_EQ(wrong, 0);
    if (QByteArray(c.format) == "png") {
        EXPECT_TRUE(image_data_checks(path, (picture.layout.line_bytes() + 1) * std::size_t(c.height)));
    }
    // Nothing but the picture is left in the folder.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QFileInfo(path).fileName()});
}

INSTANTIATE_TEST_SUITE_P(Formats, PictureReadBack,
                         ::testing::Values(ReadBackCase{"png", 37, 29, 0, 29, 1},   // one band, 24-bit
                                           ReadBackCase{"png", 37, 29, 0, 4, 1},    // bands joined, the last shorter
                                           ReadBackCase{"png", 37, 29, 5, 1, 1},    // palette, a band a line
                                           ReadBackCase{"png", 64, 40, 256, 7, 2},  // full palette
                                           ReadBackCase{"png", 37, 29, 0, 6, 0},    // stored
                                           ReadBackCase{"png", 37, 29, 3, 6, 3},    // the slowest fast level
                                           ReadBackCase{"png", 37, 29, 0, 6, 4},    // zlib levels
                                           ReadBackCase{"png", 37, 29, 17, 5, 9},
                                           ReadBackCase{"png", 1, 1, 1, 1, 1},    // the smallest picture
                                           ReadBackCase{"bmp", 37, 29, 0, 4, 1},  // 24-bit lines padded to 4 bytes
                                           ReadBackCase{"bmp", 37, 29, 0, 29, 1},
                                           ReadBackCase{"bmp", 37, 29, 0, 4, 1, true},
                                           ReadBackCase{"bmp", 37, 29, 9, 3, 1},  // palette lines padded
                                           ReadBackCase{"bmp", 40, 20, 256, 1, 1}, ReadBackCase{"bmp", 1, 1, 1, 1, 1}));

// Large bands: the deflate output grows past its first guess for data that
// does not compress, and a line longer than the deflate window still reads.
TEST(PictureFile, IncompressibleWideLinesReadBack) {
    Picture p;
    p.layout.width = 12000;
    p.layout.height = 6;
    p.bytes.resize(p.layout.line_bytes() * 6);
    std::mt19937 rng(3);
    for (auto& b : p.bytes) b = static_cast<std::uint8_t>(rng());
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("noise.png"));
    for (const int level : {1, 6}) {
        PngEncoder encoder(p.layout, level);
        ASSERT_TRUE(write_picture_file(path, encoder, bands_of(p, 4), nullptr));
        const QImage back(path);
        ASSERT_EQ(back.size(), QSize(12000, 6));
        EXPECT_EQ(back.pixel(11999, 5) | 0xff000000u, pixel_of(p, 11999, 5)) << level;
        EXPECT_EQ(back.pixel(5000, 2) | 0xff000000u, pixel_of(p, 5000, 2)) << level;
    }
}

// Long runs of repeated lines, as a high zoom draws them: a run of 64 KiB
// and more is deflated from the encoder's own block of zeros, a few lines
// at a time, and its check sum is counted without its bytes. Runs that
// cross a band's end, that fill a whole band and that end the picture.
TEST(PictureFile, LongRunsOfRepeatedLinesReadBack) {
    Picture p;
    p.layout.width = 5000;
    p.layout.height = 90;
    for (int i = 0; i < 7; ++i) p.layout.palette.push_back(qRgb(30 * i, 255 - 30 * i, 7 * i));
    const std::size_t line = p.layout.line_bytes();
    p.bytes.resize(line * 90);
    const int own_lines[] = {0, 1, 40, 41, 77};  // the others repeat the one above
    for (const int y : own_lines)
        for (std::size_t x = 0; x < line; ++x) p.bytes[line * y + x] = static_cast<std::uint8_t>((x / 3 + y) % 7);
    for (int y = 1; y < 90; ++y)
        if (std::find(std::begin(own_lines), std::end(own_lines), y) == std::end(own_lines))
            std::memcpy(p.bytes.data() + line * y, p.bytes.data() + line * (y - 1), line);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("runs.png"));
    for (const int level : {1, 6}) {
        for (const int band_lines : {90, 30, 17}) {
            PngEncoder encoder(p.layout, level);
            ASSERT_TRUE(write_picture_file(path, encoder, bands_of(p, band_lines), nullptr));
            EXPECT_TRUE(image_data_checks(path, (line + 1) * 90)) << level << " " << band_lines;
            const QImage back(path);
            ASSERT_EQ(back.size(), QSize(5000, 90));
            int wrong = 0;
            for (int y = 0; y < 90; ++y)
                for (int x = 0; x < 5000; x += 7) wrong += back.pixel(x, y) != pixel_of(p, x, y);
            EXPECT_EQ(wrong, 0) << level << " " << band_lines;
        }
    }
}

// Keeps the process's file size limit low while it lives, so that a write
// fails part way through as on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &m_old);
        m_old_handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit low = m_old;
        low.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &low);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_old_handler);
    }

private:
    rlimit m_old{};
    void (*m_old_handler)(int) = nullptr;
};

TEST(PictureFile, AFailedWriteLeavesTheTargetAsItWasAndNoTemporaryFile) {
    // A BMP of either byte order is refused its whole room before any band
    // is written; the PNG fails part way through.
    const struct {
        const char* format;
        bool blue_first;
    } cases[] = {{"png", false}, {"bmp", false}, {"bmp", true}};
    for (const auto& [format, blue_first] : cases) {
        Picture picture = make_picture(300, 200, 0, 5);
        picture.layout.blue_first = blue_first;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("view.") + QString::fromLatin1(format));
        for (const bool existing : {false, true}) {
            if (existing) {
                QFile old(path);
                ASSERT_TRUE(old.open(QIODevice::WriteOnly));
                old.write("the old picture");
            }
            auto encoder = encoder_for(format, picture.layout, 0);
            QString error;
            bool written = true;
            {
                FileSizeLimit limit(20000);
                written = write_picture_file(path, *encoder, bands_of(picture, 10), &error);
            }
            EXPECT_FALSE(written) << format;
            EXPECT_TRUE(error.startsWith(QDir::toNativeSeparators(path) + QStringLiteral(": "))) << error.toStdString();
            QFile target(path);
            if (existing) {
                ASSERT_TRUE(target.open(QIODevice::ReadOnly));
                EXPECT_EQ(target.readAll(), QByteArray("the old picture"));
            } else {
                EXPECT_FALSE(target.exists());
            }
            EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), existing ? 1 : 0) << format;
        }
    }
}

TEST(PictureFile, ReplacingKeepsTheOldFilesMode) {
    const Picture picture = make_picture(8, 8, 2, 1);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("view.png"));
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.close();
    const QFile::Permissions mode = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;
    ASSERT_TRUE(QFile::setPermissions(path, mode));
    PngEncoder encoder(picture.layout, 1);
    ASSERT_TRUE(write_picture_file(path, encoder, bands_of(picture, 3), nullptr));
    const auto owner_group_other = QFileDevice::Permissions(0x7077);  // not the "user" flags Qt adds
    EXPECT_EQ(QFile::permissions(path) & owner_group_other, mode);
    EXPECT_EQ(QImage(path).size(), QSize(8, 8));
}

}  // namespace
