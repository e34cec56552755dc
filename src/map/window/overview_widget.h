#pragma once
// The overview of a map window (View > Overview, a dock): the whole map
// small with the view's rectangle on it. A left click or drag puts the
// view's middle where the pointer is, the wheel zooms the view. It follows
// every edit by redrawing only the changed cells, and does nothing while
// hidden but remember that it must draw the map again when shown.
#include "map/file/map_file.h"
#include "map/model/cell_grid.h"
#include "map/model/cell_selection.h"
#include "map/model/viewport.h"
#include "map/view/overview.h"

#include <QColor>
#include <QLine>
#include <QWidget>

#include <functional>
#include <vector>

class OverviewWidget : public QWidget {
    Q_OBJECT
public:
    explicit OverviewWidget(QWidget* parent = nullptr);

    // The map to show, drawn whole; the window keeps both alive as long as
    // this widget.
    void show_map(const CellGrid& grid, const MapFile& map);
    // Cells of the map changed: only their pixels are drawn again.
    void cells_changed(const QRect& cells);
    // The view moved or zoomed: its rectangle follows.
    void show_view(const Viewport& view, QSize view_size);
    // Cells to mark on the overview (rectangles of map cells), drawn in
    // `colour` over the map until replaced; an empty list marks none.
    void set_marked_cells(std::vector<QRect> cells, QColor colour = QColor(255, 0, 255));
    const std::vector<QRect>& marked_cells() const { return m_marked; }
    // The colours values show instead of the map's colour table, as the
    // view shows them (View > Cell Colours); the map is drawn again.
    void set_value_colours(const std::vector<std::pair<int, QRgb>>& colours);
    // The selection to outline over the map, kept alive by the window; its
    // outline is found again once it changed (selection_changed()).
    void show_selection(const CellSelection* selection);
    void selection_changed();
    // The selection's outline as the overview draws it, in cell corners.
    const std::vector<QLine>& selection_outline() const;

    // The view's middle goes to `map_point` (in cells).
    std::function<void(QPointF map_point)> on_move_to;
    // `steps` wheel notches over the overview (positive: closer).
    std::function<void(int steps)> on_wheel;

    const Overview& overview() const { return m_overview; }
    // Where the overview's picture lies in the widget, scaled to fill the
    // widget's room (up or down) without changing its shape.
    QRectF picture_area() const;
    // The widget point of map point `cell` (in cells), and back.
    QPointF widget_point(QPointF map_point) const;
    QPointF map_point(QPointF widget_point) const;
    // The view's rectangle in widget pixels.
    QRectF view_outline() const;
    // Whether the picture waits to be drawn again (hidden while the map changed).
    bool stale() const { return m_stale; }

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void showEvent(QShowEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void wheelEvent(QWheelEvent*) override;

private:
    void redraw();
    // Repaints the widget pixels of `pixels` of the picture.
    void repaint_picture_pixels(const QRect& pixels);
    void paint_selection(QPainter& painter) const;

    const CellGrid* m_grid = nullptr;
    const MapFile* m_map = nullptr;
    Overview m_overview;
    bool m_stale = true;
    Viewport m_view;
    QSize m_view_size;
    std::vector<QRect> m_marked;
    QColor m_marked_colour;
    const CellSelection* m_selection = nullptr;
    mutable std::vector<QLine> m_selection_lines;
    mutable std::uint64_t m_selection_revision = 0;  // of the lines found, 0 for none
    int m_wheel_remainder = 0;
};
