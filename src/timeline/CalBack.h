#pragma once

#include "kit/interface/View.h"

class CalView;
class TimelineGeometry;

// The scrolling body of the timeline, a child of CalView. It paints the month grid, weekends, public
// holidays and today's mark; its children are the rows, from top to bottom.
class CalBack : public BView {
public:
    CalBack(BRect frame, const char* name);

    void Draw(BRect updateRect) override;
    void MessageReceived(BMessage* message) override;
    void MouseDown(BPoint where) override;

    // Has the timeline's header drawn again.
    void DrawSeeMode();

private:
    CalView* Timeline() const;

    void DrawMonthLines(const TimelineGeometry& geometry);
    void DrawWeekends(const TimelineGeometry& geometry);
    void DrawDayLines(const TimelineGeometry& geometry);
    void DrawHolidays(const TimelineGeometry& geometry);
    void DrawToday(const TimelineGeometry& geometry);
    void StrokeVertical(float x);
    void FillColumn(float left, float right);
};
