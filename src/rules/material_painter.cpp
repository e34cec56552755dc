/*
 * Paints a material's ground and objects into cells, and lays its road pieces, inside a gesture
 * that begin() opens and end() closes. Choices come from a hash of seed, material name and cell,
 * so look() shows the picks that paint() writes, in whatever order cells are reached. paint() uses
 * a bitmap to pass over cells done in this gesture and hands the new stretches to paint_new().
 * lay() remembers in m_before what a cell first held, so that a path that moves away can give it
 * back.
 */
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
        // A material that names no pieces takes the whole road table; one that names some takes
        // only those.
        if (material.road_pieces.any() && !material.road_pieces.test(value)) continue;
        out.set(v, roads.piece(value), roads.name(value));
    }
    return out;
}

MaterialPainter::MaterialPainter(SceneryCells& cells, const Material& material, std::uint32_t seed,
                                 const RoadTable& roads)
    : m_cells(cells),
      m_material(material),
      m_who(chooser_hash(seed, chooser_key(material.name))),
      m_pieces(material_road_pieces(material, roads)),
      m_path(cells.objects, m_pieces) {}

void MaterialPainter::begin(const QString& name) {
    m_before.clear();
    if (m_painted.empty()) m_painted.assign(static_cast<std::size_t>(CellGrid::kSize) * CellGrid::kSize / 64, 0);
    // Only words the last gesture touched are zeroed, so a short stroke does not pay for clearing
    // the whole map.
    for (const std::size_t w : m_painted_words) m_painted[w] = 0;
    m_painted_words.clear();
    m_gesture.reset();
    m_gesture.emplace(
        std::vector<EditJournal*>{&m_cells.object_journal, &m_cells.ground_journal, &m_cells.mark_journal}, name);
}

void MaterialPainter::end() {
    m_gesture.reset();  // ends it
    m_before.clear();
}

std::uint8_t MaterialPainter::ground_at(int col, int row) const {
    return m_material.ground.pick(cell_hash(m_who, col, row, Draw::ground));
}

std::uint8_t MaterialPainter::object_at(int col, int row) const {
    // Density is in millionths: 250000 fills about a quarter of the cells, 0 none and 1000000 all,
    // as the scaled hash stops at 999999.
    if (!within_density(cell_hash(m_who, col, row, Draw::density), m_material.density)) return 0;
    return m_material.objects.pick(cell_hash(m_who, col, row, Draw::object));
}

MaterialPainter::CellPaint MaterialPainter::at(int col, int row) const {
    // An unset member means the material leaves that layer alone; an object of 0 means the cell is
    // painted empty.
    CellPaint p;
    if (m_material.has_ground) p.ground = ground_at(col, row);
    if (m_material.has_objects) p.object = object_at(col, row);
    return p;
}

MaterialInk::CellLook MaterialPainter::look(int col, int row) const {
    const CellPaint p = at(col, row);
    const auto grey = [](std::uint8_t v) { return qRgb(v, v, v); };
    CellLook look;
    if (p.ground) look.ground = m_colours ? m_colours->ground[*p.ground] : grey(*p.ground);
    if (p.object && *p.object != 0) look.object = m_colours ? m_colours->objects[*p.object] : grey(*p.object);
    return look;
}

long long MaterialPainter::paint(int row, int col, int count) {
    // Clips the span to the grid: column -3 with a count of 10 leaves columns 0 to 6.
    const int first = std::max(col, 0), end = std::min(col + count, static_cast<int>(CellGrid::kSize));
    if (row < 0 || row >= CellGrid::kSize || first >= end) return 0;
    if (m_painted.empty()) m_painted.assign(static_cast<std::size_t>(CellGrid::kSize) * CellGrid::kSize / 64, 0);
    const std::size_t base = static_cast<std::size_t>(row) * CellGrid::kSize;
    long long written = 0;
    for (int c = first; c < end;) {
        if (painted(base + static_cast<std::size_t>(c))) {
            // Painted before in this gesture: written, with what it has.
            written += m_cells.objects.editable(c, row) || m_cells.ground.editable(c, row) ? 1 : 0;
            ++c;
            continue;
        }
        int n = 0;
        while (c + n < end && !painted(base + static_cast<std::size_t>(c + n))) {
            const std::size_t cell = base + static_cast<std::size_t>(c + n);
            // Cell 130 is bit 2 of word 2. A word is listed when its first bit is set, so begin()
            // finds it once.
            if (m_painted[cell >> 6] == 0) m_painted_words.push_back(cell >> 6);
            m_painted[cell >> 6] |= std::uint64_t{1} << (cell & 63);
            ++n;
        }
        written += paint_new(row, c, n);
        c += n;
    }
    return written;
}

long long MaterialPainter::paint_new(int row, int col, int count) {
    long long written = 0;
    m_run.resize(static_cast<std::size_t>(count));
    if (m_material.has_ground) {
        for (int i = 0; i < count; ++i) m_run[static_cast<std::size_t>(i)] = ground_at(col + i, row);
        // The larger count is kept, not the sum, because both layers cover the same cells: 10 and
        // 8 give 10.
        written = std::max<long long>(written, m_cells.ground_journal.write_values(row, col, m_run.data(), count));
    }
    if (m_material.has_objects) {
        for (int i = 0; i < count; ++i) m_run[static_cast<std::size_t>(i)] = object_at(col + i, row);
        written = std::max<long long>(written, m_cells.object_journal.write_values(row, col, m_run.data(), count));
        // Cells whose object pick is 0 are marked too, which keeps the rules from filling the gaps
        // the density left.
        m_cells.mark_journal.write_span(row, col, count, kMarkHand);
    }
    return written;
}

void MaterialPainter::lay(const std::vector<RoadPlacement>& pieces) {
    for (const RoadPlacement& p : pieces) {
        const int col = p.cell.col, row = p.cell.row;
        if (!m_cells.objects.editable(col, row)) continue;
        // Row in the high half, column in the low: row 2, column 5 gives 131077.
        const std::uint32_t key = static_cast<std::uint32_t>(row) << 16 | static_cast<std::uint32_t>(col);
        const Before before{m_cells.objects.at(col, row), m_cells.marks.at(col, row),
                            m_cells.ground.editable(col, row) ? m_cells.ground.at(col, row) : std::uint8_t{0}};
        // try_emplace() keeps an existing entry, so later calls still compare with the cell as it
        // was before the path, not with a piece laid since.
        const Before& first = m_before.try_emplace(key, before).first->second;
        m_cells.object_journal.write(col, row, p.value);
        if (p.value == first.object) {
            // Back to what it held before the path came by (an old road
            // the path turned into a junction and left again).
            m_cells.mark_journal.write(col, row, first.mark);
            m_cells.ground_journal.write(col, row, first.ground);
            continue;
        }
        // The hand mark keeps the rules from writing over the road.
        m_cells.mark_journal.write(col, row, kMarkHand);
        if (m_material.has_ground) m_cells.ground_journal.write(col, row, ground_at(col, row));
    }
}

}  // namespace rules
