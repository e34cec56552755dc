#include "rules/scenery/zone_ink.h"

#include "map/model/edit_journal.h"

#include <QColor>

namespace rules {

ZoneInk::ZoneInk(EditJournal& zones, const CellGrid& objects, std::uint8_t zone, QString name)
    : m_zones(zones), m_zone(zone), m_name(std::move(name)), m_path(objects, m_no_pieces) {}

void ZoneInk::begin(const QString& name) {
    // The zone layer rides on the object map: its gesture is the map's,
    // opened by the tool already when it works on the object map.
    m_opened = !m_zones.in_gesture();
    if (m_opened) m_zones.begin(name);
}

void ZoneInk::end() {
    if (m_opened) m_zones.end();
    m_opened = false;
}

long long ZoneInk::paint(int row, int col, int count) { return m_zones.write_span(row, col, count, m_zone); }

void ZoneInk::lay(const std::vector<RoadPlacement>& pieces) {
    for (const RoadPlacement& p : pieces) m_zones.write(p.cell.col, p.cell.row, m_zone);
}

MaterialInk::CellLook ZoneInk::look(int, int) const {
    CellLook look;
    look.ground = m_zone == 0 ? qRgb(255, 255, 255) : zone_colour(m_zone);
    return look;
}

QRgb zone_colour(std::uint8_t zone) {
    // Hues apart for neighbouring numbers, bright enough over any ground.
    return QColor::fromHsv((zone * 137) % 360, 200, 240).rgb();
}

}  // namespace rules
