#pragma once
// The rules' docks of the scenery window (Materials, Rules and Problems,
// in the list of docks) and what they share: the scenery's rules at work
// (LiveScenery), its problems, the cells shown over the object map, and
// the material or zone their choice has Brush, Rectangle, Fill, Line and
// Road of both map views paint (MapWindow::set_ink).
//
// What they share is one RulesDocks per window, made by the first of()
// and kept as a child of the Workspace. The scenery editor asks for it as
// the window is made, so that the rules follow the strokes from the start,
// whether or not a dock was ever shown.
#include "rules/scenery/live_scenery.h"
#include "rules/scenery/scenery_problems.h"
#include "rules/window/cell_overlay.h"
#include "ui/dialogs.h"
#include "ui/workspace_dock.h"

#include <QImage>
#include <QObject>
#include <QPointer>

class MapWindow;

namespace rules {

class RulesDocks : public QObject {
    Q_OBJECT
public:
    // The rules' part of `workspace`'s window, made on the first call.
    static RulesDocks& of(Workspace& workspace);
    ~RulesDocks() override;

    Workspace& workspace() { return m_workspace; }
    LiveScenery& live() { return m_live; }
    SceneryProblems& problems() { return m_problems; }
    CellOverlay& overlay() { return m_overlay; }
    Asker& asker() { return m_asker; }
    // The pictures a material's row shows: tile `n`, swatch `n` (null when
    // there is none).
    QImage tile_picture(int n) const;
    QImage swatch_picture(int n) const;
    // The object map's view, repainted for the overlay.
    void update_overlay();

signals:
    // The tiles' pictures were drawn again (the palette's).
    void pictures_changed();

private:
    explicit RulesDocks(Workspace& workspace);
    void ink_changed();

    Workspace& m_workspace;
    Scenery& m_scenery;
    // The views go before the window's workspace, and this with it.
    QPointer<MapWindow> m_objects;
    QPointer<MapWindow> m_textures;
    DialogAsker m_asker;
    LiveScenery m_live;
    SceneryProblems m_problems{m_live};
    CellOverlay m_overlay;
};

}  // namespace rules

extern const DockDescriptor kMaterialsDock;
extern const DockDescriptor kRulesDock;
extern const DockDescriptor kProblemsDock;
