#pragma once

#include "stage/geometry.h"

#include <vector>

namespace stage {

// The parts of the window a frame draws again: the boxes of what changed, each in whole pixels
// with one to spare for smoothed edges, inside the window, and merged where they overlap or lie
// close, so that there are at most `kMostAreas`. Its room is kept from frame to frame.
class RedrawAreas {
public:
    static constexpr std::size_t kMostAreas = 4;

    void clear() { m_areas.clear(); }
    // Adds the box (window pixels); a box wholly outside the window adds nothing.
    void add(const Rect& box, Size window);
    const std::vector<Rect>& areas() const { return m_areas; }
    bool empty() const { return m_areas.empty(); }
    // The pixels of all the areas together.
    float pixels() const;

private:
    // Merges areas that overlap or lie close, and the nearest pair while there are too many.
    void merge();
    std::vector<Rect> m_areas;
};

// Whether two rectangles share any of their inside.
bool overlaps(const Rect& a, const Rect& b);
// The smallest rectangle holding both.
Rect unite(const Rect& a, const Rect& b);

} // namespace stage
