/*
 * Fills in the settings that turn the general map window into the object map's view: its name,
 * captions, file dialog texts, overlay limit and tile palette.
 */
#include "app/scenery_map_config.h"

#include "tile/tile_palette.h"

#include <QCoreApplication>

MapWindowConfig scenery_map_config(std::shared_ptr<TileFiles> tiles) {
    MapWindowConfig c;
    c.object_name = QStringLiteral("map_edit");
    c.initial_caption = QCoreApplication::translate("MapWindow", "Groundloom - Groundloom developers 2026");
    c.load_title = QCoreApplication::translate("MapWindow", "Load your obj.bmp file");
    c.save_title = QCoreApplication::translate("MapWindow", "Save your obj.bmp file");
    c.filter = QCoreApplication::translate("MapWindow", "Object Files (*.bmp)|*.bmp");
    c.preset = QStringLiteral("obj.bmp");
    c.blank_caption_before = QStringLiteral("p000");
    c.blank_caption_after = QStringLiteral("p000");
    c.overlay_above = MapRenderer::kObjectOverlayAbove;
    // The pointer is moved on, a null one included, so `tiles` is empty after this line.
    c.palette_source = tile_palette_source(std::move(tiles));
    return c;
}
