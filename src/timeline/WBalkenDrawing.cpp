/*
 * Paints a row from the grid, the knob totals and the overflow flags that the last layout left,
 * reading the settings and the record anew each time. Draw() works in layers: background, title,
 * frame, splitter, arrows, then the worker's days or the order's deadline, and the hours on top.
 * The info row branches off early to DrawSpezial(). All helpers share the view's font, colour and
 * drawing mode, so those that switch to blending return to B_OP_OVER before they end.
 */
#include "timeline/WBalken.h"

#include "base/Drawing.h"
#include "base/Icons.h"
#include "kit/support/Trace.h"
#include "model/STHolidays.h"
#include "model/STOrder.h"
#include "model/STWorker.h"
#include "settings/Labels.h"
#include "settings/Prefs.h"
#include "settings/Settings.h"
#include "timeline/CalMoverView.h"
#include "timeline/HideMask.h"
#include "timeline/TimelineGeometry.h"

#include <algorithm>

namespace {

constexpr rgb_color def_wba { 237, 237, 237, 0 };
constexpr rgb_color kMaintainerColor { 250, 120, 120, 120 };
constexpr rgb_color kDayHoursColor { 254, 254, 254, 210 };
constexpr rgb_color kArrowColor = make_color(20, 20, 20);
constexpr rgb_color kDeadlineColor = make_color(250, 120, 120);
constexpr rgb_color kUnseenDeadlineColor = make_color(250, 80, 80);
constexpr rgb_color kSwitchColor = make_color(120, 120, 120);
constexpr float kSecondLineTint = 0.55f;

// The small icons of the name column stand this far left of its border.
constexpr float kIconOffset = 37;
constexpr float kMaxPitchOfOneLine = 30;
constexpr int32 kMaxMonthsWithDayHours = 3;

bool ShowsFlag(const Worker& worker)
{
    // A flag is drawn only for a worker whose region is known and differs from the default one.
    return worker.flagIcon && worker.region != kNoRegion
        && !STHolidays::getSTHolidays()->IsDefaultRegion(worker.region);
}

bool ShowsEnvelope(const Worker& worker)
{
    // An alias that contains an @ is taken for a mail address.
    return DaStMode == DSM_LAST && worker.alias.find('@') != std::string::npos;
}

bool HidesRecords()
{
    const Prefs& prefs = *Prefs::getSTPrefs();
    // In DSM_ORBA the orders' mask decides. Otherwise hidden cost centres count, and only in modes
    // up to DSM_ERLY, so the test depends on the numeric order of the display modes.
    if (prefs.displayMode == DSM_ORBA)
        return HidesOrders(prefs.order_hide);
    STWorker* workers = STWorker::getSTWorker();
    return prefs.displayMode <= DSM_ERLY && workers && workers->CostCenterList(kCostCentersAnyHidden) > 0;
}

// A solid arrow head, four pixels long, whose tip points away from its base in `direction`.
void DrawArrow(BView* view, BPoint baseTop, float direction)
{
    // The strokes cover 7, 5, 3 and 1 pixels, each one column further in `direction`, which must
    // be 1 or -1.
    for (int step = 0; step < 4; step++) {
        const float x = baseTop.x + step * direction;
        view->StrokeLine(BPoint(x, baseTop.y + step), BPoint(x, baseTop.y + 6 - step));
    }
}

}

const BFont& TimelineFont()
{
    // Built at the first call rather than at program start, since be_bold_font is set up by the
    // application object.
    static const BFont font = [] {
        BFont bold(be_bold_font);
        bold.SetSize(10);
        return bold;
    }();
    return font;
}

rgb_color WBalken::RowColor() const
{
    if (fKind == WB_SPEZIAL)
        return uc_SWB;
    // Worker rows and rows that have lost their record share the neutral grey.
    return fOrder ? fOrder->StatusColor() : def_wba;
}

// The right edge of the deadline's column.
float WBalken::DeadlineX(const Order& order) const
{
    return fGrid.DayX(str2CDay(order.deadline)) + fGrid.dayWidth;
}

// A day's column as the timeline's body paints it, less a pixel on either side where there is room.
BRect WBalken::DayRect(int32 day, float top, float bottom) const
{
    // With bounds 900 wide, a border at 200 and 35 days, a column is 20 wide, and day 2 runs from
    // 241 to 259. In columns under two pixels the right edge would fall left of the left one;
    // std::max keeps one pixel.
    const float width = (fGrid.bounds.Width() - LeftBorder()) / fGrid.days;
    const float left = LeftBorder() + day * width + 1;
    return { left, top, std::max(left, left + width - 2), bottom };
}

void WBalken::Draw(BRect updateRect)
{
    // Taken again here because the row may have been resized since its last layout.
    if (!GetParentValues()) {
        kit::Trace("WB Draw lose parent\n");
        return;
    }
    SetDrawingMode(B_OP_OVER);
    SetPenColors(this, RowColor());
    FillRect(updateRect & Bounds());
    if (fKind == WB_SPEZIAL) {
        DrawSpezial();
        return;
    }

    DrawTitle();
    DrawFrame();
    DrawSplitter();
    DrawOutRange();
    if (fWorker)
        DrawWorker(*fWorker);
    if (fOrder) {
        DrawBookmarks(*fOrder);
        DrawDeadline(*fOrder);
    }
    // Last, or the boxes of the day hours would wash the figures out.
    DrawHours();
}

void WBalken::DrawFrame()
{
    // The info row has its own background colour, but its edges are tinted from the neutral grey.
    const rgb_color base = fKind == WB_SPEZIAL ? def_wba : RowColor();
    rgb_color light = tint_color(base, kTintLightest);
    rgb_color dark = tint_color(base, kTintDarkest);
    // A stressless worker's row looks sunken.
    if (fWorker && fWorker->multiuse)
        std::swap(light, dark);
    BorderMX(this, &light, &dark, B_OP_OVER);

    if (!fSelected)
        return;
    // The second rectangle is one pixel lower at the top and higher at the bottom, so the
    // horizontal edges become two pixels thick, while the sides are blended twice in the same
    // place.
    SetDrawingMode(B_OP_BLEND);
    SetHighColor(uc_KNM);
    StrokeRect(Bounds());
    StrokeRect(Bounds().InsetByCopy(0, 1));
    SetDrawingMode(B_OP_OVER);
}

void WBalken::DrawTitle()
{
    const BRect bounds = Bounds();
    SetFont(&TimelineFont());
    SetHighColor(uc_TXT);
    // The references are empty if the record was not found, and also once it has been deleted.
    if (!fWorker && !fOrder) {
        DrawString("lost data...", BPoint(5, 0.8f * bounds.Height()));
        return;
    }

    const bool hasIcon
        = fWorker ? !fWorker->homeRegion || ShowsEnvelope(*fWorker) : !fOrder->links.empty() || !fOrder->memos.empty();
    std::string title = Title();
    // With the border at 200 the title may be 151 pixels wide beside an icon and 170 without one.
    // The font must be set by now, as the width is measured with it.
    TruncateString(&title, B_TRUNCATE_END, LeftBorder() - (hasIcon ? 49 : 30));
    const BPoint baseline(5, bounds.top + 13);
    if (fWorker && fWorker->maintainer && DaStMode != DSM_ORBA) {
        SetHighColor(kMaintainerColor);
        // Drawn before the title so that the letters lie over the line. Its length follows the
        // truncated text.
        StrokeLine(baseline, baseline + BPoint(StringWidth(title) - 8, 0));
        SetHighColor(uc_TXT);
    }
    DrawString(title, baseline);

    if (WBAR_H <= kMaxPitchOfOneLine)
        return;
    // By now one of the two records exists, so without a worker the order can be used.
    std::string secondLine = fWorker ? fWorker->kostNr : fOrder->infoA;
    TruncateString(&secondLine, B_TRUNCATE_END, LeftBorder() - 30);
    SetHighColor(tint_color(uc_TXT, kSecondLineTint));
    DrawString(secondLine, BPoint(12, bounds.bottom - 4));
}

void WBalken::DrawHours()
{
    // An order shows its own total; a worker shows the sum from the last layout, which is why a
    // new layout must precede the drawing.
    const std::string hours = TInt2str(fOrder ? fOrder->allHours : fHoursTotal);
    SetFont(be_plain_font);
    SetFontSize(9);
    SetHighColor(uc_TXT);
    // The text is aligned to the right by its measured width, so font and size have to be set
    // before this line.
    DrawString(hours, BPoint(Bounds().right - StringWidth(hours) - 10, 0.8f * Bounds().Height()));
}

void WBalken::DrawSplitter()
{
    const float right = LeftBorder() - (fKind == WB_SPEZIAL ? 1 : 0);
    DrawSplitterStrip(this, BRect(right - TimelineGeometry::kSplitterWidth, Bounds().top, right, Bounds().bottom));
}

void WBalken::DrawOutRange()
{
    const float top = Bounds().top + 5;
    SetHighColor(kArrowColor);
    // With the border at 200, the left arrow covers 187 down to 184 and the right one 190 up to
    // 193, so both can be shown side by side.
    if (fOverflowsLeft)
        DrawArrow(this, BPoint(LeftBorder() - 13, top), -1);
    if (fOverflowsRight)
        DrawArrow(this, BPoint(LeftBorder() - 10, top), 1);
}

void WBalken::DrawWorker(const Worker& worker)
{
    // A record that does not match the row's ID loses its day columns, but flag and envelope are
    // still drawn.
    if (worker.id != fRecordID) {
        kit::Trace("WBalken: VeryBAD  %d|%d \n", worker.id, fRecordID);
    } else if (DaStMode != DSM_LAST) {
        // Blended, the day colours tint the row's background instead of covering it.
        SetDrawingMode(B_OP_BLEND);
        DrawWorkerDays(worker);
        DrawDayHours(worker);
        SetDrawingMode(B_OP_OVER);
    }
    DrawFlaggen(worker);
    if (ShowsEnvelope(worker))
        DrawBitmap(SharedIcon(Icon::Email), BPoint(LeftBorder() - kIconOffset - 8, 1));
}

void WBalken::DrawWorkerDays(const Worker& worker)
{
    const Prefs& prefs = *Prefs::getSTPrefs();
    if (prefs.DontShowWorkerDays)
        return;

    // The table moves on with the current month, which the timeline does not.
    const int32 firstIndex = worker.TableIndex(fGrid.firstDay);
    for (int32 day = 0; day < fGrid.days; day++) {
        const char code = worker.DayCodeAt(firstIndex + day);
        // Illness and holiday are shown in either case; days off and short days disappear with
        // `withoutHolidays`. Codes not named here leave the day unpainted.
        if (code == kDayIll)
            SetHighColor(uc_ILL);
        else if (code == kDayHoliday)
            SetHighColor(uc_HDY);
        else if (code == kDayOff && !prefs.withoutHolidays)
            SetHighColor(uc_HOL);
        else if (code == kDayShortWork && !prefs.withoutHolidays)
            SetHighColor(uc_KAD);
        else
            continue;
        FillRect(DayRect(day, fGrid.bounds.top, fGrid.bounds.bottom));
    }
}

// One box per day, a pixel high for each hour of the worker's week model.
void WBalken::DrawDayHours(const Worker& worker)
{
    if (Prefs::getSTPrefs()->hide_Day_Hours || DaStMode != DSM_LATE || fGrid.months > kMaxMonthsWithDayHours)
        return;

    SetHighColor(kDayHoursColor);
    const float bottom = fGrid.bounds.bottom - 4;
    const int32 firstWeekday = CDayIsWDay(fGrid.firstDay);
    for (int32 day = 0; day < fGrid.days; day++) {
        // The model counts in hundredths of an hour and the fraction is dropped, so 750 gives a
        // box 7 pixels high. The weekday wraps round: starting on weekday 5, day 3 is (5 + 3) % 7
        // = 1.
        const int32 hours = worker.GetTagesStdWD((firstWeekday + day) % 7) / 100;
        if (hours <= 0)
            continue;
        const BRect box = DayRect(day, bottom - hours, bottom);
        FillRect(box);
        // Blended twice more, the outline stands out from the filling.
        StrokeRect(box);
        StrokeRect(box);
    }
}

void WBalken::DrawFlaggen(const Worker& worker)
{
    if (ShowsFlag(worker))
        DrawBitmap(worker.flagIcon.get(), BPoint(LeftBorder() - kIconOffset + 2, 3));
}

void WBalken::DrawBookmarks(const Order& order)
{
    if (DaStMode == DSM_ORBA && !order.links.empty()) {
        kit::Trace("soll nur als icon angezeigt werden..\n");
        DrawBitmap(SharedIcon(Icon::Links), BPoint(LeftBorder() - kIconOffset, -1));
    }
    if (!order.memos.empty())
        DrawBitmap(SharedIcon(Icon::Memo), BPoint(LeftBorder() - kIconOffset - 5, 3));
}

void WBalken::DrawDeadline(const Order& order)
{
    const BRect bounds = Bounds();
    const float x = DeadlineX(order);
    SetFont(be_plain_font);
    SetFontSize(9);
    // At or left of the grid's edge the lines would run into the name column, so they are left
    // out.
    if (x > fGrid.left) {
        // Centres a strip of 12 pixels: a row 20 high leaves 4 above it.
        const float margin = (bounds.Height() - 12) / 2;
        DrawDeadlineLines(this, BRect(x - 6, bounds.top, x - 2, bounds.bottom), kDeadlineColor);
        SetHighColor(kDeadlineColor);
        DrawString(Tr("DL"), BPoint(x + 1, margin + 9));
        DrawBitmap(SharedIcon(Icon::DeadlineMover), BPoint(x - 7, margin));
    }

    const int32 day = DiffDays(str2CDay(order.deadline), fGrid.firstDay);
    // With 31 days shown, 0 to 30 have a column. For -1 or 31 the date itself is written at the
    // left of the grid, so the deadline is still readable.
    if (day < 0 || day >= fGrid.days) {
        SetHighColor(kUnseenDeadlineColor);
        DrawString(order.deadline, BPoint(fGrid.left + 10, 12));
    }
}

void WBalken::DrawSpezial()
{
    if (HidesRecords())
        DrawBitmap(SharedIcon(Icon::HideMask), BPoint(LeftBorder() - 50, Bounds().bottom - 18));
    DrawSwitchBoxes();

    const STHolidays* holidays = STHolidays::getSTHolidays();
    // The option governs the holidays alone; the moon days below are drawn regardless of it.
    if (HasOption(kOptionUseHolidays)) {
        holidays->DrawHolidaysInView(this, LeftBorder(), fGrid.days);
        holidays->DrawOtherHolidaysInView(this, LeftBorder(), fGrid.days);
    }
    holidays->DrawMoondaysInView(this, LeftBorder(), fGrid.days, 1);
    // Frame and splitter follow the day marks so that these cannot cover them.
    DrawFrame();
    DrawSplitter();
}

void WBalken::DrawSwitchBoxes()
{
    const Prefs& prefs = *Prefs::getSTPrefs();
    const STOrder* orders = STOrder::getSTOrder();
    const struct {
        bool on;
        const char* letters;
        float indent;
    } switches[] = {
        { prefs.DontShowWorkerDays, "D", 4 },
        { prefs.hide_Day_Hours, "H", 4 },
        { prefs.hideJobs, "J", 6 },
        { prefs.withoutHolidays, "F7", 2 },
        { orders && orders->optimised, "F5", 2 },
    };

    SetFont(&TimelineFont());
    // This changes the size in the view only; the font shared by the rows keeps its 10.
    SetFontSize(8);
    SetHighColor(kSwitchColor);
    float x = 3;
    for (const auto& [on, letters, indent] : switches) {
        if (!on)
            continue;
        StrokeRect(BRect(x, 3, x + 14, 15));
        DrawString(letters, BPoint(x + indent, 12));
        // Only switches that are on take up room, so the boxes close up from the left at 3, 19, 35
        // and so on, two pixels apart.
        x += 16;
    }
}
