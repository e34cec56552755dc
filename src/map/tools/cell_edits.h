#pragma once
// What the tools do to cells: rectangles, brush lines, flood fills, value
// replacement, pasted blocks. Each writes through the journal, inside the
// gesture the caller has begun, so only editable cells change; each returns
// how many editable cells it wrote (changed or not). The map windows' tools
// and `groundloom-cli edit` both edit through these.
#include "map/model/cell_block.h"
#include "map/model/cell_grid.h"
#include "map/model/cell_selection.h"
#include "map/model/edit_journal.h"
#include "map/model/viewport.h"
#include "map/tools/ink.h"

#include <QRect>
#include <QString>

#include <cstdint>
#include <vector>

// The editable cells of `grid` as a rectangle from (0, 0); empty before a Load.
QRect editable_area(const CellGrid& grid);

// Says where the editable cells are, for an edit that met none: "outside the
// editable square (32 x 32 cells; the 37 x 29 picture leaves columns 0 to
// 31, rows 0 to 28)"; the picture's part only when it cuts the square.
QString outside_editable_text(const CellGrid& grid, int picture_width, int picture_height);

// The rectangle of cells with corners `a` and `b`, whichever way round.
QRect cells_between(CellPos a, CellPos b);

// Writes `value` into every editable cell of `cells`.
long long fill_rect(EditJournal& journal, const QRect& cells, std::uint8_t value);
// Writes the ink into every cell of `cells` it may write.
long long fill_rect(Ink& ink, const QRect& cells);

// The square of a brush of `size` cells (1 to 15) centred on `at`; an even
// size puts the extra column and row right of and below the centre.
QRect brush_square(CellPos at, int size);

// Stamps a brush of `size` on every cell of the line from `from` to `to`,
// both ends included, so that no cell between them is skipped.
long long paint_line(EditJournal& journal, CellPos from, CellPos to, int size, std::uint8_t value);
long long paint_line(Ink& ink, CellPos from, CellPos to, int size);

// The cells of the line from `from` to `to`, both ends included, each a
// step to a side or corner neighbour of the one before.
std::vector<CellPos> line_cells(CellPos from, CellPos to);

// The 4-connected region of editable cells holding the value of editable
// cell `start`, as one-row rectangles that do not overlap; empty when
// `start` is not editable. With `within` (not empty), only its cells belong
// to the region, and an unselected start gives none.
std::vector<QRect> flood_region(const CellGrid& grid, CellPos start, const CellSelection* within = nullptr);

// Writes `value` into the region flood_region() finds; no recursion, and
// each cell of the region is read a few times at most.
long long flood_fill(EditJournal& journal, const CellGrid& grid, CellPos start, std::uint8_t value);
// Writes the ink into the region flood_region() finds within the ink's
// selection.
long long flood_fill(Ink& ink, const CellGrid& grid, CellPos start);

// Writes `to` into every editable cell holding `from`.
long long replace_value(EditJournal& journal, const CellGrid& grid, std::uint8_t from, std::uint8_t to);

// The values of the editable cells of `cells` (clipped to them). With
// `within` (not empty), the block keeps only its selected cells: unless
// every cell is selected it carries a mask, and its holes hold 0.
CellBlock copy_block(const CellGrid& grid, const QRect& cells, const CellSelection* within = nullptr);

// Writes `block` with its top-left cell at `at`; cells of the block that
// fall on no editable cell are dropped.
long long paste_block(EditJournal& journal, const CellBlock& block, CellPos at);
