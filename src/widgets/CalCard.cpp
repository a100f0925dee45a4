/*
 * Runs the one open calendar card. Clicks arrive as command codes from the month view and keys
 * through LookByOpen, and both end in the same methods for picking a cell, picking a month,
 * stepping the year, confirming or quitting. fDay holds the date being picked, and the month view
 * is kept in step with it. The window's messages are handled under the project lock, which also
 * guards the pointer to the open card.
 */
#include "widgets/CalCard.h"

#include "base/Datum.h"
#include "base/FourCharCode.h"
#include "base/Output.h"
#include "base/Post.h"
#include "base/ProjectLock.h"
#include "kit/support/Trace.h"
#include "model/STHolidays.h"
#include "settings/Colors.h"
#include "settings/Labels.h"
#include "settings/Prefs.h"
#include "widgets/MonView.h"

#include <algorithm>

namespace {

constexpr float kWidth = 460;
constexpr float kHeight = 210;

// Where a German keyboard has its '-' and '+'.
constexpr int32 kMinusKey = 85;
constexpr int32 kPlusKey = 50;
// The keys step the year only this far; the arrow cells go further.
constexpr int32 kLeastYearForKeys = 1960;
constexpr int32 kLastYearForKeys = 2040;

// The grid can show nothing but a real month.
qj_calday OpeningDay(const std::string& text)
{
    // Only the month's range and the lower end of the day are checked. A day past the month's end
    // passes, since the grid and ChosenDay() cut it down later.
    const qj_calday day = str2CDay(text);
    return day.month >= 1 && day.month <= 12 && day.day >= 1 ? day : Today();
}

}

// Guarded by the project lock.
CalCard* CalCard::cc_Zgr = nullptr;

CalCard* CalCard::getCalCard(BRect, const char*, const std::string& day, const BMessage& reply)
{
    ProjectLock lock;
    if (cc_Zgr == nullptr)
        cc_Zgr = new CalCard(Prefs::getSTPrefs()->d_win_rect, day, reply);
    return cc_Zgr;
}

CalCard::CalCard(BRect frame, const std::string& day, const BMessage& reply)
    : BWindow(BRect(0, 0, kWidth, kHeight).OffsetToCopy(frame.LeftTop()), "cc_Zgr", B_MODAL_WINDOW,
        B_NOT_RESIZABLE | B_OUTLINE_RESIZE)
    , fReply(reply)
    , fDay(OpeningDay(day))
    , fMonthView(new MonView(Bounds(), "month", CDay2str(fDay), reply.what == kClipboardReply))
{
    SetSizeLimits(kWidth, kWidth, kHeight, kHeight);
    // Both fields keep the caller's text, even where the card opens on today because that text
    // names no real month or day. Confirm() later replaces only "cday".
    fReply.SetString("cday", day);
    fReply.SetString("rday", day);

    auto* background = new BView(Bounds(), "bview", B_FOLLOW_ALL_SIDES, B_WILL_DRAW);
    background->SetViewColor(uc_OPE);
    AddChild(background);
    background->AddChild(fMonthView);
    // The month view's constructor leaves the day cells blank; this first call fills them.
    Refill();
}

CalCard::~CalCard()
{
    ProjectLock lock;
    Prefs& prefs = *Prefs::getSTPrefs();
    prefs.d_win_rect = Frame();
    prefs.SaveWin();
    // From here on getCalCard() makes a new card, which takes its place from the frame just saved.
    cc_Zgr = nullptr;
    if (fReply.what == kCalendarReply)
        PostToApp(B_QUIT_REQUESTED);
}

void CalCard::DispatchMessage(BMessage* message, BHandler* handler)
{
    // Held for the whole dispatch, so the handlers further down can use the preferences and
    // holidays without locking for themselves.
    ProjectLock lock;
    BWindow::DispatchMessage(message, handler);
}

void CalCard::MessageReceived(BMessage* message)
{
    kit::Trace("CalCard '%s'\n", long2asc(message->what).c_str());
    if (message->what == B_KEY_DOWN)
        LookByOpen(message);
    else if (!HandleCommand(message->what))
        BWindow::MessageReceived(message);
}

// The codes carry their value as an offset: kPickMonth + 2 picks February, and kPickCell + n picks
// the cell with child index n, not day n. False hands the message on to BWindow.
bool CalCard::HandleCommand(uint32 code)
{
    if (code >= MonView::kPickCell + MonView::kFirstDayCell && code <= MonView::kPickCell + MonView::kLastDayCell)
        PickCell(code - MonView::kPickCell);
    else if (code >= MonView::kPickMonth + 1 && code <= MonView::kPickMonth + 12)
        PickMonth(code - MonView::kPickMonth);
    else if (code == MonView::kPreviousYear || code == MonView::kNextYear)
        StepYear(code == MonView::kNextYear ? 1 : -1);
    else if (code == MonView::kConfirm)
        Confirm();
    else if (code == MonView::kCancel)
        Quit();
    else
        return false;
    return true;
}

void CalCard::LookByOpen(BMessage* keyMessage)
{
    const int32 key = keyMessage->GetInt32("key");
    switch (key) {
    case B_ESCAPE_KEY:
        return Quit();
    case B_ENTER_KEY:
    case B_KEYPAD_ENTER_KEY:
        return Confirm();
    case B_UP_ARROW_KEY:
        // The arrows stop at January and December; they do not run over into the next year.
        return PickMonth(std::max(fDay.month - 1, 1));
    case B_DOWN_ARROW_KEY:
        return PickMonth(std::min(fDay.month + 1, 12));
    case B_KEYPAD_MINUS_KEY:
    case kMinusKey:
        // The year is tested before the step, so 1960 still goes to 1959 and 1959 stays. A step of
        // 0 merely refills the grid.
        return StepYear(fDay.year >= kLeastYearForKeys ? -1 : 0);
    case B_KEYPAD_PLUS_KEY:
    case kPlusKey:
        return StepYear(fDay.year < kLastYearForKeys ? 1 : 0);
    case B_LEFT_ARROW_KEY:
        return PickCell(fMonthView->SelectedCell() - 1);
    case B_RIGHT_ARROW_KEY:
        return PickCell(fMonthView->SelectedCell() + 1);
    case B_TAB_KEY:
    case B_PAGE_UP_KEY:
        kit::Trace(" B_TAB    by open pressed !!\n");
        return;
    default:
        kit::Trace("cc: M:%d (key:%d)(mod:%d)\n", fDay.month, key, keyMessage->GetInt32("modifiers"));
        BWindow::MessageReceived(keyMessage);
    }
}

// A cell outside the month changes neither the selection nor fDay, so the left and right arrows
// stop at the month's first and last day.
void CalCard::PickCell(int32 index)
{
    if (const int32 day = fMonthView->SelectCell(index); day != 0)
        fDay.day = static_cast<uint8>(day);
}

void CalCard::PickMonth(int32 month)
{
    fDay.month = static_cast<uint8>(month);
    Refill();
}

void CalCard::StepYear(int32 step)
{
    // Years up to and including kLeastSteppedYear stay as they are, in both directions.
    if (fDay.year <= MonView::kLeastSteppedYear)
        return;
    fDay.year += step;
    Refill();
}

void CalCard::Refill()
{
    fMonthView->Day4Mon(fDay.day, fDay.month, fDay.year);
}

// Cuts the day in a copy and leaves fDay alone: 31 with February 2023 answers the 28th, and going
// on to March gives the 31st again. TagePerMonat counts months from 0.
qj_calday CalCard::ChosenDay() const
{
    qj_calday day = fDay;
    day.day = static_cast<uint8>(std::min<int32>(day.day, TagePerMonat(day.month - 1, day.year)));
    return day;
}

// Quitting at once, not through the queue, keeps a double click on OK from replying twice.
void CalCard::Confirm()
{
    if (fReply.what == kClipboardReply || fReply.what == kCalendarReply)
        DateToClipboard();

    fReply.SetString("cday", CDay2str(ChosenDay()));
    if (fTarget)
        fTarget->SendMessage(&fReply);
    else
        PostToApp(fReply);
    // Must come last, because quitting destroys the window. The reply is already on its way by
    // then, ahead of the quit request that the destructor may post.
    Quit();
}

void CalCard::SetTarget(BWindow* window)
{
    ProjectLock lock;
    // A messenger, unlike a plain pointer, may outlive the window it names. Without one, Confirm()
    // replies to the application.
    fTarget = window != nullptr ? std::optional(BMessenger(window)) : std::nullopt;
}

void CalCard::DateToClipboard()
{
    // No holiday has so short a name; a day without one answers "?".
    constexpr size_t kLongestNonName = 3;

    const qj_calday day = ChosenDay();
    std::string text = Datum(day).Format(Tr(" %m/%d/%Y "));
    const std::string holiday = STHolidays::getSTHolidays()->ContentOfRegional(CDay2str(day));
    kit::Trace("time_t: %s\nKW: %d| CofR: %s\n", text.c_str(), CDayIsKWo(day, 0), holiday.c_str());
    if (holiday.size() > kLongestNonName)
        text += " (" + holiday + ") ";

    kit::Trace("2clip: '%s'\n", text.c_str());
    TextToClipboard(text);
}

void OpenCalCard(int32_t mode)
{
    // Every mode other than kCalCardStandalone counts as the clipboard card.
    const BMessage reply(mode == kCalCardStandalone ? CalCard::kCalendarReply : CalCard::kClipboardReply);
    CalCard* card = CalCard::getCalCard(BRect(210, 225, -1, -1), " von : ", CDay2str(Today()), reply);

    // A card that was open already runs in its own thread and may close at any moment.
    ProjectLock::Released released;
    // DispatchMessage() takes the project lock while the window is locked. Locking the window with
    // the project lock still held would reverse that order and could deadlock.
    if (!card->Lock())
        return;
    card->Show();
    card->Unlock();
}
