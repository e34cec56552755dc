#include "texture/swatch_palette.h"

#include "texture/swatch.h"

PaletteSource swatch_palette_source() {
    PaletteSource s;
    s.prefix = QStringLiteral("txt");
    s.suffix = QStringLiteral(".bmp");
    s.folders = {QStringLiteral("."), QStringLiteral("graphics")};
    s.draw = draw_swatch;
    return s;
}
