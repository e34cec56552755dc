#pragma once
// Brush: press and drag paints the current entry (or the random brush's
// set) with a square brush of 1 to 15 cells into every cell the pointer
// passes; successive positions are joined by a line of cells, so a fast
// stroke leaves no gap. Shift+click draws a line from the last painted
// cell. One stroke is one undo step.
//
// With a stamp (Edit > Paint With Copied Block) each step paints the whole
// copied block instead, centred on the pointer, or while Shift is held on
// a grid of the block's size.
//
// The Eraser is the same brush writing the blank entry 0.
#include "map/model/cell_block.h"
#include "map/tools/map_tool.h"

#include <optional>

class BrushTool : public MapTool {
public:
    static constexpr int kMinSize = 1;
    static constexpr int kMaxSize = 15;

    explicit BrushTool(ToolContext& context, bool erases = false) : MapTool(context), m_erases(erases) {}
    // The Brush, and the Eraser (a brush that clears to the blank entry).
    static const ToolDescriptor kBrush;
    static const ToolDescriptor kEraser;
    const ToolDescriptor& descriptor() const override { return m_erases ? kEraser : kBrush; }
    void press(const ToolPointer& p) override;
    void move(const ToolPointer& p) override;
    void release(const ToolPointer& p) override;
    void cancel() override;
    ToolPreview preview() const override;
    ToolCursor cursor() const override { return ToolCursor::own(descriptor()); }
    QString status_text() const override;
    bool paints() const override { return true; }

    int size() const { return m_size; }
    // Sets the brush's size, kept within 1 to 15.
    void set_size(int size);

    // Paints `block` at each step instead of the entry; nothing: back to
    // the entry. An eraser takes no stamp.
    void set_stamp(std::optional<CellBlock> block);
    const CellBlock* stamp() const { return m_stamp ? &*m_stamp : nullptr; }

    // The cell painted last (the start of a Shift+click line).
    std::optional<CellPos> last_painted() const { return m_last; }

private:
    // Paints from `from` to `to`: brush squares, or stamps.
    void paint(CellPos from, CellPos to, bool aligned);
    // The top-left cell of a stamp painted at `at`.
    CellPos stamp_at(CellPos at, bool aligned) const;

    bool m_erases = false;
    int m_size = 1;
    bool m_stroking = false;
    MaterialInk* m_material = nullptr;  // what the stroke paints with, if a material
    bool m_aligned = false;
    std::optional<CellPos> m_last;
    std::optional<CellPos> m_last_stamp;
    std::optional<CellBlock> m_stamp;
    PaintSet m_paint;  // what the stroke writes
};
