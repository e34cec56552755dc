/*
 * Turns a map or a tile file into a picture written or returned without a window. For a map,
 * render_map_picture loads the file, settles and checks the size, fills the grid and the view, and
 * gives the renderer its palette pictures. It then hands all of that to write_map_view, which
 * joins a source of bands to an encoder chosen by the output name. A tile file takes a shorter
 * path: it is drawn on one surface whose image goes back to the caller, who does the saving.
 * Failures travel in the returned result as a message with an exit code.
 */
#include "cli/cli_render.h"

#include "cli/cli_command.h"
#include "cli/map_view_bands.h"
#include "map/file/map_file.h"
#include "map/model/cell_grid.h"
#include "map/model/viewport.h"
#include "map/palette/palette.h"
#include "map/view/map_renderer.h"
#include "picture/picture_file.h"
#include "texture/swatch_palette.h"
#include "tile/thumbnail.h"
#include "tile/tile_drawing.h"
#include "tile/tile_file.h"
#include "tile/tile_palette.h"

#include <QFileInfo>

#include <memory>

namespace cli {

namespace {

// The window's renderer with the palette pictures of the map's scenery;
// returns why each entry that could not be drawn was not.
QStringList add_palette_pictures(MapRenderer& renderer, const MapRenderRequest& request) {
    const PaletteBuild palette = build_palette(QFileInfo(request.map_path).absolutePath(),
                                               request.texture ? swatch_palette_source() : tile_palette_source());
    QStringList problems;
    for (const PaletteEntry& entry : palette.entries) {
        // The picture is set for an unreadable entry too, so the renderer gets whatever the
        // palette holds for that number, and the problem is reported beside it.
        renderer.set_picture(entry.number, entry.picture);
        if (!entry.readable) problems.append(entry.problem);
    }
    return problems;
}

}  // namespace

// The limit is passed once: arg replaces both places marked %3.
QString picture_too_large(QSize size) {
    return CliText::tr("%1 x %2 pixels is too large (at most %3 x %3): give a smaller --zoom or a --size")
        .arg(size.width())
        .arg(size.height())
        .arg(kMaxPictureSide);
}

CommandResult render_map_picture(const MapRenderRequest& request) {
    MapLoadResult loaded = load_map_file(request.map_path);
    if (!loaded.map) return {as_given(loaded.error, request.map_path), kExitProblems, {}};
    const MapFile& map = *loaded.map;

    // Without a given size, a map of 300 x 200 cells at zoom 2 gives 600 x 400 pixels.
    const QSize size = request.size.value_or(QSize(map.width * request.zoom, map.height * request.zoom));
    if (size.width() > kMaxPictureSide || size.height() > kMaxPictureSide)
        return {picture_too_large(size), kExitUsage, {}};

    auto grid = std::make_unique<CellGrid>();
    read_map(map, *grid);

    Viewport view;
    // The view holds 16-bit numbers and the casts do not check, so the caller must keep zoom and
    // origin within that range.
    view.zoom = static_cast<std::int16_t>(request.zoom);
    view.origin_col = static_cast<std::int16_t>(request.origin_col);
    view.origin_row = static_cast<std::int16_t>(request.origin_row);
    // Has to follow the zoom and the origin, since the visible cells are worked out from them and
    // the picture size.
    compute_visible_range(view, QSizeF(size));

    MapRenderer renderer(request.texture ? MapRenderer::kTextureOverlayAbove : MapRenderer::kObjectOverlayAbove);
    const QStringList problems = add_palette_pictures(renderer, request);

    CommandResult result = write_map_view(renderer, *grid, map, view, size, request.output, request.png_level);
    // Palette problems go first, and they are kept even when the writing failed.
    result.warnings = problems + result.warnings;
    return result;
}

CommandResult write_map_view(const MapRenderer& renderer, const CellGrid& grid, const MapFile& map,
                             const Viewport& view, QSize size, const QString& output, int png_level) {
    const bool bmp = picture_format(output) == "BMP";
    MapViewBands bands(renderer, grid, map, view, size, picture_workers(), bmp);
    // The encoder is built from the layout of the bands, so the bands must exist first.
    const std::unique_ptr<PictureEncoder> encoder = picture_encoder(output, bands.layout(), png_level);
    if (!encoder) return {CliText::tr("%1: the picture's name must end in .png or .bmp").arg(output), kExitUsage, {}};
    // The callback holds `bands` by reference, so the source must not be used after this function
    // returns.
    const BandSource source{bands.count(), bands.workers(),
                            [&bands](int index, int worker, PictureBand& band) { bands.make(index, worker, band); }};
    QString error;
    QString warning;
    if (!write_picture_file(output, *encoder, source, &error, &warning))
        return {as_given(error, output), kExitProblems, {}};
    CommandResult done;
    if (!warning.isEmpty()) done.warnings << as_given(warning, output);
    return done;
}

PictureResult render_tile_picture(const TileRenderRequest& request) {
    TileDefinition def;
    // The reader returns an error, not a success flag: a value here means the file did not read.
    if (const auto error = read_tile_file(request.tile_path, def))
        return {QImage(), as_given(error->message(), request.tile_path), kExitProblems};

    if (request.thumbnail) {
        const QSize size = request.size.value_or(QSize(kThumbnailSize, kThumbnailSize));
        DrawingSurface surface(size, QColor(255, 255, 255));
        draw_thumbnail(surface, def);
        return {surface.kept_image(), QString(), kExitOk};
    }
    DrawingSurface surface(request.size.value_or(kTileViewSize), tile_colors::background);
    TileView view;
    view.top_view = !request.front;
    redraw_tile_view(surface, def, view, -1);
    return {surface.kept_image(), QString(), kExitOk};
}

}  // namespace cli
