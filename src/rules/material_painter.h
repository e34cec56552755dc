#pragma once
// Painting with a material into both maps: the MaterialInk the tools paint
// through while a material is chosen.
//
// Each painted cell gets the material's ground, and (unless it is a road)
// one of its tiles on the share of cells its density gives, the others no
// object; both picked by a hash of the seed, the cell and the material's
// name, so a cell painted twice with a material gets the same again. The
// cells whose object the stroke wrote are marked as the author's: no rule
// changes them. A road material's pieces come from the Road tool's path
// over the object map, among its road tiles (every road tile of the palette
// when it names none); the area tools lay only its ground.
//
// Writes go through the three journals of SceneryCells, inside one joint
// gesture: begin() takes in the gesture a tool opened and opens the others
// (a document's step may have opened them all), so that the stroke is one
// undo step of both maps; end() closes what it opened.
#include "map/tools/material_ink.h"
#include "rules/rule_set.h"
#include "rules/scenery_cells.h"

#include <array>
#include <optional>
#include <unordered_map>
#include <vector>

namespace rules {

// The colours a preview shows values in: each texture's (its swatch's mean
// colour) and each tile's (the object map's colour of its value).
struct PreviewColours {
    std::array<QRgb, 256> ground{};
    std::array<QRgb, 256> objects{};
};

class MaterialPainter : public MaterialInk {
public:
    // `cells` and `roads` (the palette's road pieces) must outlive it.
    MaterialPainter(SceneryCells& cells, const Material& material, std::uint32_t seed, const RoadTable& roads);
    // Its road path holds on to its own pieces: it stays where it is made.
    MaterialPainter(const MaterialPainter&) = delete;
    MaterialPainter& operator=(const MaterialPainter&) = delete;

    void begin(const QString& name) override;
    void end() override;
    long long paint(int row, int col, int count) override;
    RoadPath& road() override { return m_path; }
    const RoadTable& road_pieces() const override { return m_pieces; }
    void lay(const std::vector<RoadPlacement>& pieces) override;
    CellLook look(int col, int row) const override;
    QString name() const override { return m_material.name; }
    // The colours of look(); none (nullptr): shades of grey. It must
    // outlive the painter.
    void set_colours(const PreviewColours* colours) { m_colours = colours; }

    const Material& material() const { return m_material; }
    // What painting the cell lays: its ground, and its object (none for a
    // road material, whose objects are its pieces); for previews.
    struct CellPaint {
        std::optional<std::uint8_t> ground;
        std::optional<std::uint8_t> object;
    };
    CellPaint at(int col, int row) const;

private:
    std::uint8_t ground_at(int col, int row) const;
    std::uint8_t object_at(int col, int row) const;
    // Paints cells of the run not painted yet in this gesture.
    long long paint_new(int row, int col, int count);
    bool painted(std::size_t cell) const { return m_painted[cell >> 6] >> (cell & 63) & 1u; }

    SceneryCells& m_cells;
    const PreviewColours* m_colours = nullptr;
    Material m_material;
    std::uint64_t m_who = 0;  // chooser_hash() of the seed and the material's name
    RoadTable m_pieces;
    RoadPath m_path;
    std::optional<JointGesture> m_gesture;
    // What the cells the road reached held before the gesture.
    struct Before {
        std::uint8_t object = 0;
        std::uint8_t mark = 0;
        std::uint8_t ground = 0;
    };
    std::unordered_map<std::uint32_t, Before> m_before;
    // The cells painted in this gesture, one bit each (a brush's squares
    // overlap: a cell painted again would get what it has), and the words
    // set, to clear.
    std::vector<std::uint64_t> m_painted;
    std::vector<std::size_t> m_painted_words;
    std::vector<std::uint8_t> m_run;  // one run's values, kept for its room
};

// The road pieces a road material lays: those of `roads` it names (all of
// them when it names none).
RoadTable material_road_pieces(const Material& material, const RoadTable& roads);

}  // namespace rules
