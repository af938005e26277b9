#include "double_three_masks.h"

namespace {

// The cells k steps away along direction dir, moved onto the cells they are seen from: rows
// (0), columns (1) and the two diagonals (2, 3). Every k is a constant once inlined.
template <int dir> inline std::uint32_t along(const std::uint32_t* rows, int k) {
    const std::uint32_t r = rows[dir == 0 ? 0 : (dir == 3 ? -k : k)];
    if (dir == 1) return r;
    return k >= 0 ? r >> k : r << -k;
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

std::uint32_t looseDoubleThreeCandidates(const std::uint32_t* own, const std::uint32_t* empty) {
    return atLeastTwo(looseThree<0>(own), looseThree<1>(own), looseThree<2>(own),
                      looseThree<3>(own)) &
           empty[0];
}
