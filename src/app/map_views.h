#pragma once
// The two views of a scenery in the middle of its window: the object map
// and the texture map, as tabs (one shown at a time) or side by side, as
// the user chooses. The view the user works on is the active one: the
// tab shown, or side by side the one last clicked or given the focus.
#include <QWidget>

class MapWindow;
class QSplitter;
class QTabBar;

class MapViews : public QWidget {
    Q_OBJECT
public:
    enum class Arrangement { tabs, side_by_side };

    // Both views become this widget's children.
    MapViews(MapWindow& objects, MapWindow& textures, QWidget* parent = nullptr);
    ~MapViews() override;

    MapWindow& objects() const { return m_objects; }
    MapWindow& textures() const { return m_textures; }
    MapWindow& active() const { return *m_active; }
    MapWindow& other(const MapWindow& view) const { return &view == &m_objects ? m_textures : m_objects; }
    // Makes `view` the active view, shown when the views are tabs.
    void show_view(MapWindow& view);

    Arrangement arrangement() const { return m_arrangement; }
    void arrange(Arrangement arrangement);
    QTabBar* tab_bar() const { return m_tabs; }
    QSplitter* splitter() const { return m_splitter; }
    // The tab texts follow the views' files: "Object Map — obj.bmp *".
    void update_tab_texts();

signals:
    void active_changed(MapWindow& view);
    void arrangement_changed(Arrangement arrangement);

private:
    // The focus went to `widget`: the view that holds it becomes active.
    void focus_moved(QWidget* widget);
    void make_active(MapWindow& view);
    void show_arrangement();

    MapWindow& m_objects;
    MapWindow& m_textures;
    MapWindow* m_active;
    Arrangement m_arrangement = Arrangement::tabs;
    QTabBar* m_tabs = nullptr;
    QSplitter* m_splitter = nullptr;
};
