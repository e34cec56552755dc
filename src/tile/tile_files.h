#pragma once
// The tile files of a scenery, each read once and shared by everything that
// shows it: the palette's pictures and descriptions, the Road tool's road
// ends, the 3D scene's shapes. A file is read (bounded, after its
// file_verdict, as read_tile_file reads) when first asked for, and kept
// until this program writes it or it changes on disk (forget()).
#include "tile/tile_definition.h"

#include <QHash>
#include <QString>

class TileFiles {
public:
    struct Tile {
        TileDefinition definition;
        QString error;  // why it did not read, naming the file; empty when it did
        bool ok() const { return error.isEmpty(); }
    };
    // The tile file at `path`, read now if it was not yet.
    const Tile& read(const QString& path);
    // The file at `path` is read again when next asked for.
    void forget(const QString& path);
    // Every file is read again when next asked for.
    void forget_all() { m_tiles.clear(); }
    // How many times a file was read from disk.
    int reads() const { return m_reads; }

private:
    QHash<QString, Tile> m_tiles;  // by absolute path
    int m_reads = 0;
};
