// View > Textures Beneath: another map's cells drawn under this map's. Each
// pair of a cell here and a value beneath is composed once per zoom and
// kept, so that a frame costs what one without the map beneath does.
#include "map/view/map_renderer.h"

#include "common/pixel_pack.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Keys of this map's cells (CellSources: values, kOutside, colour-only
// values) times the values beneath (0..255, kOutside).
constexpr std::size_t kKeysHere = MapRenderer::kOutside + 1 + 256;
constexpr std::size_t kPairs = kKeysHere * (MapRenderer::kOutside + 1);
constexpr std::size_t kComposedBudget = 64u << 20;

QRgb darken(QRgb p) { return ((p >> 1) & 0x007f7f7fu) | 0xff000000u; }

int channel(int v) { return std::clamp(v, 0, 255); }

// A pixel of a cell's picture over `under`, its white ground let through:
// the picture is read as ink on white paper, whose ink covers `under` as
// much as it is dark in its darkest channel, at `opacity` in 256ths.
QRgb ink_over(QRgb ink, QRgb under, int opacity) {
    const int cover = 255 - std::min({qRed(ink), qGreen(ink), qBlue(ink)});
    const auto mix = [&](int i, int u) { return channel(u + opacity * (i - 255 + cover * (255 - u) / 255) / 256); };
    return qRgb(mix(qRed(ink), qRed(under)), mix(qGreen(ink), qGreen(under)), mix(qBlue(ink), qBlue(under)));
}

}  // namespace

void MapRenderer::set_beneath(const CellGrid* grid, const MapFile* map, int overlay_above, double opacity) {
    if (!grid || !map) {
        m_beneath.grid = nullptr;
        m_beneath.map = nullptr;
        m_composed = {};
        m_composed_bytes = 0;
        m_pair_sources = {};
        m_pair_tops = {};
        m_pair_stamps = {};
        return;
    }
    m_beneath.grid = grid;
    m_beneath.map = map;
    if (!m_beneath.pictures || m_beneath.pictures->overlay_above() != overlay_above) {
        auto pictures = std::make_shared<MapRenderer>(overlay_above);
        if (m_beneath.pictures) pictures->m_pictures = m_beneath.pictures->m_pictures;
        m_beneath.pictures = std::move(pictures);
        m_composed_zoom = 0;
    }
    const int o = std::clamp(static_cast<int>(std::lround(opacity * 256)), 0, 256);
    if (o != m_beneath.opacity) {
        m_beneath.opacity = o;
        m_composed_zoom = 0;
    }
    m_composed.resize(kPairs);
    m_pair_sources.resize(kPairs);
    m_pair_tops.resize(kPairs);
    m_pair_stamps.resize(kPairs, 0);
}

void MapRenderer::set_beneath_picture(int value, const QImage& picture) {
    if (!m_beneath.pictures) m_beneath.pictures = std::make_shared<MapRenderer>(kTextureOverlayAbove);
    m_beneath.pictures->set_picture(value, picture);
    m_composed_zoom = 0;
}

void MapRenderer::clear_beneath_pictures() {
    if (m_beneath.pictures) m_beneath.pictures->clear_pictures();
    m_composed_zoom = 0;
}

int MapRenderer::value_beneath(int c, int r) const {
    const CellGrid& grid = *m_beneath.grid;
    if (r >= 0 && c >= 0 && r < grid.editable_rows() && c < grid.editable_columns())
        return grid.cells[static_cast<std::size_t>(r) * CellGrid::kSize + static_cast<std::size_t>(c)];
    return cell_value(grid, *m_beneath.map, c, r);
}

QRgb MapRenderer::over(int value, QRgb colour, QRgb under) const {
    if (value == 0) return under;  // an empty cell: only what lies beneath
    const int o = m_beneath.opacity;
    const auto mix = [o](int c, int u) { return channel(u + o * (c - u) / 256); };
    return qRgb(mix(qRed(colour), qRed(under)), mix(qGreen(colour), qGreen(under)), mix(qBlue(colour), qBlue(under)));
}

void MapRenderer::keep_composed(int zoom, LineForm form, bool borders) {
    for (int v = 0; v < 256; ++v) m_beneath_colours[static_cast<std::size_t>(v)] = cell_colour(*m_beneath.map, v);
    if (zoom != m_composed_zoom || form != m_composed_form || borders != m_composed_borders ||
        m_colours != m_composed_colours || m_beneath_colours != m_composed_beneath_colours ||
        m_composed_bytes > kComposedBudget) {
        for (auto& pixels : m_composed)
            if (!pixels.empty()) std::vector<std::uint8_t>().swap(pixels);
        m_composed_bytes = 0;
        m_composed_zoom = zoom;
        m_composed_form = form;
        m_composed_borders = borders;
        m_composed_colours = m_colours;
        m_composed_beneath_colours = m_beneath_colours;
    }
    // A new frame: every pair's source is found again.
    if (++m_stamp == 0) {
        std::fill(m_pair_stamps.begin(), m_pair_stamps.end(), 0u);
        m_stamp = 1;
    }
}

MapRenderer::Source MapRenderer::composed(int key, int under, int zoom, LineForm form, bool borders,
                                          const std::uint8_t** top) {
    constexpr int kColourOnly = kOutside + 1;
    const auto pair = static_cast<std::size_t>(key) * (kOutside + 1) + static_cast<std::size_t>(under);
    const int v = key >= kColourOnly ? key - kColourOnly : key;
    const QRgb* picture = zoom > m_overlay_above && v > 0 && key < kColourOnly ? scaled_picture(v, zoom) : nullptr;
    MapRenderer& beneath = *m_beneath.pictures;
    const QRgb* under_picture =
        zoom > beneath.m_overlay_above && under > 0 ? beneath.scaled_picture(under, zoom) : nullptr;
    const int lines = picture || under_picture ? zoom : 1;
    const int bytes = form == LineForm::rgb32 ? 4 : 3;
    std::vector<std::uint8_t>& pixels = m_composed[pair];
    if (pixels.empty()) {
        const QRgb colour = m_colours[static_cast<std::size_t>(v)];
        const QRgb under_colour = m_beneath_colours[static_cast<std::size_t>(under)];
        const auto z = static_cast<std::size_t>(zoom);
        std::vector<QRgb> rgb(static_cast<std::size_t>(lines + (borders ? 1 : 0)) * z);
        for (std::size_t y = 0; y < static_cast<std::size_t>(lines); ++y)
            for (std::size_t x = 0; x < z; ++x) {
                const QRgb u = under_picture ? under_picture[y * z + x] : under_colour;
                rgb[y * z + x] = picture ? ink_over(picture[y * z + x], u, m_beneath.opacity) : over(v, colour, u);
            }
        if (borders) {
            // As the cells without a map beneath: the left column at half
            // brightness, and a darkened top line after the lines.
            QRgb* top_line = rgb.data() + static_cast<std::size_t>(lines) * z;
            for (std::size_t x = 0; x < z; ++x) top_line[x] = darken(rgb[x]);
            for (std::size_t y = 0; y < static_cast<std::size_t>(lines); ++y) rgb[y * z] = darken(rgb[y * z]);
        }
        pixels.resize(rgb.size() * static_cast<std::size_t>(bytes));
        if (form == LineForm::rgb32)
            std::memcpy(pixels.data(), rgb.data(), pixels.size());
        else
            pack_line(rgb.data(), static_cast<int>(rgb.size()), pixels.data(), form == LineForm::bgr24);
        m_composed_bytes += pixels.size();
    }
    *top = borders ? pixels.data() + static_cast<std::size_t>(lines) * static_cast<std::size_t>(zoom) * bytes : nullptr;
    return Source{pixels.data(), lines > 1 ? zoom * bytes : 0, lines > 1};
}
