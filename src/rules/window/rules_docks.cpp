/*
 * Joins one scenery's live rules to its two map views and builds the Materials, Rules and Problems
 * docks on top of them. The docks of a workspace share one RulesDocks, made by whichever asks
 * first, and so the same LiveScenery, overlay and Asker. A change of ink goes from LiveScenery to
 * both views, while a palette entry chosen in either view drops the ink again. The descriptors at
 * the end hand the factory functions to the workspace's dock system.
 */
#include "rules/window/rules_docks.h"

#include "map/palette/palette.h"
#include "map/window/map_window.h"
#include "rules/window/materials_dock.h"
#include "rules/window/problems_dock.h"
#include "rules/window/rules_dock.h"
#include "texture/swatch_files.h"
#include "texture/swatch_palette.h"

#include <QRect>

namespace rules {

// The constructor makes the workspace the QObject parent, so the next call finds the same object
// among its direct children, and Qt deletes it along with the workspace.
RulesDocks& RulesDocks::of(Workspace& workspace) {
    if (auto* made = workspace.findChild<RulesDocks*>(QString(), Qt::FindDirectChildrenOnly)) return *made;
    return *new RulesDocks(workspace);
}

RulesDocks::RulesDocks(Workspace& workspace)
    : QObject(&workspace),
      m_workspace(workspace),
      m_scenery(workspace.scenery()),
      m_objects(&workspace.view_of(m_scenery.objects())),
      m_textures(&workspace.view_of(m_scenery.textures())),
      m_asker(workspace.dialogs(), &workspace.window()),
      m_live(m_scenery) {
    // The function holds `this`, so the destructor has to take it back from a view that lives
    // longer.
    m_objects->paint_overlay = [this](QPainter& painter, const Viewport& view) { m_overlay.paint(painter, view); };
    connect(&m_live, &LiveScenery::zones_changed, this, [this] {
        if (m_overlay.showing_zones()) update_overlay();
    });
    connect(&m_live, &LiveScenery::ink_changed, this, &RulesDocks::ink_changed);
    for (MapWindow* view : {m_objects.data(), m_textures.data()})
        // A palette entry chosen: it is what painting writes again.
        connect(view, &MapWindow::entry_chosen, this, [this] {
            // Asked first, so that a palette choice without any ink does not go through
            // choose_material().
            if (m_live.ink()) m_live.choose_material(-1);
        });
    connect(m_objects, &MapWindow::pictures_changed, this, &RulesDocks::pictures_changed);
    // No ink_changed has arrived yet, so the views get their first state here.
    ink_changed();
}

RulesDocks::~RulesDocks() {
    // Views that are still there let go of what goes now.
    if (m_objects) m_objects->paint_overlay = nullptr;
    // The ink the views were given comes from m_live, which goes with this object; a view keeping
    // the pointer would be left with a dangling one. Either view may already be gone, hence the
    // test.
    for (MapWindow* view : {m_objects.data(), m_textures.data()})
        if (view) view->set_ink(nullptr);
}

void RulesDocks::update_overlay() {
    if (m_objects) m_objects->update_overlay();
}

// The zone is tested first because a zone brush is an ink too and would otherwise be labelled as a
// material. Without ink the views get a null pointer and an empty name, which ends painting with
// it.
void RulesDocks::ink_changed() {
    MaterialInk* ink = m_live.ink();
    QString name;
    if (m_live.zone())
        name = tr("Zone brush: %1").arg(ink->name());
    else if (ink)
        name = tr("Material: %1").arg(ink->name());
    for (MapWindow* view : {m_objects.data(), m_textures.data()})
        if (view) view->set_ink(ink, name);
}

QImage RulesDocks::tile_picture(int n) const { return m_objects ? m_objects->entry_picture(n) : QImage(); }

// Takes the picture from the texture view when that has a map, otherwise from the swatch files in
// the document's folder. The second way lists the folder on every call, so asking for many
// pictures repeats that work.
QImage RulesDocks::swatch_picture(int n) const {
    if (m_textures && !m_textures->map_file().empty()) return m_textures->entry_picture(n);
    // No texture map shown: the swatch files of the object map's folder.
    const QString folder = m_live.document().folder();
    if (folder.isEmpty()) return {};
    const PaletteSource source = swatch_palette_source();
    const std::vector<QString> files = find_palette_files(folder, source);
    // Palette numbers start at source.first and the vector at 0: if first were 1, swatch 3 would
    // be files[2]. Numbers outside the list, or with an empty file name, give a null image.
    const int i = n - source.first;
    if (i < 0 || i >= static_cast<int>(files.size()) || files[static_cast<std::size_t>(i)].isEmpty()) return {};
    return m_scenery.swatch_files()->draw(files[static_cast<std::size_t>(i)]).picture;
}

namespace {

QWidget* make_materials(Workspace& workspace, QWidget* parent) {
    RulesDocks& docks = RulesDocks::of(workspace);
    auto* view = new MaterialsDock(docks.live(), docks.asker(), parent);
    // The lambdas refer to the RulesDocks object itself, not to the local name, so they stay valid
    // after this function returns, for as long as the workspace keeps that object. They are set
    // after construction, so the dock's constructor cannot use them.
    view->tile_picture = [&docks](int n) { return docks.tile_picture(n); };
    view->swatch_picture = [&docks](int n) { return docks.swatch_picture(n); };
    QObject::connect(&docks, &RulesDocks::pictures_changed, view, &MaterialsDock::refresh);
    return view;
}

QWidget* make_rules(Workspace& workspace, QWidget* parent) {
    RulesDocks& docks = RulesDocks::of(workspace);
    auto* view = new RulesDock(docks.live(), docks.overlay(), docks.asker(), parent);
    // The dock does not know the map view; its repaint request passes through RulesDocks, which
    // checks that the view still exists.
    QObject::connect(view, &RulesDock::overlay_changed, &docks, &RulesDocks::update_overlay);
    return view;
}

QWidget* make_problems(Workspace& workspace, QWidget* parent) {
    RulesDocks& docks = RulesDocks::of(workspace);
    auto* view = new ProblemsDock(docks.problems(), parent);
    QObject::connect(view, &ProblemsDock::show_cell, &workspace, [&workspace](int col, int row) {
        // A single cell is passed as a rectangle one column wide and one row high.
        workspace.show_cells(workspace.scenery().objects(), QRect(col, row, 1, 1));
    });
    return view;
}

}  // namespace

}  // namespace rules

// The title is only marked for translation here, because this constant is set up before a
// translator can be installed; the lookup has to happen when the title is used.
const DockDescriptor kMaterialsDock{
    "materials_dock", "show_materials",     QT_TRANSLATE_NOOP("Workspace", "Materials"), Qt::RightDockWidgetArea, false,
    Qt::Key_unknown,  rules::make_materials};

// The last string repeats the first one of kMaterialsDock, so the two have to be changed together.
const DockDescriptor kRulesDock{"rules_dock",
                                "show_rules",
                                QT_TRANSLATE_NOOP("Workspace", "Rules"),
                                Qt::RightDockWidgetArea,
                                false,
                                Qt::Key_unknown,
                                rules::make_rules,
                                nullptr,
                                "materials_dock"};

const DockDescriptor kProblemsDock{
    "problems_dock", "show_problems",     QT_TRANSLATE_NOOP("Workspace", "Problems"), Qt::BottomDockWidgetArea, false,
    Qt::Key_unknown, rules::make_problems};
