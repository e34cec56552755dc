/*
 * Paints one pixel a cell in layers, each covering the one before: the ground, the object tiles,
 * then the cells in conflict. Cell values are turned into colours through 256-entry tables filled
 * beforehand, so the loops over the picture do no searching.
 */
#include "geo/import_preview.h"

#include <array>

namespace geo {

QImage ground_picture(const CellGrid& texture, int side, const SceneryStock& stock) {
    std::array<QRgb, 256> colour{};
    colour.fill(qRgb(0, 0, 0));
    for (const StockSwatch& s : stock.swatches) colour[static_cast<std::size_t>(s.number)] = s.mean;
    QImage picture(side, side, QImage::Format_RGB32);
    for (int row = 0; row < side; ++row) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(row));
        for (int col = 0; col < side; ++col) line[col] = colour[texture.at(col, row)];
    }
    return picture;
}

QImage import_preview(const ImportResult& r) {
    QImage picture = ground_picture(*r.texture.cells, r.side, r.stock);
    // Objects over the ground: roads dark grey, woods dark green, buildings
    // brick; other tiles leave the ground showing.
    std::array<QRgb, 256> object{};
    // The order of the tests decides for a tile of several kinds: one with roads and woods is
    // painted as road. The 0 of other tiles can mean "draw nothing" because qRgb() sets full alpha
    // and so never yields 0.
    for (const StockTile& t : r.stock.tiles)
        object[static_cast<std::size_t>(t.number)] = !t.roads.empty() ? qRgb(60, 60, 64)
                                                     : t.woods()      ? qRgb(20, 70, 28)
                                                     : t.buildings()  ? qRgb(180, 84, 64)
                                                                      : 0;
    for (int row = 0; row < r.side; ++row) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(row));
        for (int col = 0; col < r.side; ++col)
            if (const QRgb c = object[r.objects.cells->at(col, row)]) line[col] = c;
    }
    // Drawn last, so that no road or wood hides a conflict.
    for (const MapOutcome* map : {&r.texture, &r.objects})
        for (const CellConflictRun& run : map->conflicts.runs)
            for (int i = 0; i < run.span.length; ++i)
                picture.setPixel(run.span.col + i, run.span.row, qRgb(230, 0, 200));
    return picture;
}

}  // namespace geo
