#include "map/view/map_renderer.h"

#include "common/pixel_pack.h"

#include <algorithm>
#include <cstring>

namespace {

using LineWriter = void (*)(std::uint8_t* dst, const std::uint8_t* const* from, const int* step, int count, int line);

// Line `line` of `count` whole cells of edge Z, B bytes a pixel, each
// copied from its `from` pointer `line` steps on: one fixed-size copy per
// cell, which the compiler turns into a few moves.
template <int Z, int B>
void write_cells(std::uint8_t* dst, const std::uint8_t* const* from, const int* step, int count, int line) {
    for (int i = 0; i < count; ++i) std::memcpy(dst + i * Z * B, from[i] + line * step[i], Z * B);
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
    m_composed_zoom = 0;  // what was composed with the old picture goes
}

void MapRenderer::clear_pictures() {
    for (auto& p : m_pictures) p = QImage();
    m_scaled.clear();
    for (auto& p : m_packed) p.clear();
    m_composed_zoom = 0;
}

bool MapRenderer::has_picture(int value) const {
    return value >= 0 && value <= 255 && !m_pictures[static_cast<std::size_t>(value)].isNull();
}

QImage MapRenderer::picture(int value) const {
    return value >= 0 && value <= 255 ? m_pictures[static_cast<std::size_t>(value)] : QImage();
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
    for (std::size_t v = 0; v < 256; ++v)
        m_colours[v] = m_value_coloured.test(v) ? m_value_colours[v] : cell_colour(map, static_cast<int>(v));
}

void MapRenderer::set_value_colours(const std::vector<std::pair<int, QRgb>>& colours) {
    m_value_coloured.reset();
    for (const auto& [value, colour] : colours) {
        if (value < 0 || value > 255) continue;
        m_value_colours[static_cast<std::size_t>(value)] = colour | 0xff000000u;
        m_value_coloured.set(static_cast<std::size_t>(value));
    }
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
    if (vp.shrink > 1) {
        draw_shrunk(frame, vp, grid, map, 0, frame.width - 1, 0, frame.height - 1);
        return;
    }
    const int cols = (frame.width + zoom - 1) / zoom;  // the last one may be cut off
    const int rows = (frame.height + zoom - 1) / zoom;
    draw_cells(frame, vp, grid, map, 0, cols - 1, 0, rows - 1, repeats);
}

QRect MapRenderer::render_cells(QImage& frame, const Viewport& vp, const CellGrid& grid, const MapFile& map,
                                const QRect& cells) {
    const int zoom = vp.zoom;
    if (frame.isNull() || frame.format() != QImage::Format_RGB32 || zoom < 1 || map.empty() || cells.isEmpty())
        return {};
    if (vp.shrink > 1) {
        // The pixels any of the cells share.
        const QRect pixels = cells_on_view(cells, vp) & frame.rect();
        if (pixels.isEmpty()) return {};
        draw_shrunk(Lines{frame.bits(), static_cast<std::size_t>(frame.bytesPerLine()), LineForm::rgb32, frame.width(),
                          frame.height()},
                    vp, grid, map, pixels.left(), pixels.right(), pixels.top(), pixels.bottom());
        return pixels;
    }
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

// Where the pixels of each kind of cell come from while one frame is drawn,
// by key: a value 0..255 on a cell that can be edited, kOutside for the
// background beyond the map, kColourOnly + v for the colour of v on a cell
// that cannot be edited (in the picture, outside the square), which never
// shows a picture. A key's source is made when the key is first seen.
class MapRenderer::CellSources {
public:
    static constexpr int kColourOnly = kOutside + 1;
    static constexpr std::size_t kKeys = kColourOnly + 256;

    CellSources(MapRenderer& renderer, int zoom, LineForm form, bool borders)
        : m_renderer(renderer),
          m_zoom(zoom),
          m_form(form),
          m_borders(borders),
          m_overlay(zoom > renderer.m_overlay_above),
          m_run_bytes(static_cast<std::size_t>(zoom) * sizeof(QRgb)) {  // room for four bytes a pixel
        renderer.m_runs.resize(kKeys * m_run_bytes);
        if (borders) {
            renderer.m_bordered.resize(kKeys);
            renderer.m_top_lines.resize(kKeys * static_cast<std::size_t>(zoom));
        }
    }

    const Source& of(int key) {
        Source& s = m_sources[static_cast<std::size_t>(key)];
        if (s.pixels) return s;
        const int v = key >= kColourOnly ? key - kColourOnly : key;
        const bool may_show_picture = m_overlay && v > 0 && v < kOutside && key < kColourOnly;
        s = may_show_picture ? picture(v) : Source{};
        if (!s.pixels) s = colour_run(key, v);
        if (m_borders) add_borders(key, s);
        return s;
    }

    // With borders: the darkened top line of the cells of `key`, once of(key) made it.
    const std::uint8_t* top_line(int key) const { return m_tops[static_cast<std::size_t>(key)]; }

    // With a map beneath: a cell of `key` over one of value `under` (or
    // kOutside beyond that map, where the cell shows as without it). With
    // borders, `top` is set to the darkened top line.
    const Source& of(int key, int under, const std::uint8_t** top) {
        if (under == kOutside || key == kOutside) {
            const Source& s = of(key);
            *top = top_line(key);
            return s;
        }
        const auto pair = static_cast<std::size_t>(key) * 257 + static_cast<std::size_t>(under);
        Source& s = m_renderer.m_pair_sources[pair];
        if (m_renderer.m_pair_stamps[pair] != m_renderer.m_stamp) {
            m_renderer.m_pair_stamps[pair] = m_renderer.m_stamp;
            s = m_renderer.composed(key, under, m_zoom, m_form, m_borders, &m_renderer.m_pair_tops[pair]);
        }
        *top = m_renderer.m_pair_tops[pair];
        return s;
    }

private:
    // The picture of value `v` scaled to the zoom, a new line every `zoom`
    // pixels; no pixels when `v` has none.
    Source picture(int v) {
        const std::uint8_t* tile = m_renderer.picture_in(v, m_zoom, m_form);
        return tile ? Source{tile, m_zoom * bytes_per_pixel(m_form), true} : Source{};
    }

    // One line of the colour of value `v` (the background for kOutside),
    // used for every line of the cell.
    Source colour_run(int key, int v) {
        std::uint8_t* run = m_renderer.m_runs.data() + static_cast<std::size_t>(key) * m_run_bytes;
        fill_pixels(v < kOutside ? m_renderer.m_colours[static_cast<std::size_t>(v)] : kBackground, m_zoom, m_form,
                    run);
        return Source{run, 0, false};
    }

    // Cell borders (View > Grid): the source becomes a copy whose left
    // column is at half brightness, and gets a darkened line for the top
    // line of its cells, so the borders cost no more than the lines they
    // are on.
    void add_borders(int key, Source& s) {
        const auto k = static_cast<std::size_t>(key);
        const auto darken = [](QRgb p) { return ((p >> 1) & 0x007f7f7fu) | 0xff000000u; };
        const auto run_length = static_cast<std::size_t>(m_zoom);
        const auto* pixels = reinterpret_cast<const QRgb*>(s.pixels);
        const std::size_t lines = s.step ? run_length : 1;
        std::vector<QRgb>& body = m_renderer.m_bordered[k];
        body.assign(pixels, pixels + lines * run_length);
        for (std::size_t y = 0; y < lines; ++y) body[y * run_length] = darken(body[y * run_length]);
        QRgb* top = m_renderer.m_top_lines.data() + k * run_length;
        for (std::size_t x = 0; x < run_length; ++x) top[x] = darken(pixels[x]);
        m_tops[k] = reinterpret_cast<const std::uint8_t*>(top);
        s.pixels = reinterpret_cast<const std::uint8_t*>(body.data());
    }

    MapRenderer& m_renderer;
    int m_zoom;
    LineForm m_form;
    bool m_borders;
    bool m_overlay;
    std::size_t m_run_bytes;
    std::array<Source, kKeys> m_sources{};
    std::array<const std::uint8_t*, kKeys> m_tops{};
};

// The view columns one draw_cells() covers, and how one line of a row of
// their cells is written.
struct MapRenderer::RowSpan {
    RowSpan(const Lines& frame, int zoom, int i0, int i1)
        : zoom(zoom),
          bytes(bytes_per_pixel(frame.form)),
          first(i0),
          count(i1 - i0 + 1),
          left(i0 * zoom),
          last_width(std::min(zoom, frame.width - i1 * zoom)),
          line_width((count - 1) * zoom + last_width),
          write_whole_cells((bytes == 4 ? kWriters4 : kWriters3)[static_cast<std::size_t>(zoom)]) {}

    int zoom;
    int bytes;                     // a pixel's
    int first;                     // view column of the first cell
    int count;                     // cells in a row
    int left;                      // pixel column of the first cell
    int last_width;                // pixels of the last cell, which the view's right edge may cut off
    int line_width;                // pixels of a line of the row
    LineWriter write_whole_cells;  // every cell but the last
};

void MapRenderer::draw_cells(const Lines& frame, const Viewport& vp, const CellGrid& grid, const MapFile& map, int i0,
                             int i1, int j0, int j1, std::vector<std::uint8_t>* repeats) {
    prepare_colours(map);
    // Cell borders (View > Grid) from kGridFromZoom up; never on repeated
    // lines, which are not written.
    const bool borders = m_grid_lines && vp.zoom >= kGridFromZoom && !repeats && frame.form == LineForm::rgb32;
    if (m_beneath.grid) keep_composed(vp.zoom, frame.form, borders);
    CellSources sources(*this, vp.zoom, frame.form, borders);
    const RowSpan span(frame, vp.zoom, i0, i1);
    const auto count = static_cast<std::size_t>(span.count);
    m_from.resize(count);
    m_step.resize(count);
    m_top_from.resize(count);
    m_no_step.assign(count, 0);
    for (int j = j0; j <= j1; ++j) {
        const bool has_picture = find_row_sources(sources, span, vp.first_row + j, vp, grid, map, borders);
        write_row(frame, span, j * vp.zoom, has_picture, borders, repeats);
    }
}

bool MapRenderer::find_row_sources(CellSources& sources, const RowSpan& span, int r, const Viewport& vp,
                                   const CellGrid& grid, const MapFile& map, bool borders) {
    // Each cell's key: its value where it can be edited (read straight from
    // the grid's row), else its colour only, or the background.
    const int count = span.count;
    const int c0 = vp.first_col + span.first;
    const bool editable_row = r >= 0 && r < grid.editable_rows();
    const int editable_from = editable_row ? std::clamp(-c0, 0, count) : count;
    const int editable_to = editable_row ? std::clamp(grid.editable_columns() - c0, editable_from, count) : count;
    const auto key_at = [&](int k) {
        if (k >= editable_from && k < editable_to)
            return int(grid.cells[static_cast<std::size_t>(r) * CellGrid::kSize + (c0 + k)]);
        const int v = cell_value(grid, map, c0 + k, r);
        return v != kOutside ? CellSources::kColourOnly + v : v;
    };
    // With borders a cell's own lines begin at its second: the first is
    // the border's.
    const int skipped_lines = borders ? 1 : 0;
    bool has_picture = false;
    if (m_beneath.grid) {
        // Each cell over the other map's cell.
        for (int k = 0; k < count; ++k) {
            const std::uint8_t* top = nullptr;
            const Source& source = sources.of(key_at(k), value_beneath(c0 + k, r), &top);
            m_from[static_cast<std::size_t>(k)] = source.pixels + skipped_lines * source.step;
            m_step[static_cast<std::size_t>(k)] = source.step;
            if (borders) m_top_from[static_cast<std::size_t>(k)] = top;
            has_picture |= source.tile;
        }
        return has_picture;
    }
    for (int k = 0; k < count; ++k) {
        const int key = key_at(k);
        const Source& source = sources.of(key);
        m_from[static_cast<std::size_t>(k)] = source.pixels + skipped_lines * source.step;
        m_step[static_cast<std::size_t>(k)] = source.step;
        if (borders) m_top_from[static_cast<std::size_t>(k)] = sources.top_line(key);
        has_picture |= source.tile;
    }
    return has_picture;
}

void MapRenderer::write_row(const Lines& frame, const RowSpan& span, int y0, bool has_picture, bool borders,
                            std::vector<std::uint8_t>* repeats) {
    const int h = std::min(span.zoom, frame.height - y0);
    // With borders the top line is a line of its own, and the lines below
    // copy the second one.
    const int body = borders ? 1 : 0;
    if (borders) write_cell_line(frame, span, y0, m_top_from.data(), m_no_step.data(), 0);
    if (body >= h) return;
    write_cell_line(frame, span, y0 + body, m_from.data(), m_step.data(), 0);
    if (has_picture) {
        for (int py = body + 1; py < h; ++py)
            write_cell_line(frame, span, y0 + py, m_from.data(), m_step.data(), py - body);
        return;
    }
    // A row of colours only: every line below is the first one again.
    const std::uint8_t* first = frame.line(y0 + body) + span.left * span.bytes;
    for (int py = body + 1; py < h; ++py) {
        if (repeats) {
            (*repeats)[static_cast<std::size_t>(y0) + static_cast<std::size_t>(py)] = 1;
        } else {
            std::memcpy(frame.line(y0 + py) + span.left * span.bytes, first,
                        static_cast<std::size_t>(span.line_width) * span.bytes);
        }
    }
}

void MapRenderer::write_cell_line(const Lines& frame, const RowSpan& span, int y, const std::uint8_t* const* from,
                                  const int* step, int line) {
    const int last = span.count - 1;
    std::uint8_t* dst = frame.line(y) + span.left * span.bytes;
    span.write_whole_cells(dst, from, step, last, line);
    const auto l = static_cast<std::size_t>(last);
    std::memcpy(dst + last * span.zoom * span.bytes, from[l] + line * step[l],
                static_cast<std::size_t>(span.last_width) * span.bytes);
}
