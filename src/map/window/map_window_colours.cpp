// View > Cell Colours: what a cell shows where its picture is not drawn.
// The map's colour table says little of what a value holds (in many a
// scenery neighbouring values share one colour); each palette entry's own
// colour, the mean of its picture (a tile's thumbnail, a texture's
// swatch), lets woods, houses and fields be told apart at every zoom.
#include "map/window/map_window.h"
#include "map/window/overview_widget.h"
#include "texture/swatch_colour.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

void MapWindow::build_cell_colours_menu() {
    QMenu* menu = m_view_menu->addMenu(tr("Cell Colours"));
    menu->setObjectName(QStringLiteral("cell_colours"));
    auto* group = new QActionGroup(this);
    m_colours_own = menu->addAction(tr("Each Entry's Own Colour"));
    m_colours_own->setObjectName(QStringLiteral("cell_colours_own"));
    m_colours_own->setStatusTip(
        tr("Cells not shown as pictures take the mean colour of their palette entry's picture"));
    m_colours_table = menu->addAction(tr("The Map's Colour Table"));
    m_colours_table->setObjectName(QStringLiteral("cell_colours_table"));
    m_colours_table->setStatusTip(tr("Cells not shown as pictures take their value's colour in the map file"));
    for (QAction* a : {m_colours_own, m_colours_table}) {
        a->setCheckable(true);
        group->addAction(a);
    }
    m_colours_own->setChecked(true);
    connect(m_colours_own, &QAction::triggered, this, [this] { set_cell_colours(CellColours::own); });
    connect(m_colours_table, &QAction::triggered, this, [this] { set_cell_colours(CellColours::table); });
}

void MapWindow::set_cell_colours(CellColours colours) {
    (colours == CellColours::own ? m_colours_own : m_colours_table)->setChecked(true);
    if (colours == m_cell_colours) return;
    m_cell_colours = colours;
    apply_cell_colours();
    emit cell_colours_changed(colours);
}

QString MapWindow::cell_colours_name(CellColours colours) {
    return colours == CellColours::table ? QStringLiteral("table") : QStringLiteral("own");
}

MapWindow::CellColours MapWindow::cell_colours_named(const QString& name) {
    return name == QLatin1String("table") ? CellColours::table : CellColours::own;
}

void MapWindow::apply_cell_colours(bool draw) {
    std::vector<std::pair<int, QRgb>> colours;
    if (m_cell_colours == CellColours::own)
        for (const PaletteEntry& e : m_palette.entries)
            if (e.drawn && e.readable && !e.picture.isNull()) colours.emplace_back(e.number, swatch_colour(e.picture));
    if (colours == m_value_colours) return;
    m_value_colours = std::move(colours);
    m_renderer.set_value_colours(m_value_colours);
    if (m_overview) m_overview->set_value_colours(m_value_colours);
    m_frame.forget();
    if (draw && !m_doc.map().empty()) draw_view_picture();
}
