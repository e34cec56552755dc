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

#include <csignal>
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

// The picture's bands of `band_lines` lines each (the last perhaps shorter).
BandSource bands_of(const Picture& p, int band_lines) {
    return {(p.layout.height + band_lines - 1) / band_lines, 0, [&p, band_lines](int index, int, PictureBand& band) {
                band.first_line = index * band_lines;
                band.lines = std::min(band_lines, p.layout.height - band.first_line);
                const std::size_t line = p.layout.line_bytes();
                band.bytes.assign(p.bytes.begin() + static_cast<std::ptrdiff_t>(line * band.first_line),
                                  p.bytes.begin() + static_cast<std::ptrdiff_t>(line * (band.first_line + band.lines)));
            }};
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
