/*
 * Builds a complete sample scenery in memory and writes it to a folder. The object map is drawn
 * first and the texture map is derived from it, so that ground and buildings agree; tile
 * definitions, texture swatches, rules and marks are made beside them. demo_scenery_files gathers
 * everything as paths with bytes, and write_demo_scenery saves these one by one. Random choices
 * come from Sequence with fixed seeds, so the content is the same on each run as long as the order
 * of the draws is kept. The tile and texture numbers tie the parts together: they are map values,
 * palette positions, file names and the numbers in the rules text.
 */
#include "make-demo/demo_scenery.h"

#include "common/file_save.h"
#include "map/model/cell_grid.h"
#include "rules/marks_file.h"
#include "rules/rules_file.h"
#include "support/bmp_writer.h"
#include "tile/tile_definition.h"
#include "tile/tile_file.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

#include <cmath>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>

namespace {

// Cells along each side of both maps and of the mark file, which have to cover the same area. The
// coordinates in object_map and texture_map are written for this size.
constexpr int kSide = 256;
constexpr double kPi = 3.14159265358979323846;

// Tile numbers of the object map.
enum Tile : std::uint8_t {
    // Zero is also what a new Grid is filled with, so each cell that nothing is drawn on is grass.
    // demo_tiles makes no definition for it.
    kGrass = 0,
    kRunway = 1,
    kThreshold = 2,
    kTaxiway = 3,
    kHouse = 4,
    kChurch = 5,
    kTownBlock = 6,
    kRoadEastWest = 7,
    kRoadBend = 8,
    kTrees = 9,
    kHangar = 10,
    kWindsock = 11,
    kFactory = 12,
    kPond = 13,
    kRoadNorthSouth = 14,
    // The rest of a road network, for the Road tool (not on the map).
    kBendNorthEast = 15,
    kBendEastSouth = 16,
    kBendSouthWest = 17,
    kJunctionNotWest = 18,
    kJunctionNotNorth = 19,
    kJunctionNotEast = 20,
    kJunctionNotSouth = 21,
    kCrossing = 22,
    kEndNorth = 23,
    kEndEast = 24,
    kEndSouth = 25,
    kEndWest = 26,
    // Variants of trees and houses, for the random brush.
    kBirches = 27,
    kPines = 28,
    kCopse = 29,
    kCottage = 30,
    kFarmhouse = 31,
};

// Texture numbers of the texture map.
enum Texture : std::uint8_t {
    // Numbering starts at 1 because place 0 of texture_colours stands for no texture.
    kMeadow = 1,
    kFarmland = 2,
    kForest = 3,
    kWater = 4,
    kAsphalt = 5,
    kSand = 6,
    kPaving = 7,
};

// A small linear congruential generator: the same sequence on every run.
class Sequence {
public:
    // Equal seeds give equal sequences, so a caller that draws one number more or less shifts all
    // the numbers after it.
    explicit Sequence(std::uint32_t seed) : m_state(seed) {}
    // 0 <= result < 1
    double next() {
        // Unsigned arithmetic wraps modulo 2^32, which is the generator's modulus. The increment
        // is odd and the multiplier is one more than a multiple of 4, so the state passes through
        // all 2^32 values before it repeats.
        m_state = m_state * 1664525u + 1013904223u;
        // The low bits of such a generator repeat after short periods, so the lowest eight are
        // dropped. The 24 left are at most 16777215, and divided by 16777216 they stay below 1.
        return static_cast<double>(m_state >> 8) / static_cast<double>(1u << 24);
    }

private:
    std::uint32_t m_state;
};

// A square map of one byte a cell, stored row after row: cell (col, row) is byte row * kSide +
// col. Rows run southwards and columns eastwards.
struct Grid {
    QByteArray cells = QByteArray(kSide * kSide, '\0');

    // Does not check its range; the caller keeps both numbers within 0 to kSide - 1. The cast
    // matters where char is signed, as values above 127 would come out negative.
    std::uint8_t at(int col, int row) const { return static_cast<std::uint8_t>(cells[row * kSide + col]); }
    // Cells off the map are dropped, so lines and blobs may reach over an edge. Without the test,
    // column 256 of one row would land in column 0 of the next.
    void set(int col, int row, std::uint8_t value) {
        if (col >= 0 && row >= 0 && col < kSide && row < kSide) cells[row * kSide + col] = static_cast<char>(value);
    }
    // Both ends are included, so 0 to 139 sets 140 cells; a start beyond the end sets none.
    void hline(int row, int col_from, int col_to, std::uint8_t value) {
        for (int c = col_from; c <= col_to; ++c) set(c, row, value);
    }
    void vline(int col, int row_from, int row_to, std::uint8_t value) {
        for (int r = row_from; r <= row_to; ++r) set(col, r, value);
    }
    // Cells within `radius` of the centre, each kept with probability `density`.
    void blob(int col, int row, double radius, std::uint8_t value, double density, Sequence& seq) {
        // Rounded up, so that the square searched holds the whole circle: radius 4.5 searches 5
        // cells each way.
        const int reach = static_cast<int>(std::ceil(radius));
        for (int r = row - reach; r <= row + reach; ++r) {
            for (int c = col - reach; c <= col + reach; ++c) {
                const double d = std::hypot(c - col, r - row);
                // A number is drawn only for cells inside the circle, so another radius also
                // changes what later users of the same sequence get. Density 1 keeps every cell of
                // the circle, as next() stays below 1.
                if (d <= radius && seq.next() < density) set(c, r, value);
            }
        }
    }
};

// The pixels are palette indices, one byte each, and side * side of them are needed.
QByteArray bmp_bytes(int side, const QByteArray& pixels, const QVector<QRgb>& colours) {
    BmpSpec spec;
    spec.width = side;
    spec.height = side;
    spec.pixels = pixels;
    spec.colours = colours;
    return make_bmp(spec);
}

// ---- tiles -----------------------------------------------------------------

QByteArray tile(std::initializer_list<TileObject> objects) {
    TileDefinition def;
    // The count is both the next free row and the number of rows filled. The list must not be
    // longer than the definition's rows, as nothing here checks it.
    for (const TileObject& o : objects) def.rows[static_cast<std::size_t>(def.object_count++)] = o;
    return tile_file_bytes(def);
}

// The number becomes part of the file name, so two entries with the same number and folder would
// write to the same path.
struct DemoTile {
    int number;
    const char* folder;  // "" beside the map, or "models/"
    QByteArray bytes;
};

// Headings of the edges' inward directions: a road entering the cell from
// the north edge heads south.
constexpr double kEast = 0, kNorth = kPi / 2, kWest = kPi, kSouth = 3 * kPi / 2;

// The bends, junctions, crossing and ends the straights and the first bend
// (7, 14, 8) lack: every set of edges a road can leave a cell by. Each road
// is 160 wide and meets its edges at their middles, as the straights do.
std::vector<DemoTile> road_network_tiles() {
    const float quarter_turn = static_cast<float>(kPi / 2);
    // Ten chords of 9 degrees each on a circle of radius 0.5: one chord is 2 * 0.5 * sin(4.5
    // degrees) = 0.0785, and the road holds the sum, 0.785. With the arc's own length, the bend
    // would end past the middle of the edge.
    const float bend_length = static_cast<float>(10 * 2 * 0.5 * std::sin(kPi / 40));
    // A quarter circle of radius 0.5 from the middle of one edge, heading
    // into the cell, turning left to the middle of the next edge.
    const auto bend = [&](float x, float y, double heading) {
        // The first chord is turned half a step, 4.5 degrees, away from the edge's inward
        // direction. From the north edge the headings run from 274.5 to 355.5 degrees, so the bend
        // ends at (1, 0.5), the middle of the east edge.
        return TileObject{"BendRoad", x, y, bend_length, 160, static_cast<float>(heading + kPi / 40), quarter_turn, 0};
    };
    // A road from the middle of the cell to the middle of one edge.
    const auto stub = [](double heading) {
        // Half a cell long, so that it ends exactly on the edge, where the neighbour's road
        // begins.
        return TileObject{"SideRoad", 0.5f, 0.5f, 0.5f, 160, static_cast<float>(heading), 0, 0};
    };
    const TileObject east_west{"MainRoad", 0, 0.5f, 1, 160, 0, 0, 0};
    const TileObject north_south{"NorthRoad", 0.5f, 0, 1, 160, quarter_turn, 0, 0};
    // Stands beside every road of this set. The tightest case is the north-east bend: the light is
    // 0.40 from that corner, and the road's inner side is about 0.42 from it.
    const TileObject light{"StreetLight", 0.72f, 0.72f, 0.15f, 0, 0, 0, 0};
    // A closed ring of ten chords of 0.075, each turned 36 degrees from the last. Starting
    // eastwards at (0.5, 0.38), it closes round a centre near (0.54, 0.50), about where the stub
    // ends.
    const TileObject turning{"TurningPatch", 0.5f, 0.38f, 0.75f, 60, 0, static_cast<float>(2 * kPi), 0};
    // A bend turns left, so it is placed by the edge it starts from: in from the north it leaves
    // east, from the east south, from the south west. The fourth, from west to north, is
    // kRoadBend. A junction is a through road with a stub opposite the side it lacks.
    return {
        {kBendNorthEast, "", tile({bend(0.5f, 1, kSouth), light})},
        {kBendEastSouth, "", tile({bend(1, 0.5f, kWest), light})},
        {kBendSouthWest, "", tile({bend(0.5f, 0, kNorth), light})},
        {kJunctionNotWest, "", tile({north_south, stub(kEast), light})},
        {kJunctionNotNorth, "", tile({east_west, stub(kSouth), light})},
        {kJunctionNotEast, "", tile({north_south, stub(kWest), light})},
        {kJunctionNotSouth, "", tile({east_west, stub(kNorth), light})},
        {kCrossing, "", tile({east_west, north_south, light})},
        {kEndNorth, "", tile({stub(kNorth), turning})},
        {kEndEast, "", tile({stub(kEast), turning})},
        {kEndSouth, "", tile({stub(kSouth), turning})},
        {kEndWest, "", tile({stub(kWest), turning})},
    };
}

// Woods and houses that differ from the first ones, so that a random brush
// of a few of them paints a wood or a village with variety.
std::vector<DemoTile> variant_tiles() {
    // After the name come x, y, z, S, Sx, Sy and Sz. A birch with S 8 is a sphere of radius 0.08
    // whose centre is 0.2 up, so its lower edge hangs 0.12 above the ground.
    return {
        {kBirches, "",
         tile({TileObject{"BirchSphere", 0.2f, 0.2f, 0.2f, 8, 0, 0, 0},
               TileObject{"BirchSphere", 0.45f, 0.35f, 0.2f, 7, 0, 0, 0},
               TileObject{"BirchSphere", 0.75f, 0.2f, 0.2f, 9, 0, 0, 0},
               TileObject{"BirchSphere", 0.3f, 0.7f, 0.2f, 8, 0, 0, 0},
               TileObject{"BirchSphere", 0.7f, 0.75f, 0.2f, 7, 0, 0, 0}})},
        {kPines, "",
         tile({TileObject{"PineSphere", 0.3f, 0.3f, 0.25f, 16, 0, 0, 0},
               TileObject{"PineSphere", 0.7f, 0.6f, 0.25f, 18, 0, 0, 0},
               TileObject{"PineSphere", 0.25f, 0.78f, 0.25f, 10, 0, 0, 0}})},
        {kCopse, "",
         tile({TileObject{"OakSphere", 0.6f, 0.45f, 0.15f, 22, 0, 0, 0},
               TileObject{"Bush", 0.2f, 0.2f, 0, 0, 10, 6, 10}, TileObject{"Bush", 0.85f, 0.85f, 0, 0, 8, 5, 8},
               TileObject{"Bush", 0.2f, 0.8f, 0, 0, 9, 5, 7}})},
        {kCottage, "",
         tile({TileObject{"CottageArray", 0.4f, 0.55f, 0, 0, 0, 200, 380},
               TileObject{"Chimney_Smoke", 0.48f, 0.62f, 0.22f, 0, 0, 0, 0},
               TileObject{"Hedge", 0.5f, 0.12f, 0, 0, 80, 2, 4},
               TileObject{"PlumSphere", 0.8f, 0.8f, 0.1f, 9, 0, 0, 0}})},
        {kFarmhouse, "",
         tile({TileObject{"FarmArray", 0.35f, 0.6f, 0, 0, 0, 260, 500},
               TileObject{"BarnArray", 0.75f, 0.3f, 0, 0, 0, 320, 300},
               TileObject{"YardLight", 0.55f, 0.45f, 0.3f, 0, 0, 0, 0},
               TileObject{"Track", 0.55f, 0.1f, 0, 0, 6, 1, 30}})},
    };
}

// Returns a definition for each tile number from 1 to 31. A new number also needs a colour in
// object_colours if the map uses it, and a case in texture_map if its ground is to differ from the
// fields.
std::vector<DemoTile> demo_tiles() {
    const float quarter_turn = static_cast<float>(kPi / 2);
    const float full_turn = static_cast<float>(2 * kPi);
    // A quarter circle of radius 0.5 as ten chords: headings centred on
    // each chord, so that it runs from the west edge's middle to the north
    // edge's middle.
    const float bend_start = static_cast<float>(kPi / 40);
    // The same length as in road_network_tiles; the two have to change together, or the bends no
    // longer all end at the middles of their edges.
    const float bend_length = static_cast<float>(10 * 2 * 0.5 * std::sin(kPi / 40));
    // A decagon of circumradius 0.3 drawn from its lowest edge.
    const float pond_length = static_cast<float>(10 * 2 * 0.3 * std::sin(kPi / 10));

    std::vector<DemoTile> tiles;
    tiles.push_back(
        {kRunway, "",
         tile({TileObject{"RunwayPatch", 0, 0.5f, 1, 900, 0, 0, 0}, TileObject{"EdgeLight", 0.2f, 0.15f, 0, 0, 0, 0, 0},
               TileObject{"EdgeLight", 0.8f, 0.15f, 0, 0, 0, 0, 0}, TileObject{"EdgeLight", 0.2f, 0.85f, 0, 0, 0, 0, 0},
               TileObject{"EdgeLight", 0.8f, 0.85f, 0, 0, 0, 0, 0},
               TileObject{"CentreMark", 0.5f, 0.5f, 0, 0, 30, 1, 4}})});
    tiles.push_back({kThreshold, "",
                     tile({TileObject{"ThresholdPatch", 0.35f, 0.5f, 0.65f, 900, 0, 0, 0},
                           TileObject{"ApproachLight", 0.15f, 0.2f, 0, 0, 0, 0, 0},
                           TileObject{"ApproachLight", 0.15f, 0.35f, 0, 0, 0, 0, 0},
                           TileObject{"ApproachLight", 0.15f, 0.5f, 0, 0, 0, 0, 0},
                           TileObject{"ApproachLight", 0.15f, 0.65f, 0, 0, 0, 0, 0},
                           TileObject{"ApproachLight", 0.15f, 0.8f, 0, 0, 0, 0, 0},
                           TileObject{"StopBar", 0.3f, 0.5f, 0, 0, 2, 1, 60}})});
    tiles.push_back(
        {kTaxiway, "",
         tile({TileObject{"TaxiRoad", 0, 0.5f, 1, 250, 0, 0, 0}, TileObject{"TaxiLight", 0.25f, 0.3f, 0, 0, 0, 0, 0},
               TileObject{"TaxiLight", 0.75f, 0.3f, 0, 0, 0, 0, 0}, TileObject{"TaxiLight", 0.25f, 0.7f, 0, 0, 0, 0, 0},
               TileObject{"TaxiLight", 0.75f, 0.7f, 0, 0, 0, 0, 0}})});
    // The units differ by kind: the house array's 550 counts in 1/1024 and is 0.54 of a cell wide,
    // while the garden's 90 counts in hundredths and is 0.9. Its middle number 0 makes the garden
    // flat.
    tiles.push_back({kHouse, "",
                     tile({TileObject{"HouseArray", 0.5f, 0.45f, 0, 0, 0, 250, 550},
                           TileObject{"Chimney_Smoke", 0.62f, 0.58f, 0.3f, 0, 0, 0, 0},
                           TileObject{"Garden", 0.5f, 0.45f, 0, 0, 90, 0, 90},
                           TileObject{"AppleSphere", 0.18f, 0.82f, 0.1f, 10, 0, 0, 0}})});
    tiles.push_back({kChurch, "",
                     tile({TileObject{"NaveArray", 0.5f, 0.4f, 0, 0, 0, 300, 450},
                           TileObject{"DomeSphere", 0.5f, 0.4f, 0.35f, 12, 0, 0, 0},
                           TileObject{"SpireTower", 0.5f, 0.78f, 0, 0, 12, 90, 12},
                           TileObject{"BellLight", 0.5f, 0.78f, 0.9f, 0, 0, 0, 0}})});
    // Each block is 380 / 1024 = 0.37 wide, so those at 0.27 end at 0.456 and those at 0.73 begin
    // at 0.544. The fountain, 0.06 wide, fits in the crossing of the lanes between them.
    tiles.push_back({kTownBlock, "",
                     tile({TileObject{"BlockArray", 0.27f, 0.27f, 0, 0, 0, 220, 380},
                           TileObject{"BlockArray", 0.73f, 0.27f, 0, 0, 0, 480, 380},
                           TileObject{"BlockArray", 0.27f, 0.73f, 0, 0, 0, 320, 380},
                           TileObject{"BlockArray", 0.73f, 0.73f, 0, 0, 0, 260, 380},
                           TileObject{"Fountain", 0.5f, 0.5f, 0, 0, 6, 4, 6}})});
    tiles.push_back({kRoadEastWest, "",
                     tile({TileObject{"MainRoad", 0, 0.5f, 1, 160, 0, 0, 0},
                           TileObject{"StreetLight", 0.5f, 0.72f, 0.15f, 0, 0, 0, 0}})});
    // Joins the middle of the west edge to that of the north edge, which is how object_map uses it
    // where the highway turns north.
    tiles.push_back({kRoadBend, "",
                     tile({TileObject{"BendRoad", 0, 0.5f, bend_length, 160, bend_start, quarter_turn, 0},
                           TileObject{"CornerLight", 0.2f, 0.8f, 0.15f, 0, 0, 0, 0}})});
    tiles.push_back({kTrees, "",
                     tile({TileObject{"OakSphere", 0.25f, 0.3f, 0.15f, 14, 0, 0, 0},
                           TileObject{"OakSphere", 0.7f, 0.25f, 0.15f, 11, 0, 0, 0},
                           TileObject{"PineSphere", 0.55f, 0.7f, 0.2f, 13, 0, 0, 0},
                           TileObject{"PineSphere", 0.2f, 0.75f, 0.2f, 9, 0, 0, 0},
                           TileObject{"Bush", 0.85f, 0.6f, 0, 0, 8, 5, 8}})});
    tiles.push_back({kHangar, "",
                     tile({TileObject{"HangarArray", 0.5f, 0.55f, 0, 0, 0, 400, 800},
                           TileObject{"DoorPanel", 0.5f, 0.12f, 0, 0, 60, 30, 4},
                           TileObject{"RoofLight", 0.5f, 0.55f, 0.4f, 0, 0, 0, 0}})});
    tiles.push_back({kWindsock, "models/",
                     tile({TileObject{"ThermalCore", 0.5f, 0.5f, 0, 0, 0, 0, 0},
                           TileObject{"ThermalTop", 0.5f, 0.5f, 0.6f, 0, 0, 0, 0},
                           TileObject{"WindsockMast", 0.3f, 0.7f, 0, 0, 4, 80, 4},
                           TileObject{"SockLight", 0.3f, 0.7f, 0.8f, 0, 0, 0, 0}})});
    tiles.push_back({kFactory, "models/",
                     tile({TileObject{"FactoryArray", 0.42f, 0.45f, 0, 0, 0, 350, 600},
                           TileObject{"StackTower", 0.8f, 0.8f, 0, 0, 8, 90, 8},
                           TileObject{"StackSmoke", 0.8f, 0.8f, 0.9f, 0, 0, 0, 0},
                           TileObject{"WarningLight", 0.8f, 0.8f, 0.92f, 0, 0, 0, 0},
                           TileObject{"YardPatch", 0.1f, 0.08f, 0.8f, 120, 0, 0, 0}})});
    // The chain starts at a corner of the decagon's lowest edge and turns left, so the pond's
    // centre lies near (0.59, 0.49) and not above the starting point.
    tiles.push_back(
        {kPond, "models/",
         tile({TileObject{"PondPatch", 0.5f, 0.2f, pond_length, 60, 0, full_turn, 0},
               TileObject{"Jetty", 0.5f, 0.32f, 0, 0, 4, 2, 24}, TileObject{"BuoyLight", 0.5f, 0.55f, 0, 0, 0, 0, 0},
               TileObject{"ReedSphere", 0.78f, 0.3f, 0, 3, 0, 0, 0}})});
    tiles.push_back({kRoadNorthSouth, "",
                     tile({TileObject{"NorthRoad", 0.5f, 0, 1, 160, quarter_turn, 0, 0},
                           TileObject{"StreetLight", 0.72f, 0.5f, 0.15f, 0, 0, 0, 0}})});
    for (const DemoTile& t : road_network_tiles()) tiles.push_back(t);
    for (const DemoTile& t : variant_tiles()) tiles.push_back(t);
    return tiles;
}

// ---- object map ------------------------------------------------------------

QVector<QRgb> object_colours() {
    // The place in this list is the tile number, so the order has to follow Tile. The map holds
    // only numbers 0 to 14, and these are the fifteen colours. The three road tiles share one
    // grey, so that a road looks unbroken.
    return {
        qRgb(104, 160, 72),   // grass
        qRgb(62, 62, 66),     // runway
        qRgb(236, 236, 236),  // threshold
        qRgb(112, 112, 118),  // taxiway
        qRgb(200, 92, 70),    // house
        qRgb(240, 222, 170),  // church
        qRgb(168, 78, 60),    // town block
        qRgb(88, 88, 92),     // road east-west
        qRgb(88, 88, 92),     // road bend
        qRgb(34, 100, 40),    // trees
        qRgb(150, 162, 184),  // hangar
        qRgb(250, 200, 40),   // windsock and thermal
        qRgb(124, 100, 132),  // factory
        qRgb(60, 110, 200),   // pond
        qRgb(88, 88, 92),     // road north-south
    };
}

// Later steps draw over earlier ones, so their order is part of the result: the church replaces a
// house or block, and the factory road cuts through the factories.
Grid object_map() {
    Grid g;
    // One sequence serves the town and then the woods. A change to the number of cells drawn for
    // in the town therefore also changes which trees stand in the woods.
    Sequence seq(20240611u);

    // Town: a square of streets every 15 cells, blocks of houses between
    // them, the market blocks and the church in the middle.
    const int town_from = 40, town_to = 100, street_step = 15;
    for (int row = town_from; row <= town_to; ++row) {
        for (int col = town_from; col <= town_to; ++col) {
            // True for rows 40, 55, 70, 85 and 100; the columns follow the same steps.
            const bool on_row = (row - town_from) % street_step == 0;
            const bool on_col = (col - town_from) % street_step == 0;
            // Rows are tested first, so a cell where two streets cross gets the east-west tile.
            if (on_row) {
                g.set(col, row, kRoadEastWest);
            } else if (on_col) {
                g.set(col, row, kRoadNorthSouth);
            } else {
                // The strict comparisons keep to cells 56 to 84, inside the streets at 55 and 85.
                const bool centre = row > 55 && row < 85 && col > 55 && col < 85;
                // Drawn once for each cell that is not a street, before the choice by district, so
                // both districts use up the sequence alike.
                const double roll = seq.next();
                // The centre is filled completely, four fifths of it with town blocks. Elsewhere
                // 55 in 100 cells become houses and 7 trees, and the other 38 stay grass.
                if (centre)
                    g.set(col, row, roll < 0.8 ? kTownBlock : kHouse);
                else if (roll < 0.55)
                    g.set(col, row, kHouse);
                else if (roll < 0.62)
                    g.set(col, row, kTrees);
            }
        }
    }
    // The four cells set here touch the crossing at (70, 70) diagonally: the church to its
    // north-west and open grass at the other three. They have to follow the loop, which has
    // already put blocks or houses there.
    g.set(70 - 1, 70 - 1, kChurch);
    g.set(70 + 1, 70 - 1, kGrass);
    g.set(70 - 1, 70 + 1, kGrass);
    g.set(70 + 1, 70 + 1, kGrass);

    // Highway along row 120 from the west edge; the town's main street
    // joins it, and it bends north to the factory at its east end.
    g.hline(120, 0, 139, kRoadEastWest);
    // Starts just below the town's last row, 100, and ends just above the highway at row 120, so
    // neither is overwritten.
    g.vline(100, 101, 119, kRoadNorthSouth);
    g.set(140, 120, kRoadBend);
    g.vline(140, 100, 119, kRoadNorthSouth);
    for (int row = 86; row <= 98; ++row) {
        for (int col = 134; col <= 146; ++col) {
            // Leaves every third diagonal free: in row 86, columns 134 and 135 get a factory and
            // column 136 does not, as 86 + 136 = 222 divides by 3.
            if ((row + col) % 3 != 0) g.set(col, row, kFactory);
        }
    }
    // Drawn after the factories, or they would cover the road. It meets the stretch from row 100
    // to the highway without a gap.
    g.vline(140, 86, 99, kRoadNorthSouth);

    // Airfield: runway with thresholds, a parallel taxiway reached from the
    // highway, hangars south of the taxiway, a windsock beside the runway.
    for (int row = 159; row <= 161; ++row) {
        // 128 runway cells with a threshold at either end, in three rows side by side.
        g.hline(row, 64, 191, kRunway);
        g.set(63, row, kThreshold);
        g.set(192, row, kThreshold);
    }
    // Leaves the highway at row 120 and ends above the taxiway's first cell at (60, 168).
    g.vline(60, 121, 167, kRoadNorthSouth);
    g.hline(168, 60, 176, kTaxiway);
    for (int col = 96; col <= 99; ++col) g.vline(col, 170, 171, kHangar);
    for (int col = 120; col <= 123; ++col) g.vline(col, 170, 171, kHangar);
    g.set(100, 156, kWindsock);
    g.set(150, 156, kWindsock);

    // Woods, a pond and a few thermal spots in the fields.
    g.blob(200, 60, 25, kTrees, 0.75, seq);
    g.blob(30, 200, 18, kTrees, 0.7, seq);
    // Density 1 gives a solid pond. texture_map lays its sand round the same centre, (200, 222),
    // so the two have to be moved together.
    g.blob(200, 222, 4.5, kPond, 1.0, seq);
    g.set(220, 140, kWindsock);
    g.set(30, 30, kWindsock);
    return g;
}

// ---- texture map -----------------------------------------------------------

QVector<QRgb> texture_colours() {
    return {
        qRgb(0, 0, 0),        // none
        qRgb(112, 168, 80),   // meadow
        qRgb(214, 196, 110),  // farmland
        qRgb(40, 96, 44),     // forest
        qRgb(58, 104, 196),   // water
        qRgb(80, 80, 84),     // asphalt
        qRgb(222, 206, 150),  // sand
        qRgb(170, 150, 140),  // paving
    };
}

// Works in three layers, each over the last: fields on every cell, then the shore, then whatever
// the object map has built. No cell is left at 0.
Grid texture_map(const Grid& objects) {
    Grid g;
    // Fields: a patchwork of rectangles in the south and the north-east.
    for (int row = 0; row < kSide; ++row) {
        for (int col = 0; col < kSide; ++col) {
            // Integer division numbers the fields, 12 columns by 16 rows each, and an even sum
            // makes a chequerboard: at row 192, column 72 gives 6 + 12 = 18, farmland, and column
            // 84 gives 19, meadow.
            const bool south_fields = row >= 180 && col >= 70 && col < 180 && ((col / 12 + row / 16) % 2 == 0);
            // Strips of 16 columns, every other one farmland. The first is cut short by the limit
            // at column 120 and ends at 127; the next runs from 144 to 159.
            const bool north_fields = row < 30 && col >= 120 && ((col / 16) % 2 == 1);
            g.set(col, row, south_fields || north_fields ? kFarmland : kMeadow);
        }
    }
    // A sandy shore around the pond.
    for (int row = 212; row <= 232; ++row) {
        for (int col = 190; col <= 210; ++col) {
            // The pond has radius 4.5, so sand out to 7.5 leaves a shore about three cells wide
            // once the water is laid over it below.
            if (std::hypot(col - 200, row - 222) <= 7.5) g.set(col, row, kSand);
        }
    }
    // Everything built follows the object map.
    for (int row = 0; row < kSide; ++row) {
        for (int col = 0; col < kSide; ++col) {
            switch (objects.at(col, row)) {
                case kRunway:
                case kThreshold:
                case kTaxiway:
                case kHangar:
                case kRoadEastWest:
                case kRoadBend:
                case kRoadNorthSouth:
                    g.set(col, row, kAsphalt);
                    break;
                case kHouse:
                case kChurch:
                case kTownBlock:
                case kFactory:
                    g.set(col, row, kPaving);
                    break;
                case kTrees:
                    g.set(col, row, kForest);
                    break;
                case kPond:
                    g.set(col, row, kWater);
                    break;
                // Grass and the windsocks keep the ground of the fields. A tile number without a
                // case above ends up here too.
                default:
                    break;
            }
        }
    }
    return g;
}

// ---- swatches --------------------------------------------------------------

constexpr int kSwatchSide = 32;

// A swatch: four shades of one colour laid out by `pattern` (0..3).
QByteArray swatch(QRgb base, std::uint32_t seed, const std::function<int(int, int, double)>& pattern) {
    QVector<QRgb> colours;
    for (int shade = 0; shade < 4; ++shade) {
        // The factors are 0.82, 0.94, 1.06 and 1.18. The upper two can pass the range of a colour
        // channel, hence the limit of 255: sand's red, 222, would become 261.
        const double f = 0.82 + 0.12 * shade;
        colours.append(qRgb(std::min(255, static_cast<int>(qRed(base) * f)),
                            std::min(255, static_cast<int>(qGreen(base) * f)),
                            std::min(255, static_cast<int>(qBlue(base) * f))));
    }
    Sequence seq(seed);
    QByteArray pixels(kSwatchSide * kSwatchSide, '\0');
    for (int y = 0; y < kSwatchSide; ++y) {
        for (int x = 0; x < kSwatchSide; ++x) {
            // A number is drawn for each pixel even if the pattern ignores it. The clamp keeps the
            // index within the palette's four shades.
            pixels[y * kSwatchSide + x] = static_cast<char>(std::clamp(pattern(x, y, seq.next()), 0, 3));
        }
    }
    return bmp_bytes(kSwatchSide, pixels, colours);
}

// Works as DemoTile does, for the texture files: the number ends up in the file name and the
// folder before it.
struct DemoSwatch {
    int number;
    const char* folder;  // "" beside the map, or "graphics/"
    QByteArray bytes;
};

std::vector<DemoSwatch> demo_swatches() {
    const QVector<QRgb> c = texture_colours();
    std::vector<DemoSwatch> out;
    // As r stays below 1, r * 4 cuts down to 0, 1, 2 or 3 with equal chances, which gives an even
    // grain.
    out.push_back({kMeadow, "", swatch(c[kMeadow], 1, [](int, int, double r) { return static_cast<int>(r * 4); })});
    out.push_back({kFarmland, "", swatch(c[kFarmland], 2, [](int, int y, double r) {
                       // Furrows four pixels apart, two rows light and two dark. Three pixels in
                       // ten are raised by one shade, which never makes a dark row as light as a
                       // light one.
                       return (y % 4 < 2 ? 2 : 0) + (r < 0.3 ? 1 : 0);
                   })});
    out.push_back({kForest, "", swatch(c[kForest], 3, [](int x, int y, double r) {
                       // Distance from the middle of an 8 by 8 square, so the swatch shows four by
                       // four round crowns with dark gaps between them.
                       const double d = std::hypot((x % 8) - 3.5, (y % 8) - 3.5);
                       return (d < 3 ? 2 : 0) + (r < 0.4 ? 1 : 0);
                   })});
    out.push_back({kWater, "", swatch(c[kWater], 4, [](int x, int y, double) {
                       // The sine moves the value between 0 and 3. The waves repeat every 16
                       // pixels across and every 8 down, which both divide 32, so they run on
                       // unbroken where swatches meet.
                       return static_cast<int>(1.5 + 1.5 * std::sin((x + 2 * y) * kPi / 8));
                   })});
    // Half of the pixels take shade 1, three in ten the darkest and two in ten shade 2.
    out.push_back(
        {kAsphalt, "", swatch(c[kAsphalt], 5, [](int, int, double r) { return r < 0.5 ? 1 : (r < 0.8 ? 0 : 2); })});
    out.push_back({kSand, "graphics/",
                   swatch(c[kSand], 6, [](int, int, double r) { return r < 0.15 ? 0 : 2 + (r < 0.6 ? 1 : 0); })});
    out.push_back({kPaving, "graphics/", swatch(c[kPaving], 7, [](int x, int y, double) {
                       // Every second course of four rows is shifted by half a brick. At y 5, in
                       // course 1, the joint falls at x 4, where (4 + 4) % 8 is 0; in course 0 it
                       // falls at x 0.
                       const int brick_x = (x + ((y / 4) % 2) * 4) % 8;
                       return y % 4 == 0 || brick_x == 0 ? 0 : 2;
                   })});
    return out;
}

// ---- materials and rules ---------------------------------------------------

// The demo's materials, and rules that grow trees on forest ground, copses
// beside the woods and cottages along the roads, never on the airfield.
QByteArray demo_rules() {
    // The numbers are those of Tile and Texture written out, and nothing ties them to the enums:
    // ground 3 is kForest, object 9 is kTrees, and road 14-26 runs from kRoadNorthSouth to
    // kEndWest. A renumbering has to be repeated here by hand.
    return QByteArrayLiteral(
        "# The demo's materials and rules: see the user guide, \"Materials and rules\".\n"
        "groundloom-rules 1\n"
        "seed 1\n"
        "\n"
        "zone 1 Airfield\n"
        "\n"
        "material Woods\n"
        "    ground 3\n"
        "    objects 9*2 27 28 29\n"
        "    density 0.85\n"
        "\n"
        "material Village\n"
        "    ground 7\n"
        "    objects 4*3 30*2 31\n"
        "    density 0.6\n"
        "\n"
        "material Street\n"
        "    ground 5\n"
        "    road 7 8 14-26\n"
        "\n"
        "material Meadow\n"
        "    ground 1\n"
        "\n"
        "material Farmland\n"
        "    ground 2\n"
        "\n"
        "rule Trees in the forest\n"
        "    ground 3\n"
        "    not near 1 road\n"
        "    not zone 1\n"
        "    place 9*2 27 28\n"
        "    density 0.8\n"
        "\n"
        "rule Copses by the woods\n"
        "    ground 1\n"
        "    at least 5 within 1 ground 3\n"
        "    not zone 1\n"
        "    place 29 27\n"
        "    density 0.5\n"
        "\n"
        "rule Cottages along the roads\n"
        "    ground 1 2\n"
        "    near 1 road\n"
        "    not near 2 object 4 30 31\n"
        "    not zone 1\n"
        "    place 30 31\n"
        "    density 0.05\n");
}

// The mark file: no cell set by hand or by the rules yet; the airfield is
// zone 1, where no rule places.
QByteArray demo_marks() {
    auto marks = std::make_unique<CellGrid>();
    auto zones = std::make_unique<CellGrid>();
    // The rectangle holds the runway, both windsocks at row 156, the taxiway and the hangars down
    // to row 171. The value 1 is the zone that the rules text names and excludes.
    for (int row = 150; row <= 176; ++row)
        for (int col = 55; col <= 200; ++col) zones->set(col, row, 1);
    return rules::marks_file_bytes(*marks, *zones, kSide, kSide);
}

// Pads with zeros on the left, so 7 gives 007; a number of three digits or more is left as it is.
QString three_digits(int n) { return QString::number(n).rightJustified(3, QLatin1Char('0')); }

}  // namespace

// Paths are relative to the scenery's folder and may include a subfolder. Nothing is written here,
// so the content can be used without a disk.
std::vector<DemoFile> demo_scenery_files() {
    std::vector<DemoFile> files;
    // Built once and used twice: the texture map has to be derived from the very map that is
    // saved.
    const Grid objects = object_map();
    files.push_back({QStringLiteral("obj.bmp"), bmp_bytes(kSide, objects.cells, object_colours())});
    files.push_back({QStringLiteral("texture.bmp"), bmp_bytes(kSide, texture_map(objects).cells, texture_colours())});
    for (const DemoTile& t : demo_tiles()) {
        // Tile 1 becomes p001.def beside the map, and tile 11 becomes models/p011.def.
        files.push_back({QString::fromLatin1(t.folder) + "p" + three_digits(t.number) + ".def", t.bytes});
    }
    for (const DemoSwatch& s : demo_swatches()) {
        files.push_back({QString::fromLatin1(s.folder) + "txt" + three_digits(s.number) + ".bmp", s.bytes});
    }
    files.push_back({rules::kRulesFileName, demo_rules()});
    files.push_back({rules::kMarksFileName, demo_marks()});
    return files;
}

// Stops at the first file that fails and returns false; files saved before it stay in the folder.
// Both error and warnings may be null if the caller does not want the texts.
bool write_demo_scenery(const QString& folder, QString* error, QStringList* warnings) {
    const QDir root(folder);
    for (const DemoFile& f : demo_scenery_files()) {
        const QString path = root.filePath(f.path);
        // Done for each file because some lie in subfolders; mkpath also succeeds if the folder
        // exists already.
        if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
            if (error) *error = path + ": cannot make its folder";
            return false;
        }
        // A new string for each file, so one file's warning is not reported again for the next. A
        // warning does not stop the run.
        QString warning;
        if (!save_file(path, f.bytes, error, {}, &warning)) return false;
        if (warnings && !warning.isEmpty()) *warnings << warning;
    }
    return true;
}
