#pragma once
// What the command-line tool's commands share: exit codes, the parsing of
// option values and the writing of pictures.
#include "picture/picture_band.h"
#include "picture/png_encoder.h"

#include <QByteArray>
#include <QImage>
#include <QJsonObject>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace cli {

enum Exit : int {
    kExitOk = 0,        // done, nothing wrong
    kExitProblems = 1,  // a file could not be read or written, or the check found problems
    kExitUsage = 2,     // the command line is wrong
};

// The version of the JSON the commands write ("format_version" in each
// object they print): raised when a field changes its meaning or goes, not
// when one is added.
inline constexpr int kJsonFormatVersion = 1;

// `root` with its "format_version", as indented JSON.
QByteArray json_bytes(QJsonObject root);

// Largest picture the tool makes, in pixels along either side: 16384 x
// 16384 opens in common viewers and in Qt's image reader (a 24-bit one
// beyond 8192 x 8192 there once its allocation limit is raised).
inline constexpr int kMaxPictureSide = 16384;

// What a command that writes a file reports.
struct CommandResult {
    QString error;
    Exit code = kExitOk;  // kExitProblems or kExitUsage when `error` is set
    // What the command did without (a tile or swatch drawn without its
    // picture), each naming the file and the reason; the work is still done.
    QStringList warnings;
};

// A picture made by a command, or why it could not be made.
struct PictureResult {
    QImage image;
    QString error;
    Exit code = kExitOk;  // kExitProblems or kExitUsage when `error` is set
};

// A count of cells as the user's language writes it ("1 cell", "1,234
// cells").
QString cells_text(long long n);
// A count as a translation's %n takes it; a count beyond an int's range is
// told as the largest (no map holds that many cells).
int plural_count(long long n);

// "640x480" (also "640X480"): both sides 1 to kMaxPictureSide.
std::optional<QSize> parse_size(const QString& text);
// "12,-3": two whole numbers in the range of a cell coordinate.
std::optional<QPoint> parse_cell(const QString& text);
// A whole number from `low` to `high`.
std::optional<int> parse_int(const QString& text, int low, int high);

// The picture format named by the file's extension: "PNG" or "BMP" (any
// case); empty for any other extension.
QByteArray picture_format(const QString& path);

// The encoder of the format `path`'s extension names; null for any other.
std::unique_ptr<PictureEncoder> picture_encoder(const QString& path, const PictureLayout& layout,
                                                int png_level = kDefaultPngLevel);

// Writes `image` to `path` in the format its extension names, all or
// nothing. False with `error` naming the file and the reason; `warning` as
// write_picture_file() sets it.
bool save_picture(const QImage& image, const QString& path, QString* error, QString* warning = nullptr);

}  // namespace cli
