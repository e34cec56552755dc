#include "tile/tile_palette.h"

#include "tile/thumbnail.h"

PaletteSource tile_palette_source() {
    PaletteSource s;
    s.prefix = QStringLiteral("p");
    s.suffix = QStringLiteral(".def");
    s.folders = {QStringLiteral("."), QStringLiteral("models"), QStringLiteral("../../models")};
    s.draw = [](const QString& path) {
        TileThumbnail t = draw_tile(path);
        return PalettePicture{t.picture, t.error, t.roads};
    };
    return s;
}
