#pragma once
// An edit of both maps of a scenery as one undo step: a material painted
// (its tile on the object map, its texture on the texture map), both maps
// imported at once. Each map's journal gets its step, and the two are
// joined (JointGesture): Undo or Redo in either map's window takes back or
// redoes the whole edit, in both maps.
//
//     SceneryEdit edit(scenery, QObject::tr("Material"));
//     edit.objects().write(col, row, tile);
//     edit.textures().write(col, row, texture);
//     edit.end();  // one step; the documents tell their views the cells
//
// A map that is read-only or holds nothing changes nothing; the other
// still gets its step.
#include "document/scenery.h"
#include "map/model/edit_journal.h"

#include <QString>

class SceneryEdit {
public:
    SceneryEdit(Scenery& scenery, const QString& name)
        : m_scenery(scenery), m_gesture({&scenery.objects().journal(), &scenery.textures().journal()}, name) {}

    EditJournal& objects() { return m_scenery.objects().journal(); }
    EditJournal& textures() { return m_scenery.textures().journal(); }
    // Ends the edit (the destructor does, if this was not called).
    void end() { m_gesture.end(); }

private:
    Scenery& m_scenery;
    JointGesture m_gesture;
};
