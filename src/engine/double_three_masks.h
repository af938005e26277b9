#pragma once
// Which empty cells of a row may make a double three under the loose rule, which also counts
// threes beside the new stone, for a whole row at once: two own stones within five cells
// along two directions, a necessary condition, so the full test of the rules runs only where
// it can succeed. Rows are bit masks, bit c for column c. (The strict rule's candidates are
// kept up to date by CDoubleThreeCache.)

#include <cstdint>

// Rows before and after the board that the masks read as holding nothing.
inline constexpr int kMaskPadding = 5;

// own and empty point at the row's own-stone and empty-cell masks inside arrays padded by
// kMaskPadding rows of zeros on each side.
std::uint32_t looseDoubleThreeCandidates(const std::uint32_t* own, const std::uint32_t* empty);
