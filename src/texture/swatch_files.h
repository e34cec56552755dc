#pragma once
// The texture swatches of a scenery, each read once and shared by the
// texture map's palette and the 3D scene's ground: the picture as
// draw_swatch() makes it (or why it cannot be), kept until the file changes
// (forget()).
#include "map/palette/palette.h"

#include <QHash>
#include <QString>

class SwatchFiles {
public:
    // The swatch of the file at `path`, drawn now if it was not yet.
    const PalettePicture& draw(const QString& path);
    void forget(const QString& path);
    void forget_all() { m_swatches.clear(); }
    // How many times a file was read from disk.
    int reads() const { return m_reads; }

private:
    QHash<QString, PalettePicture> m_swatches;  // by absolute path
    int m_reads = 0;
};
