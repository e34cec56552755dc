#pragma once
// The overview of the import dialog, without widgets: the scenery's ground
// as it is (its texture map in its swatches' mean colours, with the work
// an editor holds unsaved), and the data files' extents and the bounds as
// outlines over it, all in one unit square (x east, y south). A scenery not yet on the Earth shows the data's
// extents in longitude and latitude.
#include "geo/import_session.h"

#include <QImage>
#include <QPolygonF>

#include <optional>
#include <vector>

namespace geo {

struct ImportOverview {
    QImage ground;                    // over the whole square; null when there is no map
    std::vector<QPolygonF> files;     // each data file's extent
    std::optional<QPolygonF> bounds;  // the bounds, when given
};

ImportOverview import_overview(const ImportSession& session);

}  // namespace geo
