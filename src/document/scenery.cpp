/*
 * Holds a scenery's two maps together: loading one by its standard name can bring the folder's
 * other map into the other document. load() runs the map's own load and calls pair() only once
 * that succeeded; pair() asks before unsaved work is replaced and tells the outcome by paired().
 * The tile and swatch caches are emptied by the documents' loaded signals, unless the map was
 * merely reloaded.
 */
#include "document/scenery.h"

#include "map/palette/palette.h"

#include <QFileInfo>

namespace {

bool named(const QString& path, const QString& name) {
    return QFileInfo(path).fileName().compare(name, Qt::CaseInsensitive) == 0;
}

}  // namespace

Scenery::Scenery(QObject* parent) : QObject(parent) {
    // Before any view hears of the Load: they read the new folder's tiles.
    connect(&m_objects, &MapDocument::loaded, this, [this] {
        if (m_objects.reloading()) return;
        m_tiles->forget_all();
        m_swatches->forget_all();
    });
    // The tiles stay, as they come from the object map's folder.
    connect(&m_textures, &MapDocument::loaded, this, [this] {
        if (!m_textures.reloading()) m_swatches->forget_all();
    });
}

void Scenery::tile_written(const QString& path) {
    // Forgotten before the signal, so that a view reading the tile in its slot gets the new file.
    m_tiles->forget(path);
    emit tile_changed(path);
}

Scenery::~Scenery() = default;

QString Scenery::map_name(const MapDocument& map) const {
    return &map == &m_objects ? QStringLiteral("obj.bmp") : QStringLiteral("texture.bmp");
}

QString Scenery::folder() const {
    const MapDocument& shown = m_objects.empty() ? m_textures : m_objects;
    return shown.empty() ? QString() : QFileInfo(shown.path()).absolutePath();
}

MapDocument::Loaded Scenery::load(MapDocument& map, const QString& path, Asker& asker, const QString& title,
                                  Pairing pairing) {
    MapDocument::Loaded loaded = map.load(path, asker, title);
    if (loaded.ok && pairing == Pairing::bring_other) pair(map, asker, title);
    return loaded;
}

void Scenery::pair(MapDocument& map, Asker& asker, const QString& title) {
    if (!named(map.path(), map_name(map))) return;
    MapDocument& other = this->other(map);
    const std::optional<QString> found = find_name_ignoring_case(QFileInfo(map.path()).absolutePath(), map_name(other));
    if (!found || !QFileInfo(*found).isFile()) return;
    const QString other_path = QFileInfo(*found).absoluteFilePath();
    if (other.path() == other_path) return;  // open there already
    if (other.unsaved()) {
        const QString which = &other == &m_textures ? tr("The texture window") : tr("The scenery window");
        const int chosen =
            asker.ask(Question{title,
                               tr("%1 has unsaved changes to %2.").arg(which, QFileInfo(other.path()).fileName()),
                               tr("Load the %1 of this scenery there too?").arg(QFileInfo(other_path).fileName()),
                               {tr("Save, Then Load"), tr("Load Without Saving"), tr("Keep")},
                               2});  // Enter loses nothing
        // Saving first counts only when save_with_questions is set and returns true; a cancelled
        // or failed save leaves the other map as it is.
        if (chosen == 2 || (chosen == 0 && !(save_with_questions && save_with_questions(other)))) return;
    }
    // The document's own load, not load(): the pairing must not start again from the other map.
    const MapDocument::Loaded loaded = other.load(other_path, asker, title);
    emit paired(other, loaded);
}
