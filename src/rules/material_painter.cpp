#include "rules/material_painter.h"

#include "rules/cell_hash.h"
#include "rules/cell_marks.h"

#include <algorithm>

namespace rules {

RoadTable material_road_pieces(const Material& material, const RoadTable& roads) {
    RoadTable out;
    for (int v = 0; v < 256; ++v) {
        const auto value = static_cast<std::uint8_t>(v);
        if (!roads.has_road(value)) continue;
        if (material.road_pieces.any() && !material.road_pieces.test(value)) continue;
        out.set(v, roads.piece(value), roads.name(value));
    }
    return out;
}

MaterialPainter::MaterialPainter(SceneryCells& cells, const Material& material, std::uint32_t seed,
                                 const RoadTable& roads)
    : m_cells(cells),
      m_material(material),
      m_seed(seed),
      m_key(chooser_key(material.name)),
      m_pieces(material_road_pieces(material, roads)),
      m_path(cells.objects, m_pieces) {}

void MaterialPainter::begin(const QString& name) {
    m_before.clear();
    for (EditJournal* j : {&m_cells.object_journal, &m_cells.ground_journal, &m_cells.mark_journal}) {
        if (j->in_gesture()) continue;
        j->begin(name);
        m_opened.push_back(j);
    }
}

void MaterialPainter::end() {
    for (EditJournal* j : m_opened) j->end();
    m_opened.clear();
    m_before.clear();
}

std::uint8_t MaterialPainter::ground_at(int col, int row) const {
    return m_material.ground.pick(cell_hash(m_seed, col, row, m_key, Draw::ground));
}

std::uint8_t MaterialPainter::object_at(int col, int row) const {
    if (!within_density(cell_hash(m_seed, col, row, m_key, Draw::density), m_material.density)) return 0;
    return m_material.objects.pick(cell_hash(m_seed, col, row, m_key, Draw::object));
}

MaterialPainter::CellPaint MaterialPainter::at(int col, int row) const {
    CellPaint p;
    if (m_material.has_ground) p.ground = ground_at(col, row);
    if (m_material.has_objects) p.object = object_at(col, row);
    return p;
}

long long MaterialPainter::paint(int row, int col, int count) {
    if (count <= 0) return 0;
    long long written = 0;
    m_run.resize(static_cast<std::size_t>(count));
    if (m_material.has_ground) {
        for (int i = 0; i < count; ++i) m_run[static_cast<std::size_t>(i)] = ground_at(col + i, row);
        written = std::max<long long>(written, m_cells.ground_journal.write_values(row, col, m_run.data(), count));
    }
    if (m_material.has_objects) {
        for (int i = 0; i < count; ++i) m_run[static_cast<std::size_t>(i)] = object_at(col + i, row);
        written = std::max<long long>(written, m_cells.object_journal.write_values(row, col, m_run.data(), count));
        m_cells.mark_journal.write_span(row, col, count, kMarkHand);
    }
    return written;
}

void MaterialPainter::lay(const std::vector<RoadPlacement>& pieces) {
    for (const RoadPlacement& p : pieces) {
        const int col = p.cell.col, row = p.cell.row;
        if (!m_cells.objects.editable(col, row)) continue;
        const std::uint32_t key = static_cast<std::uint32_t>(row) << 16 | static_cast<std::uint32_t>(col);
        const Before before{m_cells.objects.at(col, row), m_cells.marks.at(col, row),
                            m_cells.ground.editable(col, row) ? m_cells.ground.at(col, row) : std::uint8_t{0}};
        const Before& first = m_before.try_emplace(key, before).first->second;
        m_cells.object_journal.write(col, row, p.value);
        if (p.value == first.object) {
            // Back to what it held before the path came by (an old road
            // the path turned into a junction and left again).
            m_cells.mark_journal.write(col, row, first.mark);
            m_cells.ground_journal.write(col, row, first.ground);
            continue;
        }
        m_cells.mark_journal.write(col, row, kMarkHand);
        if (m_material.has_ground) m_cells.ground_journal.write(col, row, ground_at(col, row));
    }
}

}  // namespace rules
