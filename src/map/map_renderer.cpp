/*
 * Paints the part of a map seen through a viewport, each cell a square of zoom x zoom pixels
 * showing its palette colour or, above the overlay zoom, the picture set for its value. render()
 * settles the colours and pictures of all values for the frame, then handles one row of cells at a
 * time: it gathers the values, paints their colours into the row's first line, and builds the
 * other lines from that. Colours, row values and scaled pictures are members reused between
 * frames, so one renderer must not draw in two threads at once.
 */
#include "map/map_renderer.h"

#include <algorithm>
#include <cstring>

namespace {

void fill(QRgb* dst, int count, QRgb colour) { std::fill_n(dst, count, colour); }

}  // namespace

MapRenderer::MapRenderer(int overlay_above) : m_overlay_above(overlay_above) {}

// Drops the scaled copy too, or the old picture would go on showing at the current zoom. A null
// image takes the picture away; a value outside 0 to 255 is ignored.
void MapRenderer::set_picture(int value, const QImage& picture) {
    if (value < 0 || value > 255) return;
    m_pictures[static_cast<std::size_t>(value)] = picture;
    m_scaled[static_cast<std::size_t>(value)].clear();
}

void MapRenderer::clear_pictures() {
    for (auto& p : m_pictures) p = QImage();
    for (auto& s : m_scaled) s.clear();
}

bool MapRenderer::has_picture(int value) const {
    return value >= 0 && value <= 255 && !m_pictures[static_cast<std::size_t>(value)].isNull();
}

// Caches one zoom at a time: asking for another empties all the scaled pictures, and with them any
// pointer taken earlier. An empty vector means not scaled yet, or no picture. The value is not
// checked and must be 0 to 255.
const std::vector<QRgb>& MapRenderer::scaled_picture(int value, int zoom) {
    if (m_scaled_zoom != zoom) {
        for (auto& s : m_scaled) s.clear();
        m_scaled_zoom = zoom;
    }
    auto& scaled = m_scaled[static_cast<std::size_t>(value)];
    const QImage& picture = m_pictures[static_cast<std::size_t>(value)];
    if (scaled.empty() && !picture.isNull()) {
        // The second conversion makes sure of 4-byte pixels whatever format scaling returns, since
        // the lines are copied as QRgb.
        const QImage img = picture.convertToFormat(QImage::Format_RGB32)
                               .scaled(zoom, zoom, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                               .convertToFormat(QImage::Format_RGB32);
        scaled.resize(static_cast<std::size_t>(zoom) * zoom);
        for (int y = 0; y < zoom; ++y)
            std::memcpy(scaled.data() + static_cast<std::size_t>(y) * zoom, img.constScanLine(y),
                        static_cast<std::size_t>(zoom) * sizeof(QRgb));
    }
    return scaled;
}

// Values beyond the end of the table become black, and the alpha bits are forced on so that every
// colour is opaque.
void MapRenderer::prepare_colours(const MapFile& map) {
    for (int v = 0; v < 256; ++v)
        m_colours[static_cast<std::size_t>(v)] = v < map.colour_table.size() ? (map.colour_table[v] | 0xff000000u) : 0xff000000u;
}

QImage MapRenderer::render(QSize view, const Viewport& vp, const CellGrid& grid, const MapFile& map) {
    QImage frame;
    render(frame, view, vp, grid, map);
    return frame;
}

void MapRenderer::render(QImage& frame, QSize view, const Viewport& vp, const CellGrid& grid, const MapFile& map) {
    // A frame that already fits is painted over in place, without a new allocation. Its old pixels
    // are still there, so every cell below has to be painted.
    if (frame.size() != view || frame.format() != QImage::Format_RGB32) frame = QImage(view, QImage::Format_RGB32);
    if (frame.isNull()) return;
    const int zoom = vp.zoom;
    // Also keeps a zoom of 0 away from the divisions below.
    if (zoom < 1 || map.empty()) {
        frame.fill(kBackground);
        return;
    }
    prepare_colours(map);

    const int width = frame.width();
    const int height = frame.height();
    // Rounds up: 100 pixels at zoom 16 give 7 columns, the last of them 100 - 96 = 4 pixels wide.
    const int cols = (width + zoom - 1) / zoom;  // the last one may be cut off
    const int rows = (height + zoom - 1) / zoom;
    const int side = std::clamp<int>(grid.side, 0, CellGrid::kSize);

    // Picture of each value for this frame; null where a cell shows its colour.
    std::array<const QRgb*, 256> tiles{};
    if (zoom > m_overlay_above) {
        // Starts at 1, so value 0 shows its colour even when it has a picture. The pointers hold
        // for the whole frame because each call uses the same zoom.
        for (int v = 1; v < 256; ++v)
            if (!m_pictures[static_cast<std::size_t>(v)].isNull()) tiles[static_cast<std::size_t>(v)] = scaled_picture(v, zoom).data();
    }

    m_row_values.resize(static_cast<std::size_t>(cols));
    uchar* const bits = frame.bits();
    const qsizetype stride = frame.bytesPerLine();
    auto line = [&](int y) { return reinterpret_cast<QRgb*>(bits + stride * y); };
    const int last_width = width - (cols - 1) * zoom;

    for (int j = 0; j < rows; ++j) {
        const int y0 = j * zoom;
        const int h = std::min(zoom, height - y0);
        const int r = vp.first_row + j;

        // Values of this row of cells: the grid inside the loaded square,
        // the file's own pixels for the rest of the picture, -1 outside it.
        int tile_count = 0;
        const bool row_in_picture = r >= 0 && r < map.height;
        for (int i = 0; i < cols; ++i) {
            const int c = vp.first_col + i;
            int v = -1;
            if (row_in_picture && c >= 0 && c < map.width) {
                // In a map 300 wide the square ends at column 256, and columns 256 to 299 come
                // from the file. The cast below keeps a byte such as 200 from becoming -56, which
                // would count as outside the picture.
                if (c < side && r < side)
                    v = grid.at(c, r);
                else
                    v = static_cast<std::uint8_t>(map.bytes.at(map.pixel_at(c, r)));
                if (tiles[static_cast<std::size_t>(v)]) ++tile_count;
            }
            m_row_values[static_cast<std::size_t>(i)] = v;
        }

        // The colours of the row, written once into its first line.
        QRgb* first = line(y0);
        // Cells with a picture are skipped and hold old pixels until the picture is drawn over
        // them.
        for (int i = 0; i < cols; ++i) {
            const int v = m_row_values[static_cast<std::size_t>(i)];
            const int w = i + 1 < cols ? zoom : last_width;
            if (v < 0)
                fill(first + i * zoom, w, kBackground);
            else if (!tiles[static_cast<std::size_t>(v)])
                fill(first + i * zoom, w, m_colours[static_cast<std::size_t>(v)]);
        }
        if (tile_count == 0) {
            for (int py = 1; py < h; ++py) std::memcpy(line(y0 + py), first, static_cast<std::size_t>(width) * sizeof(QRgb));
            continue;
        }

        // Rows with pictures: each line copies the colours where the row
        // has few pictures, then the pictures' lines over their cells.
        const bool copy_colours = tile_count * 2 < cols;
        for (int py = 0; py < h; ++py) {
            QRgb* dst = line(y0 + py);
            if (py > 0 && copy_colours) std::memcpy(dst, first, static_cast<std::size_t>(width) * sizeof(QRgb));
            for (int i = 0; i < cols; ++i) {
                const int v = m_row_values[static_cast<std::size_t>(i)];
                // Cuts the last column's picture at the frame's edge; h does the same for the last
                // row.
                const int w = i + 1 < cols ? zoom : last_width;
                const QRgb* tile = v >= 0 ? tiles[static_cast<std::size_t>(v)] : nullptr;
                if (tile)
                    std::memcpy(dst + i * zoom, tile + static_cast<std::size_t>(py) * zoom, static_cast<std::size_t>(w) * sizeof(QRgb));
                else if (py > 0 && !copy_colours)
                    fill(dst + i * zoom, w, v < 0 ? kBackground : m_colours[static_cast<std::size_t>(v)]);
            }
        }
    }
}
