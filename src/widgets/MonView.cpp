/*
 * Shows a month as a set of child cells that are made once and refilled for every month. Cells are
 * found by child index, so the order in which the constructor adds them is part of the design.
 * Day4Mon() writes the days, holiday marks, year and month, and SelectCell() moves the selection.
 * The cells carry the command codes that the card's window acts on.
 */
#include "widgets/MonView.h"

#include "base/CalDay.h"
#include "base/Drawing.h"
#include "base/Text.h"
#include "model/STHolidays.h"
#include "settings/Colors.h"
#include "settings/Labels.h"
#include "widgets/clView.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr uint32 kNoCommand = '----';
constexpr int32 kWeekdays = 7;
constexpr int32 kMonthsPerColumn = 6;
constexpr float kColumnsPerWidth = 15;
constexpr float kRowsPerHeight = 9;

}

MonView::MonView(BRect frame, const char* name, const std::string& day, bool forClipboard)
    : BView(frame, name, B_FOLLOW_ALL_SIDES, B_WILL_DRAW)
{
    // The order of these four calls fixes the child indices. Two buttons and seven weekday names
    // come first, so the first day cell is child 9, and the constants for the first day, month and
    // year cells must agree with this.
    AddButtons(forClipboard);
    AddDayGrid();
    AddMonths();
    AddYearRow(str2CDay(day).year);
    SetViewColor(backcolor);
}

clView& MonView::AddCell(BRect frame, const std::string& prefix, const std::string& text, int32 mode, uint32 code)
{
    // Whole pixels keep the cells' outlines sharp.
    frame.Set(std::round(frame.left), std::round(frame.top), std::round(frame.right), std::round(frame.bottom));
    auto* cell = new clView(frame, prefix, text, mode, B_FOLLOW_LEFT_TOP, BMessage(code));
    AddChild(cell);
    return *cell;
}

clView& MonView::Cell(int32 index) const
{
    // The cast holds because AddCell() is what adds children here, and it adds nothing but
    // clViews.
    return *static_cast<clView*>(ChildAt(index));
}

BRect MonView::RowFrame(int32 row, float left, float right) const
{
    // At a height of 210 a row takes 23.3 pixels: row 1 runs from 31.3 to 52.7 and row 2 starts at
    // 54.7, which leaves a gap of 2 before rounding.
    const float height = Bounds().Height() / kRowsPerHeight;
    return BRect(left, row * height + 8, right, (row + 1) * height + 6);
}

void MonView::AddButtons(bool forClipboard)
{
    const float width = Bounds().Width();
    const float height = Bounds().Height();
    BRect confirm(8, height - height / kRowsPerHeight - 6, width / 2 - 11, height - 6);
    BRect cancel(width / 2, confirm.top, width - 6, confirm.bottom);
    if (forClipboard) {
        confirm.left = 21;
        confirm.right = width - 21;
        // Moved out of sight rather than left out, because a missing child would shift the index
        // of every later cell.
        cancel.OffsetTo(width + 2, height);
    }
    const char* confirmLabel = forClipboard ? Tr("Date to Clipboard") : Tr("OK");
    AddCell(confirm, " ", confirmLabel, clView::kFlashButton, kConfirm).cornerMark = true;
    AddCell(cancel, " ", Tr("Cancel"), clView::kFlashButton, kCancel).cornerMark = true;
}

void MonView::AddDayGrid()
{
    const float width = Bounds().Width() / kColumnsPerWidth;
    auto frameAt = [&](int32 row, int32 column) { return RowFrame(row, column * width + 7, (column + 1) * width + 5); };

    // Column 0 reads name (0 + 6) % 7 = 6, column 1 reads name 0.
    for (int32 column = 0; column < kWeekdays; column++) {
        const BRect frame = frameAt(0, column);
        // The grid begins with Sunday, the table of names with Monday.
        const std::string name = Tr(wdaysn, (column + kWeekdays - 1) % kWeekdays);
        AddCell(BRect(frame.left - 1, frame.top - 2, frame.right + 1, frame.bottom - 3), " " + name, " ",
            clView::kLabel, kNoCommand);
    }
    for (int32 index = kFirstDayCell; index <= kLastDayCell; index++) {
        // Position 9 lands in row 2, column 2, as row 0 holds the weekday names. The command
        // carries the child index, which SelectCell() turns into a day.
        const int32 position = index - kFirstDayCell;
        AddCell(
            frameAt(1 + position / kWeekdays, position % kWeekdays), "", " ", clView::kRoundButton, kPickCell + index);
    }
}

void MonView::AddMonths()
{
    const float width = Bounds().Width();
    for (int32 index = 0; index < 12; index++) {
        // Six months to a column: index 7, August, goes to row 2 of the right one.
        const int32 row = 1 + index % kMonthsPerColumn;
        const BRect frame = index < kMonthsPerColumn ? RowFrame(row, width / 2, width * 3 / 4 - 5)
                                                     : RowFrame(row, width * 3 / 4, width - 6);
        AddCell(frame, " ", Tr(c_mons, index), clView::kRoundButton, kPickMonth + index + 1);
    }
}

void MonView::AddYearRow(int32 year)
{
    const float width = Bounds().Width();
    const float bottom = Bounds().Height() / kRowsPerHeight + 4;
    const bool canStep = year >= kLeastSteppedYear;
    AddCell(BRect(width / 2, 6, width / 2 + 30, bottom), " ", "<", clView::kFlashButton, kPreviousYear)
        .SetEnabled(canStep);
    // Stays empty until Day4Mon() writes the year.
    AddCell(BRect(width / 2 + 32, 6, width - 38, bottom), " ", "", clView::kRoundButton, kNoCommand)
        .SetSpot(true, false);
    AddCell(BRect(width - 36, 6, width - 6, bottom), " ", ">", clView::kFlashButton, kNextYear).SetEnabled(canStep);
}

void MonView::Draw(BRect)
{
    BorderMe(this);
}

// Answers 0 for a blank cell. If the 1st is in cell 12 and the month has 30 days, cell 41 is the
// 30th, while cells 11 and 42 give 0.
int32 MonView::DayInCell(int32 index) const
{
    const int32 day = index - fCellOfFirst + 1;
    return day >= 1 && day <= fDaysInMonth ? day : 0;
}

void MonView::Day4Mon(int32 day, int32 month, int32 year)
{
    // Stands for the 1st while the weekday and the holiday table are worked out; the loop then
    // reuses it for each cell, so those steps must come before it. A month that begins on a
    // Wednesday, weekday 2, starts at kFirstDayCell + 3.
    qj_calday date { year, static_cast<uint8>(month), 1 };
    // Monday is the grid's second column; a month that begins on a Sunday starts in the second row.
    fCellOfFirst = kFirstDayCell + 1 + CDayIsWDay(date);
    fDaysInMonth = TagePerMonat(month - 1, year);

    STHolidays& holidays = *STHolidays::getSTHolidays();
    holidays.InitMonHday(CDay2str(date).c_str());
    for (int32 index = kFirstDayCell; index <= kLastDayCell; index++) {
        date.day = static_cast<uint8>(DayInCell(index));
        // The day is tested first, since a blank cell's 0 would read the table at -1.
        const bool isHoliday
            = date.day != 0 && year != kEveryYear && holidays.MonthTable()[date.day - 1] == kOwnHoliday;
        // The cells are reused from month to month, so mark, tip and text are written for blank
        // ones as well.
        clView& cell = Cell(index);
        cell.holidayMark = isHoliday ? 1 : 0;
        AddToolTip(&cell, isHoliday ? holidays.ContentOfRegional(CDay2str(date)).c_str() : "");
        cell.SetPrevText(date.day != 0 ? StringPrintf(" %2d", date.day) : "   ", true);
    }

    // Day 31 in a month of 30 selects the 30th; the caller's own day is not changed.
    SelectCell(fCellOfFirst + std::clamp(day, 1, fDaysInMonth) - 1);
    Cell(kYearCell).SetText(year == kEveryYear ? Tr("every Year") : std::to_string(year), true);
    HighlightMon(month);
}

void MonView::HighlightMon(int32 month)
{
    // Sets all twelve, so the month shown before need not be remembered.
    for (int32 index = 0; index < 12; index++)
        Cell(kFirstMonthCell + index).SetSpot(index == month - 1, true);
}

int32 MonView::SelectCell(int32 index)
{
    const int32 day = DayInCell(index);
    if (day == 0)
        return 0;
    // Clearing comes before setting, so that selecting the same cell again leaves it marked.
    Cell(fSelectedCell).SetSpot(false, true);
    fSelectedCell = index;
    Cell(fSelectedCell).SetSpot(true, true);
    return day;
}
