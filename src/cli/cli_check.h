#pragma once
// The scenery check: are the maps of a folder readable, does every value
// they use have a tile file or swatch, do the tile files and swatches that
// the palettes would show read, do the roads of the object map join, and
// do the cells the rules made still follow the rules? With `fix`, broken
// road joins are mended as the Road tool would join them.
#include "map/model/viewport.h"
#include "map/palette/missing_files.h"
#include "terrain/road_joins.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

namespace cli {

// A value used by a map's cells that no palette file stands for.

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
    QString given;               // the folder as the user gave it, for messages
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

    // Road ends of the object map that nothing meets, and how they read.
    std::vector<BrokenJoin> broken_joins;
    std::vector<QString> broken_join_texts;
    // The rules file, and why it or the mark file does not read.
    QString rules_file;  // relative to the folder; empty when there is none
    QString rules_error;
    QString marks_error;
    // Cells the rules made that their rules would now change or empty, and
    // empty cells the rules would now place on (a warning).
    long long stale_rule_cells = 0;
    CellPos first_stale;
    long long pending_rule_cells = 0;
    CellPos first_pending;

    // What --fix did: road ends it mended, the cells it changed for them,
    // the joins it could not mend, and why writing failed.
    bool fixed = false;
    long long mended_ends = 0;
    long long mended_cells = 0;
    std::vector<UnmendedJoin> unmended;
    QString fix_error;
    QStringList fix_warnings;

    // Problems: a missing folder, no map at all, a map that does not read,
    // each value without a file, each file that does not read, each broken
    // road join, a rules or mark file that does not read, rule cells that
    // no longer follow their rules.
    int problems() const;
    // Warnings: uneven object lines, what a save could not keep, cells the
    // rules would place on.
    int warning_count() const;
};

CheckReport check_scenery(const QString& folder, bool fix = false);

// Plain text, one finding a line, ending with a summary line.
QString check_text(const CheckReport& report);
// The same as a JSON object.
QByteArray check_json(const CheckReport& report);

}  // namespace cli
