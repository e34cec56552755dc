#pragma once
// The scenery check: are the maps of a folder readable, does every value
// they use have a tile file or swatch, and do the tile files and swatches
// that the palettes would show read?
#include <QByteArray>
#include <QString>

#include <vector>

namespace cli {

// A value used by a map's cells that no palette file stands for.
struct MissingValue {
    int value = 0;
    QString file_name;  // the file that would stand for it ("p020.def"); empty above 200
    int count = 0;      // cells holding it
    int first_col = 0;  // first such cell, rows from the top, columns left to right
    int first_row = 0;
};

struct MapCheck {
    QString kind;  // "obj.bmp" or "texture.bmp"
    QString path;  // the file found (any case); empty when there is none
    bool readable = false;
    QString error;  // why it does not read
    int width = 0;
    int height = 0;
    int side = 0;
    std::vector<MissingValue> missing;
};

// What was found about a palette file (tile file or swatch): why it does not
// read, or a warning about a file that reads.
struct FileFinding {
    QString path;  // absolute
    QString file;  // relative to the scenery folder ("models/p012.def")
    int line = 0;  // 1-based; 0 when no line applies
    QString reason;
};

struct CheckReport {
    QString folder;              // absolute
    bool folder_ok = true;       // false when the folder does not exist or cannot be used
    QString folder_error;        // why not: "no such folder", "name is not valid UTF-8: cannot be opened"...
    std::vector<MapCheck> maps;  // obj.bmp, texture.bmp
    std::vector<FileFinding> bad_files;
    // Tile files that read but not as their lines look: object lines
    // without seven numbers. Warnings, not problems.
    std::vector<FileFinding> warnings;
    int tile_files = 0;    // tile files found
    int swatch_files = 0;  // swatches found
    // Problems: a missing folder, no map at all, a map that does not read,
    // each value without a file, each file that does not read.
    int problems() const;
};

CheckReport check_scenery(const QString& folder);

// Plain text, one finding a line, ending with a summary line.
QString check_text(const CheckReport& report);
// The same as a JSON object.
QByteArray check_json(const CheckReport& report);

}  // namespace cli
