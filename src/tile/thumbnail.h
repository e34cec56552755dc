#pragma once
// Palette thumbnails of tile definition files: the objects drawn in top view
// on the unit square, on white, with no names, no frame and no grid; arrays,
// roads and patches in thick grey lines.
#include "common/drawing_surface.h"
#include "common/unreadable_picture.h"
#include "terrain/road_ends.h"
#include "tile/tile_definition.h"

#include <QImage>
#include <QString>

inline constexpr int kThumbnailSize = 40;

struct TileThumbnail {
    QImage picture;
    // Empty when the file was read; otherwise why not, naming the file and
    // the line, and `picture` is unreadable_picture().
    QString error;
    // Where the tile's roads leave its cell, found from the same reading.
    RoadPiece roads;
    bool ok() const { return error.isEmpty(); }
};

// Reads the file at `path` and draws its thumbnail (kThumbnailSize pixels
// square). A file that cannot be read gives the unreadable picture and the
// reason.
TileThumbnail draw_tile(const QString& path);
// The thumbnail of a definition read already.
TileThumbnail thumbnail_of(const TileDefinition& def);

// Draws the thumbnail of `def` onto `surface`: the unit square fills the
// surface, which is cleared to its background colour first. Each object is
// drawn within_reach() (tile/object_reach.h). Changes the
// surface's coordinate system; leaves the pen width at 1.
void draw_thumbnail(DrawingSurface& surface, const TileDefinition& def);
