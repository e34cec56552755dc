/*
 * Reads a scenery folder's rules, tiles and swatches into plain values. Rules from the file and
 * rules from edited text pass the same two gates: they must parse, and then each tile and texture
 * they name must have a file in the folder. The summaries walk the palettes' files and feed the
 * suggested materials. Nothing is kept between calls, so each one looks at the folder as it is
 * then.
 */
#include "rules/scenery_rules.h"

#include "map/palette/palette.h"
#include "rules/marks_file.h"
#include "rules/rules_file.h"
#include "texture/swatch_colour.h"
#include "texture/swatch_palette.h"
#include "tile/road_connections.h"
#include "tile/tile_file.h"
#include "tile/tile_palette.h"
#include "tile/tile_view.h"

#include <QDir>
#include <QFileInfo>

namespace rules {

namespace {

// Whether number `n` of `source` has a file among `files`.
bool has_file(const std::vector<QString>& files, const PaletteSource& source, int n) {
    // The list starts at source.first: with first 1, number 3 is looked up at index 2. Numbers
    // before the list, past its end or at an empty path have no file.
    const int i = n - source.first;
    return i >= 0 && i < static_cast<int>(files.size()) && !files[static_cast<std::size_t>(i)].isEmpty();
}

// Calls `take(number, path)` for each file of `source` around `folder`.
template <typename Take>
void each_file(const QString& folder, const PaletteSource& source, Take take) {
    const std::vector<QString> files = find_palette_files(folder, source);
    // An empty path is a gap; the numbers after it stay as they are, because they come from the
    // position.
    for (std::size_t i = 0; i < files.size(); ++i)
        if (!files[i].isEmpty()) take(source.first + static_cast<int>(i), files[i]);
}

}  // namespace

namespace {

// The first tile or texture `set` names that has no file in `folder`.
std::optional<RulesError> missing_file(const QString& folder, const RuleSet& set) {
    // Both palettes are searched once, ahead of the check, so that each value named costs only a
    // lookup.
    const PaletteSource tiles = tile_palette_source();
    const PaletteSource swatches = swatch_palette_source();
    const std::vector<QString> tile_files = find_palette_files(folder, tiles);
    const std::vector<QString> swatch_files = find_palette_files(folder, swatches);
    return check_named_values(
        set, [&](int n) { return has_file(tile_files, tiles, n); },
        [&](int n) { return has_file(swatch_files, swatches, n); });
}

}  // namespace

// There are three outcomes: no rules file leaves everything empty, a refused one gives path and
// error without rules, and an accepted one gives path and rules.
SceneryRules read_scenery_rules(const QString& folder) {
    SceneryRules out;
    const auto path = find_name_ignoring_case(folder, kRulesFileName);
    if (!path) return out;
    out.path = *path;
    RulesRead read = read_rules_file(*path);
    if (!read.rules) {
        out.error = read.error;
        return out;
    }
    if (const auto missing = missing_file(folder, *read.rules)) {
        out.error = missing->text(QFileInfo(*path).fileName());
        return out;
    }
    out.rules = std::move(read.rules);
    return out;
}

RulesParse check_scenery_rules(const QString& folder, const QByteArray& bytes) {
    RulesParse parsed = parse_rules(bytes);
    if (!parsed.rules) return parsed;
    if (const auto missing = missing_file(folder, *parsed.rules)) {
        // Rules that parse but name a missing file are dropped, so a caller need only test `rules`
        // to know whether the text was accepted.
        parsed.rules.reset();
        parsed.error = *missing;
    }
    return parsed;
}

std::vector<TileSummary> tile_summaries(const QString& folder) {
    std::vector<TileSummary> out;
    each_file(folder, tile_palette_source(), [&](int number, const QString& path) {
        TileDefinition def;
        // A true result means the file could not be read: the tile is left out, and the numbers in
        // the result can have gaps.
        if (read_tile_file(path, def)) return;
        TileSummary t;
        t.number = number;
        t.objects = def.object_count;
        // Rows count from 1, so object_count itself is the last one.
        for (int k = 1; k <= def.object_count; ++k) {
            switch (object_kind(def.row(k).name)) {
                case TileObjectKind::sphere:
                    ++t.spheres;
                    break;
                case TileObjectKind::array:
                    ++t.arrays;
                    break;
                case TileObjectKind::other:
                    ++t.boxes;
                    break;
                case TileObjectKind::patch:
                    ++t.patches;
                    break;
                case TileObjectKind::road:
                    ++t.roads;
                    break;
                // Objects of further kinds count in t.objects alone, so the kinds may add up to
                // less than it.
                default:
                    break;
            }
        }
        t.road_ends = !tile_road_piece(def).empty();
        out.push_back(t);
    });
    return out;
}

std::vector<SwatchSummary> swatch_summaries(const QString& folder) {
    std::vector<SwatchSummary> out;
    each_file(folder, swatch_palette_source(), [&](int number, const QString& path) {
        if (const auto colour = swatch_file_colour(path)) out.push_back(SwatchSummary{number, *colour});
    });
    return out;
}

RuleSet suggest_scenery_materials(const QString& folder) {
    return suggest_materials(tile_summaries(folder), swatch_summaries(folder));
}

// A mark file already there keeps its own spelling, so that a case-sensitive file system does not
// get a second one beside it. Otherwise the path returned names a file that does not exist yet.
QString marks_path(const QString& folder) {
    if (const auto found = find_name_ignoring_case(folder, kMarksFileName)) return *found;
    return QDir(folder).filePath(kMarksFileName);
}

}  // namespace rules
