#pragma once
// The open three of the double-three ban, read along one line through an empty cell: the game's
// own rule, shared by the engine's moves and the threat searches so that both forbid the same
// stones. The cells within the win length on both sides are coded four bits each, the newest
// in the lowest bits: own stone (and the cell itself), empty, or blocked (the other side's
// stone, or off the board). The strict rule also asks that the shape is not part of a longer
// run of own stones.

#include <cstdint>

enum class LineCell : std::uint64_t { Empty = 0, Blocked = 1, Own = 3 };

// kindAt(i) tells what lies at cell i, which is never `cell` itself.
template <class KindAt>
bool makesOpenThree(int cell, int step, int winLength, bool strict, KindAt kindAt) {
    constexpr std::uint64_t kOwn = static_cast<std::uint64_t>(LineCell::Own);
    const auto nibble = [](std::uint64_t code, int back) { return (code >> (4 * back)) & 0xfu; };
    const auto notOwn = [&](std::uint64_t code, int back) {
        return !strict || nibble(code, back) != kOwn;
    };
    std::uint64_t code = 0;
    for (int n = 0; n <= 2 * winLength; ++n) {
        const int i = cell + (n - winLength) * step;
        const std::uint64_t value = i == cell ? kOwn : static_cast<std::uint64_t>(kindAt(i));
        code = (code << 4) | value;
        if (n < winLength) continue;
        // o X X X o o, the seventh newest not own.
        if ((code & 0xffffffu) == 0x033300u && notOwn(code, 6)) return true;
        const std::uint64_t six = (code >> 4) & 0xffffffu;
        // o X X o X o or o X o X X o, then a cell not own; the eighth newest not own.
        if ((six == 0x033030u || six == 0x030330u) && notOwn(code, 0) && notOwn(code, 7))
            return true;
        // o o X X X o, then a cell not own.
        if (six == 0x003330u && notOwn(code, 0)) return true;
    }
    return false;
}
