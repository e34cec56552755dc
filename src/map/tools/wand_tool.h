#pragma once
// Magic wand: a click selects the 4-connected region of editable cells
// holding the clicked value. Select Same: a click selects every editable
// cell of the map holding it. With Shift the cells are added to the
// selection, with Ctrl taken from it. A drag that starts on a selected cell
// moves the selected cells (Alt: copies them), as with Select.
#include "map/tools/map_tool.h"
#include "map/tools/selection_move.h"

class WandTool : public MapTool {
public:
    // `whole_map`: Select Same instead of the wand's region.
    WandTool(ToolContext& context, bool whole_map) : MapTool(context), m_whole_map(whole_map), m_move(context) {}
    // The Magic Wand, and Select Same (the wand over the whole map).
    static const ToolDescriptor kWand;
    static const ToolDescriptor kSelectSame;
    const ToolDescriptor& descriptor() const override { return m_whole_map ? kSelectSame : kWand; }
    void press(const ToolPointer& p) override;
    void move(const ToolPointer& p) override;
    void release(const ToolPointer& p) override;
    // Ends a move; Esc with none drops the selection.
    void cancel() override;
    void deactivate() override { m_move.cancel(); }
    ToolPreview preview() const override;
    ToolCursor cursor() const override;
    QString status_text() const override;

private:
    void select_at(CellPos cell, SelectMode mode);

    bool m_whole_map;
    SelectionMove m_move;
};

// Selects in `context` the cells a wand click at `cell` selects: the
// region of the cell's value, or with `whole_map` every cell of that value.
void select_like(ToolContext& context, CellPos cell, bool whole_map, SelectMode mode);
