/*
 * Lists the swatches and tiles of a scenery folder and picks road tiles from them.
 * read_scenery_stock() goes through the palettes' files by number, keeps what it could read and
 * notes the rest as problems. The lookups by number, and through them road_table(), depend on the
 * ascending order this leaves in both lists. road_family() works on the finished stock and
 * proposes the tiles that belong together.
 */
#include "geo/scenery_stock.h"

#include "map/palette/palette.h"
#include "texture/swatch_colour.h"
#include "texture/swatch_palette.h"
#include "tile/road_connections.h"
#include "tile/tile_file.h"
#include "tile/tile_palette.h"
#include "tile/tile_view.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <tuple>

namespace geo {

namespace {

// A binary search, so `items` must be sorted by number. Gaps are allowed: among 1, 4 and 9, asking
// for 5 lands on 9, which does not match and gives null. The pointer goes into the vector and
// lasts only until that changes.
template <typename T>
const T* by_number(const std::vector<T>& items, int number) {
    const auto it =
        std::lower_bound(items.begin(), items.end(), number, [](const T& item, int n) { return item.number < n; });
    return it != items.end() && it->number == number ? &*it : nullptr;
}

StockTile stock_tile(int number, const QString& path, const TileDefinition& def) {
    StockTile tile;
    tile.number = number;
    tile.path = path;
    tile.roads = tile_road_piece(def);
    // The rows of a tile's objects count from 1, so the last one is object_count itself. Kinds
    // that the stock does not tell apart are passed over.
    for (int k = 1; k <= def.object_count; ++k) {
        switch (object_kind(def.row(k).name)) {
            case TileObjectKind::sphere:
                ++tile.spheres;
                break;
            case TileObjectKind::array:
                ++tile.boxes;
                break;
            case TileObjectKind::light:
                ++tile.lights;
                break;
            case TileObjectKind::patch:
                ++tile.patches;
                break;
            default:
                break;
        }
    }
    return tile;
}

}  // namespace

const StockSwatch* SceneryStock::swatch(int number) const { return by_number(swatches, number); }
const StockTile* SceneryStock::tile(int number) const { return by_number(tiles, number); }
QString SceneryStock::swatch_name(int number) { return swatch_palette_source().file_name(number); }
QString SceneryStock::tile_name(int number) { return tile_palette_source().file_name(number); }

SceneryStock read_scenery_stock(const QString& folder) {
    SceneryStock stock;
    stock.folder = QFileInfo(folder).absoluteFilePath();
    const QDir dir(stock.folder);
    const PaletteSource swatches = swatch_palette_source();
    const std::vector<QString> swatch_files = find_palette_files(stock.folder, swatches);
    // The place in the list gives the number: entry i belongs to number first + i. An empty entry
    // is a number without a file, which is no problem to report.
    for (std::size_t i = 0; i < swatch_files.size(); ++i) {
        if (swatch_files[i].isEmpty()) continue;
        QString reason;
        const std::optional<QRgb> mean = swatch_file_colour(swatch_files[i], &reason);
        // One unreadable swatch is reported and left out; the others are still read.
        if (!mean) {
            stock.problems << QDir::toNativeSeparators(dir.relativeFilePath(swatch_files[i])) + QStringLiteral(": ") +
                                  reason;
            continue;
        }
        stock.swatches.push_back({swatches.first + static_cast<int>(i), swatch_files[i], *mean, to_lab(*mean)});
    }
    const PaletteSource tiles = tile_palette_source();
    const std::vector<QString> tile_files = find_palette_files(stock.folder, tiles);
    for (std::size_t i = 0; i < tile_files.size(); ++i) {
        if (tile_files[i].isEmpty()) continue;
        TileDefinition def;
        if (const auto error = read_tile_file(tile_files[i], def)) {
            stock.problems << error->message();
            continue;
        }
        stock.tiles.push_back(stock_tile(tiles.first + static_cast<int>(i), tile_files[i], def));
    }
    return stock;
}

RoadTable road_table(const SceneryStock& stock, const std::vector<int>& tiles) {
    RoadTable table;
    // Numbers the stock does not have are skipped, since their file may be missing or unreadable.
    // A tile without roads is still set, with an empty piece.
    for (const int n : tiles)
        if (const StockTile* tile = stock.tile(n)) table.set(n, tile->roads, QFileInfo(tile->path).completeBaseName());
    return table;
}

std::vector<int> road_family(const SceneryStock& stock) {
    // Widths in whole 1/1024 tiles, as the tile files give them.
    std::map<long, std::vector<const StockTile*>> by_width;
    // The first road end stands for the whole tile. Rounding brings widths that differ by a
    // fraction under one key: 19.9 and 20.1 both go to 20.
    for (const StockTile& tile : stock.tiles)
        if (!tile.roads.empty()) by_width[std::lround(tile.roads.ends.front().width)].push_back(&tile);
    const std::vector<const StockTile*>* best = nullptr;
    std::tuple<std::size_t, std::size_t> best_score{0, 0};
    // Tuples compare from the left, so the number of different edge sets decides and the number of
    // tiles only breaks a tie: 5 tiles with 4 sets beat 9 tiles with 3. The map runs from narrow
    // to wide and a later group must score strictly more, so on a full tie the narrower stays.
    for (const auto& [width, group] : by_width) {
        std::set<EdgeSet> edge_sets;
        for (const StockTile* tile : group) edge_sets.insert(tile->roads.edges());
        const std::tuple<std::size_t, std::size_t> score{edge_sets.size(), group.size()};
        if (!best || score > best_score) {
            best = &group;
            best_score = score;
        }
    }
    // The numbers come out ascending, as the stock's tiles were grouped in that order.
    std::vector<int> out;
    if (best)
        for (const StockTile* tile : *best) out.push_back(tile->number);
    return out;
}

}  // namespace geo
