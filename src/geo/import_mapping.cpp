/*
 * Builds, overrides, checks, applies and writes the rules that turn map features and raster values
 * into ground classes. default_mapping() fits the built-in classes to a scenery's swatches and
 * tiles; override_mapping() lays a text file's lines over such a base, parsing them with
 * LineReader and checking them with check_mapping(). FeatureClassifier then compiles the matches
 * for quick use per feature, and raster_class() looks up cell values. mapping_text() writes the
 * same line format that override_mapping() reads. The order of the classes is the order they are
 * drawn in, so code that edits the list must keep it.
 */
#include "geo/import_mapping.h"

#include "geo/geo_text.h"

#include <QRegularExpression>
#include <QTextStream>

#include <algorithm>
#include <map>
#include <set>

namespace geo {

namespace {

// A name is one word starting with a small letter, so it cannot be mistaken for "-", which stands
// for no target.
const QRegularExpression& class_name_form() {
    static const QRegularExpression form(QStringLiteral("^[a-z][a-z0-9_-]*$"));
    return form;
}

// OpenStreetMap's tags of each class, in the classes' order.
struct TagsOf {
    const char* target;
    const char* key;
    std::vector<const char*> values;
    // Lets the row take lines as well as areas, as for a river mapped by its middle line.
    bool lines = false;
};

// The order of the rows counts when a feature carries several of these tags, since classify()
// takes the first exact rule that fits: landuse=forest with natural=wetland becomes forest. The
// targets must be names from builtin_classes().
const std::vector<TagsOf>& osm_tags() {
    static const std::vector<TagsOf> tags = {
        {"built-up",
         "landuse",
         {"residential", "commercial", "industrial", "retail", "construction", "garages", "railway", "military",
          "brownfield"}},
        {"farmland",
         "landuse",
         {"farmland", "farmyard", "farm", "orchard", "vineyard", "allotments", "greenhouse_horticulture",
          "plant_nursery"}},
        {"grass", "landuse", {"grass", "meadow", "village_green", "recreation_ground", "cemetery", "greenfield"}},
        {"grass", "natural", {"grassland", "heath", "scrub", "fell"}},
        {"grass", "leisure", {"park", "pitch", "golf_course", "garden", "playground"}},
        {"rock", "natural", {"bare_rock", "scree", "rock", "shingle", "stone"}},
        {"rock", "landuse", {"quarry"}},
        {"sand", "natural", {"sand", "beach", "dune"}},
        {"snow", "natural", {"glacier"}},
        {"forest", "landuse", {"forest"}},
        {"forest", "natural", {"wood"}},
        {"wetland", "natural", {"wetland"}},
        {"water", "natural", {"water", "bay"}},
        {"water", "landuse", {"reservoir", "basin"}},
        {"water", "waterway", {"riverbank", "dock"}},
        {"water", "waterway", {"river", "canal"}, true},
        {"buildings", "building", {"*"}},
    };
    return tags;
}

// Highways that are no road for a car, left out of the "*" that takes the
// rest.
const std::vector<const char*>& paths() {
    static const std::vector<const char*> values = {"footway",   "path",     "steps",       "cycleway",
                                                    "bridleway", "corridor", "proposed",    "construction",
                                                    "platform",  "elevator", "via_ferrata", "abandoned"};
    return values;
}

// The classes of a common global land-cover map (10 m, 11 classes).
const std::vector<std::pair<long long, const char*>>& land_cover_codes() {
    static const std::vector<std::pair<long long, const char*>> codes = {
        {10, "forest"}, {20, "grass"}, {30, "grass"},   {40, "farmland"}, {50, "built-up"}, {60, "rock"},
        {70, "snow"},   {80, "water"}, {90, "wetland"}, {95, "forest"},   {100, "grass"},
    };
    return codes;
}

// Takes the test as a pointer to member, so one loop serves woods and buildings; the numbers keep
// the stock's order.
std::vector<int> tiles_where(const SceneryStock& stock, bool (StockTile::*test)() const) {
    std::vector<int> out;
    for (const StockTile& tile : stock.tiles)
        if ((tile.*test)()) out.push_back(tile.number);
    return out;
}

// In memory a target left out is an empty string; in the file it is "-", since an empty word would
// vanish when the line is split.
QString target_text(const QString& target) { return target.isEmpty() ? QStringLiteral("-") : target; }

// The key of a line for overriding: lines of the same key replace each other.
QString line_key(const QStringList& words) {
    QString kind = words.value(0);
    // These kinds take one line a file, so the kind alone is the key and a second line counts as a
    // repeat.
    if (kind == QLatin1String("roads") || kind == QLatin1String("photo")) return kind;
    if (kind == QLatin1String("match")) {
        const QString pair = words.value(1);
        const qsizetype eq = pair.indexOf(QLatin1Char('='));
        // Only the tag's key is folded to small letters, as read_match() compares it:
        // "Highway=path" and "highway=path" are the same line, "highway=Path" is another.
        return kind + QLatin1Char(' ') + pair.left(eq).toLower() + pair.mid(eq);
    }
    return kind + QLatin1Char(' ') + words.value(1);
}

// One line's parse into `mapping`; the reason when it is bad.
class LineReader {
public:
    explicit LineReader(ImportMapping& mapping) : m(mapping) {}

    // Needs at least one word. An empty string means the line was taken; otherwise it is the
    // reason, and the mapping is left as it was.
    QString read(const QStringList& w) {
        const QString& kind = w.front();
        if (kind == QLatin1String("class")) return read_class(w);
        if (kind == QLatin1String("match")) return read_match(w);
        if (kind == QLatin1String("raster")) return read_raster(w);
        if (kind == QLatin1String("roads") || kind == QLatin1String("photo")) {
            if (w.size() != 2) return GeoText::tr("give %1 and one list of numbers (\"7,8,14-26\" or \"-\")").arg(kind);
            // "-" parses to an empty list, which is not a failure: it clears the tiles or swatches
            // of the base.
            const auto list = parse_number_list(w[1], 1, 200);
            if (!list)
                return GeoText::tr("\"%1\" is no list of numbers from 1 to 200 (\"7,8,14-26\" or \"-\")").arg(w[1]);
            (kind == QLatin1String("roads") ? m.road_tiles : m.photo_swatches) = *list;
            return {};
        }
        return GeoText::tr("unknown line \"%1\" (class, match, raster, roads or photo)").arg(kind);
    }

    // Targets can name classes defined by later lines: checked once all are read.
    QString check_target(const QString& target, bool road_allowed) const {
        if (target.isEmpty()) return {};
        // Roads come from features only, so just the match lines may name them.
        if (target == kRoadTarget) return road_allowed ? QString() : GeoText::tr("a raster value cannot be a road");
        if (m.class_index(target) < 0) return GeoText::tr("unknown class '%1'").arg(target);
        return {};
    }

private:
    // Builds the class afresh and stores it only once the whole line has parsed. Nothing is
    // carried over from the class it replaces: "class forest swatch 5" leaves forest without
    // tiles.
    QString read_class(const QStringList& w) {
        if (w.size() < 2) return GeoText::tr("give the class's name");
        GroundClass c;
        c.name = w[1];
        if (!class_name_form().match(c.name).hasMatch() || c.name == kRoadTarget)
            return GeoText::tr("'%1' is no class name (small letters, digits, '-' and '_'; not \"road\")").arg(c.name);
        // The words after the name come in pairs, in either order; an odd word at the end is
        // refused for want of its value.
        for (qsizetype i = 2; i < w.size(); i += 2) {
            if (i + 1 >= w.size()) return GeoText::tr("\"%1\" needs a value").arg(w[i]);
            if (w[i] == QLatin1String("swatch")) {
                if (w[i + 1] == QLatin1String("-")) continue;
                const auto n = parse_number_list(w[i + 1], 1, 200);
                // The list parser is reused for a single number, so a range such as "3-4" parses
                // but is refused here for holding two.
                if (!n || n->size() != 1)
                    return GeoText::tr("swatch \"%1\": give one number from 1 to 200, or -").arg(w[i + 1]);
                c.swatch = n->front();
            } else if (w[i] == QLatin1String("tiles")) {
                const auto list = parse_number_list(w[i + 1], 1, 200);
                if (!list)
                    return GeoText::tr("tiles \"%1\": give numbers from 1 to 200 (\"9,27-29\"), or -").arg(w[i + 1]);
                c.tiles = *list;
            } else {
                return GeoText::tr("unknown word \"%1\" (swatch or tiles)").arg(w[i]);
            }
        }
        // A known class is replaced where it stands and so keeps its place in the drawing order; a
        // new one goes last and is drawn over the others.
        const int at = m.class_index(c.name);
        if (at >= 0)
            m.classes[static_cast<std::size_t>(at)] = c;
        else
            m.classes.push_back(c);
        return {};
    }

    QString read_match(const QStringList& w) {
        const bool lines = w.size() == 4 && w[3] == QLatin1String("lines");
        if (w.size() != 3 && !lines)
            return GeoText::tr("give match KEY=VALUE TARGET [lines] (TARGET a class, road or -)");
        // The first "=" divides the pair, so "a=b=c" has the value "b=c". The test below refuses a
        // missing "=" (-1), an empty key (0) and an empty value.
        const qsizetype eq = w[1].indexOf(QLatin1Char('='));
        if (eq <= 0 || eq == w[1].size() - 1) return GeoText::tr("\"%1\" is no KEY=VALUE (VALUE * for any)").arg(w[1]);
        FeatureMatch match{w[1].left(eq), w[1].mid(eq + 1), w[2] == QLatin1String("-") ? QString() : w[2], lines};
        // Replacing in place keeps the rule's position, which decides between several exact rules
        // that fit one feature.
        const auto same = std::find_if(m.matches.begin(), m.matches.end(), [&](const FeatureMatch& o) {
            return o.key.compare(match.key, Qt::CaseInsensitive) == 0 && o.value == match.value;
        });
        if (same != m.matches.end())
            *same = match;
        else
            m.matches.push_back(match);
        return {};
    }

    QString read_raster(const QStringList& w) {
        bool ok = false;
        // value(1) yields an empty string when the word is missing, so a short line fails the
        // conversion instead of reading past the list.
        const long long value = w.value(1).toLongLong(&ok);
        if (w.size() != 3 || !ok) return GeoText::tr("give raster VALUE TARGET (a whole number, then a class or -)");
        RasterClass r{value, w[2] == QLatin1String("-") ? QString() : w[2]};
        const auto same =
            std::find_if(m.raster.begin(), m.raster.end(), [&](const RasterClass& o) { return o.value == value; });
        if (same != m.raster.end())
            *same = r;
        else
            m.raster.push_back(r);
        return {};
    }

    ImportMapping& m;
};

}  // namespace

// The index is also the class's place in the drawing order; -1 when no class has the name. Names
// are compared with case.
int ImportMapping::class_index(const QString& name) const {
    for (std::size_t i = 0; i < classes.size(); ++i)
        if (classes[i].name == name) return static_cast<int>(i);
    return -1;
}

// Gives each distinct key, in small letters, a slot in m_keys and sorts the rules into exact ones
// and "*" ones, each list in the mapping's order. Rules keep class indices, not names, so a
// classifier must be built again once the mapping's classes change.
FeatureClassifier::FeatureClassifier(const ImportMapping& mapping) {
    for (const FeatureMatch& m : mapping.matches) {
        const QString key = m.key.toLower();
        qsizetype k = m_keys.indexOf(key);
        if (k < 0) {
            k = m_keys.size();
            m_keys << key;
        }
        // The target settles which shapes a rule takes. landuse=forest takes areas only,
        // waterway=river with `lines` takes both, and highway=* to a road takes lines only.
        const int target = m.target.isEmpty()        ? kLeftOut
                           : m.target == kRoadTarget ? kRoad
                                                     : mapping.class_index(m.target);
        // Left out ("-") applies to both kinds, as a road only to lines.
        const Rule rule{static_cast<int>(k), m.value, target, target != kRoad, target < 0 || m.lines};
        (m.value == QLatin1String("*") ? m_any : m_exact).push_back(rule);
    }
}

// `values` holds the feature's value for each slot of m_keys, in that order, and an empty string
// where it lacks the tag. Exact rules are tried before "*" ones, which is how highway=footway is
// left out although highway=* is a road. A rule for the other shape is passed over, so a later one
// can still fit. Values are compared with case.
int FeatureClassifier::classify(const std::vector<QString>& values, bool line) const {
    for (const Rule& r : m_exact)
        if ((line ? r.lines : r.areas) && values[static_cast<std::size_t>(r.key)] == r.value) return r.target;
    for (const Rule& r : m_any)
        if ((line ? r.lines : r.areas) && !values[static_cast<std::size_t>(r.key)].isEmpty()) return r.target;
    return kLeftOut;
}

// -1 stands both for a value set to be left out and for one the mapping does not list.
int ImportMapping::raster_class(long long value) const {
    for (const RasterClass& r : raster)
        if (r.value == value) return r.target.isEmpty() ? -1 : class_index(r.target);
    return -1;
}

// The order is the drawing order, from the ground up to buildings. default_mapping() fills its
// classes in this order and relies on equal indices to find each colour again.
const std::vector<ClassLook>& builtin_classes() {
    static const std::vector<ClassLook> classes = {
        {"built-up", qRgb(165, 150, 140)},  {"farmland", qRgb(214, 196, 110)}, {"grass", qRgb(112, 168, 80)},
        {"rock", qRgb(150, 145, 140)},      {"sand", qRgb(222, 206, 150)},     {"snow", qRgb(240, 244, 250)},
        {"forest", qRgb(40, 96, 44)},       {"wetland", qRgb(90, 120, 100)},   {"water", qRgb(58, 104, 196)},
        {"buildings", qRgb(170, 150, 140)},
    };
    return classes;
}

// Works on a scenery with few or no swatches or tiles too: a class then simply lacks them. Tiles
// are set before swatches are chosen, because having tiles decides which classes choose first.
ImportMapping default_mapping(const SceneryStock& stock) {
    ImportMapping m;
    std::vector<Lab> swatch_colours;
    for (const StockSwatch& s : stock.swatches) swatch_colours.push_back(s.lab);
    const std::vector<int> woods = tiles_where(stock, &StockTile::woods);
    const std::vector<int> buildings = tiles_where(stock, &StockTile::buildings);
    for (const ClassLook& look : builtin_classes()) {
        GroundClass c;
        c.name = QString::fromLatin1(look.name);
        if (c.name == QLatin1String("forest")) c.tiles = woods;
        if (c.name == QLatin1String("built-up") || c.name == QLatin1String("buildings")) c.tiles = buildings;
        m.classes.push_back(c);
    }
    // The classes with tiles choose first, and keep their swatches: the
    // rules place their tiles on that ground, so a class without tiles
    // (bare rock, say) takes the nearest swatch they left, and only the
    // nearest of all when they took every one.
    std::vector<bool> kept(swatch_colours.size(), false);
    for (const bool with_tiles : {true, false}) {
        for (std::size_t i = 0; i < m.classes.size(); ++i) {
            GroundClass& c = m.classes[i];
            // The first pass skips the classes without tiles, the second those with tiles.
            if (c.tiles.empty() == with_tiles) continue;
            const Lab colour = to_lab(builtin_classes()[i].colour);
            int nearest = -1;
            double best = 0;
            for (std::size_t k = 0; k < swatch_colours.size(); ++k) {
                const double d = lab_distance2(colour, swatch_colours[k]);
                // Kept swatches are barred in the second pass only, so two classes with tiles may
                // share one. With swatches A and B, both nearest to A for forest and rock, forest
                // keeps A and rock takes B.
                if (!with_tiles && kept[k]) continue;
                // Strictly nearer, so among equal distances the swatch listed first wins.
                if (nearest < 0 || d < best) {
                    nearest = static_cast<int>(k);
                    best = d;
                }
            }
            // Reached when each swatch was kept by a class with tiles, or when there are none; in
            // the latter case the class stays without a swatch.
            if (nearest < 0) nearest = nearest_lab(colour, swatch_colours);
            if (nearest < 0) continue;
            c.swatch = stock.swatches[static_cast<std::size_t>(nearest)].number;
            if (with_tiles) kept[static_cast<std::size_t>(nearest)] = true;
        }
    }
    for (const TagsOf& tags : osm_tags())
        for (const char* value : tags.values)
            m.matches.push_back({QString::fromLatin1(tags.key), QString::fromLatin1(value),
                                 QString::fromLatin1(tags.target), tags.lines});
    // The order of these two steps does not matter, since classify() tries exact values before
    // "*".
    m.matches.push_back({QStringLiteral("highway"), QStringLiteral("*"), kRoadTarget});
    for (const char* value : paths())
        m.matches.push_back({QStringLiteral("highway"), QString::fromLatin1(value), QString()});
    for (const auto& [value, target] : land_cover_codes()) m.raster.push_back({value, QString::fromLatin1(target)});
    m.road_tiles = road_family(stock);
    for (const StockSwatch& s : stock.swatches) m.photo_swatches.push_back(s.number);
    return m;
}

// Applies the lines one by one to a copy of `base` and gathers the problems of the whole text, so
// that a user sees them together. One error is enough to give back `base` unchanged. A null
// `stock` skips the check against the scenery.
MappingRead override_mapping(const ImportMapping& base, const QByteArray& text, const QString& file_name,
                             const SceneryStock* stock) {
    MappingRead out;
    out.mapping = base;
    // The reader holds a reference into `out`, so each accepted line is at once part of the
    // mapping that later lines are checked against.
    LineReader reader(out.mapping);
    std::map<QString, int> seen;  // line key -> line number
    struct Target {
        int line;
        QString target;
        bool road_allowed;
    };
    std::vector<Target> targets;
    const QStringList lines = QString::fromUtf8(text).split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const int number = static_cast<int>(i) + 1;
        QString line = lines[i];
        // A "#" starts a comment anywhere in a line. simplified() then also removes the carriage
        // return of a Windows line end.
        if (const qsizetype hash = line.indexOf(QLatin1Char('#')); hash >= 0) line.truncate(hash);
        const QStringList words = line.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (words.isEmpty()) continue;
        const auto fail = [&](const QString& reason) {
            out.errors << QStringLiteral("%1:%2: %3").arg(file_name).arg(number).arg(reason);
        };
        const QString key = line_key(words);
        if (const auto it = seen.find(key); it != seen.end()) {
            fail(GeoText::tr("repeats line %1").arg(it->second));
            continue;
        }
        // Noted before the line is parsed, so a second line of the same key is a repeat even when
        // the first was bad.
        seen[key] = number;
        if (const QString reason = reader.read(words); !reason.isEmpty()) {
            fail(reason);
            continue;
        }
        // Match and raster lines name classes, not swatches or tiles, and wait for the check of
        // targets below.
        if (stock && words[0] != QLatin1String("match") && words[0] != QLatin1String("raster")) {
            // What this line names must be in the scenery.
            ImportMapping piece;
            if (words[0] == QLatin1String("class"))
                piece.classes.push_back(
                    out.mapping.classes[static_cast<std::size_t>(out.mapping.class_index(words[1]))]);
            else if (words[0] == QLatin1String("roads"))
                piece.road_tiles = out.mapping.road_tiles;
            else
                piece.photo_swatches = out.mapping.photo_swatches;
            // `piece` holds only what this line set, so a problem already in the base is not
            // blamed on this line.
            for (const QString& problem : check_mapping(piece, *stock)) fail(problem);
        }
        if (words[0] == QLatin1String("match") || words[0] == QLatin1String("raster"))
            targets.push_back(
                {number, words[2] == QLatin1String("-") ? QString() : words[2], words[0] == QLatin1String("match")});
    }
    // A line may use a class that is defined further down, so targets wait until the last line is
    // read. These errors therefore follow the others, out of line order.
    for (const Target& t : targets)
        if (const QString reason = reader.check_target(t.target, t.road_allowed); !reason.isEmpty())
            out.errors << QStringLiteral("%1:%2: %3").arg(file_name).arg(t.line).arg(reason);
    // Counted on the merged list: redefining a class of the base adds nothing, a new name adds
    // one.
    if (out.mapping.classes.size() > static_cast<std::size_t>(kMaxClasses))
        out.errors << GeoText::tr("%1: more than %2 classes").arg(file_name).arg(kMaxClasses);
    if (!out.errors.isEmpty()) out.mapping = base;
    return out;
}

// Collects every problem instead of stopping at the first. It asks nothing of parts left empty,
// which lets override_mapping() pass a mapping that holds a single line's content.
QStringList check_mapping(const ImportMapping& m, const SceneryStock& stock) {
    QStringList problems;
    const auto missing_swatch = [&](int n, const QString& where) {
        if (!stock.swatch(n))
            problems << GeoText::tr("%1: swatch %2: the scenery has no swatch %3 that reads")
                            .arg(where)
                            .arg(n)
                            .arg(SceneryStock::swatch_name(n));
    };
    const auto missing_tile = [&](int n, const QString& where) {
        if (!stock.tile(n))
            problems << GeoText::tr("%1: tile %2: the scenery has no tile file %3 that reads")
                            .arg(where)
                            .arg(n)
                            .arg(SceneryStock::tile_name(n));
    };
    for (const GroundClass& c : m.classes) {
        const QString where = GeoText::tr("class %1").arg(c.name);
        if (c.swatch) missing_swatch(*c.swatch, where);
        for (const int t : c.tiles) missing_tile(t, where);
    }
    for (const int t : m.road_tiles) {
        missing_tile(t, GeoText::tr("roads"));
        // A tile that is missing has been reported just above, so the test for the pointer keeps
        // it from being reported twice.
        if (const StockTile* tile = stock.tile(t); tile && tile->roads.empty())
            problems << GeoText::tr("roads: tile %1: %2 has no road that leaves its cell")
                            .arg(t)
                            .arg(SceneryStock::tile_name(t));
    }
    for (const int s : m.photo_swatches) missing_swatch(s, GeoText::tr("photo"));
    return problems;
}

// Unset swatches and empty lists are written as "-" rather than dropped: a missing line would let
// the base's value through when the text is read back, while "-" clears it.
QByteArray mapping_text(const ImportMapping& m) {
    QString text;
    QTextStream s(&text);
    s << "# Groundloom import mapping: each line replaces the default line of the\n"
         "# same class, KEY=VALUE, raster value, roads or photo.\n"
         "# Later classes are drawn over earlier ones.\n";
    for (const GroundClass& c : m.classes) {
        s << "class " << c.name << " swatch " << (c.swatch ? QString::number(*c.swatch) : QStringLiteral("-"));
        s << " tiles " << number_list_text(c.tiles) << "\n";
    }
    for (const FeatureMatch& f : m.matches)
        s << "match " << f.key << '=' << f.value << ' ' << target_text(f.target) << (f.lines ? " lines" : "") << "\n";
    for (const RasterClass& r : m.raster) s << "raster " << r.value << ' ' << target_text(r.target) << "\n";
    s << "roads " << number_list_text(m.road_tiles) << "\n";
    s << "photo " << number_list_text(m.photo_swatches) << "\n";
    // What the stream may still hold has to reach `text` before it is converted.
    s.flush();
    return text.toUtf8();
}

// Sorts, drops duplicates and joins runs of three or more: {9, 28, 27, 29, 6, 5, 9} becomes
// "5,6,9,27-29". An empty list becomes "-", which parse_number_list() turns back into an empty
// one.
QString number_list_text(const std::vector<int>& numbers) {
    if (numbers.empty()) return QStringLiteral("-");
    std::vector<int> sorted = numbers;
    std::sort(sorted.begin(), sorted.end());
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    QStringList parts;
    for (std::size_t i = 0; i < sorted.size();) {
        std::size_t j = i;
        while (j + 1 < sorted.size() && sorted[j + 1] == sorted[j] + 1) ++j;
        // j is the last index of the run starting at i. A pair is written as two numbers, the
        // second by the next line.
        parts << (j >= i + 2 ? QStringLiteral("%1-%2").arg(sorted[i]).arg(sorted[j]) : QString::number(sorted[i]));
        if (j == i + 1) parts << QString::number(sorted[j]);
        i = j + 1;
    }
    return parts.join(QLatin1Char(','));
}

// Reads "7,8,14-16" as 7, 8, 14, 15, 16, in the order given and with duplicates kept. Nothing at
// all is returned when one part is bad, and an empty text or an empty part between commas counts
// as bad.
std::optional<std::vector<int>> parse_number_list(const QString& text, int low, int high) {
    if (text == QLatin1String("-")) return std::vector<int>{};
    std::vector<int> out;
    for (const QString& part : text.split(QLatin1Char(','))) {
        const QStringList ends = part.split(QLatin1Char('-'));
        if (ends.size() > 2) return std::nullopt;
        bool ok_a = false, ok_b = false;
        const int a = ends[0].toInt(&ok_a);
        const int b = ends.size() == 2 ? ends[1].toInt(&ok_b) : a;
        // With a <= b, testing a against the low end and b against the high end bounds the whole
        // range, and the loop below with it. "-5" splits into an empty start and 5, so it fails
        // here as well.
        if (!ok_a || (ends.size() == 2 && !ok_b) || a < low || b > high || a > b) return std::nullopt;
        for (int n = a; n <= b; ++n) out.push_back(n);
    }
    return out;
}

}  // namespace geo
