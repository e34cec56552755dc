/*
 * Sets up map windows for texture maps. Both make_texture_window() overloads take their settings
 * from texture_window_config(); they differ in whether the caller supplies the document and the
 * swatch cache.
 */
#include "texture/texture_window.h"

#include "texture/swatch_palette.h"

#include <QCoreApplication>

MapWindowConfig texture_window_config(std::shared_ptr<SwatchFiles> swatches) {
    MapWindowConfig c;
    c.object_name = QStringLiteral("txt_des");
    // Qt finds a translation by context and source text together, so changing either here loses
    // the existing translation.
    c.initial_caption = QCoreApplication::translate("MapWindow", "Texture editor");
    c.load_title = QCoreApplication::translate("MapWindow", "Load your texture.bmp file");
    c.save_title = QCoreApplication::translate("MapWindow", "Save your texture.bmp file");
    c.filter = QCoreApplication::translate("MapWindow", "Texture Files (*.bmp)|*.bmp");
    c.preset = QStringLiteral("texture.bmp");
    c.welcome_hint = QCoreApplication::translate(
        "MapWindow", "Load a texture map: File > Load (Ctrl+O), or drop a texture.bmp here.");
    c.blank_caption_before = QStringLiteral("txt000");
    c.blank_caption_after = QStringLiteral("000");
    c.overlay_above = MapRenderer::kTextureOverlayAbove;
    // A null pointer is fine here: swatch_palette_source() then creates a cache, so windows made
    // without one each read their swatches separately.
    c.palette_source = swatch_palette_source(std::move(swatches));
    c.map_name = QCoreApplication::translate("MapWindow", "Texture map");
    c.entry_name = QCoreApplication::translate("MapWindow", "Texture %1");
    return c;
}

MapWindow* make_texture_window(Dialogs& dialogs, QWidget* owner) {
    return new MapWindow(texture_window_config(), dialogs, owner);
}

// The swatches are moved through to the palette closures, which keep a share of them beyond this
// call.
MapWindow* make_texture_window(MapDocument& document, std::shared_ptr<SwatchFiles> swatches, Dialogs& dialogs,
                               QWidget* owner) {
    return new MapWindow(texture_window_config(std::move(swatches)), document, dialogs, owner);
}
