#pragma once
// A scenery's materials and rules as its rules file holds them
// (rules_file.h reads and writes the file; docs/formats.md gives its form).
//
// A material names what a stroke lays in both maps at once: a ground (a
// weighted set of texture values) and objects (a weighted set of tiles with
// a density, the share of cells that get one), or, for a road, the road
// pieces the Road tool chooses from.
//
// A rule places objects from the ground: on an empty cell whose ground,
// zone and neighbourhood match, it places one of its tiles, on the share of
// such cells its density gives. Rules are tried in order; the first that
// places decides the cell.
#include "map/tools/ink.h"

#include <QString>

#include <bitset>
#include <cstdint>
#include <vector>

namespace rules {

// Limits of a rules file; beyond them it is refused.
inline constexpr int kMaxRules = 1000;
inline constexpr int kMaxMaterials = 256;
inline constexpr int kMaxRadius = 8;
inline constexpr int kMaxNameLength = 64;
inline constexpr int kMaxWeight = 1000;
inline constexpr qint64 kMaxRulesFileBytes = 256 * 1024;
// Tile values a rule or material may place (those a tile file can stand for).
inline constexpr int kFirstTile = 1;
inline constexpr int kLastTile = 200;
// A density in millionths: 1,000,000 is every cell.
inline constexpr std::uint32_t kWholeDensity = 1000000;

using ValueSet = std::bitset<256>;

// What a neighbour condition looks for in the cells around.
struct NeighbourKind {
    enum class Layer { road, ground, object, zone, outside };
    Layer layer = Layer::road;
    ValueSet values;  // ground, object and zone: the values that count
    bool operator==(const NeighbourKind&) const = default;
};

// "near 1 road", "not near 2 ground 4", "at least 3 within 1 ground 3",
// "at most 0 within 1 object 4 30". Neighbours are the cells within
// `radius` columns and rows of the cell (a square), the cell itself not.
struct NeighbourCondition {
    enum class Test { near, not_near, at_least, at_most };
    Test test = Test::near;
    int radius = 1;
    int count = 1;  // at_least, at_most
    NeighbourKind what;
    int line = 0;
    bool operator==(const NeighbourCondition&) const = default;
};

struct Rule {
    QString name;
    int line = 0;
    bool enabled = true;
    // The ground values and zones where it may place (every one by default).
    ValueSet ground = ValueSet().set();
    ValueSet zones = ValueSet().set();
    std::vector<NeighbourCondition> neighbours;
    PaintSet place;
    std::uint32_t density = kWholeDensity;
    // The largest radius of its conditions (0 without any).
    int radius() const;
    bool operator==(const Rule&) const = default;
};

struct Material {
    QString name;
    int line = 0;
    bool has_ground = false;
    PaintSet ground;
    bool has_objects = false;
    PaintSet objects;
    std::uint32_t density = kWholeDensity;
    // A road: its objects are road pieces the Road tool chooses among
    // `road_pieces` (every road tile of the palette when empty).
    bool road = false;
    ValueSet road_pieces;
    bool operator==(const Material&) const = default;
};

struct Zone {
    int number = 0;  // 1 to 255, the value of its cells in the zone layer
    QString name;
    int line = 0;
    bool operator==(const Zone&) const = default;
};

// A tile or texture the file lays or places, for the check that the
// scenery has its file.
struct NamedValue {
    enum class Kind { tile, swatch };
    Kind kind = Kind::tile;
    int value = 0;
    int line = 0;
    bool operator==(const NamedValue&) const = default;
};

struct RuleSet {
    std::uint32_t seed = 0;
    std::vector<Zone> zones;
    std::vector<Material> materials;
    std::vector<Rule> rules;
    std::vector<NamedValue> named;

    // The largest radius of the enabled rules.
    int radius() const;
    const Material* material(const QString& name) const;
    bool operator==(const RuleSet&) const = default;
};

}  // namespace rules
