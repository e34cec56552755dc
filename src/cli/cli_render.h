#pragma once
// Pictures of a map as the map window's full redraw shows them, and of a
// tile file as the tile editor or the palette draws it.
#include "cli/cli_common.h"
#include "map/file/map_file.h"
#include "map/model/cell_grid.h"
#include "map/model/viewport.h"
#include "map/view/map_renderer.h"
#include "picture/png_encoder.h"

#include <QSize>
#include <QString>

#include <optional>

namespace cli {

struct MapRenderRequest {
    QString map_path;
    QString output;  // .png or .bmp
    int zoom = 2;    // pixels per cell, 1..128 (the window's start zoom by default)
    int origin_col = 0;
    int origin_row = 0;
    // The view's size; when empty, the whole map at the zoom from the origin.
    std::optional<QSize> size;
    // A texture map: swatches as cell pictures, shown above zoom 16.
    bool texture = false;
    int png_level = kDefaultPngLevel;
};

// Writes the view of the map to `output`: its palette found and drawn as
// the window builds it (tile thumbnails, or swatches with `texture`), then
// the window's renderer drawing a few rows of cells at a time, each band
// encoded while the next is drawn. A palette picture when the view shows at
// most 256 colours. Pictures beyond kMaxPictureSide a side are refused
// before anything is drawn. Each tile or swatch that could not be drawn is
// a warning; the picture is still written.
CommandResult render_map_picture(const MapRenderRequest& request);

// The drawing and writing part of render_map_picture: `view` (first cells
// computed) of `size` drawn by `renderer` and written to `output`.
CommandResult write_map_view(const MapRenderer& renderer, const CellGrid& grid, const MapFile& map,
                             const Viewport& view, QSize size, const QString& output, int png_level = kDefaultPngLevel);

// The message refusing a picture of `size`, naming the limit.
QString picture_too_large(QSize size);

struct TileRenderRequest {
    QString tile_path;
    bool front = false;      // the tile editor's front view instead of the top view
    bool thumbnail = false;  // the palette's thumbnail instead of the editor's drawing
    // Picture size; when empty, kTileViewSize for the drawing and the
    // palette's 40 x 40 for a thumbnail.
    std::optional<QSize> size;
};

inline constexpr QSize kTileViewSize{400, 400};

// The tile editor's drawing of the file (start view, nothing selected), or
// the palette's thumbnail of it.
PictureResult render_tile_picture(const TileRenderRequest& request);

}  // namespace cli
