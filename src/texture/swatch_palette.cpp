/*
 * Builds a palette source whose draw and forget closures share one SwatchFiles, which therefore
 * lives at least as long as they do.
 */
#include "texture/swatch_palette.h"

#include "texture/swatch.h"
#include "texture/texture_text.h"

PaletteSource swatch_palette_source(std::shared_ptr<SwatchFiles> files) {
    if (!files) files = std::make_shared<SwatchFiles>();
    PaletteSource s;
    s.prefix = QStringLiteral("txt");
    s.suffix = QStringLiteral(".bmp");
    s.folders = {QStringLiteral("."), QStringLiteral("graphics")};
    s.draw = [files](const QString& path) { return files->draw(path); };
    // An empty path stands for all swatches, any other for its own entry.
    s.forget = [files](const QString& path) {
        if (path.isEmpty())
            files->forget_all();
        else
            files->forget(path);
    };
    // Asked only of a swatch that was drawn: the file is a readable picture.
    s.describe = [](const QString& path) {
        // Reads the header from disk again, past the cache and without counting in reads().
        const QSize size = read_swatch_header(path).size;
        return size.isValid() ? TextureText::tr("%1 x %2 pixels").arg(size.width()).arg(size.height()) : QString();
    };
    return s;
}
