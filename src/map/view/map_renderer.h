#pragma once
// The full redraw of a map view into an image of the view's size.
//
// Each cell is a zoom x zoom square in the colour its current value has in
// the map's colour table (below zoom 1, each pixel the colour of the value
// most of its non-empty cells hold, see map_renderer_shrunk.cpp), so every edit, Undo and Redo shows at once at any
// zoom. Above the overlay zoom (8 for the object map, 16 for the texture map)
// a non-empty cell whose value has a picture shows that picture instead,
// scaled once per zoom. Cells of the picture outside the map's square
// cannot be edited and always show their colour, never a picture. Cells
// outside the map picture are background grey.
// Pixels are written row by row into the frame; no per-cell painting.
#include "map/file/map_file.h"
#include "map/model/cell_grid.h"
#include "map/model/viewport.h"

#include <QImage>
#include <QRect>
#include <QRgb>
#include <QSize>

#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

class MapRenderer {
public:
    static constexpr QRgb kBackground = 0xff808080u;  // grey 128, 128, 128
    static constexpr int kObjectOverlayAbove = 8;
    static constexpr int kTextureOverlayAbove = 16;

    // Cell pictures are drawn only when the zoom is greater than `overlay_above`.
    explicit MapRenderer(int overlay_above = kObjectOverlayAbove);

    int overlay_above() const { return m_overlay_above; }

    // Thin cell borders over the view (View > Grid), drawn from this zoom up.
    static constexpr int kGridFromZoom = 6;
    void set_grid(bool on) { m_grid_lines = on; }
    bool grid() const { return m_grid_lines; }

    // The picture of cell value `value` (0..255); a null image removes it.
    // Value 0 never gets one drawn.
    void set_picture(int value, const QImage& picture);
    // Removes every picture.
    void clear_pictures();
    bool has_picture(int value) const;
    // View > Cell Colours: the colours cells of the values in `colours`
    // show instead of their colour in the map's colour table (where no
    // picture is drawn); the other values keep the table's. An empty list
    // gives the table back for every value.
    void set_value_colours(const std::vector<std::pair<int, QRgb>>& colours);

    // The picture set for `value`; null when none.
    QImage picture(int value) const;

    // View > Textures Beneath: the cells of another map (`grid`, `map`: the
    // texture map) drawn under this map's. Each shows its picture
    // (set_beneath_picture) above `overlay_above` and its colour at other
    // zooms; this map's cells lie over it at `opacity` (0 to 1), a cell's
    // picture with its white ground let through, an empty cell (0) not at
    // all. Cells beyond the other map show as without it. A null `grid`
    // draws nothing beneath. Both must outlive their use here.
    void set_beneath(const CellGrid* grid, const MapFile* map, int overlay_above, double opacity);
    void set_beneath_picture(int value, const QImage& picture);
    void clear_beneath_pictures();
    bool has_beneath() const { return m_beneath.grid != nullptr; }

    // Draws the view of size `view` into `frame` (made RGB32 of that size if
    // it is not): the cells from vp.first_col / vp.first_row at vp.zoom, as
    // compute_visible_range() left them. `map` gives the picture's size, its
    // colour table and the values of pixels outside the grid's square.
    // A zoom below 1 or an empty map gives a grey frame. With `repeats`, it
    // is set to one flag a line, nonzero where the line is the one above it
    // (a row of cells without pictures); such lines are left unwritten.
    void render(QImage& frame, QSize view, const Viewport& vp, const CellGrid& grid, const MapFile& map,
                std::vector<std::uint8_t>* repeats = nullptr);
    // How the lines of a frame hold their pixels: QImage's RGB32, or three
    // bytes a pixel in either order, as picture files store them.
    enum class LineForm { rgb32, rgb24, bgr24 };
    // Draws as render() does into `view.height()` lines of `bits`, `stride`
    // bytes apart, in `form`. Cell borders are drawn only in rgb32.
    void render_lines(std::uint8_t* bits, std::size_t stride, LineForm form, QSize view, const Viewport& vp,
                      const CellGrid& grid, const MapFile& map, std::vector<std::uint8_t>* repeats = nullptr);
    QImage render(QSize view, const Viewport& vp, const CellGrid& grid, const MapFile& map);
    // Redraws in `frame` (as render() left it for the same view) only the
    // squares of `cells` (a rectangle of columns and rows of the map), and
    // returns the pixels it drew: what changed cells need while an edit runs.
    QRect render_cells(QImage& frame, const Viewport& vp, const CellGrid& grid, const MapFile& map, const QRect& cells);

    // The value shown at cell (c, r): the grid's inside its loaded square,
    // the file's own pixel for the rest of the map picture, kOutside beyond it.
    static constexpr int kOutside = 256;
    static int cell_value(const CellGrid& grid, const MapFile& map, int c, int r);
    // The colour a cell of `value` (0..255, or kOutside) shows when no picture is drawn.
    static QRgb cell_colour(const MapFile& map, int value);

    // Where a cell's pixels come from while a frame is drawn.
    struct Source {
        const std::uint8_t* pixels = nullptr;
        int step = 0;       // bytes from one line to the next: a line of the picture, or 0 for a colour run
        bool tile = false;  // a picture, not a colour
    };

private:
    // The lines of a frame being drawn.
    struct Lines {
        std::uint8_t* bits = nullptr;
        std::size_t stride = 0;
        LineForm form = LineForm::rgb32;
        int width = 0;
        int height = 0;
        std::uint8_t* line(int y) const { return bits + stride * static_cast<std::size_t>(y); }
    };
    class CellSources;
    struct RowSpan;
    struct Beneath;
    // Draws the cells of view columns first_col + i for i in [i0, i1] and
    // rows first_row + j for j in [j0, j1] into `frame`, row by row of
    // cells; `repeats` as render() takes it.
    void draw_cells(const Lines& frame, const Viewport& vp, const CellGrid& grid, const MapFile& map, int i0, int i1,
                    int j0, int j1, std::vector<std::uint8_t>* repeats = nullptr);
    // Where each cell of row `r` in `span` takes its lines from (m_from,
    // m_step, and with borders m_top_from); true when one shows a picture.
    bool find_row_sources(CellSources& sources, const RowSpan& span, int r, const Viewport& vp, const CellGrid& grid,
                          const MapFile& map, bool borders);
    // The lines of one row of cells from pixel line y0 down, as
    // find_row_sources() left them: with borders a darkened top line first;
    // a row of colours only writes its first line and copies it (or, with
    // `repeats`, marks the others repeated).
    void write_row(const Lines& frame, const RowSpan& span, int y0, bool has_picture, bool borders,
                   std::vector<std::uint8_t>* repeats);
    // Line `line` of every cell of the row, written at pixel line y: each
    // cell's `from` taken `line` times its `step` on.
    void write_cell_line(const Lines& frame, const RowSpan& span, int y, const std::uint8_t* const* from,
                         const int* step, int line);
    using Scaled = std::array<std::vector<QRgb>, 256>;
    // The picture of `value` scaled to zoom x zoom, made on first use.
    const QRgb* scaled_picture(int value, int zoom);
    // The same in `form`, kept for the latest zoom and form only.
    const std::uint8_t* picture_in(int value, int zoom, LineForm form);
    Scaled& scaled_set(int zoom);
    void prepare_colours(const MapFile& map);
    // Below zoom 1: the view's pixel columns i0..i1 and rows j0..j1, each
    // pixel showing one value of the cells it covers (map_renderer_shrunk.cpp).
    void draw_shrunk(const Lines& frame, const Viewport& vp, const CellGrid& grid, const MapFile& map, int i0, int i1,
                     int j0, int j1);
    // The values `count` pixels of one row below zoom 1 show, from cell
    // (c0, r0) on: a value, or kOutside for pixels beyond the map.
    void shrunk_values(int shrink, const CellGrid& grid, const MapFile& map, int c0, int r0, int count,
                       std::uint16_t* values);
    // With a map beneath (map_renderer_beneath.cpp): the pixels of a cell
    // of `key` (a CellSources key) over one of value `under` at `zoom` in
    // `form`, composed once and kept while zoom, form, borders and colours
    // stay; with borders, the darkened top line follows the lines.
    Source composed(int key, int under, int zoom, LineForm form, bool borders, const std::uint8_t** top);
    // The other map's value under cell (c, r), or kOutside.
    int value_beneath(int c, int r) const;
    // Drops composed pixels made for other zooms, forms, borders or colours,
    // or beyond their budget; before a frame.
    void keep_composed(int zoom, LineForm form, bool borders);
    // A colour of this map over one beneath it, as composed() mixes them.
    QRgb over(int value, QRgb colour, QRgb under) const;

    int m_overlay_above;
    bool m_grid_lines = false;
    std::array<QImage, 256> m_pictures;
    // Scaled pictures of the zooms used lately, the latest first; older
    // zooms are dropped once they hold more than kScaledBudget bytes, so a
    // zoom drag back and forth scales each picture once per zoom.
    static constexpr std::size_t kScaledBudget = 64u << 20;
    std::vector<std::pair<int, Scaled>> m_scaled;
    // Scaled pictures in a 24-bit form, of one zoom and form.
    std::array<std::vector<std::uint8_t>, 256> m_packed;
    int m_packed_zoom = 0;
    LineForm m_packed_form = LineForm::rgb32;
    std::array<QRgb, 256> m_colours{};
    std::array<QRgb, 256> m_value_colours{};  // set_value_colours, where m_value_coloured
    std::bitset<256> m_value_coloured;
    // Scratch of a frame: colour runs, and for one row of cells where each
    // cell's next line comes from and how far its source moves per line.
    std::vector<std::uint8_t> m_runs;
    std::vector<const std::uint8_t*> m_from;
    std::vector<int> m_step;
    // With cell borders: each source with its left column darkened, the
    // darkened top line of each, and where a row's top line comes from.
    std::vector<std::vector<QRgb>> m_bordered;
    std::vector<QRgb> m_top_lines;
    std::vector<const std::uint8_t*> m_top_from;
    std::vector<int> m_no_step;
    // Scratch below zoom 1: the values of one row of pixels' cells, and its colours.
    std::vector<std::uint16_t> m_shrunk_values;
    std::vector<QRgb> m_shrunk_line;
    std::vector<std::uint16_t> m_shrunk_row;
    std::vector<std::uint16_t> m_shrunk_under;
    std::vector<QRgb> m_background_line;

    // The map beneath and its pictures, in a renderer of its own that
    // copies of this one share (the command line never sets one).
    struct Beneath {
        const CellGrid* grid = nullptr;
        const MapFile* map = nullptr;
        std::shared_ptr<MapRenderer> pictures;
        int opacity = 256;  // of this map's cells, in 256ths
    };
    Beneath m_beneath;
    std::array<QRgb, 256> m_beneath_colours{};
    // Composed pixels by pair (key x 257 + value beneath), for one zoom,
    // form and borders, and the colours they were made with.
    std::vector<std::vector<std::uint8_t>> m_composed;
    std::size_t m_composed_bytes = 0;
    int m_composed_zoom = 0;
    LineForm m_composed_form = LineForm::rgb32;
    bool m_composed_borders = false;
    std::array<QRgb, 256> m_composed_colours{};
    std::array<QRgb, 256> m_composed_beneath_colours{};
    // A frame's sources of pairs: valid where the stamp is the frame's.
    std::vector<Source> m_pair_sources;
    std::vector<const std::uint8_t*> m_pair_tops;
    std::vector<std::uint32_t> m_pair_stamps;
    std::uint32_t m_stamp = 0;
};
