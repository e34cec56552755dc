#pragma once
// The zone brush: what Brush, Rectangle, Fill, Line and Road paint while a
// zone is chosen in the Rules dock. Each cell they cover is put in the zone
// (0: in none) on the zone layer beside the object map, where rules may be
// told not to place; no map changes by it, but the rules the zone turns
// away are applied again as part of the same step (LiveScenery).
#include "map/tools/material_ink.h"
#include "terrain/road_choice.h"
#include "terrain/road_ends.h"

#include <cstdint>

class EditJournal;
struct CellGrid;

namespace rules {

class ZoneInk : public MaterialInk {
public:
    // Writes through `zones`, which rides on the object map's journal;
    // the Road tool's path runs over `objects`. Both must outlive it.
    // `name` is what status texts call it.
    ZoneInk(EditJournal& zones, const CellGrid& objects, std::uint8_t zone, QString name);

    std::uint8_t zone() const { return m_zone; }

    void begin(const QString& name) override;
    void end() override;
    long long paint(int row, int col, int count) override;
    RoadPath& road() override { return m_path; }
    const RoadTable& road_pieces() const override { return m_no_pieces; }
    void lay(const std::vector<RoadPlacement>& pieces) override;
    CellLook look(int col, int row) const override;
    QString name() const override { return m_name; }

private:
    EditJournal& m_zones;
    std::uint8_t m_zone;
    QString m_name;
    bool m_opened = false;  // began the gesture itself
    RoadTable m_no_pieces;  // a path that chooses no piece: the cells it crosses are zoned
    RoadPath m_path;
};

// The colour zone `zone` is shown in (1 to 255).
QRgb zone_colour(std::uint8_t zone);

}  // namespace rules
