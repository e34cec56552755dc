#pragma once
// groundloom-cli edit: the map windows' edits without the editor.
//
//   edit MAP -o OUT [--rect C,R,W,H=V] [--line C1,R1,C2,R2=V] [--flood C,R=V]
//                   [--replace A=B] [--paste FILE.bmp@C,R]
//                   [--road C1,R1,C2,R2[,C3,R3...]] [--seed N]...
//
// The edits run in the order given, through the tools' own cell edits, so
// only editable cells change; the map is then written to OUT (which may be
// MAP itself) as the editor saves it: every byte not edited stays as it was.
// A value written A|B|C paints each cell with one of them at random, as the
// random brush does; --seed makes the draws repeatable.
#include "map/model/viewport.h"
#include "map/tools/ink.h"

#include <QRect>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

class QTextStream;

namespace cli {

struct MapEdit {
    enum class Kind { Rect, Line, Flood, Replace, Paste, Road };
    Kind kind = Kind::Rect;
    QString text;                 // as given: "--rect 300,0,4,4=1"
    QRect cells;                  // --rect
    CellPos from;                 // --line's first end, --flood's cell, --paste's top-left cell
    CellPos to;                   // --line's last end
    PaintSet paint;               // the value written, or several to draw from
    std::uint8_t replaced = 0;    // --replace's A
    QString file;                 // --paste's map
    std::vector<CellPos> points;  // --road's polyline
};

// Reads one edit from its option ("--rect") and value; empty with `error`
// set when the value is malformed or the option is no edit.
std::optional<MapEdit> parse_edit(const QString& option, const QString& value, QString* error);

// The options of `edit`, as its help lists them.
QString edit_help();

// Runs `edit` on the words after the command; exit code as run_cli's.
int run_edit(const QStringList& args, QTextStream& out, QTextStream& err);

}  // namespace cli
