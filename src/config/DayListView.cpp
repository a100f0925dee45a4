/*
 * Builds and runs the page shared by the three kinds of day list, reading whatever differs between
 * them from a DayListKind. MessageReceived matches incoming codes against that kind; Add and
 * Delete change the worker record through its member pointers, then rebuild the list from the
 * record, announce the change and refresh the calendar if the list length changed. The list is
 * thus a copy of the record and is not edited itself. fWorkerIndex is only the last known row,
 * while fWorker can turn null, so an operation starts with ShownWorker and finds the row again
 * through WorkerIndex afterwards.
 */
#include "config/DayListView.h"

#include "base/Drawing.h"
#include "base/FourCharCode.h"
#include "base/Post.h"
#include "base/ProjectLock.h"
#include "base/Text.h"
#include "config/ECalView.h"
#include "kit/interface/Button.h"
#include "kit/interface/CheckBox.h"
#include "kit/interface/ListView.h"
#include "kit/interface/MenuField.h"
#include "kit/interface/MenuItem.h"
#include "kit/interface/PopUpMenu.h"
#include "kit/interface/ScrollView.h"
#include "kit/interface/StringItem.h"
#include "kit/interface/StringView.h"
#include "kit/support/Trace.h"
#include "model/STOrder.h"
#include "model/STWorker.h"
#include "settings/Hotkeys.h"
#include "settings/Labels.h"
#include "settings/Settings.h"
#include "widgets/clView.h"

namespace {

constexpr rgb_color kPageColor = { 216, 216, 216, 255 };
constexpr float kWidestColumn = 340;
constexpr float kCalendarLeft = 340;
constexpr float kFirstRowTop = 44;
constexpr float kRowPitch = 24;
constexpr float kRowHeight = 18;

// Lets the worker's own announcements reach the timeline before ours.
constexpr bigtime_t kReplanPause = 100'000;
// bigtime_t counts microseconds, so this is 10 ms and kReplanPause is 100 ms.
constexpr bigtime_t kPauseBeforeFieldDay = 10'000;

}

// The page keeps a reference to kind, not a copy, so kind must outlive the page. BuildLeftColumn
// has to run before the dates are set and the days are listed, because it creates the fields, the
// menu and the list.
DayListView::DayListView(BRect frame, const char* name, const DayListKind& kind)
    : BBox(frame, name, B_FOLLOW_ALL_SIDES, B_WILL_DRAW | B_FRAME_EVENTS, B_PLAIN_BORDER)
    , fKind(kind)
{
    SetFontSize(FO_SIZE);
    SetViewColor(kPageColor);

    const float width = Bounds().Width();
    // A page 400 wide gets a column of 340 and leaves the rest to the calendar; a page 300 wide
    // gives its whole width to the column.
    const float columnWidth = width > 360 ? kWidestColumn : width;
    fTitle = new BStringView(BRect(7, 2, columnWidth - 7, 24), "md", Tr(calmnu, kind.title));
    fTitle->SetAlignment(B_ALIGN_CENTER);
    AddChild(fTitle);
    BuildLeftColumn(columnWidth);

    const float height = Bounds().Height();
    const BRect closeFrame(10, height - 40, columnWidth - 10, height - 13);
    AddChild(new BButton(closeFrame, "_ok", Tr(calmnu, 3), new BMessage('__OK')));

    if (const STWorker* workers = STWorker::getSTWorker())
        fWorkerIndex = workers->lastAdded;
    const std::string today = CDay2str(Today());
    fFromField->SetText(today, false);
    fToField->SetText(today, false);
    // This runs while fCalendar is still null, so DaysFromWorker must not touch the calendar. The
    // calendar is then created with the row that DaysFromWorker settled on, which may differ from
    // lastAdded.
    DaysFromWorker(fWorkerIndex);

    BRect calendarFrame = Bounds();
    calendarFrame.left = kCalendarLeft;
    fCalendar = new ECalView(calendarFrame.InsetByCopy(10, 10), "ecal", fWorkerIndex, kind.calendarKind);
    AddChild(fCalendar);
}

DayListView::~DayListView()
{
    // The list view does not own its items, so they are deleted here, while the base class has not
    // yet destroyed the child views.
    EmptyList();
}

void DayListView::BuildLeftColumn(float columnWidth)
{
    auto* group = new BBox(BRect(10, 25, columnWidth - 10, Bounds().Height() - 36), "grA", B_FOLLOW_LEFT | B_FOLLOW_TOP,
        B_WILL_DRAW, B_FANCY_BORDER);
    group->SetLabel(Tr(w_labs, 0));
    AddChild(group);
    const float groupWidth = group->Bounds().Width();
    const float groupHeight = group->Bounds().Height();
    // Right edge of the controls. For a column of 340 the group is 320 wide, so the controls end
    // at 171, and the list runs from 185 to 297 with its scroll bar to the right of that.
    const float half = groupWidth / 2 + 11;

    // Radio mode with the label taken from the marked item: marking one worker unmarks the
    // previous one and shows the name in the field.
    fWorkerMenu = new BPopUpMenu("wkos", true, true);
    fWorkerField = new BMenuField(BRect(7, 15, half, 35), "wkoMF", nullptr, fWorkerMenu, true);
    fWorkerField->SetDivider(0);
    group->AddChild(fWorkerField);
    FillWorkerMenu();

    fFromField = AddDateField(group, kFirstRowTop, 7, fKind.fromField);
    fToField = AddDateField(group, kFirstRowTop + kRowPitch, 8, fKind.toField);
    fAddField = AddButtonField(group, kFirstRowTop + 2 * kRowPitch, 9, fKind.add);
    fDeleteField = AddButtonField(group, kFirstRowTop + 3 * kRowPitch, 10, fKind.remove);
    if (IsOffDaysPage())
        AddToolTip(fDeleteField, "for multiple selection hold Shift-Key");

    if (fKind.allWorkersBox) {
        fAllWorkers = new BCheckBox(
            BRect(7, groupHeight - 35, half, groupHeight - 10), "do4all", Tr(templn, 9), new BMessage('Do4A'));
        fAllWorkers->SetEnabled(false);
        group->AddChild(fAllWorkers);
    }

    fList = new BListView(
        BRect(groupWidth / 2 + 25, 18, groupWidth - 23, groupHeight - 10), "inis", B_MULTIPLE_SELECTION_LIST);
    const rgb_color listColor = tint_color(AskColor(fKind.listColor), kTintLightest);
    fList->SetViewColor(listColor);
    fList->SetLowColor(listColor);
    auto* scroll = new BScrollView(fKind.scrollViewName, fList, B_FOLLOW_LEFT | B_FOLLOW_TOP, 0, false, true);
    scroll->SetViewColor(listColor);
    group->AddChild(scroll);
}

// The code becomes the field's own message. The right edge repeats the formula of BuildLeftColumn,
// so the two must change together.
clView* DayListView::AddDateField(BView* group, float top, int32 prefix, uint32 code)
{
    const float right = group->Bounds().Width() / 2 + 11;
    auto* field = new clView(BRect(7, top, right, top + kRowHeight), Tr(w_labs, prefix), "", clView::kHoverButton,
        B_FOLLOW_NONE, BMessage(code));
    field->cornerMark = true;
    group->AddChild(field);
    return field;
}

clView* DayListView::AddButtonField(BView* group, float top, int32 label, uint32 code)
{
    const float right = group->Bounds().Width() / 2 + 11;
    auto* field = new clView(BRect(7, top, right, top + kRowHeight), " ", Tr(w_labs, label), clView::kRoundButton,
        B_FOLLOW_NONE, BMessage(code));
    group->AddChild(field);
    return field;
}

// Deletes the old items and asks the worker table for new ones that carry the row in "wkoitem".
// Without a worker table the menu stays empty.
void DayListView::FillWorkerMenu()
{
    fWorkerMenu->RemoveItems(0, fWorkerMenu->CountItems(), true);
    const STWorker* workers = STWorker::getSTWorker();
    if (!workers)
        return;
    workers->SortedMWorkerList(fWorkerMenu, fKind.workerChosen, "wkoitem", false);
    // During construction there is no window yet, and AttachedToWindow sets the targets. A later
    // refill must set them here, or the new items would not report to this page.
    if (Window())
        fWorkerMenu->SetTargetForItems(this);
}

// Compares the row stored in each item, since an item's position in the menu need not be the
// worker's row. Items without a message are skipped.
void DayListView::MarkWorkerItem()
{
    for (int32 index = 0; index < fWorkerMenu->CountItems(); index++) {
        BMenuItem* item = fWorkerMenu->ItemAt(index);
        if (item->Message() && item->Message()->GetInt32("wkoitem", -1) == fWorkerIndex) {
            item->SetMarked(true);
            return;
        }
    }
}

void DayListView::AttachedToWindow()
{
    BBox::AttachedToWindow();
    fWorkerMenu->SetTargetForItems(this);
}

void DayListView::Draw(BRect updateRect)
{
    BBox::Draw(updateRect);
    if (fKind.raisedFrame)
        BorderMe(this);
}

// The codes come from fKind at run time and so cannot be case labels. The housekeeping codes near
// the end return early to keep them out of the trace for unknown messages.
void DayListView::MessageReceived(BMessage* message)
{
    const uint32 code = message->what;
    if (code == fKind.workerChosen)
        ChooseWorker(message);
    else if (code == fKind.add)
        AddSelDays();
    else if (code == fKind.remove)
        DelSelDays(message);
    else if (code == fKind.fromAnswer || code == fKind.toAnswer)
        TakeDate(message, code == fKind.fromAnswer);
    else if (code == 'CCCU') {
        if (IsOffDaysPage())
            Invalidate();
        fCalendar->Invalidate();
    } else if (code == B_UNMAPPED_KEY_DOWN)
        ShowWhatKeyPress(message, fKind.traceName);
    else if (code == 'TICK' || code == '_MCH' || code == B_MOUSE_WHEEL_CHANGED || code == B_UNMAPPED_KEY_UP)
        return;
    else if (IsOffDaysPage())
        kit::Trace("UdaysView ?? '%s'\n", long2asc(code).c_str());
}

// A message without "wkoitem" yields -1, which DaysFromWorker turns into row 0. The calendar is
// given fWorkerIndex rather than the message's value, so that both show the same worker.
void DayListView::ChooseWorker(const BMessage* message)
{
    DaysFromWorker(message->GetInt32("wkoitem", -1));
    if (!IsOffDaysPage())
        Invalidate();
    fCalendar->SetWorker(fWorkerIndex);
}

// A day answer without a day leaves the field as it is: an empty field would read as today.
void DayListView::TakeDate(const BMessage* message, bool bothFields)
{
    const char* day = message->GetString("cday", nullptr);
    if (!day)
        return;
    // A new from-date also moves the to-date, so picking one day makes a range of just that day; a
    // later to-date answer can then widen it.
    if (bothFields)
        fFromField->SetText(day, true);
    fToField->SetText(day, true);
}

void DayListView::EmptyList()
{
    // Taking items from the end leaves the other indexes alone. Once the list is empty the index
    // is -1, and the null returned for it ends the loop.
    while (BListItem* item = fList->RemoveItem(fList->CountItems() - 1))
        delete item;
}

void DayListView::DaysFromWorker(int32 workerIndex)
{
    EmptyList();
    const STWorker* workers = STWorker::getSTWorker();
    if (!workers)
        return;

    // GetWMax is itself a valid row: with a maximum of 4, row 4 is kept and row 5 falls back to 0.
    fWorkerIndex = workerIndex >= 0 && workerIndex <= workers->GetWMax() ? workerIndex : 0;
    Worker* worker = workers->GetWorker(fWorkerIndex);
    fWorker = worker;
    if (!worker) {
        kit::Trace("bad bwork*\n");
        return;
    }
    MarkWorkerItem();

    const std::vector<qj_calday>& days = worker->*fKind.days;
    // The leading space is what IsSelectedDay uses to tell this line from a day, so it must stay.
    // With three days the list has four lines, with none it has one.
    fList->AddItem(new BStringItem(StringPrintf(" SUM: %zu ", days.size()).c_str()));
    for (const qj_calday& day : days)
        fList->AddItem(new BStringItem(CDay2str(day).c_str()));
}

// Looks the row up by the worker's id, because rows can shift while the page is open. If the
// worker is gone, the last known row is returned, which may by now belong to another worker.
int32 DayListView::WorkerIndex() const
{
    const STWorker* workers = STWorker::getSTWorker();
    const Worker* worker = fWorker.Get();
    if (!workers || !worker)
        return fWorkerIndex;
    return workers->FindWorkerNrOverID(worker->id);
}

// Returns null even when the page now shows a replacement, so that an Add or Delete meant for the
// deleted worker is not applied to the next one.
Worker* DayListView::ShownWorker()
{
    if (Worker* worker = fWorker.Get())
        return worker;
    if (!STWorker::getSTWorker())
        return nullptr;

    kit::Trace("%s: the worker shown has gone\n", fKind.traceName);
    // The menu is refilled first because DaysFromWorker marks an item in it.
    FillWorkerMenu();
    DaysFromWorker(fWorkerIndex);
    fCalendar->SetWorker(fWorkerIndex);
    return nullptr;
}

void DayListView::AddSelDays()
{
    Worker* worker = ShownWorker();
    if (!worker)
        return;

    // Counted before the change, for CompareLength. The list still holds the old days until
    // DaysFromWorker rebuilds it.
    const int32 before = fList->CountItems();
    BMessage range('Wulb');
    range.AddString("udayA", fFromField->Text());
    range.AddString("udayB", fToField->Text());
    range.AddString("udayC", fKind.rangeKind);
    // The worker's alert lets other threads at the project: from here on the worker is looked up again.
    (worker->*fKind.addRange)(&range, fKind.workerReplans);

    DaysFromWorker(WorkerIndex());
    // The illness days' own operation has planned and announced the orders when it added a day.
    Replan(fKind.calendarKind != ECalView::kIllnessDays);
    CompareLength(before);
}

// The count line is the one line that is no day.
bool DayListView::IsSelectedDay(int32 line) const
{
    // The cast relies on DaysFromWorker putting nothing but string items into the list.
    const auto* item = static_cast<const BStringItem*>(fList->ItemAt(line));
    return item && fList->IsItemSelected(line) && !std::string_view(item->Text()).starts_with(' ');
}

// The day of the from-date field goes only when no day of the list is selected: a selection says which days the
// user means, and the field may show a day picked long before.
void DayListView::DelSelDays(const BMessage* message)
{
    Worker* worker = ShownWorker();
    if (!worker)
        return;

    const int32 before = fList->CountItems();
    if (const char* day = message ? message->GetString("cday", nullptr) : nullptr) {
        (worker->*fKind.removeDay)(day);
    } else {
        bool anySelected = false;
        // removeDay works on the record, not on the list, so line numbers and item texts stay
        // valid throughout the loop. The list may be rebuilt only afterwards.
        for (int32 line = fList->CountItems() - 1; line >= 0; line--) {
            if (!IsSelectedDay(line))
                continue;
            anySelected = true;
            (worker->*fKind.removeDay)(static_cast<const BStringItem*>(fList->ItemAt(line))->Text());
        }
        if (!anySelected) {
            ProjectLock::Pause(kPauseBeforeFieldDay);
            // The worker is looked up again because it may have been deleted during the pause; in
            // that case no day is removed.
            if (Worker* shown = ShownWorker())
                (shown->*fKind.removeDay)(fFromField->Text());
        }
    }

    DaysFromWorker(WorkerIndex());
    Replan(true);
    CompareLength(before);
}

// With announcePlan the orders are checked first, then 'WBRA' and finally 'TUPD' are posted;
// without it only 'TUPD' goes out. If there are no orders, nothing is posted.
void DayListView::Replan(bool announcePlan)
{
    STOrder* orders = STOrder::getSTOrder();
    if (announcePlan && orders) {
        orders->CheckAllOrders();
        ProjectLock::Pause(kReplanPause);
        PostToApp('WBRA');
    }
    if (orders)
        PostToApp('TUPD');
}

// Only the number of lines is compared: going from 6 lines to 9 refreshes the calendar, while 6
// and 6 leaves just a trace. SetWorker also passes on the row, which may have moved.
void DayListView::CompareLength(int32 before)
{
    if (fList->CountItems() == before)
        kit::Trace("no effekt\n");
    else
        fCalendar->SetWorker(WorkerIndex());
}

bool DayListView::IsOffDaysPage() const
{
    return fKind.calendarKind == ECalView::kOffDays;
}
