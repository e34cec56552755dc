/*
 * Keeps one SceneModel in step with a scenery's two map documents. A load of the object map
 * rebuilds everything: its folder fixes which tiles and swatches are read, and the ground is
 * chosen last because that choice depends on the folder. Cell edits go straight through to the
 * model, and a written tile file replaces just the tiles it stands for.
 */
#include "view3d/scene/scenery_scene.h"

#include <QFileInfo>

namespace {

// canonicalFilePath() resolves links and dots, so two spellings of one file compare equal; it is
// empty for a file that does not exist.
QString same_file(const QString& path) { return QFileInfo(path).canonicalFilePath(); }

}  // namespace

SceneryScene::SceneryScene(Scenery& scenery, QObject* parent) : QObject(parent), m_scenery(scenery) {
    MapDocument& objects = scenery.objects();
    MapDocument& textures = scenery.textures();
    connect(&objects, &MapDocument::loaded, this, &SceneryScene::show_objects);
    connect(&objects, &MapDocument::cells_changed, this, [this](const QRect& cells) {
        m_scene.object_cells_changed(cells);
        emit changed();
    });
    connect(&textures, &MapDocument::loaded, this, &SceneryScene::choose_ground);
    connect(&textures, &MapDocument::unloaded, this, &SceneryScene::choose_ground);
    connect(&textures, &MapDocument::cells_changed, this, [this](const QRect& cells) {
        // Edits to a texture map that is not the ground leave the scene alone.
        if (!m_ground_is_document) return;
        m_scene.texture_cells_changed(cells);
        emit changed();
    });
    connect(&scenery, &Scenery::tile_changed, this, &SceneryScene::tile_written);
    // Covers a scenery loaded before this object was made; no outside receiver can be connected
    // yet to hear the signals this emits.
    show_objects();
}

SceneryScene::~SceneryScene() = default;

void SceneryScene::show_objects() {
    const MapDocument& objects = m_scenery.objects();
    m_folder = objects.empty() ? QString() : QFileInfo(objects.path()).absolutePath();
    m_scene.set_object_map(&objects.grid(), &objects.map());
    m_problems.clear();
    if (!m_folder.isEmpty()) {
        m_problems << load_scenery_tiles(m_scene, m_folder, m_scenery.tile_files().get()).problems
                   << load_scenery_swatches(m_scene, m_folder, m_scenery.swatch_files().get());
    } else {
        m_scene.clear_tiles();
        m_scene.clear_swatches();
    }
    // Both must be cleared before choose_ground(), which otherwise keeps a disk texture it already
    // holds, here the previous folder's.
    m_ground_is_document = false;
    m_disk_texture.reset();
    choose_ground();
    emit shown();
}

bool SceneryScene::texture_document_is_ours() const {
    const MapDocument& textures = m_scenery.textures();
    return !textures.empty() && !m_folder.isEmpty() && QFileInfo(textures.path()).absolutePath() == m_folder &&
           QFileInfo(textures.path()).fileName().compare(QStringLiteral("texture.bmp"), Qt::CaseInsensitive) == 0;
}

void SceneryScene::choose_ground() {
    const MapDocument& textures = m_scenery.textures();
    if (texture_document_is_ours()) {
        m_ground_is_document = true;
        m_disk_texture.reset();
        m_scene.set_texture_map(&textures.grid(), &textures.map());
    } else if (m_ground_is_document || !m_disk_texture) {
        // The texture map of the folder as it is on disk.
        m_ground_is_document = false;
        QString error;
        m_disk_texture = m_folder.isEmpty() ? nullptr : load_texture_map(m_folder, &error);
        if (!error.isEmpty()) m_problems << error;
        m_scene.set_texture_map(m_disk_texture ? &m_disk_texture->grid : nullptr,
                                m_disk_texture ? &m_disk_texture->file : nullptr);
    }
    emit changed();
}

void SceneryScene::tile_written(const QString& path) {
    const QString saved = same_file(path);
    // An empty path must stop here, or it would match every listed file that is missing.
    if (saved.isEmpty() || m_folder.isEmpty()) return;
    // The saved file may be a tile of this scenery that was not there
    // before: the files are found again, and only the saved one is read.
    bool any = false;
    for (const auto& [value, file] : scenery_tile_files(m_folder)) {
        if (same_file(file) != saved) continue;
        load_scenery_tile(m_scene, value, file, *m_scenery.tile_files());
        any = true;
    }
    if (any) emit changed();
}
