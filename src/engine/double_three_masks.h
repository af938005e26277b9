#pragma once
// Which empty cells of a row may make a double three, for a whole row at once: a necessary
// condition on the stones around each cell, so the full test of the rules runs only where it
// can succeed. Rows are bit masks, bit c for column c.

#include <cstdint>

// Rows before and after the board that the masks read as holding nothing.
inline constexpr int kMaskPadding = 5;

// own and empty point at the row's own-stone and empty-cell masks inside arrays padded by
// kMaskPadding rows of zeros on each side. A strict test counts only threes that the new stone
// is part of; a loose one also threes beside it, up to five cells away.
std::uint32_t doubleThreeCandidates(const std::uint32_t* own, const std::uint32_t* empty,
                                    bool strict);
