/*
 * Paints the holidays, the own region's flag and the moon icons of the timeline's info row.
 * Nothing is looked up by date while drawing: a character's position in a day table is its column,
 * so the entry at index n starts n day widths right of `left`. The columns therefore fit the dates
 * only if the view begins on the same day as the tables. The methods leave the store unchanged but
 * set the view's drawing mode and colours.
 */
#include "model/STHolidays.h"

#include "base/Drawing.h"
#include "base/Edition.h"
#include "base/FourCharCode.h"
#include "base/Icons.h"
#include "base/RegionFiles.h"
#include "kit/interface/Bitmap.h"
#include "kit/interface/View.h"
#include "settings/Colors.h"
#include "settings/Prefs.h"

namespace {

float DayWidth(const BView* view, float left, int32_t days)
{
    // A view 740 wide with `left` at 40 and 7 days gives columns of 100 pixels.
    return (view->Bounds().Width() - left) / days;
}

// The left edges of the columns whose day has the code. The day after the last one is included, as
// half of its moon shows.
std::vector<float> ColumnsOf(char code, const std::string& table, float left, float dayWidth, int32_t days)
{
    std::vector<float> columns;
    // The same test ends the loop when no further day has the code, because npos is the largest
    // size_t. With 7 days, index 7 still passes and yields the view's right edge.
    for (size_t day = table.find(code); day <= static_cast<size_t>(days); day = table.find(code, day + 1))
        columns.push_back(left + day * dayWidth);
    return columns;
}

// A column's filling, at least one pixel wide however narrow the days are.
BRect Strip(float left, float right, float top, float bottom)
{
    // Both edges of a BRect belong to it, so equal ones still cover one pixel. With x = 10 and a
    // width of 2, DrawHolidaysInView asks for 11 to 10 and gets 11 to 11.
    return { left, top, std::max(left, right), bottom };
}

}

void STHolidays::DrawHolidaysInView(BView* view, float left, int32_t days) const
{
    const BRect bounds = view->Bounds();
    const float width = DayWidth(view, left, days);
    view->SetDrawingMode(B_OP_OVER);
    // The flag stands left of the first column, in the margin before `left`. What FindRegionFlag
    // answers lives until the end of this statement, long enough for the drawing.
    view->DrawBitmap(
        FindRegionFlag(long2asc(static_cast<int32>(fRegion))).get(), BPoint(left - 28, bounds.bottom - 16));
    SetPenColors(view, uc_HDY);
    for (const float x : ColumnsOf(kOwnHoliday, fHolidayTable, left, width, days))
        view->FillRect(Strip(x + 1, x + width - 2, bounds.top, bounds.bottom));
    view->SetDrawingMode(B_OP_COPY);
}

void STHolidays::DrawOtherHolidaysInView(BView* view, float left, int32_t days) const
{
    const BRect bounds = view->Bounds();
    const float width = DayWidth(view, left, days);
    SetPenColors(view, uc_HDY);
    view->SetDrawingMode(B_OP_BLEND);
    for (const float x : ColumnsOf(kOtherHoliday, fHolidayTable, left, width, days))
        view->FillRect(Strip(x + 1, x + width - 1, bounds.bottom - 25, bounds.bottom));
    if (IsHarveztone()) {
        for (const float x : ColumnsOf(kOwnHoliday, fHolidayTable, left, width, days))
            view->FillRect(Strip(x + 1, x + width - 1, bounds.top, bounds.bottom));
    }
    // Whatever is drawn next inherits this mode; DrawHolidaysInView ends in B_OP_COPY instead.
    view->SetDrawingMode(B_OP_OVER);
}

void STHolidays::DrawMoondaysInView(BView* view, float left, int32_t days, float iconTop) const
{
    if (!Prefs::getSTPrefs()->moonphases || fMoondays.empty())
        return;

    // The narrower the days, the fewer phases have room.
    static constexpr struct {
        MoonPhase phase;
        Icon icon;
        float minDayWidth;
    } kPhases[] = {
        { kFullMoon, Icon::MoonFull, 0 },
        { kNewMoon, Icon::MoonNew, 2 },
        { kFirstQuarter, Icon::MoonWaxing, 4 },
        { kLastQuarter, Icon::MoonWaning, 4 },
    };

    const float width = DayWidth(view, left, days);
    view->SetDrawingMode(B_OP_OVER);
    for (const auto& [phase, icon, minDayWidth] : kPhases) {
        // Leaving the loop here needs kPhases sorted by rising minDayWidth. At 3 pixels per day,
        // full and new moons are drawn, and the first quarter ends the loop.
        if (width < minDayWidth)
            break;
        // Each icon is centred on the left edge of its day, so half of it reaches into the column
        // before.
        for (const float x : ColumnsOf(phase, fMoonTable, left, width, days))
            view->DrawBitmap(SharedIcon(icon), BPoint(x - kMiniIconSize / 2, iconTop));
    }
    view->SetDrawingMode(B_OP_COPY);
}
