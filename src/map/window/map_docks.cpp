/*
 * Builds the contents of two docks that follow the active map. Each dock's make function fills a
 * stack with one part from each of the two map views, and the stack switches pages when the
 * workspace reports another active map. Adding a part makes the stack its parent, which is how a
 * map window's layout_window() finds out that its column is shown elsewhere.
 */
#include "map/window/map_docks.h"

#include "document/scenery.h"
#include "map/window/map_window.h"
#include "map/window/overview_widget.h"
#include "map/window/palette_column.h"

#include <QStackedWidget>

namespace {

// Holds one widget of each of the scenery's views and shows the one of the
// map the user works on.
class ActiveMapStack : public QStackedWidget {
public:
    // `part` is a plain function pointer, so the lambdas passed in cannot capture; it picks the
    // widget to show from a view.
    ActiveMapStack(Workspace& workspace, QWidget* parent, QWidget* (*part)(MapWindow& view)) : QStackedWidget(parent) {
        Scenery& scenery = workspace.scenery();
        for (MapDocument* map : {&scenery.objects(), &scenery.textures()}) {
            QWidget* shown = part(workspace.view_of(*map));
            addWidget(shown);
            m_parts.push_back({map, shown});
        }
        // The signal tells of later changes, so the page for the present map is chosen here.
        follow(workspace.active_map());
        connect(&workspace, &Workspace::active_map_changed, this, [this](MapDocument& map) { follow(map); });
    }

private:
    void follow(const MapDocument& map) {
        // A map that is not in the stack leaves the page as it is.
        for (const auto& [document, shown] : m_parts)
            if (document == &map) setCurrentWidget(shown);
    }

    std::vector<std::pair<const MapDocument*, QWidget*>> m_parts;
};

QWidget* make_palette(Workspace& workspace, QWidget* parent) {
    auto* stack =
        new ActiveMapStack(workspace, parent, [](MapWindow& view) -> QWidget* { return view.palette_column(); });
    stack->setObjectName(QStringLiteral("palette_stack"));
    // The column's width (its buttons and their scroll bar), or the
    // dock's title's with its buttons where that is wider.
    const int title = parent->fontMetrics().horizontalAdvance(dock_title(kPaletteDock)) + 3 * 16;
    stack->setFixedWidth(std::max(PaletteColumn::kWidth, title));
    return stack;
}

QWidget* make_overview(Workspace& workspace, QWidget* parent) {
    auto* stack = new ActiveMapStack(workspace, parent, [](MapWindow& view) -> QWidget* { return view.overview(); });
    stack->setObjectName(QStringLiteral("overview_stack"));
    stack->setMinimumSize(120, 120);
    return stack;
}

}  // namespace

const DockDescriptor kPaletteDock{
    "palette_dock",  "show_palette", QT_TRANSLATE_NOOP("Workspace", "Palette"), Qt::RightDockWidgetArea, true,
    Qt::Key_unknown, make_palette};

const DockDescriptor kOverviewDock{
    "overview_dock", "show_overview", QT_TRANSLATE_NOOP("Workspace", "Overview"), Qt::RightDockWidgetArea, true,
    Qt::Key_unknown, make_overview};
