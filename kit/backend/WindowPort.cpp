/*
 * Passes state between a window's thread and the others under one mutex. Change() edits the wanted
 * state, gathers requests and wakes the window's side, which collects both with TakeChanges(). In
 * the other direction, FrameChanged() and PostInput() send messages to the window. Input carries
 * serial numbers, with which AcceptInput() matches a dispatched move to its newest content.
 */
#include "kit/backend/WindowPort.h"

#include <utility>

namespace kit {

namespace {

constexpr const char* kSerialField = "_input_";

}

SizeLimits WindowState::UserLimits() const
{
    SizeLimits narrowed = limits;
    // Equal minimum and maximum pin an axis to its present size; the other axis keeps its limits.
    if (flags & (B_NOT_RESIZABLE | B_NOT_H_RESIZABLE))
        narrowed.minWidth = narrowed.maxWidth = frame.Width();
    if (flags & (B_NOT_RESIZABLE | B_NOT_V_RESIZABLE))
        narrowed.minHeight = narrowed.maxHeight = frame.Height();
    return narrowed;
}

WindowPort::WindowPort(BMessenger window, WindowState state, std::function<void()> wake)
    : fMessenger(window)
    , fWake(std::move(wake))
    , fState(std::move(state))
{
}

void WindowPort::WindowGone()
{
    std::lock_guard guard(fMutex);
    // Calling an empty std::function would throw, so a function that does nothing takes its place.
    fWake = [] {};
}

WindowState WindowPort::State() const
{
    std::lock_guard guard(fMutex);
    return fState;
}

BRect WindowPort::Frame() const
{
    std::lock_guard guard(fMutex);
    return fState.frame;
}

void WindowPort::Change(const std::function<void(WindowState&)>& change, uint32 requests)
{
    std::lock_guard guard(fMutex);
    // This and fWake() run with the mutex held, so neither may call back into a method that locks
    // this port.
    change(fState);
    // A size that the program sets overrides one still waiting from the user.
    if (requests & kResizeRequest)
        fOfferedSize.reset();
    fRequests |= requests;
    fChanged = true;
    fWake();
}

void WindowPort::Request(uint32 requests)
{
    Change([](WindowState&) {}, requests);
}

std::optional<WindowPort::Changes> WindowPort::TakeChanges()
{
    std::lock_guard guard(fMutex);
    // fChanged starts out true, so the first call hands over the initial state.
    if (!std::exchange(fChanged, false))
        return std::nullopt;
    return Changes { fState, std::exchange(fRequests, 0) };
}

void WindowPort::FrameChanged(BRect frame)
{
    std::lock_guard guard(fMutex);
    // What the program has asked for meanwhile is newer than this report.
    if (!(fRequests & kMoveRequest) && frame.LeftTop() != fState.frame.LeftTop()) {
        fState.frame.OffsetTo(frame.LeftTop());
        fMessenger.SendMessage(B_WINDOW_MOVED);
    }
    const BPoint size(frame.Width(), frame.Height());
    // An offered size counts before the one in fState, which is still the old one: at 100 by 50,
    // two reports of 120 by 50 send one message.
    if (!(fRequests & kResizeRequest)
        && size != fOfferedSize.value_or(BPoint(fState.frame.Width(), fState.frame.Height()))) {
        fOfferedSize = size;
        fMessenger.SendMessage(B_WINDOW_RESIZED);
    }
}

std::optional<BPoint> WindowPort::TakeOfferedSize()
{
    std::lock_guard guard(fMutex);
    return std::exchange(fOfferedSize, std::nullopt);
}

void WindowPort::Post(const BMessage& message) const
{
    fMessenger.SendMessage(&message);
}

void WindowPort::PostInput(BMessage message)
{
    std::lock_guard guard(fMutex);
    // Counting starts at 1, which leaves 0 to mean a message without a serial.
    message.SetInt64(kSerialField, ++fInputSerial);
    if (message.what == B_MOUSE_UP && message.GetInt32("buttons") == 0)
        fLastRelease = { fInputSerial, message.GetPoint("screen_where") };

    const bool isMove = message.what == B_MOUSE_MOVED;
    // The earlier move's message is still queued, so new content is enough: moves 1, 2 and 3 in a
    // row post message 1, which AcceptInput() fills with move 3.
    if (std::exchange(fLastInputWasMove, isMove) && isMove && !fMoves.empty()) {
        fMoves.back() = std::move(message);
        return;
    }
    if (isMove)
        fMoves.push_back(message);
    // Posted under the mutex, so messages enter the queue in the order of their serials.
    Post(message);
}

int64 WindowPort::AcceptInput(BMessage& message)
{
    const int64 serial = message.GetInt64(kSerialField);
    if (serial == 0)
        return 0;

    std::lock_guard guard(fMutex);
    // A window may have kept earlier moves from being dispatched.
    while (!fMoves.empty() && fMoves.front().GetInt64(kSerialField) < serial)
        fMoves.pop_front();
    if (message.what == B_MOUSE_MOVED && !fMoves.empty()) {
        message = std::move(fMoves.front());
        fMoves.pop_front();
    }
    message.RemoveName(kSerialField);
    return serial;
}

WindowPort::Release WindowPort::LastRelease() const
{
    std::lock_guard guard(fMutex);
    return fLastRelease;
}

}
