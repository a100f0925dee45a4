/*
 * Turns a window's pointer events into hook calls on its views, and keeps the hover, capture,
 * cursor and tool tip state that goes with them. A press, release or move goes to the view under
 * the pointer, the capturing view and the listeners, through a ViewWalk because a hook may remove
 * views. Pressed() also keeps the press for Report(), which serves a MouseDown() that polls. Views
 * are held by plain pointer, so Forget() must be called for each one that leaves.
 */
#include "kit/interface/window/MouseRouter.h"

#include "kit/backend/WindowPort.h"
#include "kit/interface/Cursor.h"
#include "kit/interface/ToolTip.h"
#include "kit/interface/View.h"
#include "kit/interface/Window.h"
#include "kit/interface/window/ViewWalk.h"
#include "kit/support/OS.h"

#include <bit>
#include <utility>

namespace kit {

namespace {

// A touchpad reports press and release together, but views ask GetMouse() what was clicked.
constexpr bigtime_t kShortestPress = 100'000;
constexpr bigtime_t kToolTipDelay = 750'000;
// Keeps a loop that polls without a pause from spinning.
constexpr bigtime_t kUnchangedPollPause = 3'000;

// Both fields are rewritten for every receiver, since the same message is passed on to views with
// different origins. Returning the point lets the call stand as an argument of the hook.
BPoint Localize(BMessage* message, BPoint where)
{
    message->SetPoint("where", where);
    message->SetPoint("be:view_where", where);
    return where;
}

uint32 Transit(bool wasInside, bool isInside)
{
    if (isInside)
        return wasInside ? B_INSIDE_VIEW : B_ENTERED_VIEW;
    return wasInside ? B_EXITED_VIEW : B_OUTSIDE_VIEW;
}

}

MouseRouter::MouseRouter(BWindow& window, WindowPort& port)
    : fWindow(window)
    , fPort(port)
{
}

MouseRouter::~MouseRouter()
{
    HideToolTip();
}

void MouseRouter::Pressed(BMessage* message, int64 serial)
{
    HideToolTip();
    // A single bit means that no other button was down before, so a capture still standing is
    // stale. With a second button, such as buttons going from 1 to 3, the capture of the first
    // press stays.
    const PointerState pointer { message->GetPoint("screen_where"), uint32(message->GetInt32("buttons")),
        uint32(message->GetInt32("modifiers")) };
    // The release of an earlier press may have gone to a menu.
    if (std::has_single_bit(pointer.buttons))
        fCaptor = nullptr;
    // Has to be set before Deliver(), because MouseDown() may poll in a loop and Report() answers
    // from it. The reset afterwards makes Report() give the live state again.
    fPress = Press { pointer, serial, system_time() };
    Deliver(message, &BView::MouseDown);
    fPress.reset();
}

void MouseRouter::Released(BMessage* message)
{
    // Read before the hooks run, as they get the same message. The capture ends only after
    // Deliver(), so the capturing view still receives this release.
    const bool isLastButton = message->GetInt32("buttons") == 0;
    Deliver(message, &BView::MouseUp);
    if (isLastButton)
        fCaptor = nullptr;
}

void MouseRouter::Deliver(BMessage* message, void (BView::*hook)(BPoint))
{
    const BPoint screen = message->GetPoint("screen_where");
    std::vector<BView*> receivers = Receivers({ ViewAt(screen) });
    if (receivers.empty()) {
        Localize(message, fWindow.ConvertFromScreen(screen));
        fWindow.MessageReceived(message);
        return;
    }
    ViewWalk(std::move(receivers)).Forward([&](BView& view) {
        (view.*hook)(Localize(message, view.ConvertFromScreen(screen)));
    });
}

void MouseRouter::Moved(BMessage* message)
{
    const BPoint screen = message->GetPoint("screen_where");
    const bool isPressed = message->GetInt32("buttons") != 0;
    if (!isPressed)
        fCaptor = nullptr;
    // Kept before SetHovered() overwrites it; the transit of each view below is worked out from
    // both the former and the current one.
    BView* former = fHovered;
    BView* current = message->GetBool("_outside_") ? nullptr : ViewAt(screen);
    SetHovered(current);
    fRestingAt = screen;
    // Every move without a button sets the time anew, so the tip comes once the pointer has rested
    // for 750 ms. SetHovered() must come first, since it clears the time when the view changes.
    if (!isPressed && !fToolTipShows && current != nullptr && current->ToolTipText() != nullptr)
        fToolTipDue = system_time() + kToolTipDelay;

    BMessage dragged;
    const bool isDragging = message->FindMessage("be:drag_message", &dragged) == B_OK;
    // The former view stands first, so it hears B_EXITED_VIEW before the current one hears
    // B_ENTERED_VIEW. A capturing view or listener that is neither gets B_OUTSIDE_VIEW.
    ViewWalk(Receivers({ former, current })).Forward([&](BView& view) {
        const uint32 transit = Transit(&view == former, &view == current);
        message->SetInt32("be:transit", transit);
        view.MouseMoved(Localize(message, view.ConvertFromScreen(screen)), transit, isDragging ? &dragged : nullptr);
    });
}

void MouseRouter::SendToViewAt(BPoint screen, BMessage* message)
{
    HideToolTip();
    if (BView* view = ViewAt(screen))
        view->MessageReceived(message);
    else if (!fListeners.empty())
        fListeners.front()->MessageReceived(message);
    else
        fWindow.MessageReceived(message);
}

BView* MouseRouter::ViewAt(BPoint screen) const
{
    return fWindow.FindView(fWindow.ConvertFromScreen(screen));
}

std::vector<BView*> MouseRouter::Receivers(std::initializer_list<BView*> first) const
{
    // The order is that of the calls: the given views, the capturing view, then the listeners.
    // Nulls are dropped and a view with several roles is called once.
    std::vector<BView*> receivers;
    const auto add = [&](BView* view) {
        if (view != nullptr && std::find(receivers.begin(), receivers.end(), view) == receivers.end())
            receivers.push_back(view);
    };
    std::for_each(first.begin(), first.end(), add);
    add(fCaptor);
    std::for_each(fListeners.begin(), fListeners.end(), add);
    return receivers;
}

void MouseRouter::Listen(BView* view, bool listens)
{
    // Erasing first keeps a view from being listed twice; one that listens again moves to the end.
    std::erase(fListeners, view);
    if (listens)
        fListeners.push_back(view);
}

void MouseRouter::Forget(BView* view)
{
    // Goes through SetHovered() so that the tip is hidden and the cursor reset too. The view
    // itself is not read here.
    if (fHovered == view)
        SetHovered(nullptr);
    if (fCaptor == view)
        fCaptor = nullptr;
    Listen(view, false);
}

void MouseRouter::SetHovered(BView* view)
{
    if (std::exchange(fHovered, view) == view)
        return;
    HideToolTip();
    UpdateCursor();
}

void MouseRouter::UpdateCursor()
{
    const BCursor* own = fHovered != nullptr ? fHovered->ViewCursor() : nullptr;
    const CursorImage cursor = own != nullptr ? own->Shape() : CursorImage();
    if (cursor != fPort.State().viewCursor)
        fPort.Change([&](WindowState& state) { state.viewCursor = cursor; });
}

PointerState MouseRouter::Report(const PointerState& live)
{
    PointerState report = live;
    // Example with a click released at once: the first poll within 100 ms gets the press as it
    // was. Later polls in that time get the place of the release with the buttons still down. The
    // first one after it gets buttons 0 and drops fPress, and from then on the live state is told.
    // A release counts only if its serial is above that of the press.
    if (fPress) {
        const bool isFresh = system_time() - fPress->handledAt < kShortestPress;
        const WindowPort::Release release = fPort.LastRelease();
        if (!std::exchange(fPress->wasReported, true) && isFresh) {
            report = fPress->pointer;
        } else if (release.serial > fPress->serial) {
            // The release is told once even if the next press has followed already.
            report = { release.screen, isFresh ? fPress->pointer.buttons : 0, live.modifiers };
            if (!isFresh)
                fPress.reset();
        }
    }

    const PointerState former = std::exchange(fLastReport, report);
    if (former.screen == report.screen && former.buttons == report.buttons)
        snooze(kUnchangedPollPause);
    return report;
}

bigtime_t MouseRouter::ServeToolTip()
{
    if (!fToolTipDue)
        return B_INFINITE_TIMEOUT;
    if (const bigtime_t remaining = *fToolTipDue - system_time(); remaining > 0)
        return remaining;

    // Cleared before showing, so a tip is shown once per rest. The text is asked for again, as it
    // may have changed since Moved() set the time.
    fToolTipDue.reset();
    if (fHovered != nullptr && fHovered->ToolTipText() != nullptr) {
        fToolTipShows = true;
        show_tool_tip(fHovered->ToolTipText(), fRestingAt);
    }
    return B_INFINITE_TIMEOUT;
}

void MouseRouter::HideToolTip()
{
    fToolTipDue.reset();
    if (std::exchange(fToolTipShows, false))
        hide_tool_tip();
}

}
