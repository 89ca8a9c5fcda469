/*
 * Plain value types for points, sizes, rectangles, transforms and colours, with the arithmetic
 * that layout, drawing and hit testing share. A Rect is put together from a Vec2 origin and a
 * Size; an Affine maps either points or whole rectangles, is chained with operator* and undone
 * with inverse(). The templated constructors cast whatever number type they get, so a double or a
 * large int loses precision without a warning.
 */
#pragma once

#include <cmath>
#include <cstdint>

// Everything is measured in design points, from the bottom left, with y pointing up.

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    /// Takes any mix of number types, so that layouts need no casts.
    template <class X, class Y>
    constexpr Vec2(X x, Y y) : x(static_cast<float>(x)), y(static_cast<float>(y)) {}

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    // Compares the floats exactly, without a tolerance.
    constexpr bool operator==(const Vec2&) const = default;

    // hypot keeps the squares of very large or very small components from overflowing or
    // vanishing.
    float length() const { return std::hypot(x, y); }
    float distance(Vec2 other) const { return (*this - other).length(); }
};

/// The usual anchor points.
namespace Anchor {
// Fractions of width and height, counted from the bottom left.
inline constexpr Vec2 BottomLeft{0, 0}, Bottom{0.5, 0}, BottomRight{1, 0};
inline constexpr Vec2 Left{0, 0.5}, Center{0.5, 0.5}, Right{1, 0.5};
inline constexpr Vec2 TopLeft{0, 1}, Top{0.5, 1}, TopRight{1, 1};
} // namespace Anchor

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    template <class W, class H>
    constexpr Size(W width, H height)
        : width(static_cast<float>(width)), height(static_cast<float>(height)) {}

    // Relative to the size's own bottom left corner; Rect::center() adds the origin.
    constexpr Vec2 center() const { return {width / 2, height / 2}; }
    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr bool operator==(const Size&) const = default;
};

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr Rect() = default;
    constexpr Rect(Vec2 origin, Size size)
        : x(origin.x), y(origin.y), width(size.width), height(size.height) {}
    template <class X, class Y, class W, class H>
    constexpr Rect(X x, Y y, W width, H height) : Rect(Vec2{x, y}, Size{width, height}) {}

    constexpr Vec2 origin() const { return {x, y}; }
    constexpr Size size() const { return {width, height}; }
    constexpr Vec2 center() const { return {x + width / 2, y + height / 2}; }
    constexpr float maxX() const { return x + width; }
    constexpr float maxY() const { return y + height; }
    // All four edges belong to the rectangle, so a point on the edge that two neighbours share is
    // in both.
    constexpr bool containsPoint(Vec2 p) const {
        return p.x >= x && p.x <= maxX() && p.y >= y && p.y <= maxY();
    }
    // Touching counts: (0, 0, 10, 10) and (10, 0, 5, 5) intersect, although intersection() gives
    // them a width of 0.
    constexpr bool intersects(const Rect& other) const {
        return x <= other.maxX() && other.x <= maxX() && y <= other.maxY() && other.y <= maxY();
    }
    /// The area that both cover; without width or height when they lie apart.
    Rect intersection(const Rect& other) const;
    constexpr bool operator==(const Rect&) const = default;
};

/// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Affine {
    // The defaults are the identity, so Affine{.tx = 5} is a pure shift. Brace lists depend on
    // this order of the fields.
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The upright box around the mapped rectangle.
    Rect apply(const Rect& rect) const;
    Affine inverse() const;
    /// `outer * inner` applies `inner` first.
    constexpr Affine operator*(const Affine& m) const {
        // The inner shift passes through the outer matrix as well: a scale by 2 applied after a
        // shift by 3 shifts by 6.
        return {a * m.a + c * m.b, b * m.a + d * m.b,        a * m.c + c * m.d,
                b * m.c + d * m.d, a * m.tx + c * m.ty + tx, b * m.tx + d * m.ty + ty};
    }
};

struct Color {
    uint8_t r = 255, g = 255, b = 255, a = 255;

    constexpr Color() = default;
    // Values outside 0 to 255 wrap round instead of being clamped: 256 becomes 0.
    constexpr Color(int r, int g, int b, int a = 255)
        : r(static_cast<uint8_t>(r)), g(static_cast<uint8_t>(g)), b(static_cast<uint8_t>(b)),
          a(static_cast<uint8_t>(a)) {}

    constexpr Color withAlpha(int alpha) const { return {r, g, b, alpha}; }
    /// Tints one colour by another, channel by channel.
    constexpr Color operator*(Color o) const {
        // The channels are promoted to int, so 255 * 255 does not overflow. White leaves a colour
        // unchanged; other products round down, as 128 * 128 / 255 gives 64.
        return {r * o.r / 255, g * o.g / 255, b * o.b / 255, a * o.a / 255};
    }
    constexpr bool operator==(const Color&) const = default;

    static const Color White, Black, Red, Gray, Clear;
};
// Defined outside the class because Color is still incomplete within its own body, where a
// constexpr value of it cannot be made.
inline constexpr Color Color::White{255, 255, 255};
inline constexpr Color Color::Black{0, 0, 0};
inline constexpr Color Color::Red{255, 0, 0};
inline constexpr Color Color::Gray{166, 166, 166};
inline constexpr Color Color::Clear{0, 0, 0, 0};

inline constexpr float kRadiansPerDegree = 0.017453292519943295f;
