#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

constexpr float Pi = std::numbers::pi_v<float>;
constexpr float Radians(float degrees) { return degrees * (Pi / 180); }
constexpr float Degrees(float radians) { return radians * (180 / Pi); }

// Not clamped: eases that overshoot rely on that.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return t == 1 ? to : static_cast<T>(from + (to - from) * t);
}

struct Vec2 {
    float x = 0, y = 0;

    float Length() const { return std::sqrt(x * x + y * y); }
    Vec2 Normalized() const { return Length() > 1e-5f ? *this / Length() : Vec2{}; }

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(Vec2 o) const { return {x * o.x, y * o.y}; }
    constexpr Vec2 operator*(float k) const { return {x * k, y * k}; }
    constexpr Vec2 operator/(float k) const { return {x / k, y / k}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2& operator+=(Vec2 o) { return *this = *this + o; }
    constexpr Vec2& operator-=(Vec2 o) { return *this = *this - o; }
    constexpr Vec2& operator*=(float k) { return *this = *this * k; }
    constexpr bool operator==(const Vec2&) const = default;
};

constexpr Vec2 operator*(float k, Vec2 v) { return v * k; }
constexpr float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
inline float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
inline Vec2 UnitVector(float degrees) { return {std::cos(Radians(degrees)), std::sin(Radians(degrees))}; }

// A place in the scene. z is only a depth: a smaller z is drawn in front.
struct Vec3 {
    float x = 0, y = 0, z = 0;

    constexpr Vec3() = default;
    constexpr Vec3(float x, float y, float z = 0) : x(x), y(y), z(z) {}
    constexpr Vec3(Vec2 flat, float z = 0) : x(flat.x), y(flat.y), z(z) {}

    constexpr Vec2 XY() const { return {x, y}; }

    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator*(float k) const { return {x * k, y * k, z * k}; }
    constexpr Vec3& operator+=(Vec3 o) { return *this = *this + o; }
    constexpr bool operator==(const Vec3&) const = default;
};

// (x, y) is the corner with the smallest coordinates, whichever way y points.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static constexpr Rect Between(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
    static constexpr Rect Around(Vec2 center, Vec2 size) {
        return {center.x - size.x / 2, center.y - size.y / 2, size.x, size.y};
    }

    constexpr float MaxX() const { return x + width; }
    constexpr float MaxY() const { return y + height; }
    constexpr Vec2 Min() const { return {x, y}; }
    constexpr Vec2 Max() const { return {MaxX(), MaxY()}; }
    constexpr Vec2 Size() const { return {width, height}; }
    constexpr Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    constexpr bool Empty() const { return width <= 0 || height <= 0; }

    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x < MaxX() && p.y >= y && p.y < MaxY(); }
    constexpr bool Encloses(const Rect& o) const {
        return o.x >= x && o.MaxX() <= MaxX() && o.y >= y && o.MaxY() <= MaxY();
    }
    constexpr bool Overlaps(const Rect& o) const {
        return o.MaxX() > x && o.x < MaxX() && o.MaxY() > y && o.y < MaxY();
    }

    constexpr Rect Moved(Vec2 by) const { return {x + by.x, y + by.y, width, height}; }
    constexpr Rect Intersection(const Rect& o) const {
        const Vec2 min{std::max(x, o.x), std::max(y, o.y)};
        return Between(min, {std::max(min.x, std::min(MaxX(), o.MaxX())), std::max(min.y, std::min(MaxY(), o.MaxY()))});
    }
    constexpr Rect Union(const Rect& o) const {
        return Between({std::min(x, o.x), std::min(y, o.y)}, {std::max(MaxX(), o.MaxX()), std::max(MaxY(), o.MaxY())});
    }
    constexpr bool operator==(const Rect&) const = default;
};

// A 2D transform: where the two axes and the origin land.
struct Affine {
    Vec2 xAxis{1, 0}, yAxis{0, 1}, origin;

    static constexpr Affine Translation(Vec2 by) { return {{1, 0}, {0, 1}, by}; }
    static constexpr Affine Scaling(Vec2 by) { return {{by.x, 0}, {0, by.y}, {}}; }
    // Scales, then turns x towards y (counter-clockwise in the scene, clockwise on the screen), then moves.
    static Affine From(Vec2 position, float degrees, Vec2 scale) {
        const Vec2 turn = degrees == 0 ? Vec2{1, 0} : UnitVector(degrees);
        return {turn * scale.x, Vec2{-turn.y, turn.x} * scale.y, position};
    }

    constexpr Vec2 ApplyToVector(Vec2 v) const {
        return {xAxis.x * v.x + yAxis.x * v.y, xAxis.y * v.x + yAxis.y * v.y};
    }
    constexpr Vec2 Apply(Vec2 p) const {
        return {xAxis.x * p.x + yAxis.x * p.y + origin.x, xAxis.y * p.x + yAxis.y * p.y + origin.y};
    }
    // The upright box around a transformed rectangle.
    Rect Bounds(const Rect& r) const {
        return Rect::Around(Apply(r.Center()), {std::abs(xAxis.x * r.width) + std::abs(yAxis.x * r.height),
                                                std::abs(xAxis.y * r.width) + std::abs(yAxis.y * r.height)});
    }
    // A transform that flattens everything has no inverse; it gives one that maps every point to the origin.
    constexpr Affine Inverse() const {
        const float determinant = Cross(xAxis, yAxis);
        const float k = determinant == 0 ? 0 : 1 / determinant;
        Affine inverse{Vec2{yAxis.y, -xAxis.y} * k, Vec2{-yAxis.x, xAxis.x} * k, {}};
        inverse.origin = -inverse.ApplyToVector(origin);
        return inverse;
    }

    // `inner` applies first.
    constexpr Affine operator*(const Affine& inner) const {
        return {ApplyToVector(inner.xAxis), ApplyToVector(inner.yAxis), Apply(inner.origin)};
    }
    constexpr bool operator==(const Affine&) const = default;
};

// The logical screen, whatever the window's real size. The interface's origin is its top left corner, y down.
constexpr Vec2 ScreenSize{750, 1334};
constexpr Rect ScreenRect{0, 0, ScreenSize.x, ScreenSize.y};
// The scene is measured in world units, y up.
constexpr float PixelsPerUnit = 100;

}  // namespace engine
