/*
 * Keeps two map windows at the same zoom level and centre for as long as the object lives. The
 * follower first takes the leader's view; after that, whichever window reports a change moves the
 * other.
 */
#include "map/window/view_follow.h"

#include "map/window/map_window.h"
#include "ui/surface_widget.h"

ViewFollow::ViewFollow(MapWindow& leader, MapWindow& follower, QObject* parent)
    : QObject(parent), m_a(&leader), m_b(&follower) {
    m_a_moved = connect(&leader, &MapWindow::view_changed, this, [this] { follow(m_a, m_b); });
    m_b_moved = connect(&follower, &MapWindow::view_changed, this, [this] { follow(m_b, m_a); });
    follow(m_a, m_b);
}

ViewFollow::~ViewFollow() {
    disconnect(m_a_moved);
    disconnect(m_b_moved);
}

void ViewFollow::follow(MapWindow* from, MapWindow* to) {
    // Moving `to` can make it report a change of its own; m_following makes that nested call
    // return, so the windows do not drive each other in turn. Nothing moves while either window
    // has no map file.
    if (m_following || !from || !to || from->map_file().empty() || to->map_file().empty()) return;
    m_following = true;
    const Viewport& view = from->viewport();
    to->show_cells_at(zoom_level(view), view_centre(view, QSizeF(from->view_widget()->size())));
    m_following = false;
}
