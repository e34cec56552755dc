#pragma once
// What `groundloom-cli diff` prints: a diff of two maps or two tile files,
// as text for people or as JSON.
#include "merge/map_diff.h"
#include "merge/tile_diff.h"

#include <QByteArray>
#include <QString>

namespace cli {

// Regions and value pairs the text lists before it says how many more
// there are (the JSON lists them all).
inline constexpr int kListedInText = 20;

// `first` and `second` are the files as the user named them.
QString map_diff_text(const MapDiff& diff, const QString& first, const QString& second);
QByteArray map_diff_json(const MapDiff& diff, const QString& first, const QString& second);

// `bytes_differ`: the files differ although their objects do not (line
// ends, how numbers are written, what follows the objects).
QString tile_diff_text(const TileDiff& diff, const TileDefinition& a, const TileDefinition& b, const QString& first,
                       const QString& second, bool bytes_differ);
QByteArray tile_diff_json(const TileDiff& diff, const TileDefinition& a, const TileDefinition& b, const QString& first,
                          const QString& second, bool bytes_differ);

}  // namespace cli
