/*
 * Places rectangles in rows, tallest first, at a series of doubling widths and keeps the layout
 * with the smallest area. Sorting touches only a list of indexes, so the returned rectangles stay
 * in the caller's order.
 */
#include "packer.h"

#include <algorithm>
#include <numeric>

namespace art {

namespace {

std::optional<Packing> packAtWidth(const std::vector<Rect>& sizes, const std::vector<size_t>& order,
                                   int width, int maxSide, int padding) {
    Packing packing;
    packing.width = width;
    packing.rects = sizes;
    int x = padding, y = padding, shelfHeight = 0;
    for (size_t index : order) {
        Rect& r = packing.rects[index];
        // Too wide even for an empty shelf, so this width is given up.
        if (r.w + 2 * padding > width) return std::nullopt;
        // With width 64 and padding 2, a 30-wide rectangle moves x from 2 to 34; a second would
        // need 34 + 30 + 2 = 66 and so opens a new shelf.
        if (x + r.w + padding > width) {
            y += shelfHeight + padding;
            x = padding;
            shelfHeight = 0;
        }
        r.x = x;
        r.y = y;
        x += r.w + padding;
        shelfHeight = std::max(shelfHeight, r.h);
    }
    packing.height = y + shelfHeight + padding;
    if (packing.height > maxSide) return std::nullopt;
    return packing;
}

} // namespace

// maxSide limits both width and height, and the result is empty when no tried width fits.
std::optional<Packing> packShelves(const std::vector<Rect>& sizes, int maxSide, int padding) {
    std::vector<size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), size_t{0});
    // Ties keep manifest order, so the layout never depends on the sort implementation.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return sizes[a].h != sizes[b].h ? sizes[a].h > sizes[b].h : sizes[a].w > sizes[b].w;
    });
    std::optional<Packing> best;
    for (int width = 16; width <= maxSide; width *= 2) {
        auto candidate = packAtWidth(sizes, order, width, maxSide, padding);
        if (!candidate) continue;
        // Trim the unused right-hand margin so the texture is no wider than what it holds.
        int used = 0;
        for (const auto& r : candidate->rects) used = std::max(used, r.x + r.w + padding);
        candidate->width = used;
        const long area = static_cast<long>(candidate->width) * candidate->height;
        // Areas are compared after trimming, and a tie keeps the earlier layout, made at the
        // smaller width.
        if (!best || area < static_cast<long>(best->width) * best->height)
            best = std::move(candidate);
    }
    return best;
}

} // namespace art
