/*
 * Collects window rectangles to repaint and keeps them few. Each new box is rounded outward to
 * whole pixels, clipped to the window and appended, and the list is merged before the call
 * returns, so readers see it already reduced. Merging first joins near areas until none are left,
 * then the pairs that waste the fewest pixels.
 */
#include "stage/redraw_areas.h"

#include <algorithm>
#include <cmath>

namespace stage {

namespace {

// Areas nearer than this are drawn as one: each area costs a pass over the drawn nodes.
constexpr float kNear = 16;

float pixelsOf(const Rect& r) {
    return r.size.width * r.size.height;
}

Rect grown(const Rect& r, float by) {
    return {{r.origin.x - by, r.origin.y - by}, {r.size.width + 2 * by, r.size.height + 2 * by}};
}

} // namespace

bool overlaps(const Rect& a, const Rect& b) {
    return a.minX() < b.maxX() && b.minX() < a.maxX() && a.minY() < b.maxY() && b.minY() < a.maxY();
}

Rect unite(const Rect& a, const Rect& b) {
    const float left = std::min(a.minX(), b.minX()), bottom = std::min(a.minY(), b.minY());
    const float right = std::max(a.maxX(), b.maxX()), top = std::max(a.maxY(), b.maxY());
    return {{left, bottom}, {right - left, top - bottom}};
}

void RedrawAreas::add(const Rect& box, Size window) {
    // A box from x 10.3 to 20.2 becomes 9 to 22.
    const float left = std::max(0.0f, std::floor(box.minX()) - 1);
    const float bottom = std::max(0.0f, std::floor(box.minY()) - 1);
    const float right = std::min(window.width, std::ceil(box.maxX()) + 1);
    const float top = std::min(window.height, std::ceil(box.maxY()) + 1);
    // Clipping makes the edges of an outside box cross: for x 600 to 610 in a window 540 wide,
    // left is 599 and right 540.
    if (right <= left || top <= bottom) return;
    m_areas.push_back({{left, bottom}, {right - left, top - bottom}});
    merge();
}

void RedrawAreas::merge() {
    // The scan restarts after each merge because a united area may reach ones already compared;
    // each merge removes an area, so the loop ends.
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < m_areas.size() && !merged; ++i)
            for (std::size_t j = i + 1; j < m_areas.size() && !merged; ++j)
                if (overlaps(grown(m_areas[i], kNear), m_areas[j])) {
                    m_areas[i] = unite(m_areas[i], m_areas[j]);
                    m_areas.erase(m_areas.begin() + static_cast<std::ptrdiff_t>(j));
                    merged = true;
                }
    }
    while (m_areas.size() > kMostAreas) {
        std::size_t bestI = 0, bestJ = 1;
        // No two areas overlap by now, so growth is not negative and -1 can mean that no pair has
        // been measured.
        float bestGrowth = -1;
        for (std::size_t i = 0; i < m_areas.size(); ++i)
            for (std::size_t j = i + 1; j < m_areas.size(); ++j) {
                const float growth = pixelsOf(unite(m_areas[i], m_areas[j])) -
                                     pixelsOf(m_areas[i]) - pixelsOf(m_areas[j]);
                if (bestGrowth < 0 || growth < bestGrowth) {
                    bestGrowth = growth;
                    bestI = i;
                    bestJ = j;
                }
            }
        m_areas[bestI] = unite(m_areas[bestI], m_areas[bestJ]);
        m_areas.erase(m_areas.begin() + static_cast<std::ptrdiff_t>(bestJ));
        // The united area may now lie near others, so the near pass must run again.
        merge();
    }
}

float RedrawAreas::pixels() const {
    float total = 0;
    for (const Rect& area : m_areas) total += pixelsOf(area);
    return total;
}

} // namespace stage
