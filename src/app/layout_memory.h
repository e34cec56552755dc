#pragma once
// What the editor keeps of each scenery between runs, in the user's
// settings: how its window was arranged (its place, its docks and tool
// bar, the maps as tabs or side by side, which map was shown), where each
// map's view looked and at what zoom, Textures Beneath and the cell
// colours. The window's arrangement last kept serves a scenery never seen
// before and a start with none; whether the last scenery opens again at
// the start is kept too.
#include <QByteArray>
#include <QPointF>
#include <QString>

#include <optional>

class QSettings;

struct ViewPlace {
    int level = 0;   // the zoom, as zoom_level() gives it
    QPointF centre;  // the cell (with fractions) in the middle of the view
};

struct SceneryLayout {
    QByteArray geometry;  // QWidget::saveGeometry
    QByteArray state;     // QMainWindow::saveState: docks and tool bar
    bool side_by_side = false;
    bool textures_shown = false;  // the texture map's view was the one worked on
    std::optional<ViewPlace> objects;
    std::optional<ViewPlace> textures;
    bool textures_beneath = false;
    QString cell_colours;  // the View > Cell Colours choice, by name; empty: the default
};

class LayoutMemory {
public:
    // Sceneries remembered at most; the ones not opened for longest go.
    static constexpr int kLimit = 40;

    // `settings` outlives the memory.
    explicit LayoutMemory(QSettings& settings) : m_settings(settings) {}

    // The layout kept for the scenery in `folder`, if any.
    std::optional<SceneryLayout> of(const QString& folder) const;
    // The arrangement of the window as last kept (its geometry, state,
    // tabs or side by side), whatever the scenery.
    std::optional<SceneryLayout> last() const;
    // Keeps `layout` for `folder` (empty: for no scenery, as the last only).
    void keep(const QString& folder, const SceneryLayout& layout);

    // File > Open Last Scenery at Start.
    bool reopen_last() const;
    void set_reopen_last(bool on);

private:
    QSettings& m_settings;
};
