#pragma once
// A view of a map handed out as picture bands: the map window's renderer
// draws a few rows of cells at a time into one small frame, and the frame's
// lines go out, a few at a time, as 24-bit pixels, or as palette indices when the whole view
// shows at most 256 colours (no cell pictures in it). Memory stays the same
// whatever the picture's size.
#include "map/cell_grid.h"
#include "map/map_file.h"
#include "map/map_renderer.h"
#include "map/viewport.h"
#include "picture/picture_band.h"

#include <QImage>
#include <QSize>

#include <array>
#include <optional>
#include <unordered_map>

class MapViewBands {
public:
    // About this many bytes of frame are drawn at once (at least one row of
    // cells), and at most this many bytes of lines go in a band (at least one line).
    static constexpr std::size_t kFrameBytes = 4u << 20;
    static constexpr std::size_t kBandBytes = 2u << 20;

    // `view` has its first cells computed; the renderer, grid and map must
    // outlive the bands.
    MapViewBands(MapRenderer& renderer, const CellGrid& grid, const MapFile& map, const Viewport& view, QSize size,
                 std::size_t frame_bytes = kFrameBytes, std::size_t band_bytes = kBandBytes);

    const PictureLayout& layout() const { return m_layout; }
    // Fills `band` with the next band of lines from the top (reusing its
    // buffers); false after the last.
    bool next(PictureBand& band);

private:
    void choose_layout();
    void draw_frame();
    std::uint8_t index_of(QRgb colour);

    MapRenderer& m_renderer;
    const CellGrid& m_grid;
    const MapFile& m_map;
    Viewport m_view;
    QSize m_size;
    PictureLayout m_layout;
    int m_cell_rows_at_once = 1;
    int m_band_lines = 1;
    int m_next_line = 0;
    QImage m_frame;
    int m_frame_first_line = 0;  // the picture's line at the frame's top
    int m_frame_lines = 0;
    std::vector<std::uint8_t> m_frame_repeats;  // lines the renderer left to the line above
    std::unordered_map<QRgb, std::uint8_t> m_indices;
    // Recent colour to index look-ups, by a hash of the colour.
    struct Cached {
        QRgb colour = 0;
        std::uint8_t index = 0;
    };
    std::array<Cached, 1024> m_cache{};
};
