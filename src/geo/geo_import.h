#pragma once
// An import of geodata into a scenery, worked out in memory: run_import()
// reads everything and gives the cells both maps are to hold, and
// write_import() writes them (the maps, the georeference of a new scenery
// and the record of the import). Nothing is written before every file has
// read and every check has passed, nor when the import is stopped.
//
//  1. The scenery's tiles and swatches give the default mapping; a mapping
//     file overrides its lines; tiles and swatches it names must exist.
//  2. Each data file is opened (GeoSource); bad ones stop the import.
//  3. A folder without maps gets both (side 1024 unless told), tied to the
//     Earth over the bounds (the data's extent, made square, unless told).
//  4. The area is the whole map, or the cells within the bounds.
//  5. Vector features stream into ground classes (burned as gdal_rasterize
//     burns them) and roads (laid as the Road tool lays them); land-cover
//     rasters add their classes; classes go on their swatches, and where
//     no class lies an aerial photo gives each cell its nearest swatch.
//  6. Both maps are merged three ways with what the last import wrote
//     (merge/cell_merge.h): the author's hand work stays; cells both
//     changed are conflicts, kept as the author's and listed beside the
//     map (merge/conflict_sidecar.h), where the editor reviews them.
//  7. The scenery's rules place the objects on the imported ground
//     (import_rules.h).
#include "geo/georeference.h"
#include "geo/import_mapping.h"
#include "geo/import_record.h"
#include "geo/import_rules.h"
#include "geo/scenery_stock.h"
#include "map/file/map_file.h"
#include "map/model/cell_grid.h"
#include "merge/map_conflicts.h"

#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace geo {

struct ImportRequest {
    QString scenery;  // the folder
    QStringList data;
    std::optional<LonLatBounds> bounds;
    std::optional<int> side;          // a new scenery's; 1024 by default
    std::optional<double> cell_size;  // a new scenery's, in metres
    // The mapping to use; without one, the default with `mapping_file`'s
    // lines over it.
    std::optional<ImportMapping> mapping;
    QString mapping_file;
    std::optional<std::uint32_t> seed;
    // The maps as an editor holds them (their file's bytes with the cells
    // as they are now), read in place of the files on disk, so that the
    // import merges with the work not yet saved.
    std::optional<QByteArray> texture_held;
    std::optional<QByteArray> objects_held;
    // The object map's marks and zones as the editor holds them (a mark
    // file's bytes, rules/marks_file.h), read in place of obj.marks; the
    // editor then takes the import's marks into its document.
    std::optional<QByteArray> marks_held;
};

inline constexpr int kDefaultSide = 1024;

// Told what the import is doing and how far it is (0 to 1 over the whole
// import); false to stop it.
using ImportProgress = std::function<bool(const QString& stage, double done)>;

// What became of one map.
struct MapOutcome {
    QString name;  // "obj.bmp"
    QString path;  // where it is or is to be
    bool created = false;
    // Read from what an editor holds (ImportRequest), not from the file.
    std::optional<QByteArray> held;
    int side = 0;
    std::optional<MapFile> file;      // as read (or as made new)
    std::unique_ptr<CellGrid> cells;  // what it is to hold
    QByteArray imported;              // what the import wrote, before the merge, packed (pack_cells())
    QByteArray under;                 // the cells before the first import, packed
    long long changed = 0;            // cells that differ from the file's
    long long kept = 0;               // cells changed by hand, kept
    MapConflicts conflicts;           // changed by hand and by the import, differently
};

struct SourceOutcome {
    QString name;
    QString kind;        // "vector", "land cover", "photo"
    long long read = 0;  // features near the area, or cells covered
    long long ground = 0;
    long long roads = 0;
    long long left_out = 0;
};

struct ImportResult {
    QString folder;
    Georeference georef;
    bool georef_new = false;
    int side = 0;
    QRect area;
    ImportMapping mapping;
    SceneryStock stock;
    MapOutcome texture;
    MapOutcome objects;
    std::vector<SourceOutcome> sources;
    std::vector<long long> class_cells;  // per class of the mapping, in the area
    long long road_cells = 0;            // cells of the area holding a road piece
    long long roads = 0;
    long long short_roads = 0;
    QString shortfall;  // the last missing piece, in words
    ImportRules rules;  // the scenery's rules, its marks and what they placed
    std::optional<std::uint32_t> seed;
    QStringList warnings;
};

struct ImportRun {
    std::unique_ptr<ImportResult> result;
    QStringList errors;  // each naming its file and the reason
    bool stopped = false;
};

ImportRun run_import(const ImportRequest& request, const ImportProgress& progress = {});

// The mapping an import of `request` would use, or the errors.
MappingRead import_mapping_for(const ImportRequest& request, const SceneryStock& stock);

// Writes the maps, their conflict lists, the mark file, a rules file made
// from the mapping, a new georeference and the record. Refuses (nothing written) when a map changed on disk since the
// import read it, or when a map with conflicts already has a conflict list
// still to review. False with the reason; `warnings` as save_file() gives
// them.
bool write_import(const ImportResult& result, QString* error, QStringList* warnings = nullptr);

// The parts of write_import(): whether nothing on disk changed under the
// import since it read (else the reason; a map read from what an editor
// holds is the editor's to check), and everything it writes but the maps
// (for an editor that applies the maps' cells through its journals,
// import_apply.h, and saves the maps itself; marks read from what it holds
// are its own to take in and save too).
bool import_still_fits(const ImportResult& result, QString* error);
bool write_import_beside(const ImportResult& result, QString* error, QStringList* warnings = nullptr);

}  // namespace geo
