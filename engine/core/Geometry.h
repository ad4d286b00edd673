/*
 * Plain value types, passed by copy, whose default members make a fresh vector or rectangle all
 * zero.
 */
#pragma once
// Small value types shared by the engine and the game.

#include <cstdint>

namespace engine {

struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    friend Vec2 operator+(Vec2 a, Vec2 b) { return { a.x + b.x, a.y + b.y }; }
    friend Vec2 operator-(Vec2 a, Vec2 b) { return { a.x - b.x, a.y - b.y }; }
    friend Vec2 operator*(Vec2 a, float s) { return { a.x * s, a.y * s }; }
    // Compares exactly, with no tolerance, so results of different calculations may differ by a
    // rounding step.
    friend bool operator==(Vec2 a, Vec2 b) { return a.x == b.x && a.y == b.y; }
};

struct RectF {
    float x = 0.0f;
    float y = 0.0f;
    float w = 0.0f;
    float h = 0.0f;

    // The left and top edges belong to the rectangle, the right and bottom ones do not: with x = 0
    // and w = 10, 0 is inside and 10 is not. Rectangles side by side thus never share a point, and
    // an empty one contains none.
    bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x < x + w && p.y < y + h; }
    Vec2 Center() const { return { x + w * 0.5f, y + h * 0.5f }; }
};

struct Color {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;

    friend bool operator==(Color p, Color q) { return p.r == q.r && p.g == q.g && p.b == q.b && p.a == q.a; }
};

} // namespace engine
