#include "map/view/map_renderer.h"

#include "common/pixel_pack.h"

#include <algorithm>
#include <cstring>

namespace {

using LineWriter = void (*)(std::uint8_t* dst, const std::uint8_t** from, const int* step, int count);

// One line of `count` whole cells of edge Z, B bytes a pixel, each copied
// from its `from` pointer, which then moves on to the cell's next line: one
// fixed-size copy per cell, which the compiler turns into a few moves.
template <int Z, int B>
void write_cells(std::uint8_t* dst, const std::uint8_t** from, const int* step, int count) {
    for (int i = 0; i < count; ++i) {
        std::memcpy(dst + i * Z * B, from[i], Z * B);
        from[i] += step[i];
    }
}

template <int B, int... Z>
constexpr std::array<LineWriter, sizeof...(Z) + 1> make_writers(std::integer_sequence<int, Z...>) {
    return {nullptr, &write_cells<Z + 1, B>...};
}

// A writer for every zoom from 1 to 128, for four and for three bytes a pixel.
constexpr auto kWriters4 = make_writers<4>(std::make_integer_sequence<int, Viewport::kMaxZoom>{});
constexpr auto kWriters3 = make_writers<3>(std::make_integer_sequence<int, Viewport::kMaxZoom>{});

int bytes_per_pixel(MapRenderer::LineForm form) { return form == MapRenderer::LineForm::rgb32 ? 4 : 3; }

// `count` pixels of `colour` in `form`.
void fill_pixels(QRgb colour, int count, MapRenderer::LineForm form, std::uint8_t* dst) {
    if (form == MapRenderer::LineForm::rgb32) {
        std::fill_n(reinterpret_cast<QRgb*>(dst), count, colour);
        return;
    }
    const bool blue_first = form == MapRenderer::LineForm::bgr24;
    const std::uint8_t first = static_cast<std::uint8_t>(blue_first ? qBlue(colour) : qRed(colour));
    const std::uint8_t third = static_cast<std::uint8_t>(blue_first ? qRed(colour) : qBlue(colour));
    for (int x = 0; x < count; ++x, dst += 3) {
        dst[0] = first;
        dst[1] = static_cast<std::uint8_t>(qGreen(colour));
        dst[2] = third;
    }
}

}  // namespace

MapRenderer::MapRenderer(int overlay_above) : m_overlay_above(overlay_above) {}

void MapRenderer::set_picture(int value, const QImage& picture) {
    if (value < 0 || value > 255) return;
    m_pictures[static_cast<std::size_t>(value)] = picture;
    for (auto& [zoom, scaled] : m_scaled) scaled[static_cast<std::size_t>(value)].clear();
    m_packed[static_cast<std::size_t>(value)].clear();
}

void MapRenderer::clear_pictures() {
    for (auto& p : m_pictures) p = QImage();
    m_scaled.clear();
    for (auto& p : m_packed) p.clear();
}

bool MapRenderer::has_picture(int value) const {
    return value >= 0 && value <= 255 && !m_pictures[static_cast<std::size_t>(value)].isNull();
}

MapRenderer::Scaled& MapRenderer::scaled_set(int zoom) {
    auto it = std::find_if(m_scaled.begin(), m_scaled.end(), [zoom](const auto& s) { return s.first == zoom; });
    if (it == m_scaled.begin() && it != m_scaled.end()) return it->second;
    std::pair<int, Scaled> set{zoom, Scaled{}};
    if (it != m_scaled.end()) {
        set = std::move(*it);
        m_scaled.erase(it);
    }
    m_scaled.insert(m_scaled.begin(), std::move(set));
    // Keep what fits in the budget, counting a full set of pictures per zoom.
    std::size_t bytes = 0;
    for (std::size_t i = 0; i < m_scaled.size(); ++i) {
        const auto z = static_cast<std::size_t>(m_scaled[i].first);
        bytes += z * z * sizeof(QRgb) * 256;
        if (i > 0 && bytes > kScaledBudget) {
            m_scaled.resize(i);
            break;
        }
    }
    return m_scaled.front().second;
}

const QRgb* MapRenderer::scaled_picture(int value, int zoom) {
    const QImage& picture = m_pictures[static_cast<std::size_t>(value)];
    if (picture.isNull()) return nullptr;
    auto& scaled = scaled_set(zoom)[static_cast<std::size_t>(value)];
    if (scaled.empty()) {
        const QImage img = picture.convertToFormat(QImage::Format_RGB32)
                               .scaled(zoom, zoom, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                               .convertToFormat(QImage::Format_RGB32);
        scaled.resize(static_cast<std::size_t>(zoom) * zoom);
        for (int y = 0; y < zoom; ++y)
            std::memcpy(scaled.data() + static_cast<std::size_t>(y) * zoom, img.constScanLine(y),
                        static_cast<std::size_t>(zoom) * sizeof(QRgb));
    }
    return scaled.data();
}

const std::uint8_t* MapRenderer::picture_in(int value, int zoom, LineForm form) {
    if (form == LineForm::rgb32) return reinterpret_cast<const std::uint8_t*>(scaled_picture(value, zoom));
    if (zoom != m_packed_zoom || form != m_packed_form) {
        for (auto& p : m_packed) p.clear();
        m_packed_zoom = zoom;
        m_packed_form = form;
    }
    auto& packed = m_packed[static_cast<std::size_t>(value)];
    if (packed.empty()) {
        const QRgb* scaled = scaled_picture(value, zoom);
        if (!scaled) return nullptr;
        packed.resize(static_cast<std::size_t>(zoom) * zoom * 3);
        pack_line(scaled, zoom * zoom, packed.data(), form == LineForm::bgr24);
    }
    return packed.data();
}

int MapRenderer::cell_value(const CellGrid& grid, const MapFile& map, int c, int r) {
    if (r < 0 || r >= map.height || c < 0 || c >= map.width) return kOutside;
    const int side = std::clamp<int>(grid.side, 0, CellGrid::kSize);
    return c < side && r < side ? grid.at(c, r) : static_cast<std::uint8_t>(map.bytes.at(map.pixel_at(c, r)));
}

QRgb MapRenderer::cell_colour(const MapFile& map, int value) {
    if (value == kOutside) return kBackground;
    return value < map.colour_table.size() ? (map.colour_table[value] | 0xff000000u) : 0xff000000u;
}

void MapRenderer::prepare_colours(const MapFile& map) {
    for (int v = 0; v < 256; ++v) m_colours[static_cast<std::size_t>(v)] = cell_colour(map, v);
}

QImage MapRenderer::render(QSize view, const Viewport& vp, const CellGrid& grid, const MapFile& map) {
    QImage frame;
    render(frame, view, vp, grid, map);
    return frame;
}

void MapRenderer::render(QImage& frame, QSize view, const Viewport& vp, const CellGrid& grid, const MapFile& map,
                         std::vector<std::uint8_t>* repeats) {
    if (frame.size() != view || frame.format() != QImage::Format_RGB32) frame = QImage(view, QImage::Format_RGB32);
    if (frame.isNull()) return;
    render_lines(frame.bits(), static_cast<std::size_t>(frame.bytesPerLine()), LineForm::rgb32, view, vp, grid, map,
                 repeats);
}

void MapRenderer::render_lines(std::uint8_t* bits, std::size_t stride, LineForm form, QSize view, const Viewport& vp,
                               const CellGrid& grid, const MapFile& map, std::vector<std::uint8_t>* repeats) {
    if (view.isEmpty()) return;
    const Lines frame{bits, stride, form, view.width(), view.height()};
    if (repeats) repeats->assign(static_cast<std::size_t>(frame.height), 0);
    const int zoom = vp.zoom;
    if (zoom < 1 || map.empty()) {
        for (int y = 0; y < frame.height; ++y) fill_pixels(kBackground, frame.width, form, bits + stride * y);
        return;
    }
    const int cols = (frame.width + zoom - 1) / zoom;  // the last one may be cut off
    const int rows = (frame.height + zoom - 1) / zoom;
    draw_cells(frame, vp, grid, map, 0, cols - 1, 0, rows - 1, repeats);
}

QRect MapRenderer::render_cells(QImage& frame, const Viewport& vp, const CellGrid& grid, const MapFile& map, const QRect& cells) {
    const int zoom = vp.zoom;
    if (frame.isNull() || frame.format() != QImage::Format_RGB32 || zoom < 1 || map.empty() || cells.isEmpty()) return {};
    const int cols = (frame.width() + zoom - 1) / zoom;
    const int rows = (frame.height() + zoom - 1) / zoom;
    const int i0 = std::max(cells.left() - vp.first_col, 0);
    const int i1 = std::min(cells.right() - vp.first_col, cols - 1);
    const int j0 = std::max(cells.top() - vp.first_row, 0);
    const int j1 = std::min(cells.bottom() - vp.first_row, rows - 1);
    if (i0 > i1 || j0 > j1) return {};
    draw_cells(Lines{frame.bits(), static_cast<std::size_t>(frame.bytesPerLine()), LineForm::rgb32, frame.width(),
                     frame.height()},
               vp, grid, map, i0, i1, j0, j1);
    return QRect(QPoint(i0 * zoom, j0 * zoom), QPoint((i1 + 1) * zoom - 1, (j1 + 1) * zoom - 1)) & frame.rect();
}

void MapRenderer::draw_cells(const Lines& frame, const Viewport& vp, const CellGrid& grid, const MapFile& map, int i0,
                             int i1, int j0, int j1, std::vector<std::uint8_t>* repeats) {
    const int zoom = vp.zoom;
    prepare_colours(map);

    const int width = frame.width;
    const int height = frame.height;
    const LineForm form = frame.form;
    const int B = bytes_per_pixel(form);
    const int count = i1 - i0 + 1;
    const bool overlay = zoom > m_overlay_above;

    // Where each value's pixels come from: its picture (a new line every
    // `zoom` pixels), or a run of its colour used for every line. Looked up
    // when the value is first seen in this frame; index kOutside is the
    // background outside the map, and kColourOnly + v the colour of v on a
    // cell that cannot be edited (in the picture, outside the square), which
    // never shows a picture.
    //
    // With cell borders (View > Grid) each source gets a copy whose left
    // column is at half brightness, and a darkened line for the top line of
    // the cells: the borders cost no more than the lines they are on. Never
    // on repeated lines, which are not written.
    const bool borders = m_grid_lines && zoom >= kGridFromZoom && !repeats && form == LineForm::rgb32;
    constexpr int kColourOnly = kOutside + 1;
    constexpr std::size_t kKeys = kColourOnly + 256;
    std::array<Source, kKeys> sources{};
    std::array<const std::uint8_t*, kKeys> tops{};
    const auto run_length = static_cast<std::size_t>(zoom);
    const std::size_t run_bytes = run_length * sizeof(QRgb);  // room for four bytes a pixel
    m_runs.resize(kKeys * run_bytes);
    if (borders) {
        m_bordered.resize(kKeys);
        m_top_lines.resize(kKeys * run_length);
    }
    const auto darken = [](QRgb p) { return ((p >> 1) & 0x007f7f7fu) | 0xff000000u; };
    auto source_of = [&](int key) -> const Source& {
        const auto k = static_cast<std::size_t>(key);
        Source& s = sources[k];
        if (s.pixels) return s;
        const int v = key >= kColourOnly ? key - kColourOnly : key;
        s = Source{};
        if (overlay && v > 0 && v < kOutside && key < kColourOnly) {
            if (const std::uint8_t* tile = picture_in(v, zoom, form)) s = Source{tile, zoom * B, true};
        }
        if (!s.pixels) {
            std::uint8_t* run = m_runs.data() + k * run_bytes;
            fill_pixels(v < kOutside ? m_colours[static_cast<std::size_t>(v)] : kBackground, zoom, form, run);
            s = Source{run, 0, false};
        }
        if (borders) {
            const auto* pixels = reinterpret_cast<const QRgb*>(s.pixels);
            const std::size_t lines = s.step ? run_length : 1;
            std::vector<QRgb>& body = m_bordered[k];
            body.assign(pixels, pixels + lines * run_length);
            for (std::size_t y = 0; y < lines; ++y) body[y * run_length] = darken(body[y * run_length]);
            QRgb* top = m_top_lines.data() + k * run_length;
            for (std::size_t x = 0; x < run_length; ++x) top[x] = darken(pixels[x]);
            tops[k] = reinterpret_cast<const std::uint8_t*>(top);
            s.pixels = reinterpret_cast<const std::uint8_t*>(body.data());
        }
        return s;
    };

    std::uint8_t* const bits = frame.bits;
    const std::size_t stride = frame.stride;
    auto line = [&](int y) { return bits + stride * static_cast<std::size_t>(y); };
    const int last = count - 1;
    const int left = i0 * zoom;
    const int last_width = std::min(zoom, width - (i0 + last) * zoom);
    const int line_width = last * zoom + last_width;
    // One line of the row of cells: the whole cells, then the last one,
    // which the view's right edge may cut off.
    const LineWriter write_cells_line = (B == 4 ? kWriters4 : kWriters3)[static_cast<std::size_t>(zoom)];
    m_from.resize(static_cast<std::size_t>(count));
    m_step.resize(static_cast<std::size_t>(count));
    m_top_from.resize(static_cast<std::size_t>(count));
    m_no_step.assign(static_cast<std::size_t>(count), 0);
    auto write_from = [&](int y, int py, const std::uint8_t** from, const int* step) {
        std::uint8_t* dst = line(y) + left * B;
        write_cells_line(dst, from, step, last);
        const std::size_t l = static_cast<std::size_t>(last);
        std::memcpy(dst + last * zoom * B, from[l] + py * step[l], static_cast<std::size_t>(last_width) * B);
    };
    auto write_line = [&](int y, int py) { write_from(y, py, m_from.data(), m_step.data()); };

    for (int j = j0; j <= j1; ++j) {
        const int y0 = j * zoom;
        const int h = std::min(zoom, height - y0);
        const int r = vp.first_row + j;

        // Each cell's key: its value where it can be edited (read straight
        // from the grid's row), else its colour only, or the background.
        const int c0 = vp.first_col + i0;
        const int editable_from = r >= 0 && r < grid.editable_rows() ? std::clamp(-c0, 0, count) : count;
        const int editable_to = r >= 0 && r < grid.editable_rows() ? std::clamp(grid.editable_columns() - c0, editable_from, count) : count;
        const auto key_at = [&](int k) {
            if (k >= editable_from && k < editable_to) return int(grid.cells[static_cast<std::size_t>(r) * CellGrid::kSize + (c0 + k)]);
            const int v = cell_value(grid, map, c0 + k, r);
            return v != kOutside ? kColourOnly + v : v;
        };
        bool has_tile = false;
        for (int k = 0; k < count; ++k) {
            const int key = key_at(k);
            const Source& source = source_of(key);
            m_from[static_cast<std::size_t>(k)] = source.pixels;
            m_step[static_cast<std::size_t>(k)] = source.step;
            if (borders) m_top_from[static_cast<std::size_t>(k)] = tops[static_cast<std::size_t>(key)];
            has_tile |= source.tile;
        }

        // With borders the top line is a line of its own, and the lines
        // below copy the second one.
        const int body = borders ? 1 : 0;
        if (borders) write_from(y0, 0, m_top_from.data(), m_no_step.data());
        if (body >= h) continue;
        write_line(y0 + body, body);
        const std::uint8_t* first = line(y0 + body) + left * B;
        for (int py = body + 1; py < h; ++py) {
            if (has_tile) {
                write_line(y0 + py, py);
            } else if (repeats) {
                (*repeats)[static_cast<std::size_t>(y0 + py)] = 1;
            } else {
                std::memcpy(line(y0 + py) + left * B, first, static_cast<std::size_t>(line_width) * B);
            }
        }
    }
}
