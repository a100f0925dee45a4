/*
 * A pair of float coordinates with arithmetic by value, usable in constant expressions; a default
 * point is the origin.
 */
#pragma once

class BPoint {
public:
    float x = 0;
    float y = 0;

    constexpr BPoint() = default;
    constexpr BPoint(float x, float y)
        : x(x)
        , y(y)
    {
    }

    constexpr void Set(float newX, float newY) { *this = { newX, newY }; }

    constexpr BPoint operator-() const { return { -x, -y }; }
    constexpr BPoint operator+(BPoint other) const { return { x + other.x, y + other.y }; }
    constexpr BPoint operator-(BPoint other) const { return { x - other.x, y - other.y }; }
    constexpr BPoint& operator+=(BPoint other) { return *this = *this + other; }
    constexpr BPoint& operator-=(BPoint other) { return *this = *this - other; }
    /* Compares the coordinates exactly, without tolerance, so points that differ by a rounding
       error are unequal. */
    constexpr bool operator==(const BPoint&) const = default;
};

constexpr BPoint B_ORIGIN;
