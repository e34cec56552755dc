/*
 * Caches swatches by absolute path, so relative and absolute spellings share an entry; failed
 * drawings are kept too, until forgotten.
 */
#include "texture/swatch_files.h"

#include "texture/swatch.h"

#include <QFileInfo>

// The reference points into the hash, so a later insertion or removal can invalidate it.
const PalettePicture& SwatchFiles::draw(const QString& path) {
    const QString key = QFileInfo(path).absoluteFilePath();
    auto found = m_swatches.find(key);
    if (found != m_swatches.end()) return *found;
    ++m_reads;
    return *m_swatches.insert(key, draw_swatch(key));
}

void SwatchFiles::forget(const QString& path) { m_swatches.remove(QFileInfo(path).absoluteFilePath()); }
