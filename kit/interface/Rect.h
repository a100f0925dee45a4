/*
 * A rectangle of four float edges, handled by value. The functions with Copy in their names
 * compute a new rectangle, and their namesakes assign that result to the object. Edges are neither
 * sorted nor checked, so a calculation may leave an invalid rectangle, which IsValid() detects.
 */
#pragma once

#include "kit/interface/Point.h"
#include "kit/support/SupportDefs.h"

#include <algorithm>
#include <cmath>

// All four edges belong to the rectangle: BRect(0, 0, 9, 9) covers 10 x 10 pixels, and its Width() is 9.
class BRect {
public:
    float left = 0;
    float top = 0;
    // Makes the default rectangle invalid. With all edges at 0 it would cover one pixel.
    float right = -1;
    float bottom = -1;

    constexpr BRect() = default;
    constexpr BRect(float left, float top, float right, float bottom)
        : left(left)
        , top(top)
        , right(right)
        , bottom(bottom)
    {
    }
    constexpr BRect(BPoint leftTop, BPoint rightBottom)
        : BRect(leftTop.x, leftTop.y, rightBottom.x, rightBottom.y)
    {
    }

    constexpr void Set(float l, float t, float r, float b) { *this = { l, t, r, b }; }
    // Moves this corner only and so changes the size; OffsetTo() moves the whole rectangle.
    constexpr void SetLeftTop(BPoint point) { *this = { point, RightBottom() }; }
    constexpr void SetRightBottom(BPoint point) { *this = { LeftTop(), point }; }

    constexpr bool IsValid() const { return left <= right && top <= bottom; }
    constexpr float Width() const { return right - left; }
    constexpr float Height() const { return bottom - top; }
    // Rounds up, but still counts one less than the columns covered: edges 0 and 9 give 9, edges 0
    // and 9.5 give 10.
    int32 IntegerWidth() const { return static_cast<int32>(std::ceil(Width())); }
    int32 IntegerHeight() const { return static_cast<int32>(std::ceil(Height())); }

    constexpr BPoint LeftTop() const { return { left, top }; }
    constexpr BPoint RightTop() const { return { right, top }; }
    constexpr BPoint LeftBottom() const { return { left, bottom }; }
    constexpr BPoint RightBottom() const { return { right, bottom }; }

    // Each side moves, so the width shrinks by twice x: 0 to 9 inset by 3 becomes 3 to 6. Negative
    // values enlarge, and too large ones give an invalid rectangle.
    constexpr BRect InsetByCopy(float x, float y) const { return { left + x, top + y, right - x, bottom - y }; }
    constexpr BRect OffsetByCopy(float x, float y) const { return { left + x, top + y, right + x, bottom + y }; }
    constexpr BRect OffsetByCopy(BPoint by) const { return OffsetByCopy(by.x, by.y); }
    constexpr BRect OffsetToCopy(float x, float y) const { return { x, y, x + Width(), y + Height() }; }
    constexpr BRect OffsetToCopy(BPoint to) const { return OffsetToCopy(to.x, to.y); }

    constexpr void InsetBy(float x, float y) { *this = InsetByCopy(x, y); }
    constexpr void OffsetBy(float x, float y) { *this = OffsetByCopy(x, y); }
    constexpr void OffsetBy(BPoint by) { *this = OffsetByCopy(by); }
    constexpr void OffsetTo(float x, float y) { *this = OffsetToCopy(x, y); }
    constexpr void OffsetTo(BPoint to) { *this = OffsetToCopy(to); }

    constexpr bool Contains(BPoint p) const { return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom; }
    // Two opposite corners are enough as long as the other rectangle is valid.
    constexpr bool Contains(BRect other) const { return Contains(other.LeftTop()) && Contains(other.RightBottom()); }
    // Sharing an edge counts: 0 to 9 and 9 to 20 have column 9 in common.
    constexpr bool Intersects(BRect other) const { return (*this & other).IsValid(); }

    // The intersection, which is invalid when there is none.
    constexpr BRect operator&(BRect other) const
    {
        // For 0 to 4 and 6 to 9 this gives left 6 and right 4, which IsValid() rejects.
        return { std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
            std::min(bottom, other.bottom) };
    }
    // The smallest rectangle around both.
    constexpr BRect operator|(BRect other) const
    {
        // The edges of an invalid operand count as well: BRect() joined with (5, 5, 9, 9) gives
        // (0, 0, 9, 9).
        return { std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom) };
    }
    constexpr bool operator==(const BRect&) const = default;
};
