/*
 * Keeps read tile files by absolute path, failed reads included, until they are forgotten.
 */
#include "tile/tile_files.h"

#include "tile/tile_file.h"

#include <QFileInfo>

const TileFiles::Tile& TileFiles::read(const QString& path) {
    const QString key = QFileInfo(path).absoluteFilePath();
    auto found = m_tiles.find(key);
    if (found != m_tiles.end()) return *found;
    Tile tile;
    ++m_reads;
    if (const auto error = read_tile_file(key, tile.definition)) tile.error = error->message();
    // QHash may move its entries, so a later insertion or removal can invalidate the returned
    // reference.
    return *m_tiles.emplace(key, std::move(tile));
}

void TileFiles::forget(const QString& path) { m_tiles.remove(QFileInfo(path).absoluteFilePath()); }
