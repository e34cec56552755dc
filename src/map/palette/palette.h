#pragma once
// Building a map window's palette without widgets: which numbered files
// exist around the map, their pictures and captions, and the arithmetic of
// the column (scroll range and button tops).
//
// Files are looked for relative to the map's folder, and names match
// whatever their case (sceneries are often copied from systems that ignore
// case): "P001.DEF" or "Models/p001.def" count as "p001.def" and
// "models/p001.def". An ordinary file in any place wins, the first place
// first; a number with no ordinary file but something else of its name (a
// folder, a pipe, a broken link) gets an entry that cannot be drawn, whose
// problem says what the name is. Each folder is listed once per build.
#include "terrain/road_ends.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

// The picture drawn for one palette file; `error` is empty when it drew.
struct PalettePicture {
    QImage picture;
    QString error;
};

struct PaletteEntry {
    int number = 0;        // 1..200
    QString caption;       // "001".."200"
    QImage picture;        // 40 x 40; the unreadable picture when it failed
    QString tooltip;       // names the file; for an unreadable one also the reason
    QString file_path;     // absolute path of the file found
    bool readable = true;  // false when the picture could not be drawn
    QString problem;       // why not, naming the file ("p002.def: not a file (a FIFO)")
    RoadPiece roads;       // where its roads leave its cell (read_palette_roads()); none for swatches
    bool roads_read = false;
    bool drawn = false;  // picture, readable and problem are known
};

// Which files make a palette and how their pictures are drawn.
struct PaletteSource {
    QString prefix;       // "p" or "txt"
    QString suffix;       // ".def" or ".bmp"
    QStringList folders;  // tried in order, relative to the map's folder ("." first)
    int first = 1;
    int last = 200;
    std::function<PalettePicture(const QString& path)> draw;
    // What the file holds, in a few words ("3 spheres, 1 road"); empty
    // when there is nothing to say or it cannot be read. May be empty.
    std::function<QString(const QString& path)> describe;
    // Where the file's roads leave its cell, read without drawing (for the
    // Road tool, which needs every piece at once); none when the file cannot
    // be read. May be empty (swatches).
    std::function<RoadPiece(const QString& path)> roads;
    // What was read of the file at `path` (every file, for an empty path)
    // is to be read again: it changed. May be empty (nothing is kept).
    std::function<void(const QString& path)> forget;
    // The tile palette is tile_palette_source() (tile/tile_palette.h), the
    // swatch palette swatch_palette_source() (texture/swatch_palette.h).

    // "p001.def" for 1.
    QString file_name(int number) const;
};

struct PaletteBuild {
    QImage blank;                       // entry 0: a plain green square
    std::vector<PaletteEntry> entries;  // in number order, gaps skipped
};

inline constexpr int kPaletteButtonWidth = 40;
inline constexpr int kPaletteButtonHeight = 60;
inline constexpr int kPalettePictureSize = 40;

// "001" for 1: three digits with leading zeros.
QString palette_caption(int number);

// The plain green (0, 255, 0) square of the blank entry.
QImage blank_palette_picture();
// The blank entry's picture once a map is loaded: the green square with,
// in its lower right corner, a framed patch of `zero_colour`, the colour
// the map's value-0 cells are drawn with.
QImage blank_palette_picture(QRgb zero_colour);

// Finds the files named for each number of `source` around `map_folder`
// (the names of other things where no ordinary file is found). Absolute
// paths, or empty where nothing was found; index 0 is number `first`.
std::vector<QString> find_palette_files(const QString& map_folder, const PaletteSource& source);

// The folders `source` looks in around `map_folder`, in its order, as
// absolute paths: the folder found (its name matched without regard to
// case), or the path as written when there is none yet.
std::vector<QString> palette_folders(const QString& map_folder, const PaletteSource& source);

// Looks up `relative` ("models/p001.def", "../../models/p001.def")
// below `folder`, each name matched without regard to case; the absolute
// path of an ordinary file, else of anything else of that name (so that the
// caller can tell why it is no file: file_verdict()), or nothing.
std::optional<QString> find_name_ignoring_case(const QString& folder, const QString& relative);

// Finds and captions the palette of the map in `map_folder`, drawing
// nothing: each entry's picture waits for draw_palette_entry().
PaletteBuild find_palette(const QString& map_folder, const PaletteSource& source);
// The same from the files find_palette_files() found.
PaletteBuild find_palette(const std::vector<QString>& files, const PaletteSource& source);
// Reads where `entry`'s roads leave its cell; nothing when they were read.
void read_palette_roads(PaletteEntry& entry, const PaletteSource& source);
// Draws `entry`'s picture (the unreadable picture and the problem when it
// cannot be drawn); nothing when it was drawn before.
void draw_palette_entry(PaletteEntry& entry, const PaletteSource& source);
// `entry`'s file changed: its picture, problem and road ends are drawn and
// read again when next asked for.
void forget_palette_entry(PaletteEntry& entry, const PaletteSource& source);
// Finds, draws and captions the palette of the map in `map_folder`.
PaletteBuild build_palette(const QString& map_folder, const PaletteSource& source);

// Scroll bar of the column: maximum = round(count x button height - inner
// height), at least 0; large step 5 buttons, small step 1 button. `count`
// counts entry 0. Empty fields overflowed.
struct PaletteScroll {
    std::optional<std::int16_t> maximum;
    std::optional<std::int16_t> large_step;
    std::optional<std::int16_t> small_step;
};
PaletteScroll palette_scroll(int count, int inner_height, int button_height = kPaletteButtonHeight);

// Tops of `count` buttons (entry 0 first) stacked from -scroll_value; a top
// that would overflow stops the stacking (the rest are left out).
std::vector<std::int16_t> restack_tops(int scroll_value, int count, int button_height = kPaletteButtonHeight);
