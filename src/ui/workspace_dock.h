#pragma once
// The docks of the scenery window and what the window lends them.
//
// A dock is one descriptor and one line: its file defines a DockDescriptor
// (its object name, title, first place, key and the factory of its
// contents) and the list of docks (src/app/dock_list.cpp) names it. The
// window makes a QDockWidget for every entry, puts its toggle in the View
// menu, keeps its place and state between runs (saveState keeps it by its
// object name), and calls the factory the first time the dock is shown,
// so that a dock nobody opens costs nothing at the start.
//
// The factory gets the Workspace: the scenery, the map the user works on,
// the selection of each map and the status bar. A dock is a thin view: it
// changes cells through the documents' journals, never through widgets.
#include <QKeyCombination>
#include <QObject>
#include <QString>
#include <Qt>

class CellSelection;
class Dialogs;
class MapDocument;
class MapWindow;
class QRect;
class QWidget;
class Scenery;

// What the scenery window offers its docks.
class Workspace : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    virtual Scenery& scenery() = 0;
    // The map the user works on: the document of the view shown (tabs) or
    // last used (side by side), the object map or the texture map.
    virtual MapDocument& active_map() = 0;
    // The view of `map`, one of the scenery's two (for a dock that shows a
    // part of it, such as its palette).
    virtual MapWindow& view_of(const MapDocument& map) = 0;
    // The cells selected in `map`'s view; empty when none are.
    virtual const CellSelection& selection(const MapDocument& map) = 0;
    // Selects `cells` of `map` in its view, which comes forward with the
    // Select tool so that they can be moved, copied or painted at once;
    // `what` says what they are in the status bar ("the cells of rule 3").
    virtual void select(MapDocument& map, const CellSelection& cells, const QString& what) = 0;
    // Moves `map`'s view, brought forward, so that cell rectangle `cells`
    // is in the middle of it.
    virtual void show_cells(MapDocument& map, const QRect& cells) = 0;
    // A passing message in the status bar of the map the user works on.
    virtual void tell(const QString& text) = 0;
    virtual Dialogs& dialogs() = 0;
    // The scenery window, to put a dialog over.
    virtual QWidget& window() = 0;

signals:
    // Another view became the one the user works on.
    void active_map_changed(MapDocument& map);
    // The selection of `map`'s view changed (made, grown, moved, dropped).
    void selection_changed(MapDocument& map);
};

struct DockDescriptor {
    // The dock's object name ("materials_dock"), which the window's saved
    // state knows it by, and its toggle's in the View menu.
    const char* object_name;
    const char* action_name;
    // Its title and the toggle's text, translated in the "Workspace" context
    // (QT_TRANSLATE_NOOP("Workspace", "Materials")).
    const char* title;
    // Where it docks on a first start, and whether it is shown then. In
    // its area the docks of the list that join none take a place each, the
    // earlier ones nearer the window's edge.
    Qt::DockWidgetArea area;
    bool shown_at_first;
    // Its toggle's key; Qt::Key_unknown for none.
    QKeyCombination key;
    // Its contents, made as it is first shown, parented to `parent` (the
    // dock). A dock's contents live as long as the window.
    QWidget* (*make)(Workspace& workspace, QWidget* parent);
    // Why the dock cannot be shown here (shown as its toggle's tip, the
    // toggle disabled), or empty when it can; may be null.
    QString (*unavailable)() = nullptr;
    // The dock of the list (by object name) whose place this one shares on
    // a first start, below it or in tabs with it; null for a place of its
    // own.
    const char* joins = nullptr;
    enum class Join { below, tabbed };
    Join join = Join::tabbed;
};

// The dock's title as the user reads it.
QString dock_title(const DockDescriptor& dock);
