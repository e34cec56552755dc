#pragma once
// Who owns each cell of the object map, kept in the mark layer beside it
// (a CellGrid of the same size; marks_file.h saves it):
//
//   0        no mark: the cell holds what the file held (a tile placed
//            before any rule, or nothing)
//   1..200   the rules made the cell, and this is the tile they placed
//   255      the author set the cell by hand (a material stroke, a mended
//            road)
//
// A cell whose mark is a tile but which holds another value was changed
// since the rules made it (by a tool, by another program): it counts as
// the author's. Rules write only cells they own and cells that are empty
// and unmarked, so hand work is never overwritten; and because a rule cell
// is known by the value it holds, undoing a hand change gives it back to
// the rules.
#include <cstdint>

namespace rules {

inline constexpr std::uint8_t kMarkNone = 0;
inline constexpr std::uint8_t kMarkHand = 255;

enum class Owner { none, rules, hand };

constexpr Owner cell_owner(std::uint8_t mark, std::uint8_t object) {
    if (mark == kMarkNone) return Owner::none;
    if (mark >= 1 && mark <= 200 && mark == object) return Owner::rules;
    return Owner::hand;
}

// Whether the rules may write the cell.
constexpr bool rules_may_write(std::uint8_t mark, std::uint8_t object) {
    const Owner owner = cell_owner(mark, object);
    return owner == Owner::rules || (owner == Owner::none && object == 0);
}

// The cell's object as rules read it: a cell the rules made reads as
// empty, so that no rule's result depends on another's.
constexpr std::uint8_t rule_input_object(std::uint8_t mark, std::uint8_t object) {
    return cell_owner(mark, object) == Owner::rules ? 0 : object;
}

// Whether a mark value can be stored (201..254 are never written).
constexpr bool valid_mark(std::uint8_t mark) { return mark <= 200 || mark == kMarkHand; }

}  // namespace rules
