#pragma once
// What a painting gesture writes and where.
//
// A PaintSet is the current palette entry, or the random brush's set of
// entries, each with a weight: every painted cell gets one of them drawn at
// random, each with the chance weight / total weight.
//
// An Ink writes a PaintSet through the journal, inside the gesture the
// caller has begun: only into editable cells, and, while a selection
// exists, only into selected cells. Every painting tool (Brush, Eraser,
// Line, Rectangle, Fill, Road, the stamp) writes through one. An Ink given
// a material hands each run of those cells to it instead (material_ink.h).
#include "map/model/cell_block.h"
#include "map/model/cell_selection.h"
#include "map/model/edit_journal.h"
#include "map/model/viewport.h"
#include "map/tools/material_ink.h"

#include <QRect>
#include <QString>

#include <cstdint>
#include <random>
#include <vector>

class PaintSet {
public:
    struct Entry {
        std::uint8_t value = 0;
        int weight = 1;
        bool operator==(const Entry&) const = default;
    };

    PaintSet() = default;
    explicit PaintSet(std::uint8_t value) { choose(value); }

    // One entry: every cell gets `value`.
    void choose(std::uint8_t value);
    // `value` joins the set with weight 1; one already in it weighs 1 more.
    void add(std::uint8_t value);
    // The same with `weight` (1 or more) instead of 1.
    void add(std::uint8_t value, int weight);

    const std::vector<Entry>& entries() const { return m_entries; }
    // More than one entry: cells are drawn at random.
    bool random() const { return m_entries.size() > 1; }
    // The entry chosen first (the current one).
    std::uint8_t first() const { return m_entries.front().value; }
    // The weight of `value`, 0 when it is not in the set.
    int weight(std::uint8_t value) const;
    int total_weight() const;
    // One value drawn from `random`; the same sequence of draws on every
    // platform for the same seed.
    std::uint8_t draw(std::mt19937& random) const;
    // The value a hash of 64 bits picks, each entry for its share of the
    // weight: the same value for the same hash on every platform, whatever
    // came before (materials and rules pick by a hash of the cell).
    std::uint8_t pick(std::uint64_t hash) const;
    // "005", or for a random set "009 ×2, 015, 016".
    QString text() const;

    bool operator==(const PaintSet&) const = default;

private:
    std::vector<Entry> m_entries{Entry{}};
};

class Ink {
public:
    // Writes `paint`, drawing from `random` for a random set; only into
    // the cells of `within` when it is given and not empty. With a
    // `material`, the cells are painted with it instead of `paint`. The
    // cells of the grid left unwritten because they lie outside `within`
    // are added to `held_back` when it is given.
    Ink(EditJournal& journal, const PaintSet& paint, std::mt19937& random, const CellSelection* within = nullptr,
        MaterialInk* material = nullptr, long long* held_back = nullptr);

    // Writes into `count` cells of `row` from `col`; how many editable
    // (and selected) cells were written, changed or not.
    long long span(int row, int col, int count);
    // Writes into every cell of `cells`.
    long long rect(const QRect& cells);
    // Writes the cells of `block` (the selected ones of a block that keeps
    // a selection) with its top-left cell at `at`, in the block's own values.
    long long block(const CellBlock& block, CellPos at);

    // Whether the cell (col, row) may be written (selection aside from
    // editability, which the journal decides).
    bool allows(int col, int row) const { return !m_within || m_within->contains(col, row); }
    // Every cell gets the one value(): no random set, no material.
    bool one_value() const { return !m_material && !m_paint.random(); }
    std::uint8_t value() const { return m_paint.first(); }
    const CellSelection* within() const { return m_within; }
    EditJournal& journal() const { return m_journal; }

private:
    long long write_run(int row, int col, int count);
    void hold_back(long long cells) {
        if (m_held_back) *m_held_back += cells;
    }

    EditJournal& m_journal;
    const PaintSet& m_paint;
    std::mt19937& m_random;
    const CellSelection* m_within = nullptr;
    MaterialInk* m_material = nullptr;
    long long* m_held_back = nullptr;
    std::vector<std::uint8_t> m_values;  // drawn values of one run
};
