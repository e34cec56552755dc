#pragma once
// Small geodata made by the tests: scenery folders with the demo's tiles
// and swatches, GeoJSON and OpenStreetMap XML written as text, GeoTIFFs
// written through GDAL, and the maps read back.
#include "map/file/map_file.h"
#include "map/model/cell_grid.h"

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace geo_fixture {

inline const QString kDemo = QStringLiteral(GROUNDLOOM_SOURCE_DIR "/examples/demo");

inline bool write_file(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

inline QByteArray file_bytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The demo's tile files and swatches (not its maps) copied into `folder`.
inline void copy_demo_stock(const QString& folder) {
    QDirIterator it(kDemo, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString name = QFileInfo(path).fileName().toLower();
        if (!name.endsWith(QLatin1String(".def")) && !name.startsWith(QLatin1String("txt"))) continue;
        const QString relative = QDir(kDemo).relativeFilePath(path);
        QDir(folder).mkpath(QFileInfo(relative).path());
        QFile::copy(path, QDir(folder).filePath(relative));
    }
}

// Every file below `folder` with its bytes: what a run that writes nothing
// leaves as it was.
inline QMap<QString, QByteArray> folder_files(const QString& folder) {
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files[QDir(folder).relativeFilePath(path)] = file_bytes(path);
    }
    return files;
}

// A rectangle as a GeoJSON polygon's coordinates.
inline QByteArray box(double west, double south, double east, double north) {
    return QStringLiteral("[[[%1,%2],[%3,%2],[%3,%4],[%1,%4],[%1,%2]]]")
        .arg(west, 0, 'f', 7)
        .arg(south, 0, 'f', 7)
        .arg(east, 0, 'f', 7)
        .arg(north, 0, 'f', 7)
        .toUtf8();
}

struct Feature {
    QByteArray properties;  // the JSON object's inside: "\"landuse\":\"forest\""
    QByteArray type;        // "Polygon", "LineString"
    QByteArray coordinates;
};

// A FeatureCollection; `crs` names its coordinate system ("EPSG:32631")
// when not longitude and latitude.
inline QByteArray geojson(const std::vector<Feature>& features, const QByteArray& crs = QByteArray()) {
    QByteArray out = "{\"type\":\"FeatureCollection\",";
    if (!crs.isEmpty()) out += "\"crs\":{\"type\":\"name\",\"properties\":{\"name\":\"" + crs + "\"}},";
    out += "\"features\":[";
    for (std::size_t i = 0; i < features.size(); ++i) {
        if (i) out += ",";
        out += "{\"type\":\"Feature\",\"properties\":{" + features[i].properties + "},\"geometry\":{\"type\":\"" +
               features[i].type + "\",\"coordinates\":" + features[i].coordinates + "}}";
    }
    return out + "]}";
}

struct OsmWay {
    std::vector<int> nodes;  // 1-based indices into the nodes
    std::vector<std::pair<const char*, const char*>> tags;
};

// OpenStreetMap XML: nodes (longitude, latitude) numbered from 1, and ways.
inline QByteArray osm_xml(const std::vector<std::pair<double, double>>& nodes, const std::vector<OsmWay>& ways) {
    QByteArray out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<osm version=\"0.6\" generator=\"test\">\n";
    for (std::size_t i = 0; i < nodes.size(); ++i)
        out += QStringLiteral("<node id=\"%1\" version=\"1\" lat=\"%2\" lon=\"%3\"/>\n")
                   .arg(i + 1)
                   .arg(nodes[i].second, 0, 'f', 7)
                   .arg(nodes[i].first, 0, 'f', 7)
                   .toUtf8();
    for (std::size_t w = 0; w < ways.size(); ++w) {
        out += QStringLiteral("<way id=\"%1\" version=\"1\">\n").arg(100 + w).toUtf8();
        for (const int n : ways[w].nodes) out += QStringLiteral("<nd ref=\"%1\"/>\n").arg(n).toUtf8();
        for (const auto& [k, v] : ways[w].tags) out += QByteArray("<tag k=\"") + k + "\" v=\"" + v + "\"/>\n";
        out += "</way>\n";
    }
    return out + "</osm>\n";
}

// The cells of the map at `path`.
inline std::unique_ptr<CellGrid> read_grid(const QString& path) {
    MapLoadResult loaded = load_map_file(path);
    if (!loaded.map) return nullptr;
    auto grid = std::make_unique<CellGrid>();
    read_map(*loaded.map, *grid);
    return grid;
}

}  // namespace geo_fixture
