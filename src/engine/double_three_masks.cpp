#include "double_three_masks.h"

namespace {

// The cells k steps away along direction dir, moved onto the cells they are seen from: rows
// (0), columns (1) and the two diagonals (2, 3). Every k is a constant once inlined.
template <int dir> inline std::uint32_t along(const std::uint32_t* rows, int k) {
    const std::uint32_t r = rows[dir == 0 ? 0 : (dir == 3 ? -k : k)];
    if (dir == 1) return r;
    return k >= 0 ? r >> k : r << -k;
}

inline std::uint32_t twoOfThree(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    return (a & b) | (c & (a | b));
}

// Two own stones among the other three cells of one of the four windows of four cells through
// the cell.
template <int dir> std::uint32_t nearThree(const std::uint32_t* own) {
    const std::uint32_t a = along<dir>(own, -3);
    const std::uint32_t b = along<dir>(own, -2);
    const std::uint32_t c = along<dir>(own, -1);
    const std::uint32_t d = along<dir>(own, 1);
    const std::uint32_t e = along<dir>(own, 2);
    const std::uint32_t f = along<dir>(own, 3);
    return twoOfThree(a, b, c) | twoOfThree(b, c, d) | twoOfThree(c, d, e) | twoOfThree(d, e, f);
}

// The stones of an open three lie within four cells with empty cells on both sides: the cell,
// two own stones and an empty cell fill one of the four windows of four cells through the
// cell, and the cells just before and after the window are empty.
template <int dir> std::uint32_t strictThree(const std::uint32_t* own, const std::uint32_t* empty) {
    std::uint32_t o[7];
    std::uint32_t e[9];
    o[0] = along<dir>(own, -3);
    o[1] = along<dir>(own, -2);
    o[2] = along<dir>(own, -1);
    o[4] = along<dir>(own, 1);
    o[5] = along<dir>(own, 2);
    o[6] = along<dir>(own, 3);
    e[0] = along<dir>(empty, -4);
    e[1] = along<dir>(empty, -3);
    e[2] = along<dir>(empty, -2);
    e[3] = along<dir>(empty, -1);
    e[5] = along<dir>(empty, 1);
    e[6] = along<dir>(empty, 2);
    e[7] = along<dir>(empty, 3);
    e[8] = along<dir>(empty, 4);
    // Offsets k of the other three cells of each window are o[k + 3] and e[k + 4].
    const auto window = [&](int a, int b, int c, int before, int after) {
        const std::uint32_t stones = (o[a + 3] & o[b + 3] & e[c + 4]) |
                                     (o[a + 3] & e[b + 4] & o[c + 3]) |
                                     (e[a + 4] & o[b + 3] & o[c + 3]);
        return stones & e[before + 4] & e[after + 4];
    };
    return window(-3, -2, -1, -4, 1) | window(-2, -1, 1, -3, 2) | window(-1, 1, 2, -2, 3) |
           window(1, 2, 3, -1, 4);
}

// Two own stones within five cells on either side.
template <int dir> std::uint32_t looseThree(const std::uint32_t* own) {
    std::uint32_t one = 0;
    std::uint32_t two = 0;
    for (int k = -5; k <= 5; ++k) {
        if (k == 0) continue;
        const std::uint32_t x = along<dir>(own, k);
        two |= one & x;
        one |= x;
    }
    return two;
}

std::uint32_t atLeastTwo(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    return (a & b) | (c & d) | ((a | b) & (c | d));
}

} // namespace

std::uint32_t doubleThreeCandidates(const std::uint32_t* own, const std::uint32_t* empty,
                                    bool strict) {
    if (!strict)
        return atLeastTwo(looseThree<0>(own), looseThree<1>(own), looseThree<2>(own),
                          looseThree<3>(own)) &
               empty[0];
    // The cheap test on the stones alone rules out most rows and directions before the full
    // one, which runs only along the directions the cheap test left open.
    const std::uint32_t n[4] = {nearThree<0>(own), nearThree<1>(own), nearThree<2>(own),
                                nearThree<3>(own)};
    const std::uint32_t near = atLeastTwo(n[0], n[1], n[2], n[3]) & empty[0];
    if (near == 0) return 0;
    const std::uint32_t d0 = (n[0] & near) != 0 ? strictThree<0>(own, empty) : 0;
    const std::uint32_t d1 = (n[1] & near) != 0 ? strictThree<1>(own, empty) : 0;
    const std::uint32_t d2 = (n[2] & near) != 0 ? strictThree<2>(own, empty) : 0;
    const std::uint32_t d3 = (n[3] & near) != 0 ? strictThree<3>(own, empty) : 0;
    return atLeastTwo(d0, d1, d2, d3) & near;
}
