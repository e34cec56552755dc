#pragma once
// Helpers of the command-line tool's tests: running a command and making
// small sceneries.
#include "cli/cli_app.h"
#include "map/file/map_file.h"
#include "map/model/viewport.h"
#include "map/palette/palette.h"
#include "map/view/map_renderer.h"
#include "support/map_window_fixture.h"
#include "texture/swatch_palette.h"
#include "tile/tile_palette.h"

#include <QString>
#include <QStringList>
#include <QTextStream>

#include <initializer_list>
#include <vector>

inline const QString kDemoFolder = QStringLiteral(GROUNDLOOM_SOURCE_DIR "/examples/demo");

struct CliRun {
    int code = -1;
    QString out;
    QString err;
};

inline CliRun run_tool(const QStringList& args) {
    CliRun run;
    QTextStream out(&run.out);
    QTextStream err(&run.err);
    run.code = cli::run_cli(QStringList{QStringLiteral("groundloom-cli")} + args, out, err);
    return run;
}

// An 8-bit map of `side` x `side` cells holding `values` row by row from the
// top (the rest 0), its colour table the writer's default one.
inline QByteArray map_bytes(int side, std::initializer_list<int> values) {
    const std::vector<int> v(values);
    return square_map(side, [&](int c, int r) {
        const std::size_t i = static_cast<std::size_t>(r * side + c);
        return i < v.size() ? v[i] : 0;
    });
}

// A map view as the map windows draw it: the palette found beside the map,
// then one full redraw of the whole view into one frame.
struct FullRedraw {
    FullRedraw(const QString& map_path, bool texture)
        : map(*load_map_file(map_path).map),
          renderer(texture ? MapRenderer::kTextureOverlayAbove : MapRenderer::kObjectOverlayAbove) {
        read_map(map, grid);
        const PaletteBuild palette = build_palette(QFileInfo(map_path).absolutePath(),
                                                   texture ? swatch_palette_source() : tile_palette_source());
        for (const PaletteEntry& entry : palette.entries) renderer.set_picture(entry.number, entry.picture);
    }

    Viewport view(int zoom, int origin_col, int origin_row, QSize size) const {
        Viewport vp;
        vp.zoom = static_cast<std::int16_t>(zoom);
        vp.origin_col = static_cast<std::int16_t>(origin_col);
        vp.origin_row = static_cast<std::int16_t>(origin_row);
        compute_visible_range(vp, QSizeF(size));
        return vp;
    }

    QImage draw(int zoom, int origin_col, int origin_row, QSize size) {
        return renderer.render(size, view(zoom, origin_col, origin_row, size), grid, map);
    }

    MapFile map;
    CellGrid grid;
    MapRenderer renderer;
};
