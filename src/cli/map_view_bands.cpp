#include "cli/map_view_bands.h"

#include <algorithm>
#include <set>

MapViewBands::MapViewBands(const MapRenderer& renderer, const CellGrid& grid, const MapFile& map, const Viewport& view,
                           QSize size, int workers, bool blue_first, std::size_t band_bytes, std::size_t frame_bytes)
    : m_grid(grid), m_map(map), m_view(view), m_size(size) {
    m_layout.width = size.width();
    m_layout.height = size.height();
    m_workers.emplace_back(renderer);
    choose_layout();
    m_layout.blue_first = blue_first && m_layout.palette.isEmpty();
    const int zoom = std::max(1, int(view.zoom));
    const std::size_t cell_row_bytes = static_cast<std::size_t>(zoom) * std::max<std::size_t>(1, m_layout.line_bytes());
    m_cell_rows_a_band = static_cast<int>(std::max<std::size_t>(1, band_bytes / cell_row_bytes));
    const std::size_t frame_row_bytes =
        static_cast<std::size_t>(zoom) * static_cast<std::size_t>(std::max(1, size.width())) * sizeof(QRgb);
    m_cell_rows_a_frame =
        static_cast<int>(std::clamp<std::size_t>(frame_bytes / frame_row_bytes, 1, m_cell_rows_a_band));
    const int band_lines = m_cell_rows_a_band * zoom;
    // A worker holds its band, about five times over at most: the lines,
    // a filtered copy, the compressed data twice, and a frame.
    const std::size_t worker_bytes = 5 * cell_row_bytes * static_cast<std::size_t>(m_cell_rows_a_band);
    const int allowed =
        static_cast<int>(std::clamp<std::size_t>(kWorkersMemory / worker_bytes, 1, std::max(1, workers)));
    while (static_cast<int>(m_workers.size()) < allowed) m_workers.emplace_back(renderer);
    m_count = (size.height() + band_lines - 1) / band_lines;
}

// A palette picture when the cells in view show at most 256 colours: no
// value in view has a cell picture drawn at this zoom.
void MapViewBands::choose_layout() {
    const int zoom = m_view.zoom;
    if (zoom < 1 || m_map.empty()) {
        m_layout.palette = {MapRenderer::kBackground};
    } else {
        const MapRenderer& renderer = m_workers.front().renderer;
        const bool overlay = zoom > renderer.overlay_above();
        const int cols = (m_size.width() + zoom - 1) / zoom;
        const int rows = (m_size.height() + zoom - 1) / zoom;
        std::array<bool, MapRenderer::kOutside + 1> seen{};
        for (int j = 0; j < rows; ++j) {
            for (int i = 0; i < cols; ++i) {
                const int v = MapRenderer::cell_value(m_grid, m_map, m_view.first_col + i, m_view.first_row + j);
                if (seen[static_cast<std::size_t>(v)]) continue;
                if (overlay && v > 0 && v < MapRenderer::kOutside && renderer.has_picture(v)) return;  // 24-bit
                seen[static_cast<std::size_t>(v)] = true;
            }
        }
        std::set<QRgb> colours;
        for (int v = 0; v <= MapRenderer::kOutside; ++v)
            if (seen[static_cast<std::size_t>(v)]) colours.insert(MapRenderer::cell_colour(m_map, v));
        if (colours.size() > 256) return;
        m_layout.palette = QVector<QRgb>(colours.begin(), colours.end());
    }
    for (int i = 0; i < m_layout.palette.size(); ++i) m_indices[m_layout.palette[i]] = static_cast<std::uint8_t>(i);
}

std::uint8_t MapViewBands::index_of(Worker& worker, QRgb colour) const {
    Worker::Cached& cached = worker.cache[(colour * 2654435761u) >> 22];
    if (cached.colour != colour) cached = Worker::Cached{colour, m_indices.at(colour)};
    return cached.index;
}

void MapViewBands::make(int index, int worker_index, PictureBand& band) {
    Worker& worker = m_workers[static_cast<std::size_t>(worker_index)];
    const int zoom = std::max(1, int(m_view.zoom));
    const int band_lines = m_cell_rows_a_band * zoom;
    band.first_line = index * band_lines;
    band.lines = std::min(band_lines, m_size.height() - band.first_line);
    const std::size_t line_bytes = m_layout.line_bytes();
    band.bytes.resize(line_bytes * static_cast<std::size_t>(band.lines));
    const int width = m_size.width();
    // The band's rows of cells, the last perhaps cut off at the picture's edge.
    Viewport band_view = m_view;
    band_view.first_row = static_cast<std::int16_t>(m_view.first_row + band.first_line / zoom);
    if (m_layout.palette.isEmpty()) {
        // Drawn straight into the band's lines.
        const auto form = m_layout.blue_first ? MapRenderer::LineForm::bgr24 : MapRenderer::LineForm::rgb24;
        worker.renderer.render_lines(band.bytes.data(), line_bytes, form, QSize(width, band.lines), band_view, m_grid,
                                     m_map, &band.repeats);
        return;
    }
    // Drawn a few rows of cells at a time, each frame's colours turned into
    // indices while still in the processor's cache.
    band.repeats.resize(static_cast<std::size_t>(band.lines));
    for (int top = 0; top < band.lines; top += m_cell_rows_a_frame * zoom) {
        const int lines = std::min(m_cell_rows_a_frame * zoom, band.lines - top);
        Viewport frame_view = m_view;
        frame_view.first_row = static_cast<std::int16_t>(band_view.first_row + top / zoom);
        worker.renderer.render(worker.frame, QSize(width, lines), frame_view, m_grid, m_map, &worker.repeats);
        for (int y = 0; y < lines; ++y) {
            // A line the renderer left unwritten is the line above; its
            // bytes are left unset.
            const bool repeat = (band.repeats[static_cast<std::size_t>(top + y)] =
                                     y > 0 && worker.repeats[static_cast<std::size_t>(y)]);
            if (repeat) continue;
            const auto* src = reinterpret_cast<const QRgb*>(worker.frame.constScanLine(y));
            std::uint8_t* dst = band.bytes.data() + line_bytes * static_cast<std::size_t>(top + y);
            for (int x = 0; x < width; ++x) dst[x] = index_of(worker, src[x]);
        }
    }
}
