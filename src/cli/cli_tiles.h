#pragma once
// groundloom-cli tiles: the tile files of a scenery folder as the palette
// finds them, each with its objects by kind and where its roads leave its
// cell.
#include "terrain/road_ends.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <map>
#include <vector>

class QTextStream;

namespace cli {

struct TileListing {
    int number = 0;
    QString file;                    // relative to the folder ("models/p012.def")
    QString error;                   // why it does not read; empty when it did
    std::map<QString, int> objects;  // kind ("road", "sphere", ...) -> count
    RoadPiece roads;
};

struct TilesReport {
    QString given;         // as the user gave it, for messages
    QString folder;        // absolute
    QString folder_error;  // empty when the folder could be listed
    std::vector<TileListing> tiles;
    int unreadable() const;
};

TilesReport list_tiles(const QString& folder);

// One line a tile file, then a summary line.
QString tiles_text(const TilesReport& report);
// {"format_version": 1, "tiles": [{"number": 12, "file": "p012.def", "objects": {...},
//  "roads": [{"edge": "north", "at": 0.5}]}]}; a folder that cannot be listed:
// {"format_version": 1, "folder": "/abs/path", "error": "no such folder"}.
QByteArray tiles_json(const TilesReport& report);

// Runs `tiles` on the words after the command; exit code as run_cli's.
int run_tiles(const QStringList& args, QTextStream& out, QTextStream& err);

}  // namespace cli
