/*
 * Turns geodata files into cells for a scenery's texture and object maps and merges them with what
 * the maps hold. run_import() drives one ImportWork through preparing, placing, reading, composing
 * and merging; a step that returns false ends the run, with its reason in m_errors or with none
 * when the progress function stopped it. The outcome stays in memory. write_import() then checks
 * the files on disk against it, writes the maps and puts conflicts, rules, marks, georeference and
 * record beside them. The record keeps the imported cells, by which the next run tells the
 * author's edits from its own.
 */
#include "geo/geo_import.h"

#include "common/file_save.h"
#include "common/file_verdict.h"
#include "geo/gdal_session.h"
#include "geo/geo_source.h"
#include "geo/geo_text.h"
#include "geo/georeference_files.h"
#include "geo/ground_burner.h"
#include "geo/import_rules.h"
#include "geo/raster_reader.h"
#include "geo/road_layer.h"
#include "geo/small_file.h"
#include "geo/vector_reader.h"
#include "map/file/new_map.h"
#include "map/palette/palette.h"
#include "merge/cell_merge.h"
#include "merge/conflict_sidecar.h"
#include "merge/map_merge.h"
#include "rules/marks_file.h"
#include "rules/rules_file.h"
#include "tile/tile_palette.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <ogr_spatialref.h>

#include <cmath>

namespace geo {

namespace {

constexpr qint64 kMaxMappingBytes = 1024 * 1024;

// How far the import is: each source one step, then composing and merging.
class Steps {
public:
    Steps(const ImportProgress& progress, int count) : m_progress(progress), m_count(count) {}
    // The progress function of step `index`, called `stage`.
    ProgressFn step(int index, const QString& stage) const {
        // A share beyond 0 to 1 is clamped, so the progress stays within its step: step 1 of 4,
        // half done, reports (1 + 0.5) / 4 = 0.375. Without a progress function the answer is
        // true, to go on.
        return [this, index, stage](double done) {
            return !m_progress || m_progress(stage, (index + std::clamp(done, 0.0, 1.0)) / m_count);
        };
    }

private:
    const ImportProgress& m_progress;
    int m_count;
};

// The colour table of a new texture map: each swatch's mean colour, so
// that a GIS program shows the ground as it looks.
QVector<QRgb> texture_colours(const SceneryStock& stock) {
    QVector<QRgb> colours(256, qRgb(0, 0, 0));
    for (const StockSwatch& s : stock.swatches) colours[s.number] = s.mean;
    return colours;
}

// The colour table of a new object map: roads grey, woods green, buildings
// brick, other tiles light grey.
QVector<QRgb> object_colours(const SceneryStock& stock) {
    QVector<QRgb> colours(256, qRgb(0, 0, 0));
    // The first test that holds decides: a tile with both roads and woods is coloured as a road.
    for (const StockTile& t : stock.tiles)
        colours[t.number] = !t.roads.empty() ? qRgb(88, 88, 92)
                            : t.woods()      ? qRgb(34, 100, 40)
                            : t.buildings()  ? qRgb(180, 84, 64)
                                             : qRgb(200, 200, 200);
    return colours;
}

// The file of the map: as it is on disk, or new with `side` cells.
std::optional<MapFile> map_file(const MapOutcome& map, int side, const SceneryStock& stock, QStringList& errors) {
    // Bytes held in the request come before anything on disk, and only a map with neither bytes
    // nor file is made new. Each call parses afresh, so the callers can drop a MapFile between
    // steps.
    MapLoadResult loaded =
        map.held ? parse_map_file(*map.held, map.name)
        : map.created
            ? parse_map_file(new_map_bytes(side, map.name == QLatin1String("texture.bmp") ? texture_colours(stock)
                                                                                          : object_colours(stock)),
                             map.name)
            : load_map_file(map.path);
    if (!loaded.map) errors << loaded.error;
    return std::move(loaded.map);
}

// Finds the map `name` in the folder (a new one where there is none) and
// its side; its bytes are read again when they are needed, so that they
// take no room while the data streams.
bool find_map(const QString& folder, const QString& name, const std::optional<QByteArray>& held, int side,
              const SceneryStock& stock, MapOutcome& out, QStringList& errors) {
    out.name = name;
    const auto path = find_name_ignoring_case(folder, name);
    out.path = path.value_or(QDir(folder).filePath(name));
    out.held = held;
    out.created = !path && !held;
    const std::optional<MapFile> file = map_file(out, side, stock, errors);
    if (file) out.side = file->side();
    return file.has_value();
}

std::unique_ptr<CellGrid> grid_of(const MapFile& file) {
    auto grid = std::make_unique<CellGrid>();
    read_map(file, *grid);
    return grid;
}

// The cells an import starts from: the map as it is on a first import;
// else inside the area the cells under the first import and outside it
// what the last import wrote.
std::unique_ptr<CellGrid> canvas(const MapFile& file, const RecordedMap* recorded, QRect area, int side) {
    auto grid = grid_of(file);
    if (!recorded) return grid;
    CellGrid last;
    // The author's edits must not come in here: the recorded cells go over the map's own, so that
    // the result is the import's alone and merge() can compare it with what the author has.
    unpack_cells(recorded->under, side, *grid);
    unpack_cells(recorded->imported, side, last);
    for (int row = 0; row < side; ++row)
        for (int col = 0; col < side; ++col)
            if (!area.contains(col, row)) grid->set(col, row, last.at(col, row));
    return grid;
}

// The cells of the area within which the bounds' centres lie.
std::optional<QRect> area_of(const GeoFrame& frame, const LonLatBounds& bounds, int side) {
    const std::optional<QRectF> p = frame.projected(bounds);
    if (!p) return std::nullopt;
    const Georeference& g = frame.georef();
    // The centre of cell c lies at west + (c + 0.5) * cell_size, hence the half taken off. With
    // west 0 and cells of 10, bounds from 12 to 34 give ceil(0.7) = 1 and floor(2.9) = 2: the
    // cells centred at 15 and 25.
    const int c0 = static_cast<int>(std::ceil((p->left() - g.west) / g.cell_size - 0.5));
    const int c1 = static_cast<int>(std::floor((p->right() - g.west) / g.cell_size - 0.5));
    // Rows count down from the north while y grows northward, so the rectangle's bottom(), its
    // greatest y, gives the first row.
    const int r0 = static_cast<int>(std::ceil((g.north - p->bottom()) / g.cell_size - 0.5));
    const int r1 = static_cast<int>(std::floor((g.north - p->top()) / g.cell_size - 0.5));
    // Bounds that hold no centre end one cell before they begin, such as 16 to 24 with cells 2 to
    // 1; that rectangle is empty, as is one beyond the map, and both give no area.
    const QRect cells = QRect(QPoint(c0, r0), QPoint(c1, r1)).intersected(QRect(0, 0, side, side));
    if (cells.isEmpty()) return std::nullopt;
    return cells;
}

// Everything run_import() works with between its steps.
class ImportWork {
public:
    ImportWork(const ImportRequest& request, const ImportProgress& progress)
        : m_request(request), m_progress(progress), m_result(std::make_unique<ImportResult>()) {}

    ImportRun run();

private:
    bool prepare();
    bool find_maps();
    bool read_record();
    bool new_georeference();
    bool place();
    bool sources_within();
    bool read_sources();
    bool read_rules();
    bool read_source(GeoSource& source, const ProgressFn& progress, GroundBurner& burner, RoadLayer& roads);
    bool compose_texture();
    bool merge(MapOutcome& map, std::unique_ptr<CellGrid> imported, const RecordedMap* recorded);
    // True when the progress function says to stop; without one the run goes on.
    bool stopped(const QString& stage, double done) { return m_progress && !m_progress(stage, done); }

    const ImportRequest& m_request;
    const ImportProgress& m_progress;
    std::unique_ptr<ImportResult> m_result;
    QStringList m_errors;
    // Filled by prepare(); read_sources() drops all but the photos, which compose_texture() reads.
    std::vector<std::unique_ptr<GeoSource>> m_sources;
    int m_steps = 2;  // of the progress: one a source, composing and merging
    std::optional<ImportRecord> m_record;
    std::optional<GeoFrame> m_frame;
    // A cell's rank is 0 for no class, else the class's index in the mapping plus one.
    // compose_texture() turns the ranks into swatch numbers in place and hands the grid on to
    // m_texture.
    std::unique_ptr<CellGrid> m_ranks;
    std::unique_ptr<CellGrid> m_objects;
    std::unique_ptr<CellGrid> m_texture;
    CellSpans m_taken;  // of the last map merged: the cells that took the import's value
    // read_rules() runs at one of two points of read_sources(); this keeps the second from
    // repeating it.
    bool m_rules_read = false;
};

// The stock, the mapping and the data files.
bool ImportWork::prepare() {
    ImportResult& r = *m_result;
    r.folder = QFileInfo(m_request.scenery).absoluteFilePath();
    const FileVerdict folder = file_verdict(r.folder);
    if (folder.kind != FileKind::folder) {
        m_errors << QDir::toNativeSeparators(m_request.scenery) + QStringLiteral(": ") +
                        (folder.kind == FileKind::missing ? GeoText::tr("no such folder") : folder.reason);
        return false;
    }
    r.stock = read_scenery_stock(r.folder);
    MappingRead mapping = import_mapping_for(m_request, r.stock);
    m_errors << mapping.errors;
    r.mapping = std::move(mapping.mapping);
    m_errors << check_mapping(r.mapping, r.stock);
    // From the stock on, errors are gathered rather than returned at the first, so that the user
    // hears of the mapping and of each unreadable data file in one run.
    if (m_request.data.isEmpty()) m_errors << GeoText::tr("no data file given");
    for (const QString& path : m_request.data) {
        QString error;
        std::unique_ptr<GeoSource> source = GeoSource::open(path, &error);
        if (source)
            m_sources.push_back(std::move(source));
        else
            m_errors << error;
    }
    return m_errors.isEmpty() && find_maps() && read_record();
}

// Both maps, found or to be made, of one side.
bool ImportWork::find_maps() {
    ImportResult& r = *m_result;
    // Used for a map to be made; a new map beside an existing one does not take its neighbour's
    // side, so the two are still compared below.
    const int side = m_request.side.value_or(kDefaultSide);
    if (!find_map(r.folder, QStringLiteral("texture.bmp"), m_request.texture_held, side, r.stock, r.texture,
                  m_errors) ||
        !find_map(r.folder, QStringLiteral("obj.bmp"), m_request.objects_held, side, r.stock, r.objects, m_errors))
        return false;
    r.side = std::max(r.texture.side, r.objects.side);
    if (r.texture.side != r.objects.side) {
        m_errors << GeoText::tr("%1 and %2 are not of one size (%3 and %4 cells a side)")
                        .arg(r.objects.name, r.texture.name)
                        .arg(r.objects.side)
                        .arg(r.texture.side);
        return false;
    }
    // When one map is new it has the given side, and the check above has tied the other to it;
    // only two existing maps can still differ from the request.
    if (!r.texture.created && !r.objects.created && m_request.side && *m_request.side != r.side) {
        m_errors
            << GeoText::tr("the scenery's maps are %1 cells a side: a side is only given for new maps").arg(r.side);
        return false;
    }
    return true;
}

// What the last import wrote, when it still belongs to these maps.
bool ImportWork::read_record() {
    ImportResult& r = *m_result;
    RecordRead record = read_import_record(r.folder);
    if (!record.error.isEmpty()) {
        m_errors << record.error + GeoText::tr(" (remove it to import anew)");
        return false;
    }
    // No record: m_record stays empty, which marks a first import in the steps that follow.
    if (!record.record) return true;
    // Should just one map be new, the record is set aside for both, since m_record serves the two
    // merges alike.
    if (r.texture.created || r.objects.created) {
        r.warnings << GeoText::tr("%1 records an import into maps that are gone: this import starts anew")
                          .arg(kImportRecordName);
        return true;
    }
    if (record.record->side != r.side) {
        m_errors << GeoText::tr(
                        "%1: recorded for maps of %2 cells a side, but they are of %3 (remove it to import anew)")
                        .arg(kImportRecordName)
                        .arg(record.record->side)
                        .arg(r.side);
        return false;
    }
    m_record = std::move(record.record);
    return true;
}

// The georeference of a scenery not yet on the Earth: in the UTM zone of
// the bounds' centre, the square over the bounds or else over the data
// (each file's extent put straight into that zone).
bool ImportWork::new_georeference() {
    ImportResult& r = *m_result;
    QString error;
    if (m_request.bounds) {
        const std::optional<Georeference> made =
            georeference_over(*m_request.bounds, r.side, m_request.cell_size, QString(), &error);
        if (!made) m_errors << error;
        r.georef = made.value_or(Georeference{});
        r.georef_new = made.has_value();
        return r.georef_new;
    }
    // A first pass in degrees finds only the centre, and with it the UTM zone; the second asks
    // each file for its extent in that zone, which then sizes the square.
    std::optional<LonLatBounds> bounds;
    for (const auto& source : m_sources) {
        const std::optional<LonLatBounds> extent = source->extent(&error);
        if (!error.isEmpty()) m_errors << error;
        // The string is shared by the whole loop: left standing, one file's error would be added
        // again for the next.
        error.clear();
        if (extent) extend(bounds, *extent);
    }
    if (!m_errors.isEmpty()) return false;
    if (!bounds || !bounds->valid()) {
        m_errors << GeoText::tr("the data has no extent to place the scenery on: give the bounds");
        return false;
    }
    const QString crs = utm_crs_for(bounds->centre());
    const std::unique_ptr<OGRSpatialReference> srs = read_scenery_crs(crs, &error);
    std::optional<QRectF> area;
    for (const auto& source : m_sources) {
        const std::optional<QRectF> extent = srs ? source->extent_in(*srs, &error) : std::nullopt;
        if (!error.isEmpty()) {
            m_errors << error;
            return false;
        }
        if (extent) area = area ? area->united(*extent) : *extent;
    }
    if (!area) {
        m_errors << GeoText::tr("the data has no extent to place the scenery on: give the bounds");
        return false;
    }
    r.georef = georeference_square(*area, r.side, m_request.cell_size, crs);
    r.georef_new = true;
    return true;
}

bool ImportWork::place() {
    ImportResult& r = *m_result;
    GeoreferenceRead existing = read_scenery_georeference(r.folder);
    if (!existing.error.isEmpty()) {
        m_errors << existing.error;
        return false;
    }
    if (existing.georef && (m_request.side || m_request.cell_size)) {
        m_errors << GeoText::tr("the scenery is tied to the Earth already: its side and cell size stay as they are");
        return false;
    }
    if (existing.georef) {
        r.georef = *existing.georef;
    } else if (!new_georeference()) {
        return false;
    }
    QString error;
    m_frame = GeoFrame::make(r.georef, &error);
    if (!m_frame) {
        m_errors << error;
        return false;
    }
    r.area = QRect(0, 0, r.side, r.side);
    // A new georeference was laid over the bounds, so the whole map is the area; only in a scenery
    // already placed do the bounds cut out a part of it.
    if (m_request.bounds && !r.georef_new) {
        const std::optional<QRect> area = area_of(*m_frame, *m_request.bounds, r.side);
        if (!area) {
            m_errors << GeoText::tr("the bounds lie outside the scenery");
            return false;
        }
        r.area = *area;
    }
    return sources_within();
}

// Whether every file has data within the area.
bool ImportWork::sources_within() {
    const ImportResult& r = *m_result;
    // The rectangle starts at its southern edge, as y grows northward: with north 1000, cells of
    // 10 and rows 0 to 4 it starts at 1000 - 5 * 10 = 950 and is 50 high.
    const std::optional<LonLatBounds> area = m_frame->lonlat(QRectF(
        r.georef.west + r.area.left() * r.georef.cell_size, r.georef.north - (r.area.bottom() + 1) * r.georef.cell_size,
        r.area.width() * r.georef.cell_size, r.area.height() * r.georef.cell_size));
    const auto degrees = [](const LonLatBounds& b) {
        return GeoText::tr("%1 to %2° E, %3 to %4° N")
            .arg(b.west, 0, 'f', 4)
            .arg(b.east, 0, 'f', 4)
            .arg(b.south, 0, 'f', 4)
            .arg(b.north, 0, 'f', 4);
    };
    // Every file is looked at, so that all those out of place are named at once. Where the area
    // has no extent in degrees, the overlap is not tested.
    for (const auto& source : m_sources) {
        QString error;
        const std::optional<LonLatBounds> extent = source->extent(&error);
        if (!error.isEmpty())
            m_errors << error;
        else if (!extent)
            m_errors << GeoText::tr("%1: holds no data").arg(source->name());
        else if (area && !extent->intersects(*area))
            m_errors << GeoText::tr("%1: all its data lies outside the bounds (%2; the scenery's area is %3)")
                            .arg(source->name(), degrees(*extent), degrees(*area));
    }
    return m_errors.isEmpty();
}

bool ImportWork::read_sources() {
    ImportResult& r = *m_result;
    m_steps = static_cast<int>(m_sources.size()) + 2;
    const Steps steps(m_progress, m_steps);
    m_ranks = std::make_unique<CellGrid>();
    if (const std::optional<MapFile> file = map_file(r.objects, r.side, r.stock, m_errors))
        m_objects = canvas(*file, m_record ? &m_record->objects : nullptr, r.area, r.side);
    else
        return false;
    // On a first import what the rules made is emptied before the roads are
    // laid (theirs to make again, not the import's); a re-import starts
    // from its own cells, and its rules wait until GDAL lets its files go.
    QString error;
    if (!m_record && !read_rules()) return false;
    if (!m_record) release_rule_cells(*m_objects, nullptr, m_result->rules);
    const RoadTable table = road_table(r.stock, r.mapping.road_tiles);
    auto roads = std::make_unique<RoadLayer>(*m_frame, r.area, *m_objects, table);
    GroundBurner burner(*m_frame, r.area, *m_ranks, static_cast<int>(r.mapping.classes.size()));
    for (std::size_t i = 0; i < m_sources.size(); ++i)
        if (!read_source(*m_sources[i],
                         steps.step(static_cast<int>(i), GeoText::tr("Reading %1").arg(m_sources[i]->name())), burner,
                         *roads))
            return false;
    if (!burner.finish(&error)) {
        m_errors << error;
        return false;
    }
    // What GDAL holds of the files read is let go (photos are read next),
    // then the roads are laid.
    std::erase_if(m_sources, [](const auto& source) { return source->kind() != SourceKind::photo; });
    roads->lay_all();
    r.roads = roads->roads();
    r.short_roads = roads->short_roads();
    if (roads->last_shortfall()) r.shortfall = roads->last_shortfall()->text(table);
    // Counts every road cell of the area, those the canvas brought along as well as those just
    // laid.
    for (int row = r.area.top(); row <= r.area.bottom(); ++row)
        for (int col = r.area.left(); col <= r.area.right(); ++col)
            r.road_cells += table.has_road(m_objects->at(col, row));
    return m_rules_read || read_rules();
}

bool ImportWork::read_rules() {
    QString error;
    std::optional<ImportRules> rules = read_import_rules(m_result->folder, m_result->mapping, *m_objects,
                                                         m_request.seed, m_request.marks_held, &error);
    if (!rules) {
        m_errors << error;
        return false;
    }
    m_result->rules = std::move(*rules);
    m_rules_read = true;
    return true;
}

// One file's features or land-cover classes; photos wait for the ground.
bool ImportWork::read_source(GeoSource& source, const ProgressFn& progress, GroundBurner& burner, RoadLayer& roads) {
    ImportResult& r = *m_result;
    SourceOutcome outcome{source.name(), source_kind_name(source.kind())};
    QString error;
    // A photo passes by both branches below: ok stays true, so its name still enters r.sources,
    // with nothing counted.
    bool ok = true;
    if (source.kind() == SourceKind::vector) {
        VectorCounts counts;
        const VectorPass pass{&r.mapping, &*m_frame, r.area, &burner, &roads, progress};
        ok = read_vector_source(source, pass, &counts, &error);
        outcome.read = counts.read;
        outcome.ground = counts.ground;
        outcome.roads = counts.roads;
        outcome.left_out = counts.left_out;
        if (ok && counts.ground + counts.roads == 0)
            r.warnings << GeoText::tr("%1: nothing in it matches the mapping").arg(source.name());
    } else if (source.kind() == SourceKind::land_cover) {
        // Land cover writes its ranks straight into m_ranks, without the burner, and counts as
        // read just the cells counted as ground.
        ok = read_land_cover(source, r.mapping, *m_frame, r.area, *m_ranks, progress, &outcome.ground, &error);
        outcome.read = outcome.ground;
    }
    // Without an error, the progress function stopped it.
    if (!error.isEmpty()) m_errors << error;
    if (ok) r.sources.push_back(outcome);
    return ok;
}

// Gives each cell of the area the first of these that it has: its class's swatch, the swatch
// nearest a photo's colour, or the cell beneath. The result is written over the ranks, which works
// because a cell's rank is read just before it is replaced and no other cell needs it.
bool ImportWork::compose_texture() {
    ImportResult& r = *m_result;
    const Steps steps(m_progress, m_steps);
    // The sources took the steps before this one: with 3 sources m_steps is 5, they are steps 0 to
    // 2 and composing is step 3.
    const ProgressFn progress = steps.step(m_steps - 2, GeoText::tr("Composing the ground"));
    const std::optional<MapFile> file = map_file(r.texture, r.side, r.stock, m_errors);
    if (!file) return false;
    std::unique_ptr<CellGrid> beneath = canvas(*file, m_record ? &m_record->texture : nullptr, r.area, r.side);
    // Slot 0 stands for no class, and 0 as a value for no swatch, so that the photos may decide.
    // Classes with swatch 12 and with none give {0, 12, 0}.
    std::vector<int> swatch_of(r.mapping.classes.size() + 1, 0);
    for (std::size_t i = 0; i < r.mapping.classes.size(); ++i)
        swatch_of[i + 1] = r.mapping.classes[i].swatch.value_or(0);
    r.class_cells.assign(r.mapping.classes.size(), 0);
    std::vector<Lab> photo_labs;
    std::vector<int> photo_numbers;
    // The two lists grow in step, so that the index a PhotoBand gives for a colour also finds its
    // swatch number. A number missing from the stock is left out of both.
    for (const int n : r.mapping.photo_swatches)
        if (const StockSwatch* s = r.stock.swatch(n)) {
            photo_labs.push_back(s->lab);
            photo_numbers.push_back(n);
        }
    std::vector<std::unique_ptr<PhotoBand>> photos;
    for (const auto& source : m_sources) {
        if (source->kind() != SourceKind::photo) continue;
        if (photo_labs.empty()) {
            r.warnings << GeoText::tr("%1: the mapping gives a photo no swatch: left out").arg(source->name());
            continue;
        }
        photos.push_back(std::make_unique<PhotoBand>(*source, *m_frame, photo_labs));
    }
    CellGrid& texture = *m_ranks;
    // This grid was made without a map; it takes the dimensions of the map's so that merge() sees
    // planes of one size.
    texture.side = beneath->side;
    texture.width = beneath->width;
    texture.height = beneath->height;
    // Working in bands bounds how much of the photos is read at a time. The last band is cut to
    // the area: rows 10 to 19 in bands of 4 would go as 10 to 13, 14 to 17 and 18 to 19.
    for (int top = r.area.top(); top <= r.area.bottom(); top += kRasterBandRows) {
        if (!progress(double(top - r.area.top()) / r.area.height())) return false;
        const QRect window(r.area.left(), top, r.area.width(), std::min(kRasterBandRows, r.area.bottom() + 1 - top));
        for (auto& photo : photos) {
            QString error;
            if (!photo->read(window, &error)) {
                m_errors << error;
                return false;
            }
        }
        for (int y = 0; y < window.height(); ++y) {
            for (int x = 0; x < window.width(); ++x) {
                const int col = window.left() + x, row = window.top() + y;
                const std::uint8_t rank = texture.at(col, row);
                if (rank) ++r.class_cells[rank - 1u];
                int value = swatch_of[rank];
                // Photos are tried from the last given to the first, so a later file lies over an
                // earlier one; a negative index passes the cell on to the next.
                for (auto it = photos.rbegin(); value == 0 && it != photos.rend(); ++it)
                    if (const int i = (*it)->at(x, y); i >= 0) value = photo_numbers[static_cast<std::size_t>(i)];
                texture.set(col, row, static_cast<std::uint8_t>(value ? value : beneath->at(col, row)));
            }
        }
    }
    // Outside the area the import changes nothing of its own.
    for (int row = 0; row < r.side; ++row)
        for (int col = 0; col < r.side; ++col)
            if (!r.area.contains(col, row)) texture.set(col, row, beneath->at(col, row));
    m_texture = std::move(m_ranks);
    return true;
}

bool ImportWork::merge(MapOutcome& map, std::unique_ptr<CellGrid> imported, const RecordedMap* recorded) {
    const int side = m_result->side;
    map.file = map_file(map, side, m_result->stock, m_errors);
    if (!map.file) return false;
    map.cells = grid_of(*map.file);
    // Packed before the merge: the next import needs what this one made by itself, not the merged
    // cells.
    map.imported = pack_cells(*imported, side);
    // The base: what the last import wrote; on a first import the map
    // itself, so that the import's cells are taken wherever they differ.
    std::unique_ptr<CellGrid> last;
    if (recorded) {
        // Carried on unchanged, so that however often the import is repeated its canvas starts
        // from the cells before the first one.
        map.under = recorded->under;
        last = std::make_unique<CellGrid>();
        unpack_cells(recorded->imported, side, *last);
        last->side = map.cells->side;
        last->width = map.cells->width;
        last->height = map.cells->height;
    } else {
        map.under = pack_cells(*map.cells, side);
    }
    // On a first import m_objects went through the same release; without it here, cells the rules
    // had made would show up as changes of the import.
    if (&map == &m_result->objects) release_rule_cells(*map.cells, last.get(), m_result->rules);
    const CellGrid& base = last ? *last : *map.cells;
    const std::optional<CellMergeResult> merged =
        merge_cells(grid_plane(base), grid_plane(*map.cells), grid_plane(*imported), grid_plane(*map.cells));
    if (!merged) {
        m_errors << GeoText::tr("%1: the import's cells do not fit the map").arg(map.name);
        return false;
    }
    // Where both sides changed a cell the author's value stands, so the author's changes are taken
    // out of the import's.
    m_taken = cell_spans::without(merged->theirs, merged->ours);
    map.changed = cell_spans::count(m_taken);
    map.kept = cell_spans::count(merged->ours);
    // The merged cells hold the author's value where both changed them.
    map.conflicts = conflict_values(merged->conflicts, grid_plane(base), grid_plane(*map.cells), grid_plane(*imported));
    return true;
}

ImportRun ImportWork::run() {
    ImportRun out;
    // What GDAL says goes into the messages of the import, never to the
    // terminal by itself.
    GdalErrors quiet;
    // The order matters: place() needs the side and the sources from prepare(), and
    // compose_texture() the ranks and the photos that read_sources() leaves.
    const bool done =
        prepare() && place() && !stopped(GeoText::tr("Reading"), 0) && read_sources() && compose_texture();
    // The object map comes second, since merge() overwrites m_taken and the rules below need the
    // object map's cells.
    if (done && merge(m_result->texture, std::move(m_texture), m_record ? &m_record->texture : nullptr) &&
        merge(m_result->objects, std::move(m_objects), m_record ? &m_record->objects : nullptr)) {
        // Objects on the imported ground come from the scenery's rules.
        ImportResult& r = *m_result;
        // Runs on the merged maps, and before m_result is moved away, as `r` refers into it.
        apply_import_rules(r.rules, m_taken, *r.texture.cells, *r.objects.cells, r.area, tile_road_table(r.folder),
                           m_request.seed);
        r.seed = m_request.seed;
        if (!stopped(GeoText::tr("Done"), 1)) out.result = std::move(m_result);
    }
    out.errors = m_errors;
    // No result and no error leaves one cause: the progress function said stop.
    out.stopped = !out.result && m_errors.isEmpty();
    return out;
}

}  // namespace

MappingRead import_mapping_for(const ImportRequest& request, const SceneryStock& stock) {
    MappingRead out;
    // A mapping in the request wins outright; otherwise the default is made from the stock and the
    // file, where one is named, changes it.
    if (request.mapping) {
        out.mapping = *request.mapping;
        return out;
    }
    out.mapping = default_mapping(stock);
    if (request.mapping_file.isEmpty()) return out;
    QString error;
    const std::optional<QByteArray> text =
        read_small_file(request.mapping_file, kMaxMappingBytes, GeoText::tr("a mapping"), &error);
    if (!text) {
        out.errors << error;
        return out;
    }
    return override_mapping(out.mapping, *text, QFileInfo(request.mapping_file).fileName(), &stock);
}

ImportRun run_import(const ImportRequest& request, const ImportProgress& progress) {
    ImportWork work(request, progress);
    return work.run();
}

namespace {

// A rules file made from the mapping, and the marks of what the rules made.
bool write_rules_and_marks(const ImportResult& r, QString* error, QStringList* warnings) {
    QString warning;
    if (r.rules.made) {
        if (!save_file(r.rules.rules_path, rules::rules_file_bytes(*r.rules.rules), error, {}, &warning)) return false;
        if (warnings && !warning.isEmpty()) *warnings << warning;
    }
    // Marks read from an editor's document go back into it: its Save writes them.
    if (r.rules.marks_held) return true;
    // With no marks file and no marks, none is made; a file that exists is rewritten even when no
    // marks are left, so that old ones do not linger.
    if (!r.rules.marks_found && !rules::any_marks(*r.rules.marks, *r.rules.zones)) return true;
    const CellGrid& objects = *r.objects.cells;
    const QByteArray bytes =
        rules::marks_file_bytes(*r.rules.marks, *r.rules.zones, objects.editable_columns(), objects.editable_rows());
    // Shared with the save above, whose warning would otherwise be listed twice.
    warning.clear();
    if (!save_file(r.rules.marks_path, bytes, error, {}, &warning)) return false;
    if (warnings && !warning.isEmpty()) *warnings << warning;
    return true;
}

}  // namespace

// write_import() calls this before it writes anything, so that a refusal leaves the folder as it
// was. `error` must not be null: it is written to directly.
bool import_still_fits(const ImportResult& r, QString* error) {
    if (r.rules.made && file_verdict(r.rules.rules_path).kind != FileKind::missing) {
        *error = GeoText::tr("%1 appeared since the import began: nothing written")
                     .arg(QFileInfo(r.rules.rules_path).fileName());
        return false;
    }
    for (const MapOutcome* map : {&r.texture, &r.objects}) {
        if (!map->conflicts.runs.empty() && file_verdict(sidecar_path(map->path)).kind != FileKind::missing) {
            *error = GeoText::tr(
                         "%1 holds conflicts still to review: review them in the editor (or remove it) before "
                         "importing again; nothing written")
                         .arg(QFileInfo(sidecar_path(map->path)).fileName());
            return false;
        }
        // The import worked from the bytes given in the request, so the file on disk is not
        // compared.
        if (map->held) continue;
        if (map->created) {
            if (file_verdict(map->path).kind == FileKind::missing) continue;
            *error = GeoText::tr("%1 appeared since the import began: nothing written").arg(map->name);
            return false;
        }
        // Reads one byte past the limit: a file that has outgrown it then differs, instead of
        // matching by its first part.
        QFile f(map->path);
        if (!f.open(QIODevice::ReadOnly) || f.read(kMaxMapFileBytes + 1) != map->file->bytes) {
            *error = GeoText::tr("%1 changed on disk since the import read it: nothing written")
                         .arg(QFileInfo(map->path).fileName());
            return false;
        }
    }
    return true;
}

// Writes what lies beside the maps but not the maps, which write_import() saves before calling it.
// `warnings` may be null.
bool write_import_beside(const ImportResult& r, QString* error, QStringList* warnings) {
    for (const MapOutcome* map : {&r.texture, &r.objects}) {
        if (map->conflicts.runs.empty()) continue;
        QString warning;
        if (!save_file(sidecar_path(map->path), map_sidecar_bytes(QFileInfo(map->path).fileName(), map->conflicts),
                       error, {}, &warning))
            return false;
        if (warnings && !warning.isEmpty()) *warnings << warning;
    }
    if (!write_rules_and_marks(r, error, warnings)) return false;
    // A georeference that was read from the folder stays as it is; a new one is written for both
    // maps.
    if (r.georef_new)
        for (const MapOutcome* map : {&r.texture, &r.objects})
            if (!write_georeference(map->path, r.georef, error)) return false;
    // The record goes last: a failure above leaves the earlier one, if any, in place.
    ImportRecord record;
    record.georef = r.georef;
    record.side = r.side;
    record.mapping = mapping_text(r.mapping);
    record.seed = r.seed;
    record.written = QDateTime::currentDateTimeUtc().toString(Qt::ISODate);
    record.texture = {r.texture.under, r.texture.imported};
    record.objects = {r.objects.under, r.objects.imported};
    for (const SourceOutcome& s : r.sources) record.sources << s.name;
    QString warning;
    const bool saved = save_file(import_record_path(r.folder), import_record_bytes(record), error, {}, &warning);
    if (warnings && !warning.isEmpty()) *warnings << warning;
    return saved;
}

// The checks come first, then the maps, then the files that speak of them, so the record is not
// written when a map could not be.
bool write_import(const ImportResult& r, QString* error, QStringList* warnings) {
    if (!import_still_fits(r, error)) return false;
    for (const MapOutcome* map : {&r.texture, &r.objects}) {
        QString warning;
        if (!write_map(map->path, *map->file, *map->cells, error, {}, &warning)) return false;
        if (warnings && !warning.isEmpty()) *warnings << warning;
    }
    return write_import_beside(r, error, warnings);
}

}  // namespace geo
