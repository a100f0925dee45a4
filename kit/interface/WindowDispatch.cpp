// The work of a window's thread. Between two messages it runs the frame hooks and pulses that are due,
// draws what is invalid, shows what was drawn, and lets the display post its events. A thread that stays
// inside one message (a GetMouse() loop, a wait for an alert) does only the last three.

#include "kit/app/Application.h"
#include "kit/backend/Backend.h"
#include "kit/backend/NativeWindow.h"
#include "kit/backend/WindowPort.h"
#include "kit/interface/Window.h"
#include "kit/interface/window/KeyRouter.h"
#include "kit/interface/window/MouseRouter.h"
#include "kit/interface/window/ViewWalk.h"
#include "kit/interface/window/WindowSurface.h"
#include "kit/support/OS.h"

#include <utility>

using kit::Backend;
using kit::PixelRect;
using kit::PointerState;
using kit::ViewWalk;

namespace {

// Updates wait for the queue to empty, so that a burst of messages is drawn once; but not for ever.
constexpr bigtime_t kLongestUpdateDelay = 100'000;
// Drawing may ask for more drawing. After this many rounds the rest has to wait a moment.
constexpr int kUpdateRounds = 4;
constexpr bigtime_t kWaitingPause = 4'000;

// The batch of the views' frame hooks.
constexpr uint32 kFrameHooks = '_VFH';

kit::PixelView ViewOf(const BBitmap& pixels)
{
    return { static_cast<const uint8*>(pixels.Bits()), pixels.Columns(), pixels.Rows(), pixels.BytesPerRow() };
}

}

void BWindow::DispatchMessage(BMessage* message, BHandler* handler)
{
    if (handler != this) {
        BLooper::DispatchMessage(message, handler);
        return;
    }
    if (const int64 serial = fPort->AcceptInput(*message)) {
        DispatchInput(message, serial);
        return;
    }

    switch (message->what) {
    case _UPDATE_:
        if (!fSurface->IsUpdating())
            fSurface->Update();
        break;
    case kFrameHooks:
        RunFrameHooks();
        break;
    case B_PULSE:
        RunPulse();
        break;
    case B_WINDOW_MOVED:
    case B_WINDOW_RESIZED:
        ReportFrame();
        break;
    case B_WINDOW_ACTIVATED:
        ReportActivation(message->GetBool("active"));
        break;
    case B_QUIT_REQUESTED:
        if (!QuitRequested())
            break;
        if (Flags() & B_QUIT_ON_WINDOW_CLOSE)
            be_app_messenger.SendMessage(B_QUIT_REQUESTED);
        Quit();
        break;
    default:
        BLooper::DispatchMessage(message, handler);
    }
}

void BWindow::DispatchInput(BMessage* message, int64 serial)
{
    if (BPoint dropPoint; message->FindPoint("_drop_point_", &dropPoint) == B_OK) {
        fMouse->SendToViewAt(dropPoint, message);
        return;
    }
    switch (message->what) {
    case B_MOUSE_DOWN:
        fMouse->Pressed(message, serial);
        break;
    case B_MOUSE_UP:
        fMouse->Released(message);
        break;
    case B_MOUSE_MOVED:
        fMouse->Moved(message);
        break;
    case B_MOUSE_WHEEL_CHANGED:
        fMouse->SendToViewAt(message->GetPoint("screen_where"), message);
        break;
    default:
        fMouse->HideToolTip();
        fKeys->Route(message);
    }
}

void BWindow::ReportFrame()
{
    if (const std::optional<BPoint> size = fPort->TakeOfferedSize())
        SetSize(size->x, size->y, 0);

    const BRect frame = Frame();
    const BRect former = std::exchange(fReportedFrame, frame);
    if (frame.LeftTop() != former.LeftTop())
        FrameMoved(frame.LeftTop());
    if (frame.Width() != former.Width() || frame.Height() != former.Height())
        FrameResized(frame.Width(), frame.Height());
}

void BWindow::ReportActivation(bool active)
{
    WindowActivated(active);
    ViewWalk(ViewWalk::Tree(fSurface->Root())).Forward([=](BView& view) { view.WindowActivated(active); });
}

void BWindow::RequestFrameHooks()
{
    if (!std::exchange(fFrameHooksPending, true))
        WakeIfAsleep();
}

void BWindow::RunFrameHooks()
{
    fFrameHooksPending = false;
    ViewWalk walk(ViewWalk::Tree(fSurface->Root()));
    walk.Forward([&](BView& view) {
        if (std::exchange(view.fMovePending, false))
            view.FrameMoved(view.Frame().LeftTop());
        if (walk.IsLeft(&view) && std::exchange(view.fResizePending, false))
            view.FrameResized(view.Frame().Width(), view.Frame().Height());
    });
}

void BWindow::SetPulseRate(bigtime_t rate)
{
    fPulseRate = rate;
    fNextPulse = B_INFINITE_TIMEOUT;
    StartPulse();
}

void BWindow::StartPulse()
{
    if (fPulseRate <= 0 || fNextPulse != B_INFINITE_TIMEOUT)
        return;
    fNextPulse = system_time() + fPulseRate;
    WakeIfAsleep();
}

void BWindow::RunPulse()
{
    ViewWalk(ViewWalk::Tree(fSurface->Root())).Forward([this](BView& view) {
        if (!(view.Flags() & B_PULSE_NEEDED))
            return;
        StartPulse();
        view.Pulse();
    });
}

// The window's own thread comes by ServeEvents() before it sleeps in any case.
void BWindow::WakeIfAsleep() const
{
    if (Current() != this)
        Wake();
}

bigtime_t BWindow::ServeEvents()
{
    if (system_time() >= fNextPulse) {
        fNextPulse = B_INFINITE_TIMEOUT;
        Dispatch(BMessage(B_PULSE), this);
    }

    // A window's first picture is drawn whatever waits, since the window appears with it.
    const bool mayDraw = !fNative || !IsMessageWaiting() || system_time() - fLastUpdateChance > kLongestUpdateDelay;
    const auto hasWork = [&] { return fFrameHooksPending || (mayDraw && CanUpdate() && !IsHidden()); };
    for (int round = 0; round < kUpdateRounds && hasWork() && !IsQuitting(); ++round)
        Dispatch(BMessage(fFrameHooksPending ? kFrameHooks : _UPDATE_), this);
    if (mayDraw || !NeedsUpdate())
        fLastUpdateChance = system_time();

    if (!fNative && !IsHidden())
        fNative = Backend::Get().CreateWindow(*fPort);
    const bigtime_t untilToolTip = fMouse->ServeToolTip();
    const bigtime_t untilPulse = fNextPulse == B_INFINITE_TIMEOUT ? fNextPulse : fNextPulse - system_time();
    const bigtime_t untilUpdate = hasWork() ? kLongestUpdateDelay : B_INFINITE_TIMEOUT;
    return std::min({ ServeDisplay(), untilToolTip, untilPulse, untilUpdate });
}

int BWindow::EventDescriptor() const
{
    return fNative ? fNative->Descriptor() : -1;
}

bigtime_t BWindow::ServeDisplay() const
{
    if (!fNative)
        return B_INFINITE_TIMEOUT;
    if (fUpdatesDisabled == 0) {
        if (const std::vector<PixelRect> parts = fSurface->TakeUnshown(); !parts.empty())
            fNative->Present(ViewOf(fSurface->Pixels()), parts);
    }
    return fNative->Serve();
}

bool BWindow::NeedsUpdate() const
{
    return fSurface->NeedsUpdate();
}

bool BWindow::CanUpdate() const
{
    return NeedsUpdate() && fUpdatesDisabled == 0 && !fSurface->IsUpdating();
}

void BWindow::UpdateIfNeeded()
{
    for (int round = 0; round < kUpdateRounds && CanUpdate(); ++round)
        Dispatch(BMessage(_UPDATE_), this);
    Flush();
}

void BWindow::DisableUpdates()
{
    ++fUpdatesDisabled;
}

void BWindow::EnableUpdates()
{
    if (fUpdatesDisabled > 0 && --fUpdatesDisabled == 0)
        WakeIfAsleep();
}

void BWindow::Flush() const
{
    // The window's thread has to learn when the display wants to be served again.
    if (ServeDisplay() != B_INFINITE_TIMEOUT)
        WakeIfAsleep();
}

void BWindow::Sync() const
{
    Flush();
    if (!fNative)
        return;
    fNative->Sync();
    // Events that arrived with the answer no longer make the descriptor readable.
    Flush();
}

PointerState BWindow::PollPointer()
{
    UpdateIfNeeded();
    if (!fNative)
        return {};
    const PointerState live = fNative->Pointer();
    Flush();
    const PointerState report = fMouse->Report(live);
    if (report.buttons == live.buttons)
        NoteWaitingForUser();
    return report;
}

void BWindow::WaitWhileUpdating(const std::function<bool()>& done)
{
    auto* window = dynamic_cast<BWindow*>(Current());
    while (!done()) {
        if (window != nullptr && window->IsLocked())
            window->UpdateIfNeeded();
        NoteWaitingForUser();
        snooze(kWaitingPause);
    }
}
