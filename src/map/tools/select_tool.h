#pragma once
// Select: a drag marks a rectangle of editable cells; with Shift held at
// the press it is added to the selection, with Ctrl taken from it. A drag
// that starts on a selected cell moves the selected cells (Alt: copies
// them). The selection can be copied, cut (to 0) or cleared (to 0); a
// copied block can float under the pointer, and a click places it there.
// Cut, Delete, a move and each placement are one undo step.
//
// The selection itself is the tools' (ToolContext::selection): the magic
// wand and Select Same make it too, and painting keeps to it.
#include "map/model/cell_block.h"
#include "map/tools/map_tool.h"
#include "map/tools/selection_move.h"

#include <optional>

class SelectTool : public MapTool {
public:
    explicit SelectTool(ToolContext& context) : MapTool(context), m_move(context) {}
    static const ToolDescriptor kDescriptor;
    const ToolDescriptor& descriptor() const override { return kDescriptor; }
    void press(const ToolPointer& p) override;
    void move(const ToolPointer& p) override;
    void release(const ToolPointer& p) override;
    // Drops a floating block, or else the selection.
    void cancel() override;
    // Drops a floating block and keeps the selection.
    void deactivate() override;
    ToolPreview preview() const override;
    ToolCursor cursor() const override;
    QString status_text() const override;

    // The rectangle bounding the selected cells; empty when nothing is
    // selected.
    QRect selection() const { return m_context.selection.bounds(); }
    // Selects the editable cells of `cells`.
    void select(const QRect& cells, SelectMode mode = SelectMode::Replace);
    void select_all();

    // The values of the selected cells (with their mask when the selection
    // is no rectangle); empty when nothing is selected.
    CellBlock copy() const;
    // Copies the selection and clears its cells to 0.
    CellBlock cut();
    // Clears the selected cells to 0; how many were editable.
    long long clear_selection();

    // Makes `block` float with its top-left cell under the pointer.
    void float_block(CellBlock block);
    bool floating() const { return m_floating.has_value(); }

private:
    long long clear_as(const QString& gesture);

    std::optional<CellPos> m_anchor;
    SelectMode m_mode = SelectMode::Replace;
    CellSelection m_before;  // the selection an Add or Remove drag started from
    std::optional<CellBlock> m_floating;
    SelectionMove m_move;
};

// "1,234 cells": a count of cells with its thousands marked.
QString cells_text(long long cells);

// Replace, or Add with Shift, or Remove with Ctrl held.
SelectMode select_mode(const ToolPointer& p);
