#pragma once
// What a tool shows over the view without changing any cell: outlined
// cells, cells shaded with what a press would write (the value's picture
// where the view shows pictures, else its colour; a random set's values
// drawn cell by cell; painting with a material, what it lays in both
// maps), a floating block of cells and a short label. Drawn over the view
// by the window after each repaint, translucent; nothing of it enters the
// view's image.
#include "map/model/cell_block.h"
#include "map/model/cell_selection.h"
#include "map/model/viewport.h"
#include "map/tools/ink.h"

#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QRgb>
#include <QString>
#include <QVector>

#include <cstdint>
#include <functional>
#include <vector>

class MaterialInk;
class QPainter;

struct ToolPreview {
    std::vector<QRect> outlines;  // rectangles of cells, outlined
    std::vector<QRect> shaded;    // rectangles of cells, shaded with `value`
    std::uint8_t value = 0;
    // When it holds more than one entry, the shaded cells show its values
    // instead of `value`, each cell the one its place picks.
    PaintSet shaded_set;
    // Painting with a material: the shaded cells show its ground and its
    // objects, cell by cell, instead of `value`.
    const MaterialInk* material = nullptr;
    const CellBlock* block = nullptr;  // a floating block, its top-left at block_at
    CellPos block_at;
    QString label;  // drawn below and right of label_at
    CellPos label_at;
    // Selected cells whose true outline is drawn, moved by
    // `selection_offset` cells (a selection being dragged).
    const CellSelection* selection = nullptr;
    QPoint selection_offset;

    bool empty() const {
        return outlines.empty() && shaded.empty() && !block && label.isEmpty() && (!selection || selection->empty());
    }
};

// The view pixels the preview may draw on (for repainting only those): a
// selection's outline gives thin strips along its borders in view, so that
// moving it repaints little more than the borders.
QRegion preview_region(const ToolPreview& preview, const Viewport& vp);

// The outline of `preview.selection` within the cells in view, moved by
// its offset, as lines between cell corners (CellSelection::outline).
std::vector<QLine> selection_outline_in_view(const ToolPreview& preview, const Viewport& vp);

// How the values a preview shows look: as the view's cells do.
struct PreviewLook {
    QVector<QRgb> colours;  // the colour of each value (256 entries, missing ones black)
    // The picture of a value, drawn instead of its colour when `pictures`
    // (the view's zoom shows pictures); a null image: its colour.
    std::function<QImage(int value)> picture;
    bool pictures = false;
};

// The value a shaded cell of `preview` shows.
std::uint8_t shaded_value(const ToolPreview& preview, int col, int row);

// Draws the preview on `painter`, in view pixels.
void paint_preview(QPainter& painter, const ToolPreview& preview, const Viewport& vp, const PreviewLook& look);
// The same with colours only: `colours` is the map's colour table.
void paint_preview(QPainter& painter, const ToolPreview& preview, const Viewport& vp, const QVector<QRgb>& colours);
