#pragma once
// A scenery open for editing, without any widget: its object map and its
// texture map, each a MapDocument, and the rule that keeps the two maps of
// one folder together. A map loaded by its name (obj.bmp, texture.bmp, in
// any case) brings the other map of its folder into the other document,
// unless that one shows it already; when the other holds unsaved work the
// user is asked first (Save, Then Load; Load Without Saving; Keep).
//
// Its tile files (TileFiles) are read once and shared by everything that
// shows them: the object map's palette, the Road tool's road ends, the 3D
// scene; so are its swatches (SwatchFiles): the texture map's palette and
// the 3D scene's ground. A tile file this program writes is read again (tile_written()), and
// every view of it hears tile_changed().
//
// The windows of a scenery are views of its documents; whoever shows them
// (the scenery editor) hears what the rule loaded by paired().
#include "document/map_document.h"
#include "texture/swatch_files.h"
#include "tile/tile_files.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class Scenery : public QObject {
    Q_OBJECT
public:
    // What its recovery files and Recent Maps call each map.
    static inline const QString kObjectMap = QStringLiteral("map_edit");
    static inline const QString kTextureMap = QStringLiteral("txt_des");

    explicit Scenery(QObject* parent = nullptr);
    ~Scenery() override;

    MapDocument& objects() { return m_objects; }
    MapDocument& textures() { return m_textures; }
    const MapDocument& objects() const { return m_objects; }
    const MapDocument& textures() const { return m_textures; }
    // The scenery's other map than `map`.
    MapDocument& other(const MapDocument& map) { return &map == &m_objects ? m_textures : m_objects; }
    // The name a map of `map`'s kind bears: "obj.bmp", "texture.bmp".
    QString map_name(const MapDocument& map) const;
    // The scenery's folder: the object map's, else the texture map's;
    // empty while neither holds a map.
    QString folder() const;

    // The tile files of the object map's folder, read once for all who
    // show them; what was read goes with each Load of the object map.
    const std::shared_ptr<TileFiles>& tile_files() const { return m_tiles; }
    // Its texture swatches, read once for the texture map's palette and the
    // 3D scene's ground; what was read goes with each Load of either map.
    const std::shared_ptr<SwatchFiles>& swatch_files() const { return m_swatches; }
    // This program wrote the tile file at `path` (the tile editor saved it).
    void tile_written(const QString& path);

    // Whether a Load brings the other map of the folder along.
    enum class Pairing { bring_other, alone };
    // Loads `path` into `map` (MapDocument::load, asking through `asker`
    // under `title`) and then, by the rule above, the other map of its
    // folder into the other document.
    MapDocument::Loaded load(MapDocument& map, const QString& path, Asker& asker, const QString& title,
                             Pairing pairing = Pairing::bring_other);

    // Saves `map` as its window's Save does, with that Save's questions;
    // true when it was saved. Set by whoever shows the maps: without it,
    // Save, Then Load keeps the other map as it is.
    std::function<bool(MapDocument& map)> save_with_questions;

signals:
    // The rule loaded the other map of a folder into `other` (or tried:
    // `loaded` says how it went).
    void paired(MapDocument& other, const MapDocument::Loaded& loaded);
    // The tile file at `path` changed: whoever shows it reads it again.
    void tile_changed(const QString& path);

private:
    void pair(MapDocument& map, Asker& asker, const QString& title);

    MapDocument m_objects{kObjectMap, MapDocument::Beside::marks};
    MapDocument m_textures{kTextureMap};
    std::shared_ptr<TileFiles> m_tiles = std::make_shared<TileFiles>();
    std::shared_ptr<SwatchFiles> m_swatches = std::make_shared<SwatchFiles>();
};
