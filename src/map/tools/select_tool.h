#pragma once
// Select: a drag marks a rectangle of editable cells whose outline stays.
// The selection can be copied, cut (to 0) or cleared (to 0); a copied
// block can float under the pointer, and a click places it there. Cut,
// Delete and each placement are one undo step.
#include "map/model/cell_block.h"
#include "map/tools/map_tool.h"

#include <optional>

class SelectTool : public MapTool {
public:
    using MapTool::MapTool;
    ToolKind kind() const override { return ToolKind::Select; }
    void press(const ToolPointer& p) override;
    void move(const ToolPointer& p) override;
    void release(const ToolPointer& p) override;
    // Drops a floating block, or else the selection.
    void cancel() override;
    // Drops a floating block and keeps the selection.
    void deactivate() override;
    ToolPreview preview() const override;
    ToolCursor cursor() const override { return m_floating ? ToolCursor::Paste : ToolCursor::Select; }
    QString status_text() const override;

    // The selected cells; empty when nothing is selected.
    QRect selection() const { return m_selection; }
    // Selects the editable cells of `cells`.
    void select(const QRect& cells);
    void select_all();

    // The values of the selected cells; empty when nothing is selected.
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

    QRect m_selection;
    std::optional<CellPos> m_anchor;
    std::optional<CellBlock> m_floating;
};
