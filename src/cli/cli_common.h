#pragma once
// What the command-line tool's commands share: exit codes, the parsing of
// option values and the writing of pictures.
#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>

#include <optional>

namespace cli {

enum Exit : int {
    kExitOk = 0,        // done, nothing wrong
    kExitProblems = 1,  // a file could not be read or written, or the check found problems
    kExitUsage = 2,     // the command line is wrong
};

// Largest picture the tool makes, in pixels along either side.
inline constexpr int kMaxPictureSide = 16384;

// A picture made by a command, or why it could not be made.
struct PictureResult {
    QImage image;
    QString error;
    Exit code = kExitOk;  // kExitProblems or kExitUsage when `error` is set
};

// "640x480" (also "640X480"): both sides 1 to kMaxPictureSide.
std::optional<QSize> parse_size(const QString& text);
// "12,-3": two whole numbers in the range of a cell coordinate.
std::optional<QPoint> parse_cell(const QString& text);
// A whole number from `low` to `high`.
std::optional<int> parse_int(const QString& text, int low, int high);

// The picture format named by the file's extension: "PNG" or "BMP" (any
// case); empty for any other extension.
QByteArray picture_format(const QString& path);

// Writes `image` to `path` in the format its extension names, all or
// nothing. False with `error` naming the file and the reason.
bool save_picture(const QImage& image, const QString& path, QString* error);

}  // namespace cli
