/*
 * Reads the features of a vector source, classifies them by their attributes and passes their
 * shapes on as roads or ground. plan_layers() first works out for each layer the transformation,
 * the fields and the area in its own coordinates. read_vector_source() then takes the features of
 * all layers in one pass, drops those away from the area, and puts the rest into the scenery's
 * coordinates. The first feature that cannot be used ends the pass with an error that says which
 * one and where it lies.
 */
#include "geo/vector_reader.h"

#include "geo/gdal_session.h"
#include "geo/geo_text.h"
#include "geo/ground_burner.h"
#include "geo/road_layer.h"

#include <gdal_priv.h>
#include <ogr_spatialref.h>
#include <ogrsf_frmts.h>

#include <memory>
#include <unordered_map>

namespace geo {

namespace {

// What the pass needs to know of one layer, worked out once.
struct LayerPlan {
    OGRLayer* layer = nullptr;
    // Shared by the layers of one coordinate system (an OpenStreetMap
    // file's five), each of PROJ's transformations costing room.
    std::shared_ptr<OGRCoordinateTransformation> to_scenery;
    std::vector<int> fields;  // per key of the classifier, -1 when the layer has none
    int other_tags = -1;
    int osm_id = -1;
    int osm_way_id = -1;
    bool points = false;  // a layer of points only: nothing to import
    OGREnvelope near;     // the area in the layer's coordinates
};

// Features are GDAL's own allocations and go back through GDAL, which matters where the library
// has a heap of its own.
struct FeatureDeleter {
    void operator()(OGRFeature* f) const { OGRFeature::DestroyFeature(f); }
};

// The order matters for OpenStreetMap's multipolygons: one made from a closed way carries
// osm_way_id, one made from a relation osm_id. Asking for the way first keeps the two apart. Other
// formats fall back on the feature's number.
QString feature_name(const LayerPlan& plan, OGRFeature& f) {
    if (plan.osm_way_id >= 0 && f.IsFieldSetAndNotNull(plan.osm_way_id))
        return GeoText::tr("way %1").arg(QString::fromUtf8(f.GetFieldAsString(plan.osm_way_id)));
    if (plan.osm_id >= 0 && f.IsFieldSetAndNotNull(plan.osm_id)) {
        const QString id = QString::fromUtf8(f.GetFieldAsString(plan.osm_id));
        const QByteArray layer = plan.layer->GetName();
        if (layer == "multipolygons") return GeoText::tr("relation %1").arg(id);
        if (layer == "points") return GeoText::tr("node %1").arg(id);
        return GeoText::tr("way %1").arg(id);
    }
    return GeoText::tr("feature %1").arg(f.GetFID());
}

// Takes the middle of the envelope in the layer's coordinates, so it needs the geometry from
// before its transformation. The result starts with a space to follow a reason directly, and is
// empty when the place cannot be worked out. A longitude of -3.5 reads "3.50000° W".
QString place_text(const GeoFrame& frame, const LayerPlan& plan, const OGRGeometry& g) {
    OGREnvelope e;
    g.getEnvelope(&e);
    double x = (e.MinX + e.MaxX) / 2, y = (e.MinY + e.MaxY) / 2;
    if (!plan.to_scenery->Transform(1, &x, &y)) return {};
    const std::optional<LonLat> ll = frame.lonlat(QPointF(x, y));
    if (!ll) return {};
    return GeoText::tr(" near %1° %2, %3° %4")
        .arg(std::fabs(ll->lon), 0, 'f', 5)
        .arg(ll->lon >= 0 ? GeoText::tr("E") : GeoText::tr("W"))
        .arg(std::fabs(ll->lat), 0, 'f', 5)
        .arg(ll->lat >= 0 ? GeoText::tr("N") : GeoText::tr("S"));
}

std::vector<LayerPlan> plan_layers(GeoSource& source, const VectorPass& pass, const FeatureClassifier& classifier,
                                   QString* error) {
    std::vector<LayerPlan> plans;
    GDALDataset& ds = source.dataset();
    // The y axis points north here, so the rectangle's top() is its southern edge. With north at
    // 5000, cells of 50 and a last row of 9, that edge is 5000 - 10 * 50 = 4500.
    const QRectF area(pass.frame->georef().west + pass.area.left() * pass.frame->georef().cell_size,
                      pass.frame->georef().north - (pass.area.bottom() + 1) * pass.frame->georef().cell_size,
                      pass.area.width() * pass.frame->georef().cell_size,
                      pass.area.height() * pass.frame->georef().cell_size);
    // Kept outside the loop because a layer that shares the coordinate system of the one before
    // uses its transformation again.
    std::unique_ptr<OGRCoordinateTransformation> back;
    for (int i = 0; i < ds.GetLayerCount(); ++i) {
        LayerPlan plan;
        plan.layer = ds.GetLayer(i);
        const OGRSpatialReference* srs = plan.layer->GetSpatialRef();
        const bool same =
            !plans.empty() && plans.back().layer->GetSpatialRef() && plans.back().layer->GetSpatialRef()->IsSame(srs);
        GdalErrors errors;
        if (same) {
            plan.to_scenery = plans.back().to_scenery;
        } else {
            plan.to_scenery.reset(OGRCreateCoordinateTransformation(srs, &pass.frame->srs()));
            back.reset(OGRCreateCoordinateTransformation(&pass.frame->srs(), srs));
        }
        if (!plan.to_scenery || !back) {
            *error = GeoText::tr("%1: layer %2: its coordinates cannot be put into the scenery's (%3)")
                         .arg(source.name(), QString::fromUtf8(plan.layer->GetName()), errors.last());
            return {};
        }
        double xmin = 0, ymin = 0, xmax = 0, ymax = 0;
        // A straight edge of the area may be a curve in the layer's coordinates. The 21 extra
        // points along each edge catch a bulge that the corners alone would miss.
        if (back->TransformBounds(area.left(), area.top(), area.right(), area.bottom(), &xmin, &ymin, &xmax, &ymax,
                                  21)) {
            plan.near.Merge(xmin, ymin);
            plan.near.Merge(xmax, ymax);
            // OpenStreetMap's reader drops the nodes outside a spatial
            // filter and so cuts the ways across it: there the test is
            // the pass's own.
            if (source.driver() != QLatin1String("OSM")) plan.layer->SetSpatialFilterRect(xmin, ymin, xmax, ymax);
        } else {
            // When the bounds cannot be worked out, the area becomes practically endless: no
            // feature is dropped for its place and no filter is set.
            plan.near = OGREnvelope();
            plan.near.Merge(-1e300, -1e300);
            plan.near.Merge(1e300, 1e300);
        }
        OGRFeatureDefn* defn = plan.layer->GetLayerDefn();
        // Pushed in the order of the classifier's keys, so that fields[k] and values[k] speak of
        // the same key. GetFieldIndex() gives -1 for a name the layer lacks.
        for (const QString& key : classifier.keys())
            plan.fields.push_back(defn->GetFieldIndex(key.toUtf8().constData()));
        plan.other_tags = defn->GetFieldIndex("other_tags");
        plan.osm_id = defn->GetFieldIndex("osm_id");
        plan.osm_way_id = defn->GetFieldIndex("osm_way_id");
        plan.points =
            wkbFlatten(plan.layer->GetGeomType()) == wkbPoint || wkbFlatten(plan.layer->GetGeomType()) == wkbMultiPoint;
        plans.push_back(std::move(plan));
    }
    return plans;
}

// The value of each key of the classifier for the feature.
void feature_values(const LayerPlan& plan, OGRFeature& f, const QStringList& keys, std::vector<QString>& values) {
    // The vector is reused from feature to feature; assigning empties what the last one left.
    values.assign(static_cast<std::size_t>(keys.size()), QString());
    bool missing = false;
    for (std::size_t k = 0; k < values.size(); ++k) {
        const int field = plan.fields[k];
        if (field >= 0 && f.IsFieldSetAndNotNull(field))
            values[k] = QString::fromUtf8(f.GetFieldAsString(field));
        else
            missing = true;
    }
    // Parsing the tags costs time, so it is done only when a key got no value from a field of its
    // own.
    if (!missing || plan.other_tags < 0 || !f.IsFieldSetAndNotNull(plan.other_tags)) return;
    for (const auto& [key, value] : parse_other_tags(QByteArray(f.GetFieldAsString(plan.other_tags)))) {
        const qsizetype k = keys.indexOf(key.toLower());
        // A value already there stays: a field goes before the tags, and the first of two equal
        // tags before the second.
        if (k >= 0 && values[static_cast<std::size_t>(k)].isEmpty()) values[static_cast<std::size_t>(k)] = value;
    }
}

// Expects a flattened type, without the Z or M variants. A type that is neither area nor line,
// such as a mixed collection, is left out by the caller.
bool is_area(OGRwkbGeometryType type) {
    return type == wkbPolygon || type == wkbMultiPolygon || type == wkbCurvePolygon || type == wkbMultiSurface;
}
bool is_line(OGRwkbGeometryType type) {
    return type == wkbLineString || type == wkbMultiLineString || type == wkbCircularString ||
           type == wkbCompoundCurve || type == wkbMultiCurve;
}

}  // namespace

// Reads pairs such as "bridge"=>"yes","layer"=>"1", which gives (bridge, yes) and (layer, 1). At
// the first place that does not fit the pattern it stops and returns the pairs before it.
std::vector<std::pair<QString, QString>> parse_other_tags(const QByteArray& text) {
    std::vector<std::pair<QString, QString>> out;
    qsizetype i = 0;
    // A quoted string from text[i] (a '"'), its escapes undone.
    const auto quoted = [&](QByteArray& into) {
        into.clear();
        if (i >= text.size() || text[i] != '"') return false;
        for (++i; i < text.size(); ++i) {
            // The character after a backslash is taken as it is, so an escaped quote does not end
            // the string.
            if (text[i] == '\\' && i + 1 < text.size()) {
                into += text[++i];
            } else if (text[i] == '"') {
                ++i;
                return true;
            } else {
                into += text[i];
            }
        }
        // The text ended before the closing quote, so the piece does not count.
        return false;
    };
    QByteArray key, value;
    while (i < text.size()) {
        if (!quoted(key) || text.mid(i, 2) != "=>") break;
        i += 2;
        if (!quoted(value)) break;
        out.emplace_back(QString::fromUtf8(key), QString::fromUtf8(value));
        if (i < text.size() && text[i] == ',') ++i;
    }
    return out;
}

bool read_vector_source(GeoSource& source, const VectorPass& pass, VectorCounts* counts, QString* error) {
    const FeatureClassifier classifier(*pass.mapping);
    std::vector<LayerPlan> plans = plan_layers(source, pass, classifier, error);
    if (plans.empty()) return false;
    std::unordered_map<OGRLayer*, LayerPlan*> by_layer;
    // The pointers go into `plans`, which must not grow or move from here on.
    for (LayerPlan& p : plans) by_layer[p.layer] = &p;

    GDALDataset& ds = source.dataset();
    ds.ResetReading();
    // Lives through the whole loop: GetNextFeature() returns null at the end of the data and on a
    // failure alike, and only the errors gathered here tell the two apart afterwards.
    GdalErrors reading;
    std::vector<QString> values;
    OGRLayer* layer = nullptr;
    double done = 0;
    bool any_near = false;
    ProgressFn progress = pass.progress;
    while (true) {
        // Read from the dataset, not layer by layer, because OpenStreetMap's reader delivers its
        // layers interleaved. `layer` is set to the one the feature came from.
        std::unique_ptr<OGRFeature, FeatureDeleter> f(
            ds.GetNextFeature(&layer, &done, gdal_progress, progress ? &progress : nullptr));
        if (!f) break;
        if (progress && !progress(done)) {
            // An empty error means the user stopped the pass, not that it failed.
            error->clear();
            ds.ResetReading();
            return false;
        }
        const LayerPlan& plan = *by_layer.at(layer);
        OGRGeometry* g = f->GetGeometryRef();
        if (!g || g->IsEmpty()) continue;
        OGREnvelope envelope;
        g->getEnvelope(&envelope);
        // Both envelopes are in the layer's coordinates, so distant features are dropped before
        // the cost of a transformation.
        if (!envelope.Intersects(plan.near)) continue;
        // Set before points are skipped, so that a source with just points in the area is not
        // reported as lying outside it.
        any_near = true;
        if (plan.points) continue;
        ++counts->read;
        const OGRwkbGeometryType type = wkbFlatten(g->getGeometryType());
        const bool area = is_area(type), line = is_line(type);
        feature_values(plan, *f, classifier.keys(), values);
        const int target = area || line ? classifier.classify(values, line) : FeatureClassifier::kLeftOut;
        if (target == FeatureClassifier::kLeftOut) {
            ++counts->left_out;
            continue;
        }
        // Uses `g`, which is still in the layer's coordinates, even after `geometry` was
        // transformed or handed over. Reading is reset so that the dataset does not stay in the
        // middle of a pass.
        const auto fail = [&](const QString& reason) {
            *error = GeoText::tr("%1: layer %2, %3: %4%5")
                         .arg(source.name(), QString::fromUtf8(layer->GetName()), feature_name(plan, *f), reason,
                              place_text(*pass.frame, plan, *g));
            ds.ResetReading();
            return false;
        };
        // The feature owns `g`, so a copy is transformed and passed on. Curves become chains of
        // straight pieces, which is what turns a circular string into a line that RoadLayer
        // accepts.
        std::unique_ptr<OGRGeometry> geometry(g->hasCurveGeometry() ? g->getLinearGeometry() : g->clone());
        if (area) {
            // Collects what GDAL says about this one polygon; without a warning the message names
            // the usual causes. Lines are not tested, since a road may cross itself.
            GdalErrors geos;
            if (!geometry->IsValid())
                return fail(GeoText::tr("the polygon is not valid (%1)")
                                .arg(geos.last_warning().isEmpty()
                                         ? GeoText::tr("its outline crosses itself, or its rings overlap")
                                         : geos.last_warning()));
        }
        if (geometry->transform(plan.to_scenery.get()) != OGRERR_NONE)
            return fail(GeoText::tr("it cannot be put into the scenery's coordinate system"));
        if (target == FeatureClassifier::kRoad) {
            pass.roads->add(*geometry);
            ++counts->roads;
        } else {
            QString reason;
            // The ground takes ownership of the shape, while the roads above only read it.
            if (!pass.ground->add(target, std::move(geometry), &reason)) return fail(reason);
            ++counts->ground;
        }
    }
    ds.ResetReading();
    // Comes before the test for nearby data, since a read that broke off early may simply not have
    // reached any.
    if (!reading.last().isEmpty()) {
        *error = GeoText::tr("%1: GDAL cannot read it through (%2)").arg(source.name(), reading.last());
        return false;
    }
    if (!any_near) {
        *error = GeoText::tr("%1: all its data lies outside the scenery's area").arg(source.name());
        return false;
    }
    return true;
}

}  // namespace geo
