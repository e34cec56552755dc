#include "cli/map_view_bands.h"

#include <algorithm>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif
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
// value in view has a cell picture drawn at this zoom. At or below the
// overlay zoom no picture is drawn at all, and the colour table with the
// background is the palette unless it has more than 256 colours; only
// then, and above that zoom, the cells in view are looked at.
void MapViewBands::choose_layout() {
    const int zoom = m_view.zoom;
    const MapRenderer& renderer = m_workers.front().renderer;
    if (zoom < 1 || m_map.empty()) {
        m_layout.palette = {MapRenderer::kBackground};
    } else {
        std::array<bool, MapRenderer::kOutside + 1> seen{};
        std::set<QRgb> colours;
        const bool overlay = zoom > renderer.overlay_above();
        const int cols = (m_size.width() + zoom - 1) / zoom;
        const int rows = (m_size.height() + zoom - 1) / zoom;
        const bool within_map = m_view.first_col >= 0 && m_view.first_row >= 0 &&
                                m_view.first_col + cols <= m_map.width && m_view.first_row + rows <= m_map.height;
        if (!overlay && m_view.shrink <= 1 && within_map) {
            // Every pixel shows the colour of its cell's value: the colour
            // table in value order is the palette, each cell's index its
            // value (a colour twice in the table is twice in the palette).
            for (int v = 0; v < 256; ++v) m_layout.palette.append(MapRenderer::cell_colour(m_map, v));
            m_values_are_indices = true;
        } else if (!overlay) {
            seen.fill(true);
            for (int v = 0; v <= MapRenderer::kOutside; ++v) colours.insert(MapRenderer::cell_colour(m_map, v));
        }
        if (!m_values_are_indices && (colours.size() > 256 || overlay)) {
            seen.fill(false);
            if (!values_in_view(seen, overlay)) return;  // 24-bit
            colours.clear();
            for (int v = 0; v <= MapRenderer::kOutside; ++v)
                if (seen[static_cast<std::size_t>(v)]) colours.insert(MapRenderer::cell_colour(m_map, v));
            if (colours.size() > 256) return;
        }
        if (!m_values_are_indices) m_layout.palette = QVector<QRgb>(colours.begin(), colours.end());
    }
    for (int i = 0; i < m_layout.palette.size(); ++i) m_indices[m_layout.palette[i]] = static_cast<std::uint8_t>(i);
    m_indices_straight =
        zoom >= 1 && m_view.shrink <= 1 && !m_map.empty() && !renderer.grid() && !renderer.has_beneath();
    for (int v = 0; v <= MapRenderer::kOutside && m_indices_straight; ++v) {
        const auto found = m_indices.find(MapRenderer::cell_colour(m_map, v));
        if (m_values_are_indices && v < 256)
            m_value_index[static_cast<std::size_t>(v)] = static_cast<std::uint8_t>(v);
        else if (found != m_indices.end())
            m_value_index[static_cast<std::size_t>(v)] = found->second;
    }
}

bool MapViewBands::values_in_view(std::array<bool, MapRenderer::kOutside + 1>& seen, bool overlay) const {
    const MapRenderer& renderer = m_workers.front().renderer;
    const int zoom = m_view.zoom;
    const int cols = (m_size.width() + zoom - 1) / zoom;
    const int rows = (m_size.height() + zoom - 1) / zoom;
    for (int j = 0; j < rows; ++j) {
        for (int i = 0; i < cols; ++i) {
            const int v = MapRenderer::cell_value(m_grid, m_map, m_view.first_col + i, m_view.first_row + j);
            if (seen[static_cast<std::size_t>(v)]) continue;
            if (overlay && v > 0 && v < MapRenderer::kOutside && renderer.has_picture(v)) return false;
            seen[static_cast<std::size_t>(v)] = true;
        }
    }
    return true;
}

namespace {

// `count` cells' indices, each over Z pixels, from their values.
template <int Z>
void index_cells(std::uint8_t* line, const std::uint8_t* values, int count, const std::uint8_t* index) {
    for (int i = 0; i < count; ++i) std::memset(line + i * Z, index[values[i]], Z);
}

// `count` values as indices over `zoom` (1 or 2) pixels each.
void spread_values(std::uint8_t* line, const std::uint8_t* values, int count, int zoom) {
    if (zoom == 1) {
        std::memcpy(line, values, static_cast<std::size_t>(count));
        return;
    }
    int i = 0;
#ifdef __SSE2__
    for (; i + 16 <= count; i += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(values + i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(line + 2 * i), _mm_unpacklo_epi8(v, v));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(line + 2 * i + 16), _mm_unpackhi_epi8(v, v));
    }
#endif
    for (; i < count; ++i) line[2 * i] = line[2 * i + 1] = values[i];
}

// The band's lines below line `top`, of the same row of cells, are its repeats.
void mark_repeats(PictureBand& band, int top, int zoom) {
    band.repeats[static_cast<std::size_t>(top)] = 0;
    for (int y = top + 1; y < std::min(top + zoom, band.lines); ++y) band.repeats[static_cast<std::size_t>(y)] = 1;
}

}  // namespace

void MapViewBands::write_indices(PictureBand& band, const Viewport& band_view) const {
    const int zoom = band_view.zoom;
    const int width = m_size.width();
    const int cols = (width + zoom - 1) / zoom;
    const std::size_t line_bytes = m_layout.line_bytes();
    const int c0 = band_view.first_col;
    // The view's columns of editable cells, whose values are read from the grid's row straight.
    const int editable_from = std::clamp(-c0, 0, cols);
    const int editable_to = std::clamp(m_grid.editable_columns() - c0, editable_from, cols);
    for (int top = 0; top < band.lines; top += zoom) {
        const int r = band_view.first_row + top / zoom;
        std::uint8_t* line = band.line(top, line_bytes);
        const auto cell = [&](int i) {
            const int v = MapRenderer::cell_value(m_grid, m_map, c0 + i, r);
            const int x = i * zoom;
            std::memset(line + x, m_value_index[static_cast<std::size_t>(v)], std::min(zoom, width - x));
        };
        int i = 0;
        if (r >= 0 && r < m_grid.editable_rows()) {
            for (; i < editable_from; ++i) cell(i);
            // Whole cells only: the view's edge may cut the last one off.
            const int whole = std::min(editable_to, width / zoom);
            const std::uint8_t* values = m_grid.cells.data() + static_cast<std::size_t>(r) * CellGrid::kSize + c0;
            std::uint8_t* at = line + i * zoom;
            const int n = whole - i;
            const std::uint8_t* index = m_value_index.data();
            if (m_values_are_indices && zoom <= 2) {
                spread_values(at, values + i, n, zoom);
                i = std::max(i, whole);
                for (; i < cols; ++i) cell(i);
                mark_repeats(band, top, zoom);
                continue;
            }
            switch (zoom) {
                case 1:
                    index_cells<1>(at, values + i, n, index);
                    break;
                case 2:
                    index_cells<2>(at, values + i, n, index);
                    break;
                case 3:
                    index_cells<3>(at, values + i, n, index);
                    break;
                case 4:
                    index_cells<4>(at, values + i, n, index);
                    break;
                default:
                    for (int k = 0; k < n; ++k) std::memset(at + k * zoom, index[values[i + k]], zoom);
            }
            i = std::max(i, whole);
        }
        for (; i < cols; ++i) cell(i);
        mark_repeats(band, top, zoom);
    }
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
    band.make_room(line_bytes);
    const int width = m_size.width();
    // The band's rows of cells, the last perhaps cut off at the picture's edge.
    Viewport band_view = m_view;
    band_view.first_row = static_cast<std::int16_t>(m_view.first_row + band.first_line / zoom);
    if (m_layout.palette.isEmpty()) {
        // Drawn straight into the band's lines.
        const auto form = m_layout.blue_first ? MapRenderer::LineForm::bgr24 : MapRenderer::LineForm::rgb24;
        worker.renderer.render_lines(band.line(0, line_bytes), band.stride(line_bytes), form, QSize(width, band.lines),
                                     band_view, m_grid, m_map, &band.repeats);
        return;
    }
    band.repeats.resize(static_cast<std::size_t>(band.lines));
    if (m_indices_straight) {
        write_indices(band, band_view);
        return;
    }
    // Drawn a few rows of cells at a time, each frame's colours turned into
    // indices while still in the processor's cache.
    for (int top = 0; top < band.lines; top += m_cell_rows_a_frame * zoom) {
        const int lines = std::min(m_cell_rows_a_frame * zoom, band.lines - top);
        Viewport frame_view = m_view;
        frame_view.first_row = static_cast<std::int16_t>(band_view.first_row + top / zoom);
        worker.renderer.render(worker.frame, QSize(width, lines), frame_view, m_grid, m_map, &worker.repeats);
        for (int y = 0; y < lines; ++y) {
            // A line the renderer left unwritten is the line above; its
            // bytes are left unset.
            const bool repeat = (band.repeats[static_cast<std::size_t>(top) + static_cast<std::size_t>(y)] =
                                     y > 0 && worker.repeats[static_cast<std::size_t>(y)]);
            if (repeat) continue;
            const auto* src = reinterpret_cast<const QRgb*>(worker.frame.constScanLine(y));
            std::uint8_t* dst = band.line(top + y, line_bytes);
            for (int x = 0; x < width; ++x) dst[x] = index_of(worker, src[x]);
        }
    }
}
