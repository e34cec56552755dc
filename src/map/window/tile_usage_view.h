#pragma once
// The Tile Usage dock: how many cells of the map the user works on hold
// each value, one row a value that has a palette entry or is held by some
// cell: its caption and picture, its file ("no file" for a value whose
// cells show nothing), and its cells. Entries no cell uses read "unused".
// A double click selects the value's cells in the view. The rows follow
// edits, Undo, Redo and Loads while the dock is shown, a moment after them.
#include "ui/workspace_dock.h"

#include <QWidget>

class MapWindow;
class QLabel;
class QTimer;
class QTreeWidget;

class TileUsageView : public QWidget {
    Q_OBJECT
public:
    TileUsageView(Workspace& workspace, QWidget* parent = nullptr);

    QTreeWidget* list() const { return m_list; }
    // Fills the rows again from the active view's counts now.
    void refresh();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The rows are filled again once the program is idle, while shown.
    void refresh_soon();
    void follow(MapWindow& view);
    MapWindow& view() const;

    Workspace& m_workspace;
    QLabel* m_summary = nullptr;
    QTreeWidget* m_list = nullptr;
    QTimer* m_soon = nullptr;
    QObject* m_links = nullptr;  // to the view followed, going with it
};

extern const DockDescriptor kTileUsageDock;
