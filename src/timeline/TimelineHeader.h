#pragma once

#include "timeline/TimelineGeometry.h"

#include <string>

class CalView;

// Paints the band at the top of the timeline: the date, the months with their week or day numbers,
// and the sign of plans that the optimiser has changed.
class TimelineHeader {
public:
    explicit TimelineHeader(CalView& view);

    void Draw(bool optimised);

    // Shortened on the longer scales. `month` counts from 0.
    static std::string MonthName(int32 month, const TimelineGeometry& geometry);

private:
    void DrawBackground(bool optimised);
    void DrawDate();
    void DrawMonths();
    void DrawYearMark(float x);
    void DrawNumber(int32 day, int32 number);
    void DrawOptimisedSign();
    void StrokeDown(float x, float top);

    CalView& fView;
    const TimelineGeometry fGeometry;
    const float fRight;
};
