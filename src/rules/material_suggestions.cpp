/*
 * Sorts tiles by what they hold and swatches by colour family, then turns each filled group of
 * tiles into a material standing on the swatches of a fitting family. Taking a family does not use
 * it up, so two groups can share one; it only keeps that family from becoming a ground-only
 * material at the end. The set therefore lists woods, buildings and roads first, as far as they
 * exist, and the untaken families after them.
 */
#include "rules/material_suggestions.h"

#include "rules/rules_text.h"

#include <QColor>
#include <QCoreApplication>

#include <map>

namespace rules {

namespace {

enum class TileGroup { roads, buildings, woods, none };

// The first test that matches wins, so a tile with both road ends and an array goes to the roads.
// A tile in no group ends up in no material.
TileGroup tile_group(const TileSummary& t) {
    if (t.road_ends) return TileGroup::roads;
    if (t.arrays > 0) return TileGroup::buildings;
    // Trees with bushes (boxes) beneath them are still a wood.
    if (t.spheres > 0 && t.patches == 0 && t.roads == 0) return TileGroup::woods;
    // A strict majority of boxes is needed: 3 of 5 objects give buildings, 2 of 4 give none.
    if (t.objects > 0 && 2 * t.boxes > t.objects) return TileGroup::buildings;
    return TileGroup::none;
}

// The list must not be empty, since front() starts the set, and its numbers must fit a byte.
// Callers pass lists created by their first push_back, so these hold at least one number.
PaintSet weighted(const std::vector<int>& values) {
    PaintSet set(static_cast<std::uint8_t>(values.front()));
    for (std::size_t i = 1; i < values.size(); ++i) set.add(static_cast<std::uint8_t>(values[i]));
    return set;
}

QString family_name(ColourFamily f) {
    switch (f) {
        case ColourFamily::water:
            return RulesText::tr("Water");
        case ColourFamily::forest:
            return RulesText::tr("Forest");
        case ColourFamily::grass:
            return RulesText::tr("Grass");
        case ColourFamily::fields:
            return RulesText::tr("Fields");
        case ColourFamily::asphalt:
            return RulesText::tr("Asphalt");
        case ColourFamily::paving:
            return RulesText::tr("Paving");
        case ColourFamily::other:
            return RulesText::tr("Other ground");
    }
    return {};
}

}  // namespace

// Weak colours are settled by brightness before hue counts, since the hue of a near-grey says
// little; Qt gives a pure grey the hue -1, read here as 0. RGB 60, 120, 60 has saturation 0.5, hue
// 120 and value 0.47, so it is forest.
ColourFamily colour_family(QRgb colour) {
    float h = 0, s = 0, v = 0;
    QColor(colour).getHsvF(&h, &s, &v);
    const float degrees = h < 0 ? 0 : h * 360;
    if (s < 0.22f) return v < 0.45f ? ColourFamily::asphalt : ColourFamily::paving;
    if (degrees >= 180 && degrees <= 260) return ColourFamily::water;
    if (degrees >= 60 && degrees < 180) return v < 0.5f ? ColourFamily::forest : ColourFamily::grass;
    if (degrees >= 25 && degrees < 60) return ColourFamily::fields;
    return s < 0.35f ? ColourFamily::paving : ColourFamily::other;
}

RuleSet suggest_materials(const std::vector<TileSummary>& tiles, const std::vector<SwatchSummary>& swatches) {
    std::map<TileGroup, std::vector<int>> groups;
    for (const TileSummary& t : tiles) {
        const TileGroup g = tile_group(t);
        if (g != TileGroup::none) groups[g].push_back(t.number);
    }
    std::map<ColourFamily, std::vector<int>> families;
    for (const SwatchSummary& s : swatches) families[colour_family(s.colour)].push_back(s.number);
    std::map<ColourFamily, bool> used;
    // The ground of a group: the first family of its liking that has swatches.
    const auto ground_of = [&](std::initializer_list<ColourFamily> liking, Material& m) {
        for (ColourFamily f : liking) {
            const auto it = families.find(f);
            if (it == families.end()) continue;
            m.has_ground = true;
            m.ground = weighted(it->second);
            // Set only for the family really taken: with no forest swatch the woods take grass,
            // and grass then gets no material of its own.
            used[f] = true;
            return;
        }
    };
    RuleSet set;
    if (groups.count(TileGroup::woods)) {
        Material m;
        m.name = RulesText::tr("Woods");
        m.has_objects = true;
        m.objects = weighted(groups[TileGroup::woods]);
        m.density = 850000;
        ground_of({ColourFamily::forest, ColourFamily::grass}, m);
        set.materials.push_back(m);
    }
    if (groups.count(TileGroup::buildings)) {
        Material m;
        m.name = RulesText::tr("Buildings");
        m.has_objects = true;
        m.objects = weighted(groups[TileGroup::buildings]);
        m.density = 700000;
        ground_of({ColourFamily::paving, ColourFamily::asphalt, ColourFamily::grass}, m);
        set.materials.push_back(m);
    }
    if (groups.count(TileGroup::roads)) {
        Material m;
        m.name = RulesText::tr("Roads");
        m.road = true;
        for (int v : groups[TileGroup::roads]) m.road_pieces.set(static_cast<std::size_t>(v));
        ground_of({ColourFamily::asphalt, ColourFamily::paving}, m);
        set.materials.push_back(m);
    }
    for (const auto& [family, numbers] : families) {
        if (used[family]) continue;
        Material m;
        m.name = family_name(family);
        m.has_ground = true;
        m.ground = weighted(numbers);
        set.materials.push_back(m);
    }
    return set;
}

}  // namespace rules
