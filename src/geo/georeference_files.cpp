/*
 * Stores a georeference beside a map as two files and reads it back: a world file with the grid's
 * six numbers and an .aux.xml with the coordinate system. Writing builds the content of both
 * before it saves either, and merges the system into a side file that is already there. Reading
 * takes the world file first, then the side file, and checks that the result fits square, north-up
 * cells in metres. The functions for a folder repeat this over the maps that scenery_maps() lists.
 */
#include "geo/georeference_files.h"

#include "common/file_save.h"
#include "common/file_verdict.h"
#include "geo/gdal_session.h"
#include "geo/geo_text.h"
#include "geo/small_file.h"
#include "geo/vsi_memory.h"
#include "map/palette/palette.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cpl_minixml.h>
#include <gdal.h>
#include <ogr_spatialref.h>

#include <cmath>

namespace geo {

namespace {

constexpr qint64 kMaxWorldFileBytes = 4096;
constexpr qint64 kMaxAuxXmlBytes = 1024 * 1024;

QString file_name(const QString& path) { return QFileInfo(path).fileName(); }

// The world file GDAL writes for the georeference.
QByteArray world_file_bytes(const GeoFrame& frame) {
    // GDAL writes the file in memory, so the real one can go through save_file(). It replaces the
    // extension of the base name, hence map.wld. A world file places the centre of the first cell:
    // a west of 383000 with cells of 2 m is written as 383001.
    double transform[6];
    frame.geotransform(transform);
    VsiMemoryFile base(QStringLiteral("map.bmp"));
    GDALWriteWorldFile(base.path().constData(), "wld", transform);
    return VsiMemoryFile::bytes_of(base.sibling("map.wld"));
}

// The aux.xml with the coordinate system of `srs` set, other content of
// `old` (when there is one) kept.
std::optional<QByteArray> aux_xml_bytes(const OGRSpatialReference& srs, const std::optional<QByteArray>& old,
                                        const QString& name, QString* error) {
    // This function owns the tree, and each way out after it is made has to destroy it.
    CPLXMLNode* root = nullptr;
    if (old) {
        GdalErrors errors;
        root = CPLParseXMLString(old->constData());
        // Content that does not parse or has another root element is refused, not replaced, so a
        // file some other program wrote is not lost.
        if (!root || root->eType != CXT_Element || QByteArray(root->pszValue) != "PAMDataset") {
            if (root) CPLDestroyXMLNode(root);
            *error = GeoText::tr("%1: not GDAL's side file (%2): it is left as it is")
                         .arg(name, errors.last(GeoText::tr("no PAMDataset element")));
            return std::nullopt;
        }
    } else {
        root = CPLCreateXMLNode(nullptr, CXT_Element, "PAMDataset");
    }
    // Removing a child only unhooks it from the tree, so it is destroyed separately. Leaving it in
    // place would give the file two coordinate systems.
    if (CPLXMLNode* srs_node = CPLGetXMLNode(root, "SRS")) {
        CPLRemoveXMLChild(root, srs_node);
        CPLDestroyXMLNode(srs_node);
    }
    char* wkt = nullptr;
    // The default form of WKT cannot express some systems; for those the text is written as WKT2.
    // A failed attempt may leave a buffer, which is freed before the pointer is used again.
    if (srs.exportToWkt(&wkt) != OGRERR_NONE) {
        CPLFree(wkt);
        wkt = nullptr;
        const char* const options[] = {"FORMAT=WKT2_2018", nullptr};
        srs.exportToWkt(&wkt, options);
    }
    // Tells GDAL which axis of the system each data axis stands for: "1,2" for a system defined
    // easting first, "2,1" for one defined northing first, as the data keep x first.
    QStringList mapping;
    for (const int axis : srs.GetDataAxisToSRSAxisMapping()) mapping << QString::number(axis);
    CPLXMLNode* srs_node = CPLCreateXMLNode(nullptr, CXT_Element, "SRS");
    CPLAddXMLAttributeAndValue(srs_node, "dataAxisToSRSAxisMapping",
                               mapping.join(QLatin1Char(',')).toUtf8().constData());
    CPLCreateXMLNode(srs_node, CXT_Text, wkt ? wkt : "");
    CPLFree(wkt);
    // The coordinate system first, as GDAL writes it.
    srs_node->psNext = root->psChild;
    // The old first child was hung behind the new node just before; in the other order the kept
    // content would drop out of the tree.
    root->psChild = srs_node;
    char* text = CPLSerializeXMLTree(root);
    QByteArray bytes(text);
    CPLFree(text);
    CPLDestroyXMLNode(root);
    return bytes;
}

std::optional<QString> existing(const QString& folder, const QString& name) {
    return find_name_ignoring_case(folder, name);
}

}  // namespace

QString aux_xml_path(const QString& map_path) { return map_path + QStringLiteral(".aux.xml"); }

// A georeference that GeoFrame::make() refuses ends here, before any file is touched. Making the
// frame also readies GDAL for the calls that follow.
bool write_georeference(const QString& map_path, const Georeference& georef, QString* error) {
    std::optional<GeoFrame> frame = GeoFrame::make(georef, error);
    if (!frame) return false;
    const QString aux = aux_xml_path(map_path);
    std::optional<QByteArray> old;
    // Whatever stands at that path has to be readable as a small file; if it is not, the write
    // stops rather than put a new file over it.
    if (file_verdict(aux).kind != FileKind::missing) {
        old = read_small_file(aux, kMaxAuxXmlBytes, GeoText::tr("GDAL's side file"), error);
        if (!old) return false;
    }
    // Comes before the first save, so a side file that is refused leaves the world file unchanged
    // too.
    const std::optional<QByteArray> aux_bytes = aux_xml_bytes(frame->srs(), old, file_name(aux), error);
    if (!aux_bytes) return false;
    if (!save_file(world_file_path(map_path), world_file_bytes(*frame), error)) return false;
    return save_file(aux, *aux_bytes, error);
}

// There are three outcomes: a georeference, an error, or neither when the map has no world file
// and so is simply not placed.
GeoreferenceRead read_georeference(const QString& map_path) {
    GeoreferenceRead out;
    const std::optional<QString> world = find_world_file(map_path);
    if (!world) return out;
    const std::optional<QByteArray> world_bytes =
        read_small_file(*world, kMaxWorldFileBytes, GeoText::tr("a world file"), &out.error);
    if (!world_bytes) return out;
    ensure_gdal();
    double t[6] = {};
    {
        // GDAL parses a copy in memory of the bytes read under the size limit, and does not go
        // back to the file on disk.
        VsiMemoryFile copy(QStringLiteral("map.wld"), *world_bytes);
        if (!GDALLoadWorldFile(copy.path().constData(), t)) {
            out.error = GeoText::tr("%1: not a world file (six numbers, one a line)").arg(file_name(*world));
            return out;
        }
    }
    const double size = t[1];
    // The tolerances scale with the cell. With cells of 2 m, a height of -2.000001 passes, being
    // within 0.000002, and -1.9 does not. The test !(size > 0) also refuses NaN.
    if (std::fabs(t[2]) > 1e-9 * size || std::fabs(t[4]) > 1e-9 * size || !(size > 0) ||
        std::fabs(size + t[5]) > 1e-6 * size) {
        out.error =
            GeoText::tr("%1: the map is turned or its cells are not square (Groundloom's cells are square, north up)")
                .arg(file_name(*world));
        return out;
    }
    const QFileInfo info(map_path);
    // The suffix follows the whole file name, extension included: map.bmp has map.bmp.aux.xml. The
    // name is looked up ignoring case.
    const std::optional<QString> aux = existing(info.absolutePath(), info.fileName() + QStringLiteral(".aux.xml"));
    if (!aux) {
        out.error = GeoText::tr("%1 places the map, but %2, which names its coordinate system, is missing")
                        .arg(file_name(*world), file_name(aux_xml_path(map_path)));
        return out;
    }
    const std::optional<QByteArray> aux_bytes =
        read_small_file(*aux, kMaxAuxXmlBytes, GeoText::tr("GDAL's side file"), &out.error);
    if (!aux_bytes) return out;
    CPLXMLNode* root = CPLParseXMLString(aux_bytes->constData());
    // The leading "=" makes the search start at the root element itself and not among its
    // children. Broken XML and a missing SRS both give an empty text, and so the same error. The
    // value is copied before the tree is destroyed.
    const QString wkt = QString::fromUtf8(root ? CPLGetXMLValue(root, "=PAMDataset.SRS", "") : "");
    if (root) CPLDestroyXMLNode(root);
    if (wkt.isEmpty()) {
        out.error = GeoText::tr("%1: names no coordinate system").arg(file_name(*aux));
        return out;
    }
    QString reason;
    const auto srs = read_scenery_crs(wkt, &reason);
    if (!srs) {
        out.error = file_name(*aux) + QStringLiteral(": ") + reason;
        return out;
    }
    Georeference georef;
    georef.crs = crs_label(*srs);
    // The short label is kept only if it reads back as a usable system. "EPSG:32631" does, but a
    // system without a code is labelled by its name, which PROJ may not know; then the full WKT is
    // stored.
    if (!read_scenery_crs(georef.crs, &reason)) georef.crs = wkt;
    georef.cell_size = size;
    // GDAL gives the corner of the first cell, as the geotransform does.
    georef.west = t[0];
    georef.north = t[3];
    out.georef = georef;
    return out;
}

// The first map with a georeference or an error decides; maps without a world file are passed
// over. An empty result means that no map is placed.
GeoreferenceRead read_scenery_georeference(const QString& folder) {
    for (const QString& map : scenery_maps(folder)) {
        GeoreferenceRead read = read_georeference(map);
        if (read.georef || !read.error.isEmpty()) return read;
    }
    return {};
}

// Each map gets the same georeference. The first failure ends the loop, and maps already written
// keep their new files. A folder without maps counts as success.
bool write_scenery_georeference(const QString& folder, const Georeference& georef, QString* error) {
    for (const QString& map : scenery_maps(folder))
        if (!write_georeference(map, georef, error)) return false;
    return true;
}

}  // namespace geo
