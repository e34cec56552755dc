#pragma once
// The 3D view's scene of a scenery, following its documents directly: the
// object map document's cells hold the tiles of its folder, and the ground
// is the texture map document's cells while it holds the texture map of
// that folder, else the texture.bmp there as it is on disk. A Load, each
// edit, Undo and Redo of either map (as its document reports the cells)
// and every tile file this program writes reach the scene here, and
// changed() tells whoever draws it.
#include "document/scenery.h"
#include "view3d/scene/scene_model.h"
#include "view3d/scene/scenery_files.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <map>
#include <memory>

class SceneryScene : public QObject {
    Q_OBJECT
public:
    // `scenery` must outlive the scene.
    explicit SceneryScene(Scenery& scenery, QObject* parent = nullptr);
    ~SceneryScene() override;

    SceneModel& model() { return m_scene; }
    // The folder whose tiles and swatches are shown; empty before a Load.
    const QString& folder() const { return m_folder; }
    // Tiles and swatches that did not read, each naming its file.
    const QStringList& problems() const { return m_problems; }
    // The tile file at `path` changed (the scenery says so when this
    // program wrote it): every cell that uses it shows it.
    void tile_written(const QString& path);

signals:
    // The scene shows another scenery (or the first one): a view frames it.
    void shown();
    // Something the drawing shows changed.
    void changed();

private:
    // The object map and everything of its folder, read again.
    void show_objects();
    // The ground: the texture document when it holds this folder's texture
    // map, else the file on disk.
    void choose_ground();
    bool texture_document_is_ours() const;

    Scenery& m_scenery;
    SceneModel m_scene;
    QString m_folder;
    bool m_ground_is_document = false;
    std::unique_ptr<SceneryMap> m_disk_texture;
    QStringList m_problems;
};
