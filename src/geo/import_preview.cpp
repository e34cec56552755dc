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
    std::array<bool, 256> road{};
    for (const StockTile& t : r.stock.tiles) road[static_cast<std::size_t>(t.number)] = !t.roads.empty();
    for (int row = 0; row < r.side; ++row) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(row));
        for (int col = 0; col < r.side; ++col)
            if (road[r.objects.cells->at(col, row)]) line[col] = qRgb(60, 60, 64);
    }
    for (const MapOutcome* map : {&r.texture, &r.objects})
        for (const CellConflictRun& run : map->conflicts.runs)
            for (int i = 0; i < run.span.length; ++i)
                picture.setPixel(run.span.col + i, run.span.row, qRgb(230, 0, 200));
    return picture;
}

}  // namespace geo
