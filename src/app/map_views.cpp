/*
 * Puts the two map windows in one splitter under a tab bar and keeps track of which is active. Tab
 * clicks, focus changes and show_view all end in make_active, which records the view, brings the
 * tab bar into line and, with tabs, hides the other view. Both windows stay in the splitter in
 * either arrangement; switching changes only what is visible.
 */
#include "app/map_views.h"

#include "map/window/map_window.h"
#include "ui/surface_widget.h"

#include <QApplication>
#include <QFileInfo>
#include <QSplitter>
#include <QTabBar>
#include <QVBoxLayout>

MapViews::MapViews(MapWindow& objects, MapWindow& textures, QWidget* parent)
    : QWidget(parent), m_objects(objects), m_textures(textures), m_active(&objects) {
    setObjectName(QStringLiteral("map_views"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_tabs = new QTabBar(this);
    m_tabs->setObjectName(QStringLiteral("map_tabs"));
    m_tabs->setDocumentMode(true);
    m_tabs->setExpanding(false);
    m_tabs->addTab(QString());
    m_tabs->addTab(QString());
    layout->addWidget(m_tabs);
    m_splitter = new QSplitter(Qt::Horizontal, this);
    m_splitter->setObjectName(QStringLiteral("map_splitter"));
    m_splitter->setChildrenCollapsible(false);
    m_splitter->addWidget(&objects);
    m_splitter->addWidget(&textures);
    layout->addWidget(m_splitter, 1);
    for (MapWindow* view : {&objects, &textures}) {
        connect(view, &MapWindow::map_loaded, this, &MapViews::update_tab_texts);
        connect(&view->document(), &MapDocument::modified_changed, this, &MapViews::update_tab_texts);
    }
    // Connected after the tabs are added: the first addTab makes tab 0 current and would otherwise
    // call make_active on a half-built widget.
    connect(m_tabs, &QTabBar::currentChanged, this,
            [this](int index) { make_active(index == 0 ? m_objects : m_textures); });
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { focus_moved(now); });
    update_tab_texts();
    show_arrangement();
}

// The views are taken down with this widget, each giving up the focus as it
// goes: the focus is no longer followed by then.
MapViews::~MapViews() { disconnect(qApp, &QApplication::focusChanged, this, nullptr); }

void MapViews::update_tab_texts() {
    const auto text = [](const QString& kind, const MapWindow& view) {
        if (view.map_path().isEmpty()) return kind;
        // One arg() call fills all three places in a single pass, so a file name that itself
        // contains "%3" is left as it is.
        return tr("%1 — %2%3")
            .arg(kind, QFileInfo(view.map_path()).fileName(),
                 view.journal().unsaved() ? QStringLiteral(" *") : QString());
    };
    m_tabs->setTabText(0, text(tr("Object Map"), m_objects));
    m_tabs->setTabText(1, text(tr("Texture Map"), m_textures));
}

void MapViews::show_view(MapWindow& view) {
    make_active(view);
    // Comes after make_active, since a hidden view cannot take the focus.
    view.view_widget()->setFocus();
}

void MapViews::make_active(MapWindow& view) {
    const bool changed = m_active != &view;
    m_active = &view;
    {
        // Moving the tab from code would emit currentChanged and enter this method again.
        const QSignalBlocker quiet(m_tabs);
        m_tabs->setCurrentIndex(&view == &m_objects ? 0 : 1);
    }
    if (m_arrangement == Arrangement::tabs) show_arrangement();
    if (changed) emit active_changed(view);
}

void MapViews::focus_moved(QWidget* widget) {
    // Focus that goes to no widget, or to one outside both views such as a dock, leaves the active
    // view as it was.
    for (MapWindow* view : {&m_objects, &m_textures})
        if (widget && view->isAncestorOf(widget)) {
            make_active(*view);
            return;
        }
}

void MapViews::arrange(Arrangement arrangement) {
    if (arrangement == m_arrangement) return;
    m_arrangement = arrangement;
    show_arrangement();
    emit arrangement_changed(arrangement);
}

void MapViews::show_arrangement() {
    const bool tabs = m_arrangement == Arrangement::tabs;
    m_tabs->setVisible(tabs);
    m_objects.setVisible(!tabs || m_active == &m_objects);
    m_textures.setVisible(!tabs || m_active == &m_textures);
}
