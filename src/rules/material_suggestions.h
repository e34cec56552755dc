#pragma once
// Materials suggested for a scenery from its own files, for the author to
// rename, edit or delete.
//
// Tiles are grouped by what they hold: those with road ends make a road
// material; those with an array make "Buildings"; those with spheres and
// no patch or road make "Woods"; the rest of mostly boxes "Buildings". The
// swatches are grouped by the colour family of their mean colour (water,
// forest, grass, fields, asphalt, paving); each group of tiles stands on
// the swatch of its family (woods on forest, buildings on paving, roads on
// asphalt, or the nearest there is), and each family left over becomes a
// material of its ground alone.
#include "rules/rule_set.h"

#include <QRgb>
#include <QString>

#include <vector>

namespace rules {

// What one tile file holds, by the kinds of its objects.
struct TileSummary {
    int number = 0;
    int objects = 0;
    int spheres = 0;
    int arrays = 0;
    int boxes = 0;  // objects of no named kind, which stand as boxes
    int patches = 0;
    int roads = 0;           // road objects
    bool road_ends = false;  // its roads leave its cell
};

struct SwatchSummary {
    int number = 0;
    QRgb colour = 0;  // its mean colour (swatch_colour())
};

enum class ColourFamily { water, forest, grass, fields, asphalt, paving, other };
ColourFamily colour_family(QRgb colour);

RuleSet suggest_materials(const std::vector<TileSummary>& tiles, const std::vector<SwatchSummary>& swatches);

}  // namespace rules
