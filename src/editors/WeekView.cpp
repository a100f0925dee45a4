/*
 * Draws a worker's standard week and turns clicks into a chosen weekday, or holds the detail
 * fields, depending on fMode. The setters store a value, then show, hide or place the child views
 * it affects and invalidate where the drawing depends on it. Geometry comes from a WeekGraph built
 * from the current bounds each time. A click marks the day here and is reported to the application
 * as 'DAYT'. The worker is fetched from its reference at each use, with a default week standing in
 * when there is none.
 */
#include "editors/WeekView.h"

#include "base/Drawing.h"
#include "base/FourCharCode.h"
#include "base/Post.h"
#include "editors/WeekGraph.h"
#include "exchange/XmlSplice.h"
#include "kit/interface/CheckBox.h"
#include "kit/interface/InterfaceDefs.h"
#include "kit/interface/PopUpMenu.h"
#include "kit/interface/StringView.h"
#include "kit/interface/Window.h"
#include "kit/support/Trace.h"
#include "model/STMoney.h"
#include "model/Worker.h"
#include "settings/Colors.h"
#include "settings/Hotkeys.h"
#include "settings/Labels.h"
#include "widgets/EMenuField.h"
#include "widgets/TIOView.h"

namespace {

constexpr rgb_color kViewColor = { 216, 216, 216, 255 };
constexpr rgb_color kDayLabelColor = { 173, 173, 238, 134 };
constexpr rgb_color kSelectionColor = { 120, 120, 250, 255 };
constexpr rgb_color kDetailsFrameColor = { 20, 20, 20, 255 };
constexpr float kDayLabelFontSize = 17;
constexpr float kGridTint = 1.3f;

constexpr float kFieldsLeft = 30;
constexpr float kFieldsRightMargin = 10;

// What the graph shows until the window has a worker to show.
const wkoweek& DefaultWeek()
{
    // Built on the first call and then kept, so the weekday names are the ones Tr gave at that
    // moment.
    static const wkoweek week = [] {
        std::array<std::string, 7> names;
        for (int32 day = 0; day < kDaysInWeek; ++day)
            names[day] = Tr(wdaysn, day);
        return NewWkoWeek(names);
    }();
    return week;
}

// Calls to Show and Hide nest in a BView: two Hides would need two Shows. So each is sent only
// when the state really changes. A null view is passed over, which covers fCurrency when there is
// no currency list.
void SetShown(BView* view, bool shown)
{
    if (!view)
        return;
    if (shown && view->IsHidden())
        view->Show();
    else if (!shown && !view->IsHidden())
        view->Hide();
}

} // namespace

WeekView::WeekView(BRect frame, const char* name, RecordRef<Worker> worker)
    : BView(frame, name, B_FOLLOW_ALL_SIDES, B_WILL_DRAW | B_FRAME_EVENTS)
    , fSelectedDay(kNoWeekday)
    , fWorker(worker)
{
    SetViewColor(kViewColor);

    fDayLabel = new BStringView(BRect(10, 3, 100, 23), "selectday", " ");
    fDayLabel->SetFontSize(kDayLabelFontSize);
    fDayLabel->SetAlignment(B_ALIGN_CENTER);
    AddChild(fDayLabel);
    fDayLabel->Hide();

    AddDetailFields();
}

void WeekView::AddDetailFields()
{
    const float right = Bounds().right - kFieldsRightMargin;
    const float height = Bounds().Height();
    // A row's top depends on the height the view has while it is being constructed.
    const auto frameOf = [&](DetailRow row) {
        const float top = DetailRowTop(row, height);
        return BRect(kFieldsLeft, top, right, top + 20);
    };

    fOffDays = new TIOView(frameOf(kOffDaysRow), "tioh", Tr("OffDays per Year:"), BMessage('WD_1'));
    fWage = new TIOView(frameOf(kWageRow), "tiol", Tr("hourly wage:"), BMessage('WD_2'));
    fSalary = new TIOView(frameOf(kSalaryRow), "tiom", Tr("monthly salary:"), BMessage('WD_9'));
    fMaintainer = new BCheckBox(frameOf(kMaintainerRow), "mtai", Tr("preferred maintainer"), new BMessage('WD_6'));
    fBirthday = new TIOView(frameOf(kBirthdayRow), "tiob", Tr("Birthday:"), BMessage('WD_5'));
    for (BView* field : { static_cast<BView*>(fOffDays), static_cast<BView*>(fWage), static_cast<BView*>(fSalary),
             static_cast<BView*>(fMaintainer), static_cast<BView*>(fBirthday) }) {
        // Following left and top, the fields keep these places when the view is resized later. The
        // view must therefore be constructed at its full height and only then be shrunk.
        field->SetResizingMode(B_FOLLOW_LEFT | B_FOLLOW_TOP);
        AddChild(field);
    }

    // Without a currency list fCurrency stays null and its row stays empty; the rows below don't
    // move up, since each top comes from the row's own number.
    if (const STMoney* money = STMoney::getSTMoney()) {
        auto* menu = new BPopUpMenu(".empty");
        money->FillMoneyPopUp(menu, 'WD_4', true);
        fCurrency = new EMenuField(frameOf(kCurrencyRow), "wcur", Tr("Currency Unit:"), menu, true);
        fCurrency->SetAlignment(B_ALIGN_RIGHT);
        AddChild(fCurrency);
    }
    // fMode is still kWeekGraph here, so this hides all the fields just added.
    ShowDetailFields();
}

// Any value but kWeekGraph counts as the details mode. fMode is set first because both helpers
// read it.
void WeekView::SetVModus(int32 mode)
{
    fMode = mode;
    ShowDetailFields();
    PlaceDayLabel();
    Invalidate();
}

// The detail fields are there only in the details mode; the birthday only for a worker with a People file.
void WeekView::ShowDetailFields()
{
    const bool details = fMode != kWeekGraph;
    for (BView* field : { static_cast<BView*>(fOffDays), static_cast<BView*>(fWage), static_cast<BView*>(fSalary),
             static_cast<BView*>(fMaintainer), static_cast<BView*>(fCurrency) })
        SetShown(field, details);
    SetShown(fBirthday, details && fBirthdayShown);
}

// The day label is not renewed here. ZeigeWorker clears the selection before it hands over another
// worker, so no label with the previous worker's day name remains.
void WeekView::SetWorker(RecordRef<Worker> worker)
{
    fWorker = worker;
    Invalidate();
}

void WeekView::SetSelectedDay(int32 day)
{
    // DayAt can give 7 or more; such values become kNoWeekday, so fSelectedDay is either a valid
    // index into the week or kNoWeekday.
    fSelectedDay = IsWeekday(day) ? day : kNoWeekday;
    PlaceDayLabel();
    Invalidate();
}

void WeekView::SetHourLinesHidden(bool hidden)
{
    fHourLinesHidden = hidden;
    Invalidate();
}

void WeekView::SetBirthdayShown(bool shown)
{
    fBirthdayShown = shown;
    ShowDetailFields();
}

void WeekView::FrameResized(float, float)
{
    // The label's frame is derived from the bounds, so it has to be placed again at the new size.
    PlaceDayLabel();
    Invalidate();
}

void WeekView::PlaceDayLabel()
{
    if (fMode != kWeekGraph || !IsWeekday(fSelectedDay)) {
        SetShown(fDayLabel, false);
        return;
    }
    const Worker* worker = fWorker.Get();
    const wkoweek& week = worker ? worker->week : DefaultWeek();
    // With columns 100 wide, day 2 gets a label from x = 212 to 284.
    const BRect frame = WeekGraph(Bounds()).DayLabelFrame(fSelectedDay);
    fDayLabel->MoveTo(frame.LeftTop());
    fDayLabel->ResizeTo(frame.Width(), frame.Height());
    fDayLabel->SetText(week[fSelectedDay].name.c_str());
    SetShown(fDayLabel, true);
}

void WeekView::Draw(BRect)
{
    // The two modes share no drawing: the details mode needs only a ground behind its child views.
    if (fMode != kWeekGraph) {
        DrawDetailsGround();
        return;
    }
    fDayLabel->SetViewColor(kDayLabelColor);
    fDayLabel->SetLowColor(kDayLabelColor);
    DrawWeekGraph();
}

void WeekView::DrawDetailsGround()
{
    SetPenColors(this, ViewColor());
    FillRect(Bounds().InsetByCopy(1, 1));
    fMaintainer->SetViewColor(ViewColor());
    fMaintainer->Invalidate();
    SetHighColor(kDetailsFrameColor);
    StrokeRoundRect(Bounds(), 3, 3);
}

void WeekView::ShowWkoDayGraph(int32 day)
{
    // In the details mode the day is not stored; the view is only redrawn.
    if (fMode != kWeekGraph) {
        Invalidate();
        return;
    }
    if (!Parent()) {
        kit::Trace("ShowWkoDayGraph no Parent()\n");
        return;
    }
    SetSelectedDay(day);
}

// The background takes the colour of an open order; a day without hours gets a bar without a frame.
void WeekView::DrawWeekGraph()
{
    const BRect bounds = Bounds();
    const WeekGraph graph(bounds);
    const rgb_color grid = tint_color(uc_OPE, kGridTint);
    // barShadow holds the light tint and edges the top and left, barLight the dark one for the
    // bottom and right; together they make a bar look raised.
    const rgb_color barShadow = tint_color(uc_PBo, kTintLight);
    const rgb_color barLight = tint_color(uc_PBo, kTintDark3);

    SetPenColors(this, uc_OPE);
    FillRect(bounds);
    if (!fHourLinesHidden) {
        SetHighColor(grid);
        for (int32 hour = 0; hour < kHoursInDay; ++hour)
            StrokeLine(BPoint(bounds.left, graph.HourLineY(hour)), BPoint(bounds.right, graph.HourLineY(hour)));
    }

    const Worker* worker = fWorker.Get();
    const wkoweek& week = worker ? worker->week : DefaultWeek();
    for (int32 weekday = 0; weekday < kDaysInWeek; ++weekday) {
        const daymark& day = week[weekday];
        const BRect bar = graph.BarFrame(weekday, day);
        SetHighColor(uc_PBo);
        FillRect(bar);
        if (day.hours > 0) {
            SetHighColor(barLight);
            StrokeLine(bar.LeftBottom(), bar.RightBottom());
            StrokeLine(bar.RightTop(), bar.RightBottom());
            SetHighColor(barShadow);
            StrokeLine(bar.LeftTop(), bar.RightTop());
            // The line stops one pixel short of the bottom, so it doesn't paint over the corner of
            // the dark bottom edge.
            StrokeLine(bar.LeftTop(), BPoint(bar.left, bar.bottom - 1));
        }
        SetHighColor(grid);
        StrokeLine(BPoint(graph.SeparatorX(weekday), bounds.top), BPoint(graph.SeparatorX(weekday), bounds.bottom));
    }
    BorderLB(this);

    // The selection comes last and is blended, so the bar and lines beneath it show through. The
    // drawing mode belongs to the view and outlasts this call, hence the return to B_OP_COPY.
    if (IsWeekday(fSelectedDay)) {
        SetDrawingMode(B_OP_BLEND);
        SetHighColor(kSelectionColor);
        FillRect(graph.ColumnFrame(fSelectedDay));
        SetDrawingMode(B_OP_COPY);
    }
}

void WeekView::MouseDown(BPoint where)
{
    // Without a current mouse-down message, or without "buttons" in it, the click counts as a
    // primary one.
    uint32 buttons = B_PRIMARY_MOUSE_BUTTON;
    if (const BMessage* click = Window()->CurrentMessage(); click && click->what == B_MOUSE_DOWN)
        buttons = click->GetInt32("buttons", static_cast<int32>(buttons));
    Click(where, buttons);
}

void WeekView::MouseClick()
{
    BPoint where;
    uint32 buttons = 0;
    // No message with coordinates is at hand on this path, so pointer and buttons are read as they
    // are now.
    GetMouse(&where, &buttons, false);
    Click(where, buttons);
}

void WeekView::Click(BPoint where, uint32 buttons)
{
    MakeFocus();
    BMessage choice('DAYT');
    // This branch stands before the mode check, so a secondary click works in the details mode
    // too: it clears the selection, reports that no day is chosen and has the window open its
    // pop-up of workers through 'SAWx'.
    if (buttons & B_SECONDARY_MOUSE_BUTTON) {
        SetSelectedDay(kNoWeekday);
        choice.AddInt32("daytime", kNoWeekday);
        PostToApp(choice);
        Window()->PostMessage('SAWx');
        return;
    }
    if (fMode != kWeekGraph)
        return;
    const int32 day = WeekGraph(Bounds()).DayAt(where.x);
    SetSelectedDay(day);
    // The message carries the column as DayAt gave it, so 7 is possible here although the view
    // itself has stored kNoWeekday.
    choice.AddInt32("daytime", day);
    PostToApp(choice);
}

// A click takes the focus, so the window's keys are handed on from here.
void WeekView::KeyDown(const char* bytes, int32 numBytes)
{
    BView::KeyDown(bytes, numBytes);
    KeyByOpen(0, Window()->CurrentMessage(), kKeyFromWorkerWindow);
}

void WeekView::MessageReceived(BMessage* message)
{
    switch (message->what) {
    case B_SIMPLE_DATA:
        XML_Splice(message, kImportWorkers);
        break;
    case B_MOUSE_DOWN:
        MouseClick();
        break;
    default:
        break;
    }
}
