/*
 * Paints the header band in layers, so the order of calls in Draw() decides what lies on top:
 * background, date, months, week or day numbers, then the name column's borders and the icons.
 * Geometry and right edge are taken once, when the object is made, so a header kept across a
 * change of scale or width would paint the old one. The helpers set their own colours but rely on
 * Draw() for the drawing mode and, after the date, for the font size.
 */
#include "timeline/TimelineHeader.h"

#include "base/Drawing.h"
#include "base/Icons.h"
#include "base/Text.h"
#include "settings/Labels.h"
#include "settings/Prefs.h"
#include "settings/Settings.h"
#include "timeline/CalView.h"

namespace {

constexpr float kBottom = TimelineGeometry::kHeaderHeight - 1;
constexpr float kNumberTop = 9;

constexpr int32 kMaxMonthsWithFullNames = 3;
constexpr int32 kMaxMonthsWithWeeks = 6;
constexpr float kMinWidthForThreeLetters = 23;
constexpr int32 kDecember = 11;

constexpr rgb_color kYearMarkColor { 250, 50, 50, 255 };

} // namespace

TimelineHeader::TimelineHeader(CalView& view)
    : fView(view)
    , fGeometry(view.Geometry())
    , fRight(view.Bounds().right)
{
}

std::string TimelineHeader::MonthName(int32 month, const TimelineGeometry& geometry)
{
    // Up to three months the name stays whole. Beyond that it is cut to three letters and a dot,
    // or to one letter and a dot where a column is under 23 pixels wide.
    const char* name = Tr(c_mons, month);
    if (geometry.Months() <= kMaxMonthsWithFullNames)
        return name;
    return CutText(name, geometry.ColumnWidth() < kMinWidthForThreeLetters ? 1 : 3) + ".";
}

void TimelineHeader::Draw(bool optimised)
{
    fView.SetDrawingMode(B_OP_OVER);
    DrawBackground(optimised);
    DrawDate();

    // DrawDate() leaves the font at 11, so the size for months and numbers is set after it.
    fView.SetFontSize(9);
    fView.StrokeLine(BPoint(0, kBottom), BPoint(fRight, kBottom));
    DrawMonths();
    // Two to six months get week numbers, a single month gets day numbers except in DSM_LAST, and
    // longer scales get neither.
    if (fGeometry.Months() > 1 && fGeometry.Months() <= kMaxMonthsWithWeeks) {
        for (const auto& start : fGeometry.WeekStarts(Prefs::getSTPrefs()->weekNumberMode))
            DrawNumber(start.day, start.week);
    } else if (fGeometry.Months() == 1 && fView.GetDarstMode() != DSM_LAST) {
        for (int32 day = 0; day < fGeometry.Days(); ++day)
            DrawNumber(day, day + 1);
    }

    // DrawNumber() leaves the tinted tick colour behind; without this the borders would take it.
    fView.SetHighColor(uc_TXT);
    StrokeDown(fGeometry.LeftBorder(), 0);
    StrokeDown(fGeometry.LeftBorder() - TimelineGeometry::kSplitterWidth, 0);
    if (optimised)
        DrawOptimisedSign();
    fView.DrawBitmap(SharedIcon(Icon::Month), BPoint(2, 2));
}

void TimelineHeader::DrawBackground(bool optimised)
{
    SetPenColors(&fView, optimised ? tint_color(uc_CBK, kTintDark1) : uc_CBK);
    fView.FillRect(BRect(0, 0, fRight, kBottom));
    if (Prefs::getSTPrefs()->withoutHolidays) {
        fView.SetHighColor(uc_HOL);
        fView.FillRect(BRect(0, 0, fGeometry.LeftBorder(), kBottom));
    }
}

void TimelineHeader::DrawDate()
{
    const qj_calday today = Today();
    const qj_calday& first = fGeometry.FirstDay();
    const bool startsThisMonth = today.year == first.year && today.month == first.month;
    fView.SetHighColor(uc_TXT);
    fView.SetFontSize(11);
    fView.DrawString(
        startsThisMonth ? CDay2str(today) : StringPrintf("%4d/%02d", first.year, first.month), BPoint(15, 13));
}

void TimelineHeader::DrawMonths()
{
    for (const auto& column : fGeometry.MonthColumns()) {
        fView.SetHighColor(uc_TXT);
        fView.DrawString(MonthName(column.month, fGeometry), BPoint(column.left + 5, 7));
        StrokeDown(column.right, 0);
        // Months count from 0 here, so 11 is December and the mark starts one pixel past its right
        // border, where the new year begins.
        if (column.month == kDecember)
            DrawYearMark(column.right + 1);
    }
}

void TimelineHeader::DrawYearMark(float x)
{
    // The wedge widens from a point at the top to six pixels at the foot. Blending has to be
    // undone afterwards, since the next month's name is drawn in the same view.
    fView.SetDrawingMode(B_OP_BLEND);
    fView.SetHighColor(kYearMarkColor);
    fView.FillTriangle(BPoint(x, 0), BPoint(x, kBottom - 1), BPoint(x + 6, kBottom - 1));
    fView.SetDrawingMode(B_OP_OVER);
}

void TimelineHeader::DrawNumber(int32 day, int32 number)
{
    const float x = fGeometry.DayX(day);
    fView.SetHighColor(uc_TXT);
    fView.DrawString(StringPrintf("%2d", number), BPoint(x + 3, kBottom - 1));
    fView.SetHighColor(tint_color(uc_CBK, kTintDark3));
    // The tick starts at 9, just below the month names, whose baseline is 7.
    StrokeDown(x, kNumberTop);
}

// The info icon, and before it the days that the optimiser has kept between orders.
void TimelineHeader::DrawOptimisedSign()
{
    fView.DrawBitmap(SharedIcon(Icon::Info), BPoint(fRight - 17, 2));
    fView.SetHighColor(uc_CBK);
    fView.DrawString(std::to_string(Prefs::getSTPrefs()->min_ord_offset), BPoint(fRight - 37, 10));
}

void TimelineHeader::StrokeDown(float x, float top)
{
    fView.StrokeLine(BPoint(x, top), BPoint(x, kBottom));
}
