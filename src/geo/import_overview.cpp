#include "geo/import_overview.h"

#include "geo/georeference_files.h"
#include "geo/import_preview.h"
#include "map/file/map_file.h"
#include "map/palette/palette.h"

namespace geo {

namespace {

QPolygonF outline(const LonLatBounds& b) {
    return QPolygonF({QPointF(b.west, b.north), QPointF(b.east, b.north), QPointF(b.east, b.south),
                      QPointF(b.west, b.south), QPointF(b.west, b.north)});
}

// Puts an outline in longitude and latitude into the square: through the
// scenery's cells when it has a georeference, else linearly over `scene`.
QPolygonF into_square(const QPolygonF& lonlat, const GeoFrame* frame, int side, const LonLatBounds& scene) {
    QPolygonF out;
    for (const QPointF& p : lonlat) {
        if (frame) {
            if (const std::optional<QPointF> xy = frame->projected(LonLat{p.x(), p.y()}))
                out << frame->cell_at(*xy) / side;
        } else {
            out << QPointF((p.x() - scene.west) / (scene.east - scene.west),
                           (scene.north - p.y()) / (scene.north - scene.south));
        }
    }
    return out;
}

// The scenery's texture map as the import is to read it: as an editor
// holds it (ImportSession::hold_maps), else its file; none when it has
// none.
std::optional<MapLoadResult> texture_map(const ImportSession& session) {
    const QString name = QStringLiteral("texture.bmp");
    if (session.hold_maps) {
        ImportRequest request;
        request.scenery = session.scenery();
        session.hold_maps(request);
        if (request.texture_held) return parse_map_file(*request.texture_held, name);
    }
    if (const std::optional<QString> path = find_name_ignoring_case(session.scenery(), name))
        return load_map_file(*path);
    return std::nullopt;
}

}  // namespace

ImportOverview import_overview(const ImportSession& session) {
    ImportOverview o;
    std::optional<GeoFrame> frame;
    int side = 1;
    if (session.georef()) {
        QString error;
        frame = GeoFrame::make(*session.georef(), &error);
    }
    if (const std::optional<MapLoadResult> loaded = texture_map(session); loaded && loaded->map) {
        auto grid = std::make_unique<CellGrid>();
        read_map(*loaded->map, *grid);
        side = grid->side;
        o.ground = ground_picture(*grid, side, session.stock());
    }
    // Without a georeference the square is the data and the bounds.
    std::optional<LonLatBounds> scene = session.data_extent();
    if (session.bounds) extend(scene, *session.bounds);
    if (!frame && (!scene || !scene->valid())) return o;
    const GeoFrame* f = frame ? &*frame : nullptr;
    for (const FileSummary& file : session.files())
        if (file.extent) o.files.push_back(into_square(outline(*file.extent), f, side, *scene));
    if (session.bounds) o.bounds = into_square(outline(*session.bounds), f, side, *scene);
    return o;
}

}  // namespace geo
