/*
 * Inverts affine transforms and finds the upright bounds of a transformed rectangle.
 */
#include "stage/geometry.h"

#include <algorithm>

namespace stage {

Transform Transform::inverse() const {
    const float det = a * d - b * c;
    // A zero determinant cannot be inverted; the identity is returned to avoid dividing by zero.
    if (det == 0) return {};
    const float inv = 1.0f / det;
    return {d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
}

Rect transformRect(const Rect& rect, const Transform& t) {
    // Rotation or a negative scale can make any corner the extreme one, so all four are compared.
    const Vec2 corners[4] = {
        t.apply({rect.minX(), rect.minY()}), t.apply({rect.maxX(), rect.minY()}),
        t.apply({rect.minX(), rect.maxY()}), t.apply({rect.maxX(), rect.maxY()})};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vec2& p : corners) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return {{minX, minY}, {maxX - minX, maxY - minY}};
}

} // namespace stage
