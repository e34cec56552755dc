#pragma once
// The rules' docks of a scenery's windows, and what joins them to the
// windows: the Materials and Rules docks and View > Problems in the object
// window, the material or zone they choose painted by the tools of both
// map windows (MapWindow::set_ink), the cells they show over the object
// map (MapWindow::paint_overlay). It owns the scenery's rules at work
// (LiveScenery) and its problems. Made by whoever shows the scenery (the
// scenery editor), after the object window's menus.
#include "rules/scenery/live_scenery.h"
#include "rules/scenery/scenery_problems.h"
#include "rules/window/cell_overlay.h"
#include "ui/dialogs.h"

#include <QObject>
#include <QPointer>

class MapWindow;
class QAction;
class QDockWidget;

namespace rules {

class MaterialsDock;
class ProblemsDock;
class RulesDock;

class RulesDocks : public QObject {
    Q_OBJECT
public:
    // `scenery`, `objects` (its object map's window) and `dialogs` must
    // outlive it.
    RulesDocks(Scenery& scenery, MapWindow& objects, Dialogs& dialogs);
    ~RulesDocks() override;

    // The texture window was made: its tools paint the chosen material too.
    void attach_texture_window(MapWindow& textures);

    LiveScenery& live() { return m_live; }
    SceneryProblems& problems() { return m_problems; }
    MaterialsDock* materials_dock() const;
    RulesDock* rules_dock() const;
    ProblemsDock* problems_dock() const;
    // View > Problems.
    void show_problems();

private:
    void ink_changed();
    QImage swatch_picture(int n) const;
    void add_view_commands(MapWindow& window);
    // A dock showing the first time: the window grows by its width.
    void make_room(QDockWidget& dock);

    Scenery& m_scenery;
    MapWindow& m_objects;
    QPointer<MapWindow> m_textures;
    DialogAsker m_asker;
    LiveScenery m_live;
    SceneryProblems m_problems{m_live};
    CellOverlay m_overlay;
    QPointer<MaterialsDock> m_materials;
    QPointer<RulesDock> m_rules;
    QPointer<ProblemsDock> m_problems_dock;
    bool m_room_made = false;
};

}  // namespace rules
