#pragma once

#include "base/CalDay.h"
#include "kit/interface/Rect.h"

class TimelineGeometry;

// The day columns on which a row lays out its knobs, in the row's coordinates. They begin one pixel
// right of the timeline's left border.
struct RowGrid {
    RowGrid() = default;
    RowGrid(const TimelineGeometry& geometry, const qj_calday& firstShownDay, BRect rowBounds);

    // The left edge of a day's column; the day need not be shown.
    float DayX(const qj_calday& day) const { return left + dayWidth * DiffDays(day, firstDay); }
    // The day whose column holds x.
    qj_calday DayAt(float x) const;

    // The last x that a knob may cover.
    float RightBound() const { return bounds.right - 1; }
    BRect KnobFrame(float from, float to) const { return { from, bounds.top + VInSet, to, bounds.bottom - 1 }; }

    static constexpr float VInSet = 3; // the room above the knobs

    BRect bounds;
    qj_calday firstDay;
    int32 days = 0;
    int32 months = 0;
    float left = 120;
    float monthWidth = 70;
    float dayWidth = 0;
};
