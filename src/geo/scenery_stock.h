#pragma once
// What a scenery folder offers an import: its swatches with their mean
// colours, and its tiles with what they hold (road ends, spheres, boxes),
// found as the palettes find them.
#include "geo/cielab.h"
#include "terrain/road_ends.h"

#include <QRgb>
#include <QString>
#include <QStringList>

#include <vector>

namespace geo {

struct StockSwatch {
    int number = 0;
    QString path;
    QRgb mean = 0;
    Lab lab;
};

struct StockTile {
    int number = 0;
    QString path;
    RoadPiece roads;
    int spheres = 0;
    int boxes = 0;  // arrays: houses, barns, hangars
    int lights = 0;
    int patches = 0;
    // Trees and nothing built: spheres, no boxes, roads, patches or lights.
    bool woods() const { return spheres > 0 && boxes == 0 && roads.empty() && patches == 0 && lights == 0; }
    // Buildings: boxes, no roads or patches.
    bool buildings() const { return boxes > 0 && roads.empty() && patches == 0; }
};

struct SceneryStock {
    QString folder;
    std::vector<StockSwatch> swatches;  // readable ones, by number
    std::vector<StockTile> tiles;       // readable ones, by number
    QStringList problems;               // files that do not read, each naming its file

    const StockSwatch* swatch(int number) const;
    const StockTile* tile(int number) const;
    // "txt012.bmp", "p040.def": the name a number's file would have.
    static QString swatch_name(int number);
    static QString tile_name(int number);
};

SceneryStock read_scenery_stock(const QString& folder);

// The road pieces of the tiles numbered `tiles` (others are no road).
RoadTable road_table(const SceneryStock& stock, const std::vector<int>& tiles);

// The road tiles that make the most complete family: tiles are grouped by
// the width of their roads, and the group that offers the most sets of
// edges wins (then the larger, then the narrower). Empty without roads.
std::vector<int> road_family(const SceneryStock& stock);

}  // namespace geo
