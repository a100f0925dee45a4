/*
 * Draws a year calendar for one worker and turns clicks into messages for the window. Draw
 * computes the layout afresh and paints in layers: grid, header, week-model bars, day marks, then
 * numbers and month names. The worker's days are read from the record at each drawing, so after a
 * change it is enough to invalidate the view. Clicks in the header change fShownYear, and clicks
 * on a day call the window's MessageReceived directly, first with the day and then with the add or
 * delete code.
 */
#include "config/ECalView.h"

#include "base/Drawing.h"
#include "base/ProjectLock.h"
#include "base/Text.h"
#include "kit/interface/Bitmap.h"
#include "kit/interface/Window.h"
#include "kit/support/Trace.h"
#include "model/STHolidays.h"
#include "model/STWorker.h"
#include "settings/Labels.h"
#include "settings/Settings.h"

namespace {

// The three tables are indexed by Kind and must keep its order: kIllnessDays, which is 1, selects
// 'Zone', 'ZADU' and 'ZUDS'.
constexpr uint32 kDayCodes[] = { 'Xone', 'Zone', 'Kone' };
constexpr uint32 kAddCodes[] = { 'XADU', 'ZADU', 'KADU' };
constexpr uint32 kDeleteCodes[] = { 'XUDS', 'ZUDS', 'KUDS' };

constexpr rgb_color kInk = { 10, 10, 10, 255 };
constexpr rgb_color kOtherYearInk = { 240, 40, 40, 255 };
constexpr rgb_color kStepInk = { 10, 10, 110, 255 };
constexpr rgb_color kWeekModelBar = { 254, 254, 254, 255 };
constexpr float kHeaderBaseline = 12;
constexpr float kBarPixelsPerHour = 1.5f;
// Lets the page show the picked day before it adds or deletes it.
constexpr bigtime_t kPauseAfterDay = 10'000;

// Keeps the table index in range; a kind of 7, for example, is treated as kOffDays.
int32 KindIndex(int32 kind)
{
    return kind >= ECalView::kOffDays && kind <= ECalView::kShortWorkDays ? kind : ECalView::kOffDays;
}

rgb_color Lightened(rgb_color color)
{
    return tint_color(color, kTintLight);
}

void AddDaysOfYear(std::vector<ECalView::Mark>& marks, const std::vector<qj_calday>& days, int32 year, ColorIndex color)
{
    for (const qj_calday& day : days) {
        if (day.year == year)
            marks.push_back({ day, color });
    }
}

}

// The layout given here is provisional, as Draw replaces it with one for the real bounds. The
// current year is read once, so a view that stays open past New Year keeps the old one.
ECalView::ECalView(BRect frame, const char* name, int32 workerIndex, int32 kind)
    : BView(frame, name, B_FOLLOW_LEFT | B_FOLLOW_TOP, B_WILL_DRAW)
    , fCurrentYear(Today().year)
    , fShownYear(fCurrentYear)
    , fWorkerIndex(-1)
    , fLayout(BRect(0, 0, 10 * YearCalendarLayout::kColumns, 10 * 12 + YearCalendarLayout::kHeaderHeight), fShownYear)
    , fDayMessage(kDayCodes[KindIndex(kind)])
    , fAddMessage(kAddCodes[KindIndex(kind)])
    , fDeleteMessage(kDeleteCodes[KindIndex(kind)])
{
    SetViewColor(backcolor);
    SetFontSize(9);
    fDayMessage.AddString("cday", CDay2str(Today()));
    AddToolTip(this, "Mousebutton: left=add | right=remove -");
    SetWorker(workerIndex);
}

// Stores the row even when no such worker exists and leaves the reference null. Draw then still
// calls ShowWorkerDays, which traces and returns, whereas a negative row skips that call.
void ECalView::SetWorker(int32 workerIndex)
{
    fWorkerIndex = workerIndex;
    const STWorker* workers = STWorker::getSTWorker();
    fWorker
        = workers && workerIndex >= 0 && workerIndex <= workers->GetWMax() ? workers->GetWorker(workerIndex) : nullptr;
    Invalidate();
}

void ECalView::Draw(BRect)
{
    // Recomputed on every drawing so that a new size or year takes effect; the drawing methods
    // below all rely on it.
    fLayout = YearCalendarLayout(Bounds(), fShownYear);
    PushState();
    SetDrawingMode(B_OP_OVER);
    DrawGrid();
    DrawHeader();
    // Day numbers and month names are drawn at the end of ShowWorkerDays, so without a worker only
    // the grid and the header appear.
    if (fWorkerIndex >= 0)
        ShowWorkerDays(3);
    PopState();
}

void ECalView::DrawGrid()
{
    const BRect grid = fLayout.Grid();
    SetHighColor(Lightened(uc_CBK));
    FillRect(grid);
    SetHighColor(kInk);
    StrokeRect(grid);

    SetHighColor(Lightened(uc_CWE));
    // The union of two neighbouring columns covers Saturday and Sunday in one fill.
    for (const int32 saturday : YearCalendarLayout::kSaturdayColumns)
        FillRect(fLayout.Column(saturday) | fLayout.Column(saturday + 1));

    SetHighColor(kInk);
    // Twelve rows need thirteen lines; the last has no row of its own and takes the grid's bottom.
    for (int32 month = 1; month <= 13; month++) {
        const float y = month == 13 ? grid.bottom : fLayout.RowTop(month);
        StrokeLine(BPoint(grid.left, y), BPoint(grid.right, y));
    }
}

void ECalView::DrawHeader()
{
    SetHighColor(backcolor);
    FillRect(fLayout.Header());

    SetHighColor(kInk);
    DrawString("<< ", BPoint(50, kHeaderBaseline));
    DrawString("<   ", BPoint(120, kHeaderBaseline));
    SetHighColor(fShownYear == fCurrentYear ? kInk : kOtherYearInk);
    // Without a point the year is drawn where the pen stopped after "<   ". StepYear gets its step
    // from YearStepAt by x alone, so the positions in this header have to agree with that method.
    DrawString(StringPrintf("%04d", fShownYear).c_str());
    SetHighColor(kStepInk);
    DrawString(" >", BPoint(170, kHeaderBaseline));
    DrawString(">>", BPoint(240, kHeaderBaseline));
}

void ECalView::ShowWorkerDays(int32)
{
    if (!STWorker::getSTWorker()) {
        kit::Trace(" ECalView - no WorkerClass \n");
        return;
    }
    const Worker* worker = fWorker.Get();
    if (!worker) {
        kit::Trace(" ECalView - bad Worker \n");
        return;
    }

    if (worker->flagIcon)
        DrawBitmap(worker->flagIcon.get(), BPoint(3, 3));
    DrawWeekModel(*worker);

    // Blending averages the new colour with what is there, so the bars show through the marks and
    // the marks of a day that is in two lists mix.
    SetDrawingMode(B_OP_BLEND);
    for (const Mark& mark : Marks()) {
        const BRect cell = fLayout.Cell(mark.day.month, mark.day.day).InsetByCopy(2, 2);
        SetHighColor(Lightened(AskColor(mark.color)));
        FillRect(cell);
        // Both strokes count under blending: the fill leaves the cell half mark colour, the first
        // stroke brings the edge to three quarters and the second to seven eighths, which gives
        // the mark a visible border.
        StrokeRect(cell);
        StrokeRect(cell);
    }
    SetDrawingMode(B_OP_OVER);
    NamenUndTage();
}

void ECalView::DrawWeekModel(const Worker& worker)
{
    SetHighColor(kWeekModelBar);
    for (int32 month = 1; month <= 12; month++) {
        for (int32 day = 1; day <= fLayout.DaysIn(month); day++) {
            const int32 weekday = CDayIsWDay({ fShownYear, static_cast<uint8>(month), static_cast<uint8>(day) });
            // The value is in hundredths of an hour and the division drops the fraction: 750
            // becomes 7 hours and a bar of 10.5 pixels. Anything below 100 gets no bar.
            const int32 hours = worker.GetTagesStdWD(weekday) / 100;
            if (hours < 1)
                continue;
            BRect bar = fLayout.Cell(month, day).InsetByCopy(2, 1);
            bar.top = bar.bottom - kBarPixelsPerHour * hours;
            FillRect(bar);
        }
    }
}

// The order of the calls is the drawing order, so illness is painted after off-days and holidays
// come last. A day that is in several lists yields several marks.
std::vector<ECalView::Mark> ECalView::Marks() const
{
    std::vector<Mark> marks;
    const Worker* worker = fWorker.Get();
    if (!worker || !STWorker::getSTWorker())
        return marks;

    AddDaysOfYear(marks, worker->sDays, fShownYear, kColorShortWork);
    AddDaysOfYear(marks, worker->uDays, fShownYear, kColorOffDay);
    AddDaysOfYear(marks, worker->iDays, fShownYear, kColorIllness);
    if (HasOption(kOptionUseHolidays)) {
        const qj_calday newYear { fShownYear, 1, 1 };
        for (const int32 offset :
            STHolidays::getSTHolidays()->HolidayOffsets(worker->region, newYear, TagePerJahr(fShownYear))) {
            // CDayAddDays changes its argument, hence a fresh copy for each offset. Offsets count
            // from 1 January as 0, so 59 is 29 February in a leap year and 1 March otherwise.
            qj_calday day = newYear;
            CDayAddDays(day, offset);
            marks.push_back({ day, kColorHoliday });
        }
    }
    return marks;
}

// Wipes the cells before the first and after the last day of each month, where grid and weekend
// colours run through, and only then writes the text, which the fills would otherwise cover. The
// inset of 1 spares the grid lines.
void ECalView::NamenUndTage()
{
    SetHighColor(backcolor);
    for (int32 month = 1; month <= 12; month++) {
        if (fLayout.Offset(month) >= 0)
            FillRect(fLayout.BlankBefore(month).InsetByCopy(1, 1));
        FillRect(fLayout.BlankAfter(month).InsetByCopy(1, 1));
    }

    SetHighColor(kInk);
    for (int32 month = 1; month <= 12; month++) {
        const float baseline = fLayout.RowTop(month) + fLayout.RowHeight() - 3;
        for (int32 day = 1; day <= fLayout.DaysIn(month); day++) {
            // One-digit numbers are indented further to look centred. With an offset of 2 and
            // columns 10 wide, day 1 starts at 34 and day 12 at 141.
            const float left = (fLayout.Offset(month) + day) * fLayout.ColumnWidth() + (day < 10 ? 4 : 1);
            DrawString(StringPrintf("%d", day).c_str(), BPoint(left, baseline));
        }
    }
    for (int32 month = 1; month <= 12; month++)
        DrawString(Tr(c_mons, month - 1), BPoint(3, fLayout.RowTop(month) + 9));
}

void ECalView::MouseDown(BPoint where)
{
    MakeFocus(true);
    const BMessage* message = Window()->CurrentMessage();
    const int32 primary = B_PRIMARY_MOUSE_BUTTON;
    // If the message or its "buttons" entry is missing, the click counts as a primary one.
    const uint32 buttons = message ? message->GetInt32("buttons", primary) : primary;

    // Built anew instead of using fLayout, which is only as recent as the last drawing and may lag
    // behind a year step or a resize.
    const YearCalendarLayout layout(Bounds(), fShownYear);
    if (where.y < YearCalendarLayout::kHeaderHeight) {
        StepYear(YearStepAt(where.x));
        return;
    }
    // A click that hits no day gives an empty result and does nothing.
    if (const auto day = layout.DayAt(where))
        ClickDay(*day, buttons);
}

void ECalView::StepYear(YearStep step)
{
    switch (step) {
    case YearStep::kBackTen:
        fShownYear -= 10;
        break;
    case YearStep::kBackOne:
        fShownYear -= 1;
        break;
    case YearStep::kThisYear:
        fShownYear = fCurrentYear;
        break;
    case YearStep::kForwardOne:
        fShownYear += 1;
        break;
    case YearStep::kForwardTen:
        fShownYear += 10;
        break;
    case YearStep::kNone:
        return;
    }
    Invalidate();
}

// The page's date fields take the day first, so that its add operation, which reads them, adds just this day. The
// delete message names the day itself: a secondary click removes the day under the pointer and nothing that happens
// to be selected in the list.
void ECalView::ClickDay(const qj_calday& day, uint32 buttons)
{
    const std::string text = StringPrintf("%d/%02d/%02d", day.year, day.month, day.day);
    fDayMessage.SetString("cday", text);
    BWindow* window = Window();
    // A direct call rather than a post: the window has handled the day before the add or delete
    // message is sent.
    window->MessageReceived(&fDayMessage);

    ProjectLock::Pause(kPauseAfterDay);
    // The whole button mask is compared, so a click with both buttons held only sets the day and
    // neither adds nor deletes.
    if (buttons == B_PRIMARY_MOUSE_BUTTON) {
        window->MessageReceived(&fAddMessage);
    } else if (buttons == B_SECONDARY_MOUSE_BUTTON) {
        fDeleteMessage.SetString("cday", text);
        window->MessageReceived(&fDeleteMessage);
    }
}
