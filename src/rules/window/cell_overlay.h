#pragma once
// Cells the rules' docks show over the object map's view, translucent: the
// zones (each in its zone's colour) while the zone brush paints, and what
// an edited rule would change before it is applied (green where it would
// place, red where it would empty a cell).
#include "map/model/cell_grid.h"
#include "map/model/viewport.h"
#include "rules/rule_apply.h"

#include <vector>

class QPainter;

namespace rules {

class CellOverlay {
public:
    // What an edited rule would change; shown until cleared.
    void show_changes(std::vector<RuleChange> changes) { m_changes = std::move(changes); }
    void clear_changes() { m_changes.clear(); }
    const std::vector<RuleChange>& changes() const { return m_changes; }
    // The zone layer shown (nullptr: none); it must outlive its showing.
    void show_zones(const CellGrid* zones) { m_zones = zones; }
    bool showing_zones() const { return m_zones != nullptr; }

    // Paints the cells in view of `vp` with `painter`, in view pixels.
    void paint(QPainter& painter, const Viewport& vp) const;

    static constexpr QRgb kPlaced = 0xff30c030;
    static constexpr QRgb kEmptied = 0xffe03030;

private:
    std::vector<RuleChange> m_changes;
    const CellGrid* m_zones = nullptr;
};

}  // namespace rules
