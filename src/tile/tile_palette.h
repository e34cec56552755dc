#pragma once
// The tile palette of the scenery map: "pNNN.def" files beside the map, in
// models/ and in ../../models/, pictured as tile thumbnails and described
// by their objects ("3 spheres, 1 road").
#include "map/palette/palette.h"
#include "tile/tile_definition.h"
#include "tile/tile_files.h"

#include <memory>

// The palette's pictures, descriptions and road ends come from `files`,
// which reads each file once for all of them (a scenery shares its own
// with the 3D scene); without it the source keeps its own.
PaletteSource tile_palette_source(std::shared_ptr<TileFiles> files = nullptr);

// The road pieces of the tile files around the map in `map_folder`, by
// number, named as the palette names them ("p012"); files that do not read
// have none.
RoadTable tile_road_table(const QString& map_folder);
// The same, the files read through `files` (a scenery's, shared).
RoadTable tile_road_table(const QString& map_folder, TileFiles& files);

// The objects of `def` counted by kind, in the order of the kinds, the
// kinds it has none of left out: "3 spheres, 1 road", "no objects".
QString describe_objects(const TileDefinition& def);
