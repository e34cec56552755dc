#pragma once
// The Conflicts dock of a map window: shown while the window's document has
// the review of the conflicts a merge left in its map (MapDocument::review()),
// and gone with that review (a Load, a change on disk read again, the map
// unloaded). Select Cells makes a region's cells the window's selection and
// brings them into view; a conflict list the review cannot use, or could not
// write at a Save, is told on the window's warning bar.
#include "merge/window/conflicts_dock.h"

#include <QObject>
#include <QPointer>

class MapWindow;

class ConflictsView : public QObject {
    Q_OBJECT
public:
    // A child of `window`.
    explicit ConflictsView(MapWindow& window);

    // The dock, or nullptr while there is no review.
    ConflictsDock* dock() const { return m_dock; }

private:
    void show_review();
    void select_region(int index);

    MapWindow& m_window;
    QPointer<ConflictsDock> m_dock;
};
