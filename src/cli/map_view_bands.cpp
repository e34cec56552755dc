#include "cli/map_view_bands.h"

#include <algorithm>
#include <cstring>
#include <set>

MapViewBands::MapViewBands(MapRenderer& renderer, const CellGrid& grid, const MapFile& map, const Viewport& view,
                           QSize size, std::size_t frame_bytes, std::size_t band_bytes)
    : m_renderer(renderer), m_grid(grid), m_map(map), m_view(view), m_size(size) {
    m_layout.width = size.width();
    m_layout.height = size.height();
    const std::size_t cell_row_bytes = static_cast<std::size_t>(std::max(1, int(view.zoom))) * size.width() * sizeof(QRgb);
    m_cell_rows_at_once = static_cast<int>(std::max<std::size_t>(1, frame_bytes / std::max<std::size_t>(1, cell_row_bytes)));
    choose_layout();
    m_band_lines = static_cast<int>(std::max<std::size_t>(1, band_bytes / std::max<std::size_t>(1, m_layout.line_bytes())));
}

// A palette picture when the cells in view show at most 256 colours: no
// value in view has a cell picture drawn at this zoom.
void MapViewBands::choose_layout() {
    const int zoom = m_view.zoom;
    if (zoom < 1 || m_map.empty()) {
        m_layout.palette = {MapRenderer::kBackground};
    } else {
        const bool overlay = zoom > m_renderer.overlay_above();
        const int cols = (m_size.width() + zoom - 1) / zoom;
        const int rows = (m_size.height() + zoom - 1) / zoom;
        std::array<bool, MapRenderer::kOutside + 1> seen{};
        for (int j = 0; j < rows; ++j)
            for (int i = 0; i < cols; ++i)
                seen[static_cast<std::size_t>(
                    MapRenderer::cell_value(m_grid, m_map, m_view.first_col + i, m_view.first_row + j))] = true;
        std::set<QRgb> colours;
        for (int v = 0; v <= MapRenderer::kOutside; ++v) {
            if (!seen[static_cast<std::size_t>(v)]) continue;
            if (overlay && v > 0 && v < MapRenderer::kOutside && m_renderer.has_picture(v)) return;  // 24-bit
            colours.insert(MapRenderer::cell_colour(m_map, v));
        }
        if (colours.size() > 256) return;
        m_layout.palette = QVector<QRgb>(colours.begin(), colours.end());
    }
    for (int i = 0; i < m_layout.palette.size(); ++i) m_indices[m_layout.palette[i]] = static_cast<std::uint8_t>(i);
}

std::uint8_t MapViewBands::index_of(QRgb colour) {
    Cached& cached = m_cache[(colour * 2654435761u) >> 22];
    if (cached.colour != colour) cached = Cached{colour, m_indices.at(colour)};
    return cached.index;
}

// The next rows of cells from m_next_line, the last perhaps cut off at the
// picture's edge.
void MapViewBands::draw_frame() {
    const int zoom = std::max(1, int(m_view.zoom));
    m_frame_first_line = m_next_line;
    m_frame_lines = std::min(m_cell_rows_at_once * zoom, m_size.height() - m_next_line);
    Viewport band_view = m_view;
    band_view.first_row = static_cast<std::int16_t>(m_view.first_row + m_next_line / zoom);
    m_renderer.render(m_frame, QSize(m_size.width(), m_frame_lines), band_view, m_grid, m_map, &m_frame_repeats);
}

bool MapViewBands::next(PictureBand& band) {
    if (m_next_line >= m_size.height()) return false;
    if (m_next_line >= m_frame_first_line + m_frame_lines) draw_frame();
    const int top = m_next_line - m_frame_first_line;  // in the frame
    const int lines = std::min(m_band_lines, m_frame_lines - top);
    band.first_line = m_next_line;
    band.lines = lines;
    band.repeats.assign(m_frame_repeats.begin() + top, m_frame_repeats.begin() + top + lines);
    band.repeats[0] = 0;  // a band's first line has its own bytes
    const std::size_t line_bytes = m_layout.line_bytes();
    band.bytes.resize(line_bytes * static_cast<std::size_t>(lines));
    const int width = m_size.width();
    for (int y = 0; y < lines; ++y) {
        if (band.repeats[static_cast<std::size_t>(y)]) continue;  // left unset: the line above
        // A line the renderer left unwritten is the last one it wrote above.
        int drawn = top + y;
        while (m_frame_repeats[static_cast<std::size_t>(drawn)]) --drawn;
        const auto* src = reinterpret_cast<const QRgb*>(m_frame.constScanLine(drawn));
        std::uint8_t* dst = band.bytes.data() + line_bytes * static_cast<std::size_t>(y);
        if (m_layout.palette.isEmpty()) {
            pack_rgb_line(src, width, dst);
        } else {
            for (int x = 0; x < width; ++x) dst[x] = index_of(src[x]);
        }
    }
    m_next_line += lines;
    return true;
}
