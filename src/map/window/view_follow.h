#pragma once
// View > Follow Other Window: two map windows kept on the same cells at the
// same zoom. Whenever one's view moves, the other shows the same map point
// in the middle of its view at the same zoom; the window it was turned on
// in leads first. Either window going away ends the link.
#include <QMetaObject>
#include <QObject>
#include <QPointer>

class MapWindow;

class ViewFollow : public QObject {
    Q_OBJECT
public:
    // `leader`'s view is shown by `follower` at once.
    ViewFollow(MapWindow& leader, MapWindow& follower, QObject* parent = nullptr);
    ~ViewFollow() override;

private:
    void follow(MapWindow* from, MapWindow* to);

    QPointer<MapWindow> m_a;
    QPointer<MapWindow> m_b;
    QMetaObject::Connection m_a_moved;
    QMetaObject::Connection m_b_moved;
    bool m_following = false;  // a move made by the link itself is not passed back
};
