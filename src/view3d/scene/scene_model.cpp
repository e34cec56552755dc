/*
 * Holds the maps, tiles and swatches of a scene and keeps derived data for drawing up to date.
 * Setters store their input, note what changed in m_changes and raise the revision; take_changes()
 * hands those notes over and empties them. Changes to object cells also mark blocks dirty, and
 * block() or update_blocks() regroups the cells of those blocks later. Tile changes raise
 * m_tiles_revision instead, which makes block() find a block's reach again without regrouping its
 * cells. The ground is read through ground_map(), which falls back on the object map when there is
 * no texture map.
 */
#include "view3d/scene/scene_model.h"

#include "map/view/map_renderer.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstring>
#include <limits>

namespace {
// Raised before use, so ids start at 1; being atomic, it gives different ids to models made on
// different threads.
std::atomic<std::uint64_t> g_models{0};
}  // namespace

QSize SceneModel::MapRef::extent() const {
    if (lone) return {1, 1};
    // An empty QSize here is -1 by -1, not 0 by 0; loops up to it do nothing, and block_extent()
    // still rounds it to 0 blocks.
    if (!grid || !map || map->empty()) return {};
    return {std::min(map->width, CellGrid::kSize), std::min(map->height, CellGrid::kSize)};
}

int SceneModel::MapRef::value(int col, int row) const {
    if (lone) return col == 0 && row == 0 ? 1 : 0;
    if (!grid || !map) return 0;
    const int v = MapRenderer::cell_value(*grid, *map, col, row);
    // Outside becomes 0, the blank value, so callers may ask for cells beyond the map.
    return v == MapRenderer::kOutside ? 0 : v;
}

const std::uint8_t* SceneModel::MapRef::cells_in_row(int col, int row, int n) const {
    if (lone || !grid || !map) return nullptr;
    const int side = std::clamp<int>(grid->side, 0, CellGrid::kSize);
    if (col < 0 || row < 0 || row >= std::min(map->height, side) || col + n > std::min(map->width, side))
        return nullptr;
    // Rows lie CellGrid::kSize apart in the grid, however narrow the map is.
    return grid->cells.data() + static_cast<std::size_t>(row) * CellGrid::kSize + static_cast<std::size_t>(col);
}

void SceneModel::MapRef::values(int col, int row, int n, std::uint8_t* out) const {
    // Both ways must give the same values; the copy is just the quick one for runs lying wholly
    // inside.
    if (const std::uint8_t* cells = cells_in_row(col, row, n)) {
        std::memcpy(out, cells, static_cast<std::size_t>(n));
        return;
    }
    for (int i = 0; i < n; ++i) out[i] = std::uint8_t(value(col + i, row));
}

SceneModel::SceneModel()
    : m_blocks(std::size_t(kBlocksPerSide) * kBlocksPerSide), m_block_dirty(m_blocks.size(), true), m_id(++g_models) {
    // A dirty block has to be on the list as well: mark_blocks() passes over blocks already dirty,
    // so one missing here would not be listed by a later mark.
    for (int i = 0; i < int(m_blocks.size()); ++i) m_dirty_list.push_back(i);
}

SceneModel::~SceneModel() = default;

void SceneModel::set_object_map(const CellGrid* grid, const MapFile* map) {
    m_objects = {grid, map};
    mark_all_blocks();
    // The whole grid is reported, not the new map's extent, so that cells the previous map covered
    // are drawn anew too.
    m_changes.objects = QRect(0, 0, CellGrid::kSize, CellGrid::kSize);
    if (!m_texture.grid) m_changes.ground_look = true;
    changed();
}

void SceneModel::set_texture_map(const CellGrid* grid, const MapFile* map) {
    // Half a pair counts as none, because ground_map() tests the grid alone.
    m_texture = grid && map ? MapRef{grid, map} : MapRef{};
    m_changes.ground_look = true;
    changed();
}

void SceneModel::set_lone_tile(const TileDefinition& def) {
    // Once the lone tile is shown, further calls replace just its definition and leave the blocks
    // as they are.
    if (!m_objects.lone) {
        m_objects = MapRef{nullptr, nullptr, true};
        m_texture = MapRef{};
        mark_all_blocks();
        m_changes.objects = QRect(0, 0, 1, 1);
        m_changes.ground_look = true;
    }
    set_tile(1, def);
}

void SceneModel::set_tile(int value, const TileDefinition& def) {
    if (value < 1 || value > 255) return;
    Tile& tile = m_tiles[std::size_t(value)];
    // The mesh and the picture from above are both made from the shapes, so the shapes come first.
    tile.shapes = tile_shapes(def);
    tile.mesh = tile_mesh(tile.shapes);
    tile.top = tile_top_picture(tile.shapes);
    m_changes.tiles.set(std::size_t(value));
    ++m_tiles_revision;
    changed();
}

void SceneModel::clear_tiles() {
    for (int v = 1; v < 256; ++v) {
        // Values that hold nothing are passed over, so that they are not reported as changed.
        if (m_tiles[std::size_t(v)].shapes.empty() && m_tiles[std::size_t(v)].mesh.empty()) continue;
        m_tiles[std::size_t(v)] = Tile{};
        m_changes.tiles.set(std::size_t(v));
    }
    ++m_tiles_revision;
    changed();
}

void SceneModel::set_swatch(int value, const QImage& swatch) {
    if (value < 1 || value > 255) return;
    m_swatches[std::size_t(value)] = swatch;
    m_changes.ground_look = true;
    changed();
}

void SceneModel::clear_swatches() {
    for (QImage& s : m_swatches) s = QImage();
    m_changes.ground_look = true;
    changed();
}

void SceneModel::object_cells_changed(const QRect& cells) {
    // Clipping keeps the block indices in mark_blocks() within the grid.
    const QRect r = cells.intersected(QRect(0, 0, CellGrid::kSize, CellGrid::kSize));
    if (r.isEmpty()) return;
    mark_blocks(r);
    // The union is one bounding rectangle: edits in two opposite corners report everything between
    // them.
    m_changes.objects |= r;
    if (!m_texture.grid) m_changes.ground |= r;
    changed();
}

void SceneModel::texture_cells_changed(const QRect& cells) {
    const QRect r = cells.intersected(QRect(0, 0, CellGrid::kSize, CellGrid::kSize));
    // Without a texture map the ground shows the object map, whose edits object_cells_changed()
    // reports.
    if (r.isEmpty() || !m_texture.grid) return;
    m_changes.ground |= r;
    changed();
}

QSize SceneModel::object_extent() const { return m_objects.extent(); }

QSize SceneModel::ground_extent() const { return ground_map().extent(); }

QSize SceneModel::extent() const { return object_extent().expandedTo(ground_extent()); }

int SceneModel::ground_value(int col, int row) const { return ground_map().value(col, row); }

void SceneModel::ground_values(int col, int row, int n, std::uint8_t* out) const {
    ground_map().values(col, row, n, out);
}

int SceneModel::object_value(int col, int row) const { return m_objects.value(col, row); }

void SceneModel::object_values(int col, int row, int n, std::uint8_t* out) const { m_objects.values(col, row, n, out); }

QRgb SceneModel::ground_colour(int value) const {
    const MapRef& ground = ground_map();
    if (ground.lone) return kLoneGround;
    if (!ground.map) return MapRenderer::kBackground;
    return MapRenderer::cell_colour(*ground.map, value & 255);
}

float SceneModel::top() const {
    // Starting from 0 keeps the ground's level in the range, even when all objects lie below it;
    // bottom() does the same from the other side.
    float top = 0;
    for (const Tile& t : m_tiles)
        if (!t.mesh.empty()) top = std::max(top, t.mesh.bounds.max.z());
    return top;
}

float SceneModel::bottom() const {
    float bottom = 0;
    for (const Tile& t : m_tiles)
        if (!t.mesh.empty()) bottom = std::min(bottom, t.mesh.bounds.min.z());
    return bottom;
}

QSize SceneModel::block_extent() const {
    const QSize cells = object_extent();
    return {(cells.width() + kBlockSide - 1) / kBlockSide, (cells.height() + kBlockSide - 1) / kBlockSide};
}

// bx and by must lie within 0 .. kBlocksPerSide - 1, as nothing checks them. The reference stays
// valid as m_blocks keeps its size, but a later call may change what it shows.
const SceneModel::Block& SceneModel::block(int bx, int by) {
    const std::size_t i = std::size_t(by) * kBlocksPerSide + std::size_t(bx);
    Block& b = m_blocks[i];
    if (m_block_dirty[i]) {
        rebuild_block(bx, by, b);
        m_block_dirty[i] = false;
    }
    // The reach is found from the block's values, so it comes after the regrouping, which sets
    // reach_of to 0 and thereby leads here.
    if (b.reach_of != m_tiles_revision) find_reach(bx, by, b);
    return b;
}

void SceneModel::update_blocks() {
    for (const int i : m_dirty_list) {
        // block() clears the flag but leaves the index on the list, so an entry may be done
        // already, or appear twice after a new mark.
        if (!m_block_dirty[std::size_t(i)]) continue;
        block(i % kBlocksPerSide, i / kBlocksPerSide);
    }
    m_dirty_list.clear();
}

void SceneModel::rebuild_block(int bx, int by, Block& b) {
    // A counting sort of the block's cells by value, the values present
    // kept as bits so that only they are visited.
    std::array<std::uint8_t, kBlockSide * kBlockSide> value_of;
    std::array<std::uint16_t, 256> count{};
    std::array<std::uint64_t, 4> present{};
    const QSize extent = object_extent();
    const int c0 = bx * kBlockSide, r0 = by * kBlockSide;
    for (int j = 0; j < kBlockSide; ++j) {
        const int row = r0 + j;
        std::uint8_t* values = value_of.data() + j * kBlockSide;
        if (const std::uint8_t* cells = m_objects.cells_in_row(c0, row, kBlockSide)) {
            std::memcpy(values, cells, kBlockSide);
        } else {
            for (int i = 0; i < kBlockSide; ++i) {
                const int col = c0 + i;
                // Blocks at the map's edge come this way; their cells past the extent count as
                // blank.
                values[i] = std::uint8_t(col < extent.width() && row < extent.height() ? m_objects.value(col, row) : 0);
            }
        }
        for (int i = 0; i < kBlockSide; ++i) {
            ++count[values[i]];
            // Four words of 64 bits cover the 256 values: value 130 is bit 2 of word 2.
            present[values[i] >> 6] |= std::uint64_t{1} << (values[i] & 63);
        }
    }
    present[0] &= ~std::uint64_t{1};  // cells of value 0 hold no tile
    b.values.clear();
    b.starts.clear();
    b.cells.resize(std::size_t(kBlockSide * kBlockSide - count[0]));
    std::array<std::uint16_t, 256> next;
    std::uint16_t at = 0;
    for (int w = 0; w < 4; ++w) {
        // bits & (bits - 1) drops the lowest set bit, so values come out in rising order.
        for (std::uint64_t bits = present[std::size_t(w)]; bits != 0; bits &= bits - 1) {
            const int v = w * 64 + std::countr_zero(bits);
            b.values.push_back(std::uint8_t(v));
            b.starts.push_back(at);
            // next holds where the next cell of a value goes; it is set just for values present,
            // and no others are read below. With three cells of value 5 and one of 9, values are
            // 5, 9 and starts become 0, 3, 4.
            next[std::size_t(v)] = at;
            at = std::uint16_t(at + count[std::size_t(v)]);
        }
    }
    // The closing entry lets the last value's cells end at starts[i + 1] like the others.
    b.starts.push_back(at);
    for (int k = 0; k < kBlockSide * kBlockSide; ++k) {
        const std::uint8_t v = value_of[std::size_t(k)];
        // k is the local index, so 19 means column 3 of row 2; going upwards leaves each value's
        // cells in row order.
        if (v) b.cells[next[v]++] = std::uint8_t(k);
    }
    // Tile revisions start at 1 and grow, so 0 matches none of them and the reach is found again.
    b.reach_of = 0;
}

void SceneModel::find_reach(int bx, int by, Block& b) const {
    // The block's square of cells, widened by how far its tiles' objects
    // reach out of their cells.
    QVector3D lo(std::numeric_limits<float>::max(), std::numeric_limits<float>::max(), 0);
    // Both z limits start at 0, so a box with objects also reaches the ground.
    QVector3D hi(-std::numeric_limits<float>::max(), -std::numeric_limits<float>::max(), 0);
    b.has_lights = false;
    bool any = false;
    for (const std::uint8_t v : b.values) {
        const TileMesh& mesh = m_tiles[v].mesh;
        if (mesh.empty()) continue;
        any = true;
        b.has_lights = b.has_lights || !mesh.lights.empty();
        for (int k = 0; k < 3; ++k) {
            lo[k] = std::min(lo[k], mesh.bounds.min[k]);
            hi[k] = std::max(hi[k], mesh.bounds.max[k]);
        }
    }
    const QVector3D origin(float(bx * kBlockSide), float(by * kBlockSide), 0);
    if (!any) {
        b.min = origin;
        b.max = origin;
    } else {
        b.min = origin + lo;
        // Each tile is taken as if it stood on all cells of the block, which may give too large a
        // box but not too small a one. For bx = 2 and bounds from -0.5 to 1.5 in x, the box runs
        // from 15.5 to 24.5.
        b.max = origin + QVector3D(float(kBlockSide - 1), float(kBlockSide - 1), 0) + hi;
    }
    b.reach_of = m_tiles_revision;
}

void SceneModel::mark_blocks(const QRect& cells) {
    // right() and bottom() of a QRect are the last cells inside it, so columns 6 to 9 touch blocks
    // 0 and 1.
    const int bx0 = cells.left() / kBlockSide, bx1 = cells.right() / kBlockSide;
    const int by0 = cells.top() / kBlockSide, by1 = cells.bottom() / kBlockSide;
    for (int by = by0; by <= by1; ++by)
        for (int bx = bx0; bx <= bx1; ++bx) {
            const std::size_t i = std::size_t(by) * kBlocksPerSide + std::size_t(bx);
            if (m_block_dirty[i]) continue;
            m_block_dirty[i] = true;
            m_dirty_list.push_back(int(i));
        }
}

void SceneModel::mark_all_blocks() { mark_blocks(QRect(0, 0, CellGrid::kSize, CellGrid::kSize)); }

SceneModel::Changes SceneModel::take_changes() {
    Changes c = m_changes;
    // The notes are gone after this, so a second caller would miss them; the revision stays as it
    // is.
    m_changes = Changes{};
    return c;
}
