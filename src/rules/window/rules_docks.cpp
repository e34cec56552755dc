#include "rules/window/rules_docks.h"

#include "map/palette/palette.h"
#include "map/window/map_window.h"
#include "rules/window/materials_dock.h"
#include "rules/window/problems_dock.h"
#include "rules/window/rules_dock.h"
#include "texture/swatch_files.h"
#include "texture/swatch_palette.h"
#include "ui/window_placement.h"

#include <QAction>
#include <QDockWidget>
#include <QMenu>
#include <QScreen>

namespace rules {

RulesDocks::RulesDocks(Scenery& scenery, MapWindow& objects, Dialogs& dialogs)
    : m_scenery(scenery), m_objects(objects), m_asker(dialogs, &objects), m_live(scenery) {
    m_materials = new MaterialsDock(m_live, m_asker, &objects);
    m_materials->tile_picture = [this](int n) { return m_objects.entry_picture(n); };
    m_materials->swatch_picture = [this](int n) { return swatch_picture(n); };
    m_rules = new RulesDock(m_live, m_overlay, m_asker, &objects);
    m_problems_dock = new ProblemsDock(m_problems, &objects);
    objects.addDockWidget(Qt::RightDockWidgetArea, m_materials);
    objects.addDockWidget(Qt::RightDockWidgetArea, m_rules);
    objects.tabifyDockWidget(m_materials, m_rules);
    m_materials->raise();
    objects.addDockWidget(Qt::BottomDockWidgetArea, m_problems_dock);
    m_materials->hide();
    m_rules->hide();
    m_problems_dock->hide();
    add_view_commands(objects);
    for (QDockWidget* dock : {static_cast<QDockWidget*>(m_materials), static_cast<QDockWidget*>(m_rules)})
        connect(dock, &QDockWidget::visibilityChanged, this, [this, dock](bool shown) {
            if (shown) make_room(*dock);
        });

    objects.paint_overlay = [this](QPainter& painter, const Viewport& view) { m_overlay.paint(painter, view); };
    connect(m_rules, &RulesDock::overlay_changed, &objects, &MapWindow::update_overlay);
    connect(&m_live, &LiveScenery::zones_changed, &objects, [this] {
        if (m_overlay.showing_zones()) m_objects.update_overlay();
    });
    connect(&m_live, &LiveScenery::ink_changed, this, &RulesDocks::ink_changed);
    // A palette entry chosen: it is what painting writes again.
    connect(&objects, &MapWindow::entry_chosen, this, [this] {
        if (m_live.ink()) m_live.choose_material(-1);
    });
    // The tiles' pictures are the palette's: drawn again with it.
    connect(&objects, &MapWindow::pictures_changed, m_materials, &MaterialsDock::refresh);
    connect(m_problems_dock, &ProblemsDock::show_cell, &objects,
            [this](int col, int row) { m_objects.centre_view_on(col + 0.5, row + 0.5); });
    ink_changed();
}

RulesDocks::~RulesDocks() {
    // The docks are the window's children, but views of what goes now.
    m_objects.paint_overlay = nullptr;
    m_objects.set_ink(nullptr);
    if (m_textures) m_textures->set_ink(nullptr);
    delete m_materials;
    delete m_rules;
    delete m_problems_dock;
}

MaterialsDock* RulesDocks::materials_dock() const { return m_materials; }
RulesDock* RulesDocks::rules_dock() const { return m_rules; }
ProblemsDock* RulesDocks::problems_dock() const { return m_problems_dock; }

void RulesDocks::add_view_commands(MapWindow& window) {
    QMenu* view = window.view_menu();
    view->addSeparator();
    if (&window == &m_objects) {
        for (QDockWidget* dock : {static_cast<QDockWidget*>(m_materials), static_cast<QDockWidget*>(m_rules)})
            connect(dock->toggleViewAction(), &QAction::triggered, dock, [dock](bool shown) {
                if (shown) dock->raise();  // above the other of its tab
            });
        QAction* materials = m_materials->toggleViewAction();
        materials->setObjectName(QStringLiteral("show_materials"));
        materials->setText(tr("Materials"));
        view->addAction(materials);
        QAction* rules = m_rules->toggleViewAction();
        rules->setObjectName(QStringLiteral("show_rules"));
        rules->setText(tr("Rules"));
        view->addAction(rules);
    }
    QAction* problems = view->addAction(tr("Problems"));
    problems->setObjectName(QStringLiteral("show_problems"));
    problems->setStatusTip(tr("Broken road joins, cells without a file, rule results that no longer match"));
    connect(problems, &QAction::triggered, this, &RulesDocks::show_problems);
}

void RulesDocks::make_room(QDockWidget& dock) {
    // Once: the window grows by the dock, so that the map keeps its room.
    if (m_room_made || dock.isFloating() || !m_objects.isVisible() || m_objects.isMaximized() ||
        m_objects.isFullScreen())
        return;
    m_room_made = true;
    QRect frame = m_objects.geometry();
    frame.setWidth(frame.width() + dock.sizeHint().width());
    if (const QScreen* screen = m_objects.screen()) frame = fitted(frame, screen->availableGeometry());
    m_objects.setGeometry(frame);
}

void RulesDocks::attach_texture_window(MapWindow& textures) {
    m_textures = &textures;
    // Gone before what its going sets off reaches the ink.
    connect(&textures, &QObject::destroyed, this, [this] { m_textures = nullptr; });
    add_view_commands(textures);
    connect(&textures, &MapWindow::entry_chosen, this, [this] {
        if (m_live.ink()) m_live.choose_material(-1);
    });
    ink_changed();
}

void RulesDocks::show_problems() {
    if (m_problems_dock->isVisible()) m_problems_dock->look_again();
    m_problems_dock->show();
    m_problems_dock->raise();
    m_objects.raise();
    m_objects.activateWindow();
}

void RulesDocks::ink_changed() {
    MaterialInk* ink = m_live.ink();
    QString name;
    if (m_live.zone())
        name = tr("Zone brush: %1").arg(ink->name());
    else if (ink)
        name = tr("Material: %1").arg(ink->name());
    m_objects.set_ink(ink, name);
    if (m_textures) m_textures->set_ink(ink, name);
}

QImage RulesDocks::swatch_picture(int n) const {
    if (m_textures && !m_textures->map_file().empty()) return m_textures->entry_picture(n);
    const QString folder = m_live.document().folder();
    if (folder.isEmpty()) return {};
    const PaletteSource source = swatch_palette_source();
    const std::vector<QString> files = find_palette_files(folder, source);
    const int i = n - source.first;
    if (i < 0 || i >= static_cast<int>(files.size()) || files[static_cast<std::size_t>(i)].isEmpty()) return {};
    return m_scenery.swatch_files()->draw(files[static_cast<std::size_t>(i)]).picture;
}

}  // namespace rules
