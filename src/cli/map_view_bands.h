#pragma once
// A view of a map handed out as picture bands: each band is a few rows of
// cells drawn by the map window's renderer, straight into the band as 24-bit
// pixels, or as palette indices when the whole view shows at most 256
// colours (no cell pictures in it): from zoom 1 up each cell's index
// written from its value straight, one line a row of cells, below it
// through a small frame. Several workers make
// bands at once, each with its own copy of the renderer, so memory stays the
// same whatever the picture's size.
#include "map/file/map_file.h"
#include "map/model/cell_grid.h"
#include "map/model/viewport.h"
#include "map/view/map_renderer.h"
#include "picture/picture_band.h"

#include <QImage>
#include <QSize>

#include <array>
#include <unordered_map>
#include <vector>

class MapViewBands {
public:
    // At most this many bytes of lines go in a band, and the renderer draws
    // into a frame of at most this many bytes at a time, unless one row of
    // cells alone is more.
    static constexpr std::size_t kBandBytes = 1u << 20;
    static constexpr std::size_t kFrameBytes = 256u << 10;

    // What the bands, their encoded forms and an encoder's working copies
    // may take at once across the workers; bands of tall rows of cells are
    // made by fewer workers.
    static constexpr std::size_t kWorkersMemory = 36u << 20;

    // `view` has its first cells computed; the grid and map must outlive the
    // bands. `workers`: how many may make bands at once, at most (fewer when
    // their bands would take more than kWorkersMemory). `blue_first`: 24-bit
    // bands in a BMP's byte order.
    MapViewBands(const MapRenderer& renderer, const CellGrid& grid, const MapFile& map, const Viewport& view,
                 QSize size, int workers, bool blue_first = false, std::size_t band_bytes = kBandBytes,
                 std::size_t frame_bytes = kFrameBytes);

    const PictureLayout& layout() const { return m_layout; }
    int count() const { return m_count; }
    int workers() const { return static_cast<int>(m_workers.size()); }
    // Fills `band` with band `index` (top first), reusing its buffers, with
    // worker `worker`'s renderer and frame.
    void make(int index, int worker, PictureBand& band);

private:
    void choose_layout();
    // Marks in `seen` the values the view's cells show; false as soon as
    // one (with `overlay`) would show its picture.
    bool values_in_view(std::array<bool, MapRenderer::kOutside + 1>& seen, bool overlay) const;

    // What one worker keeps from band to band.
    struct Worker {
        explicit Worker(const MapRenderer& r) : renderer(r) {}
        MapRenderer renderer;
        // Palette bands only: the frame drawn, and the lines the renderer
        // left to the line above.
        QImage frame;
        std::vector<std::uint8_t> repeats;
        // Recent colour to index look-ups, by a hash of the colour.
        struct Cached {
            QRgb colour = 0;
            std::uint8_t index = 0;
        };
        std::array<Cached, 1024> cache{};
    };
    std::uint8_t index_of(Worker& worker, QRgb colour) const;
    // Whether palette bands are written from the cells' values straight
    // (cells of one colour each, no borders, nothing beneath), and the
    // index each value's colour has (kOutside's the background's).
    bool m_indices_straight = false;
    // The palette is the colour table in value order: a cell's index is its value.
    bool m_values_are_indices = false;
    std::array<std::uint8_t, MapRenderer::kOutside + 1> m_value_index{};
    // Band lines of cell rows first_line / zoom .. from the values.
    void write_indices(PictureBand& band, const Viewport& band_view) const;

    const CellGrid& m_grid;
    const MapFile& m_map;
    Viewport m_view;
    QSize m_size;
    PictureLayout m_layout;
    int m_cell_rows_a_band = 1;
    int m_cell_rows_a_frame = 1;
    int m_count = 0;
    std::vector<Worker> m_workers;
    std::unordered_map<QRgb, std::uint8_t> m_indices;
};
