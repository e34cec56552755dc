#pragma once
// What an import makes of the data: which features are of which ground
// class, which class goes on which swatch (and which tiles stand on it,
// for the scenery's rules), which lines are roads and which tiles may be
// their pieces, which land-cover raster values are which class, and which
// swatches an aerial photo may use. Plain text, one line a rule (the format
// is in docs/formats.md):
//
//   class forest swatch 3 tiles 9,27-29
//   match landuse=forest forest
//   match highway=* road
//   match waterway=river water lines
//   raster 10 forest
//   roads 7,8,14-26
//   photo 1-7
//
// The default mapping is made from the scenery's own files
// (default_mapping()); a mapping file overrides any of its lines, each
// line replacing the line of the same class, attribute and value, raster
// value, "roads" or "photo".
#include "geo/scenery_stock.h"

#include <QRgb>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace geo {

// What a matched feature becomes: a ground class, a road, or nothing.
inline const QString kRoadTarget = QStringLiteral("road");

struct GroundClass {
    QString name;
    std::optional<int> swatch;  // none: its cells are not written
    std::vector<int> tiles;     // what stands on it, handed to the scenery's rules
    bool operator==(const GroundClass&) const = default;
};

struct FeatureMatch {
    QString key;     // an attribute, its case ignored ("landuse")
    QString value;   // exactly; "*" for any value
    QString target;  // a class, kRoadTarget, or empty: the feature is left out
    // A class is given to areas only, unless this is set: then to lines
    // too (rivers), burned along them. Roads are always lines.
    bool lines = false;
    bool operator==(const FeatureMatch&) const = default;
};

struct RasterClass {
    long long value = 0;
    QString target;  // a class, or empty
    bool operator==(const RasterClass&) const = default;
};

struct ImportMapping {
    // Where classes overlap, the later one is drawn over the earlier.
    std::vector<GroundClass> classes;
    std::vector<FeatureMatch> matches;
    std::vector<RasterClass> raster;
    std::vector<int> road_tiles;
    std::vector<int> photo_swatches;

    // The index of the class named `name`, or -1.
    int class_index(const QString& name) const;
    // The class of a land-cover raster value, or -1.
    int raster_class(long long value) const;
    bool operator==(const ImportMapping&) const = default;
};

// The built-in classes with the colour each looks like, in drawing order.
struct ClassLook {
    const char* name;
    QRgb colour;
};
const std::vector<ClassLook>& builtin_classes();

// The mapping a first import uses: each built-in class on the swatch whose
// mean colour is nearest its own (in CIELAB; a class without tiles leaves
// the swatches of those with tiles to them where another is left), woods
// on the forest and buildings on the built-up ground by what their tiles
// hold, the road
// pieces of road_family(), OpenStreetMap's tags and the land-cover classes
// of a common global map, every swatch for a photo.
ImportMapping default_mapping(const SceneryStock& stock);

// A mapping file's lines laid over `base`. Every bad line is refused with
// its number and the reason ("mapping.txt:3: unknown class 'forrest'";
// with `stock`, also a tile or swatch it lacks), and then nothing of the
// file is taken.
struct MappingRead {
    ImportMapping mapping;
    QStringList errors;
};
MappingRead override_mapping(const ImportMapping& base, const QByteArray& text, const QString& file_name,
                             const SceneryStock* stock = nullptr);
// At most this many classes (each cell keeps its class in a byte).
inline constexpr int kMaxClasses = 254;

// Whether the tiles and swatches the mapping names exist in `stock`; the
// problems, each naming the number, its file and the class or line.
QStringList check_mapping(const ImportMapping& mapping, const SceneryStock& stock);

// The mapping as a file override_mapping() reads back to the same.
QByteArray mapping_text(const ImportMapping& mapping);

// "7,8,14-26"; "-" for none.
QString number_list_text(const std::vector<int>& numbers);
// Reads "7,8,14-26" (or "-"), each number from `low` to `high`.
std::optional<std::vector<int>> parse_number_list(const QString& text, int low, int high);

// The mapping's matches made quick to apply to one feature after another.
class FeatureClassifier {
public:
    static constexpr int kLeftOut = -1;
    static constexpr int kRoad = -2;

    explicit FeatureClassifier(const ImportMapping& mapping);
    // The attributes the matches look at, in small letters.
    const QStringList& keys() const { return m_keys; }
    // What a feature (an area, or a line when `line`) is, given the value
    // of each of keys() (empty: it has none): of the matches that apply to
    // its kind, the first exact one in the mapping's order, else the first
    // "*" one; the index of its class, kRoad, or kLeftOut (also when none
    // applies).
    int classify(const std::vector<QString>& values, bool line) const;

private:
    struct Rule {
        int key = 0;
        QString value;
        int target = kLeftOut;
        bool areas = true;
        bool lines = false;
    };
    QStringList m_keys;
    std::vector<Rule> m_exact;
    std::vector<Rule> m_any;
};

}  // namespace geo
