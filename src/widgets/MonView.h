#pragma once

#include "kit/interface/View.h"

#include <string>

class clView;

// The cells of the date card: a month's days, the twelve months, the year and the two buttons.
// Each cell sends its code to the window. Callers hold the project lock.
class MonView : public BView {
public:
    static constexpr uint32 kConfirm = '__OK';
    static constexpr uint32 kCancel = '_NOK';
    static constexpr uint32 kPreviousYear = 'MMIN';
    static constexpr uint32 kNextYear = 'MPLU';
    static constexpr uint32 kPickCell = 'ccDW'; // plus the day cell's index
    static constexpr uint32 kPickMonth = 'ccM_'; // plus the month, 1 to 12

    // The cells' indices among the children.
    static constexpr int32 kFirstDayCell = 9;
    static constexpr int32 kLastDayCell = 50;
    static constexpr int32 kFirstMonthCell = 51;
    static constexpr int32 kYearCell = 64;

    // Earlier years, above all the year 0 that stands for every year, cannot be stepped.
    static constexpr int32 kLeastSteppedYear = 500;

    // For the clipboard there is one wide button in place of OK and Cancel.
    MonView(BRect frame, const char* name, const std::string& day, bool forClipboard);

    void Draw(BRect updateRect) override;

    // Shows a month and selects its day, or its last day when the month is shorter.
    virtual void Day4Mon(int32 day, int32 month, int32 year);
    virtual void HighlightMon(int32 month);

    // Selects a day cell and answers its day; 0, and no change, for any other cell.
    int32 SelectCell(int32 index);
    int32 SelectedCell() const { return fSelectedCell; }
    clView& Cell(int32 index) const;

private:
    clView& AddCell(BRect frame, const std::string& prefix, const std::string& text, int32 mode, uint32 code);
    void AddButtons(bool forClipboard);
    void AddDayGrid();
    void AddMonths();
    void AddYearRow(int32 year);
    BRect RowFrame(int32 row, float left, float right) const;
    // The day that a cell shows, or 0.
    int32 DayInCell(int32 index) const;

    int32 fCellOfFirst = kFirstDayCell;
    int32 fDaysInMonth = 0;
    int32 fSelectedCell = kFirstDayCell;
};
