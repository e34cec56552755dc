#pragma once
// One pass over a vector file's features, streamed in the file's order
// (layer by layer, one feature held at a time): each is matched against
// the mapping, checked, put into the scenery's coordinates and handed to
// the ground classes or the roads. Only features near the import's area
// are read (a spatial filter in the layer's own coordinates).
#include "geo/geo_source.h"
#include "geo/import_mapping.h"

#include <QRect>
#include <QString>

namespace geo {

class GroundBurner;
class RoadLayer;

struct VectorCounts {
    long long read = 0;      // features near the area
    long long ground = 0;    // burned as a ground class
    long long roads = 0;     // laid as roads
    long long left_out = 0;  // matched nothing, or matched "-"
};

struct VectorPass {
    const ImportMapping* mapping = nullptr;
    const GeoFrame* frame = nullptr;
    QRect area;  // cells
    GroundBurner* ground = nullptr;
    RoadLayer* roads = nullptr;
    ProgressFn progress;
};

// False with the reason in *error (naming the file, the layer and the
// feature: an invalid polygon, one that cannot be put into the scenery's
// coordinates, or all the data outside the area), or with *error empty
// when the progress function stopped it.
bool read_vector_source(GeoSource& source, const VectorPass& pass, VectorCounts* counts, QString* error);

// The tags of an OpenStreetMap feature that the reader keeps in its
// "other_tags" field ("\"a\"=>\"b\",\"c\"=>\"d\""), as key and value pairs.
std::vector<std::pair<QString, QString>> parse_other_tags(const QByteArray& text);

}  // namespace geo
