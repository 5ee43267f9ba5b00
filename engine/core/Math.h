// Small value types shared by the engine and the game: vectors, integer cells, colours, rectangles.
#pragma once

#include <cmath>
#include <cstdint>
#include <functional>

namespace engine {

// Small arithmetic types that copy freely, with most operations constexpr so that constants can be
// built at compile time. Vec2, Vec3 and Vec4 widen through constructors that take the next smaller
// vector and narrow again through xy and xyz. Equality is memberwise and exact, so floats that
// went through different arithmetic may compare unequal. Vec2Int also has an order and a hash,
// which let it be a key in sorted and unordered containers.
struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
    constexpr Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
    constexpr bool operator==(const Vec2&) const = default;
    float Length() const { return std::sqrt(x * x + y * y); }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // Not explicit, so a Vec2 passes where a Vec3 is expected, and its z becomes 0.
    constexpr Vec3(Vec2 v, float z_ = 0) : x(v.x), y(v.y), z(z_) {}
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3& operator+=(Vec3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    constexpr bool operator==(const Vec3&) const = default;
    constexpr Vec2 xy() const { return {x, y}; }
    float Length() const { return std::sqrt(x * x + y * y + z * z); }
};

// Four floats: a point with a weight (a light's position and power), a shader-style vector.
struct Vec4 {
    float x = 0, y = 0, z = 0, w = 0;
    constexpr Vec4() = default;
    constexpr Vec4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    constexpr Vec4(Vec3 v, float w_) : x(v.x), y(v.y), z(v.z), w(w_) {}
    constexpr bool operator==(const Vec4&) const = default;
    constexpr Vec3 xyz() const { return {x, y, z}; }
};

// An integer cell or size; (-1,-1) is the game's "no cell".
struct Vec2Int {
    int x = 0, y = 0;
    constexpr Vec2Int() = default;
    constexpr Vec2Int(int x_, int y_) : x(x_), y(y_) {}
    constexpr Vec2Int operator+(Vec2Int o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2Int operator-(Vec2Int o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2Int operator*(int s) const { return {x * s, y * s}; }
    constexpr Vec2Int& operator+=(Vec2Int o) { x += o.x; y += o.y; return *this; }
    constexpr bool operator==(const Vec2Int&) const = default;
    // Orders by x, then y: (1, 9) comes before (2, 0).
    constexpr auto operator<=>(const Vec2Int&) const = default;
    static constexpr Vec2Int None() { return {-1, -1}; }
};

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr bool operator==(const Color&) const = default;
    // Multiplies alpha too: 0.5 times 0.5 gives 0.25. A default Color is opaque white and leaves
    // the other factor unchanged.
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color Red() { return {1, 0, 0, 1}; }
    static constexpr Color Green() { return {0, 1, 0, 1}; }
};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    // Half open: with x 0 and width 10, 0 is inside and 10 is not, so neighbours sharing an edge
    // do not both claim a point on it. A zero or negative size contains nothing.
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    constexpr bool operator==(const Rect&) const = default;
};

// Rounds half to even, the game's rounding rule.
inline int RoundToInt(double v) { return static_cast<int>(std::nearbyint(v)); }

// A NaN fails both comparisons and comes back as NaN.
inline float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
// t is not limited to 0..1: from 0 to 10, t = 1.5 gives 15.
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }

}  // namespace engine

template <>
struct std::hash<engine::Vec2Int> {
    size_t operator()(const engine::Vec2Int& v) const noexcept {
        // x fills the upper 32 bits, y the lower. Going through uint32_t first keeps a negative y
        // from sign-extending over x: (1, -1) packs to 0x00000001FFFFFFFF.
        return std::hash<std::uint64_t>()((std::uint64_t(std::uint32_t(v.x)) << 32) | std::uint32_t(v.y));
    }
};
