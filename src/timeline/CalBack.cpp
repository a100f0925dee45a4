/*
 * Paints the timeline's background in layers: month lines, weekends, day lines, holidays and
 * today's mark, each over the ones before. The positions come from the geometry of the parent
 * CalView, so nothing is painted without such a parent. Mouse presses and wheel turns are handed
 * to that parent as well.
 */
#include "timeline/CalBack.h"

#include "base/Drawing.h"
#include "kit/app/Message.h"
#include "kit/support/Trace.h"
#include "model/STHolidays.h"
#include "settings/Colors.h"
#include "timeline/CalView.h"

#include <algorithm>

namespace {

// On a longer scale the weekends would be a blur of stripes.
constexpr int32 kMaxMonthsWithWeekends = 3;
constexpr float kTodayMarkWidth = 3;

} // namespace

CalBack::CalBack(BRect frame, const char* name)
    : BView(frame, name, B_FOLLOW_ALL_SIDES, B_WILL_DRAW)
{
    SetViewColor(uc_CBK);
}

CalView* CalBack::Timeline() const
{
    return dynamic_cast<CalView*>(Parent());
}

void CalBack::MessageReceived(BMessage* message)
{
    // The wheel scrolls by the same step between the rows as over them.
    if (message->what == B_MOUSE_WHEEL_CHANGED && Timeline())
        Timeline()->MessageReceived(message);
    else
        BView::MessageReceived(message);
}

void CalBack::MouseDown(BPoint where)
{
    // The point comes in this view's coordinates, while the timeline expects its own.
    if (CalView* timeline = Timeline())
        timeline->MouseDown(ConvertToParent(where));
}

void CalBack::DrawSeeMode()
{
    // A rectangle includes its last pixel row, so a header of kHeaderHeight rows ends at
    // kHeaderHeight - 1.
    if (CalView* timeline = Timeline())
        timeline->Invalidate(BRect(0, 0, timeline->Bounds().right, TimelineGeometry::kHeaderHeight - 1));
}

void CalBack::Draw(BRect updateRect)
{
    const CalView* timeline = Timeline();
    if (!timeline) {
        kit::Trace("CalBack::Draw no Parent!\n");
        return;
    }

    const TimelineGeometry geometry = timeline->Geometry();
    // DrawMonthLines sets no mode of its own and relies on this one. The helpers after it each set
    // theirs, because the blending ones leave B_OP_BLEND behind.
    SetDrawingMode(B_OP_OVER);
    SetHighColor(uc_CBK);
    FillRect(updateRect);
    DrawMonthLines(geometry);
    if (geometry.Months() <= kMaxMonthsWithWeekends)
        DrawWeekends(geometry);
    if (geometry.Months() == 1)
        DrawDayLines(geometry);
    DrawHolidays(geometry);
    DrawToday(geometry);
}

void CalBack::DrawMonthLines(const TimelineGeometry& geometry)
{
    SetHighColor(uc_TXT);
    for (const auto& column : geometry.MonthColumns())
        StrokeVertical(column.right);
    StrokeVertical(geometry.LeftBorder());
    StrokeVertical(geometry.LeftBorder() - TimelineGeometry::kSplitterWidth);
}

void CalBack::DrawWeekends(const TimelineGeometry& geometry)
{
    SetDrawingMode(B_OP_BLEND);
    SetHighColor(uc_CWE);
    // The fill keeps a pixel clear of the positions on both sides: between 200 and 240 it covers
    // 201 to 239, so the lines there are not tinted.
    for (const auto& weekend : geometry.Weekends())
        FillColumn(geometry.DayX(weekend.first) + 1, geometry.DayX(weekend.end) - 1);
}

void CalBack::DrawDayLines(const TimelineGeometry& geometry)
{
    SetDrawingMode(B_OP_OVER);
    SetHighColor(tint_color(uc_CBK, kTintDark3));
    // Starts at 1, so that lines are drawn only between days, the first one between day 0 and day
    // 1.
    for (int32 day = 1; day < geometry.Days(); ++day)
        StrokeVertical(geometry.DayX(day));
}

void CalBack::DrawHolidays(const TimelineGeometry& geometry)
{
    // Counted from the first shown day, they stay in place when the program runs into a new month.
    const STHolidays* holidays = STHolidays::getSTHolidays();
    SetDrawingMode(B_OP_BLEND);
    SetHighColor(uc_HDY);
    // Offset 0 is the first day shown. Unlike a weekend, the fill runs up to the next day's
    // position: with days at 200 and 220 it covers 201 to 220.
    for (int32 day : holidays->HolidayOffsets(holidays->Region(), geometry.FirstDay(), geometry.Days()))
        FillColumn(geometry.DayX(day) + 1, geometry.DayX(day + 1));
}

void CalBack::DrawToday(const TimelineGeometry& geometry)
{
    const std::optional<int32> today = geometry.DayOf(Today());
    // No day number means that today has no place on the scale shown, so there is no mark.
    if (!today)
        return;
    SetDrawingMode(B_OP_OVER);
    SetHighColor(uc_ERR);
    const float left = geometry.DayX(*today) + 1;
    // Both edges are painted, so a mark that starts at 101 covers the four pixels 101 to 104.
    FillColumn(left, left + kTodayMarkWidth);
}

void CalBack::StrokeVertical(float x)
{
    StrokeLine(BPoint(x, Bounds().top), BPoint(x, Bounds().bottom));
}

// Keeps the rectangle from turning inside out: a holiday between 100 and 100.5 asks for 101 to
// 100.5 and gets 101 to 101, one pixel wide.
void CalBack::FillColumn(float left, float right)
{
    // On the longest scale a day is narrower than a pixel.
    FillRect(BRect(left, Bounds().top, std::max(left, right), Bounds().bottom));
}
