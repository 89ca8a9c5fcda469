/*
 * Works out the overlap of two rectangles, the upright bounds of a mapped one, and the inverse of
 * a transform.
 */
#include "platform/engine/Geometry.h"

#include <algorithm>

Rect Rect::intersection(const Rect& other) const {
    const float left = std::max(x, other.x);
    const float bottom = std::max(y, other.y);
    return {left, bottom, std::max(0.f, std::min(maxX(), other.maxX()) - left),
            std::max(0.f, std::min(maxY(), other.maxY()) - bottom)};
}

Rect Affine::apply(const Rect& rect) const {
    const Vec2 corner = apply(rect.origin());
    const Vec2 alongX{a * rect.width, b * rect.width};
    const Vec2 alongY{c * rect.height, d * rect.height};
    // A negative edge component pulls the corner back, and its absolute value widens the box. A
    // quarter turn of a 10 by 4 rectangle gives alongX (0, 10) and alongY (-4, 0): a 4 by 10 box
    // that starts 4 to the left.
    return {corner.x + std::min(0.f, alongX.x) + std::min(0.f, alongY.x),
            corner.y + std::min(0.f, alongX.y) + std::min(0.f, alongY.y),
            std::abs(alongX.x) + std::abs(alongY.x), std::abs(alongX.y) + std::abs(alongY.y)};
}

Affine Affine::inverse() const {
    const float determinant = a * d - b * c;
    // A node scaled to nothing: every point is far outside it.
    if (determinant == 0) return {0, 0, 0, 0, -1e9f, -1e9f};
    const float k = 1 / determinant;
    return {d * k, -b * k, -c * k, a * k, (c * ty - d * tx) * k, (b * tx - a * ty) * k};
}
