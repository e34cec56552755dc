#pragma once
// Painting with a material: what a painting tool's gesture lays into both
// maps at once (a ground into the texture map, objects into the object map)
// instead of one palette entry into the map it works on.
//
// The tools know only this interface, through ToolContext::material; the
// material itself and how it chooses its cells live in src/rules/
// (MaterialPainter). The Ink still decides which cells a gesture covers
// (editable, selected) and hands each run of them over; the Road tool hands
// over the pieces its path chose.
#include "terrain/road_choice.h"

#include <QRgb>
#include <QString>

#include <optional>
#include <vector>

class MaterialInk {
public:
    virtual ~MaterialInk() = default;

    // A tool's gesture named `name` begins, or ends: the gestures of every
    // journal the material writes are open in between.
    virtual void begin(const QString& name) = 0;
    virtual void end() = 0;
    // Paints `count` cells of `row` from `col`; how many were written.
    virtual long long paint(int row, int col, int count) = 0;

    // The Road tool's path: over the object map, choosing among the
    // material's road pieces.
    virtual RoadPath& road() = 0;
    virtual const RoadTable& road_pieces() const = 0;
    // Writes the pieces the path chose, with the material's ground beneath.
    virtual void lay(const std::vector<RoadPlacement>& pieces) = 0;

    // What painting cell (col, row) shows in a tool's preview: the colour
    // of the ground it lays and of the object it places there, each when
    // it lays one there.
    struct CellLook {
        std::optional<QRgb> ground;
        std::optional<QRgb> object;
    };
    virtual CellLook look(int col, int row) const = 0;
    // What the tools' status texts call it ("Woods").
    virtual QString name() const = 0;
};
