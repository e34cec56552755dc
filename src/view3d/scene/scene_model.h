#pragma once
// What the 3D view shows, without any drawing: the ground of the loaded
// maps and the tiles standing on the object map's cells, in world
// coordinates (world.h).
//
// The ground is the texture map's cells, each with its swatch, or its
// colour from the texture map's colour table when it has none; without a
// texture map it is the object map's colours. Each non-blank cell of the
// object map holds the objects of the tile its value names; every tile is
// one mesh (tile_mesh.h), drawn once per cell that holds it.
//
// The object map is cut into blocks of kBlockSide x kBlockSide cells. A
// block knows which of its cells hold which tile and how far their objects
// reach; an edit makes only the blocks it touched find that again, the
// next time they are asked for. The maps are read where they are (a
// scenery's documents, or maps read for a picture): the owner tells the
// model which cells changed.
#include "map/file/map_file.h"
#include "map/model/cell_grid.h"
#include "view3d/scene/tile_mesh.h"
#include "view3d/scene/tile_top.h"

#include <QImage>
#include <QRect>
#include <QRgb>
#include <QSize>

#include <array>
#include <bitset>
#include <cstdint>
#include <memory>
#include <vector>

class SceneModel {
public:
    static constexpr int kBlockSide = 8;
    static constexpr int kBlocksPerSide = CellGrid::kSize / kBlockSide;

    SceneModel();
    ~SceneModel();
    SceneModel(const SceneModel&) = delete;
    SceneModel& operator=(const SceneModel&) = delete;

    // The object map whose values name the tiles on its cells; nullptr for
    // none. Not owned: both must live while the model shows them.
    void set_object_map(const CellGrid* grid, const MapFile* map);
    // The texture map of the ground; nullptr for none.
    void set_texture_map(const CellGrid* grid, const MapFile* map);
    // Shows `def` alone, as the tile editor does: one cell holding it on a
    // plain ground, no maps.
    void set_lone_tile(const TileDefinition& def);
    static constexpr QRgb kLoneGround = 0xffe8e8e0u;

    // The tile of cell value `value` (1..255); an empty definition removes
    // its objects.
    void set_tile(int value, const TileDefinition& def);
    void clear_tiles();
    // The swatch of texture value `value` (1..255); a null image removes it.
    void set_swatch(int value, const QImage& swatch);
    void clear_swatches();

    // Cells of the object map or of the texture map changed (a stroke, a
    // fill, an undo, a paste): only their blocks find their tiles again.
    void object_cells_changed(const QRect& cells);
    void texture_cells_changed(const QRect& cells);

    // The cells of the object map's picture; empty without one.
    QSize object_extent() const;
    // The cells of the ground: the texture map's picture, or the object
    // map's without one.
    QSize ground_extent() const;
    // The union of both, what Home frames.
    QSize extent() const;
    // The ground's value at a cell of ground_extent() (0..255), and the
    // colour a value shows without a swatch.
    int ground_value(int col, int row) const;
    // The ground's values of cells col .. col + n - 1 of `row` into `out`.
    void ground_values(int col, int row, int n, std::uint8_t* out) const;
    QRgb ground_colour(int value) const;
    const QImage& swatch(int value) const { return m_swatches[std::size_t(value & 255)]; }
    // The value of the object map at a cell of object_extent() (0 outside).
    int object_value(int col, int row) const;
    // The object map's values of cells col .. col + n - 1 of `row` into `out`.
    void object_values(int col, int row, int n, std::uint8_t* out) const;

    const TileShapes& shapes(int value) const { return m_tiles[std::size_t(value & 255)].shapes; }
    const TileMesh& mesh(int value) const { return m_tiles[std::size_t(value & 255)].mesh; }
    // The tile seen from above (tile_top.h), null without objects.
    const QImage& top_picture(int value) const { return m_tiles[std::size_t(value & 255)].top; }
    // The highest top and lowest bottom of every tile's objects.
    float top() const;
    float bottom() const;

    // The cells of one block grouped by tile: values[i] stands on the
    // cells cells[starts[i]] .. cells[starts[i + 1] - 1], each a local
    // index col + row x kBlockSide. Blank cells (value 0) are left out.
    struct Block {
        std::vector<std::uint8_t> values;
        std::vector<std::uint16_t> starts;
        std::vector<std::uint8_t> cells;
        // How far the objects on its cells reach, in world coordinates.
        QVector3D min;
        QVector3D max;
        bool has_lights = false;
        bool empty() const { return values.empty(); }
        std::uint64_t reach_of = 0;  // the tiles' revision the reach was found for
    };
    // Block (bx, by), its cells found again first if they changed.
    const Block& block(int bx, int by);
    // Blocks across and down that cover the object map.
    QSize block_extent() const;
    // Finds again every block that changed (what an edit costs).
    void update_blocks();

    // What changed for the drawing since the last call.
    struct Changes {
        QRect ground;              // ground cells whose values changed
        QRect objects;             // object map cells whose values changed
        bool ground_look = false;  // colours, swatches or the ground's map itself
        std::bitset<256> tiles;    // tiles whose meshes changed
        bool any() const { return !ground.isEmpty() || !objects.isEmpty() || ground_look || tiles.any(); }
    };
    Changes take_changes();
    // A number that grows with every change the drawing must follow.
    std::uint64_t revision() const { return m_revision; }
    // A number no other model of this run has.
    std::uint64_t id() const { return m_id; }

private:
    struct MapRef {
        const CellGrid* grid = nullptr;
        const MapFile* map = nullptr;
        bool lone = false;  // one cell of value 1, no map
        QSize extent() const;
        int value(int col, int row) const;
        // The values of cells col .. col + n - 1 of `row` straight from the
        // grid, where all of them lie inside both its square and the map's
        // picture (else null: value() then tells each).
        const std::uint8_t* cells_in_row(int col, int row, int n) const;
        // value() of cells col .. col + n - 1 of `row` into `out`.
        void values(int col, int row, int n, std::uint8_t* out) const;
    };
    struct Tile {
        TileShapes shapes;
        TileMesh mesh;
        QImage top;
    };
    const MapRef& ground_map() const { return m_texture.grid ? m_texture : m_objects; }
    void rebuild_block(int bx, int by, Block& block);
    void find_reach(int bx, int by, Block& block) const;
    void mark_blocks(const QRect& cells);
    void mark_all_blocks();
    void changed() { ++m_revision; }

    MapRef m_objects;
    MapRef m_texture;
    std::array<Tile, 256> m_tiles;
    std::array<QImage, 256> m_swatches;
    std::vector<Block> m_blocks;
    std::vector<bool> m_block_dirty;
    std::vector<int> m_dirty_list;
    // Grows when a tile changes, so that blocks find their reach again.
    std::uint64_t m_tiles_revision = 1;
    Changes m_changes;
    std::uint64_t m_revision = 0;
    std::uint64_t m_id;
};
