// What a window is and holds. How its thread serves the display and its views is in WindowDispatch.cpp.

#include "kit/interface/Window.h"

#include "kit/backend/Desktop.h"
#include "kit/backend/NativeWindow.h"
#include "kit/interface/Screen.h"
#include "kit/interface/window/KeyRouter.h"
#include "kit/interface/window/MouseRouter.h"
#include "kit/interface/window/WindowSurface.h"
#include "kit/support/Autolock.h"

using kit::Desktop;
using kit::KeyRouter;
using kit::kMinimizeRequest;
using kit::kMoveRequest;
using kit::kResizeRequest;
using kit::MouseRouter;
using kit::SizeLimits;
using kit::ToPixel;
using kit::WindowPort;
using kit::WindowState;
using kit::WindowSurface;

namespace {

// X11 keeps coordinates in 16 bits.
constexpr int kFarthest = 16000;
// What a window manager's title bar takes above a window, as Openbox and the usual themes draw it.
constexpr float kTitleRoom = 24;

// Show() asks this to decide whether to keep kTitleRoom free above the window.
bool HasTitleBar(window_look look)
{
    return look == B_TITLED_WINDOW_LOOK || look == B_DOCUMENT_WINDOW_LOOK || look == B_FLOATING_WINDOW_LOOK;
}

// A value that is none of the listed types gets the titled look too.
window_look LookOf(window_type type)
{
    switch (type) {
    case B_DOCUMENT_WINDOW:
        return B_DOCUMENT_WINDOW_LOOK;
    case B_MODAL_WINDOW:
        return B_MODAL_WINDOW_LOOK;
    case B_FLOATING_WINDOW:
        return B_FLOATING_WINDOW_LOOK;
    case B_BORDERED_WINDOW:
        return B_BORDERED_WINDOW_LOOK;
    case B_TITLED_WINDOW:
        break;
    }
    return B_TITLED_WINDOW_LOOK;
}

// Titled, document and bordered windows differ only in look; their feel is the normal one.
window_feel FeelOf(window_type type)
{
    if (type == B_MODAL_WINDOW)
        return B_MODAL_APP_WINDOW_FEEL;
    return type == B_FLOATING_WINDOW ? B_FLOATING_APP_WINDOW_FEEL : B_NORMAL_WINDOW_FEEL;
}

// Whole pixels within the range that the display can hold: 20000 becomes 16000 and -20000 becomes
// -16000.
float Position(float coordinate)
{
    return std::clamp(ToPixel(coordinate), -kFarthest, kFarthest);
}

// When the limits cross, the lower one holds.
float Extent(float wanted, float min, float max)
{
    // The minimum is applied last and so wins: 250 wanted with a minimum of 300 and a maximum of
    // 200 gives 200 first, then 300.
    return std::max(ToPixel(min), std::min(ToPixel(wanted), ToPixel(max)));
}

// Takes only the top left corner from the frame; the size comes from the arguments, cut to the
// limits.
BRect WithSize(BRect frame, float width, float height, const SizeLimits& limits)
{
    const BPoint size(
        Extent(width, limits.minWidth, limits.maxWidth), Extent(height, limits.minHeight, limits.maxHeight));
    return BRect(frame.LeftTop(), frame.LeftTop() + size);
}

// Frames come from settings files, and may be anything.
BRect Sane(BRect frame)
{
    return WithSize(frame.OffsetToCopy(Position(frame.left), Position(frame.top)), frame.Width(), frame.Height(), {});
}

}

BWindow::BWindow(BRect frame, const char* title, window_type type, uint32 flags, uint32 workspace)
    : BWindow(frame, title, LookOf(type), FeelOf(type), flags, workspace)
{
}

// The members build on each other in the order in which the class declares them: Bounds() and
// Frame() read the port, and the key router needs the surface's root view. The reported frame
// starts as the actual one, so that ReportFrame() calls hooks only for later changes.
BWindow::BWindow(BRect frame, const char* title, window_look look, window_feel feel, uint32 flags, uint32)
    : BLooper(title)
    , fPort(std::make_shared<WindowPort>(BMessenger(this),
          WindowState { Sane(frame), title != nullptr ? title : "", look, feel, flags }, [this] { Wake(); }))
    , fSurface(std::make_unique<WindowSurface>(Bounds(), [this] { WakeIfAsleep(); }))
    , fMouse(std::make_unique<MouseRouter>(*this, *fPort))
    , fKeys(std::make_unique<KeyRouter>(*this, fSurface->Root()))
    , fReportedFrame(Frame())
{
    // The root view has no parent that could tell it its window.
    fSurface->Root().fWindow = this;
}

// The surface draws into the bitmap's own pixels, and the frame is the bitmap's area. Nothing is
// to be woken by the port, hence the empty callback.
BWindow::BWindow(BBitmap& bitmap)
    : fPort(std::make_shared<WindowPort>(BMessenger(this), WindowState { bitmap.Pixels().ToRect(), "" }, [] {}))
    , fSurface(std::make_unique<WindowSurface>(bitmap))
    , fMouse(std::make_unique<MouseRouter>(*this, *fPort))
    , fKeys(std::make_unique<KeyRouter>(*this, fSurface->Root()))
{
    fSurface->Root().fWindow = this;
}

BWindow::~BWindow()
{
    if (!IsHidden())
        Desktop::Get().Hide(*fPort);
    fNative.reset();
    // The views go while the routers and the port still exist. Left to the members' destruction,
    // which runs in reverse order, they would go after both routers, which they may still reach
    // through the window when they leave it.
    fSurface->Root().DeleteChildren();
    // The port is shared and may outlive the window, so it has to be told.
    fPort->WindowGone();
}

void BWindow::FrameMoved(BPoint) { }
void BWindow::FrameResized(float, float) { }
void BWindow::WindowActivated(bool) { }
void BWindow::MenusBeginning() { }
void BWindow::MenusEnded() { }

void BWindow::Show()
{
    const BAutolock lock(this);
    if (!lock.IsLocked())
        return;
    // The count starts at 1, so the first Show() brings it to 0 and shows the window. After two
    // Hide() calls it is 2: one Show() only lowers it to 1, the next one shows. At 0 it stays as
    // it is.
    if (fHideCount > 0 && --fHideCount == 0) {
        // The frame is fitted to the screen before the desktop shows the window, so that it
        // appears in its final place.
        const BRect frame = kit::FrameOnScreen(Frame(), BScreen(this).Frame(), HasTitleBar(Look()) ? kTitleRoom : 0);
        MoveTo(frame.LeftTop());
        Desktop::Get().Show(*fPort, { fOwner, fOwnedByMainWindow });
    }
    // Also reached when the count is still above 0, so the thread can start while the window stays
    // hidden.
    Run();
}

void BWindow::Hide()
{
    const BAutolock lock(this);
    // Only the step from 0 to 1 hides anything. If the lock fails, the count is left alone.
    if (!lock.IsLocked() || fHideCount++ > 0)
        return;
    fMouse->HideToolTip();
    Desktop::Get().Hide(*fPort);
    Flush();
}

// Asks the shared state and not fHideCount, which is why no lock is needed.
bool BWindow::IsHidden() const
{
    return !fPort->State().isVisible;
}

void BWindow::Minimize(bool minimize)
{
    if (minimize)
        fPort->Request(kMinimizeRequest);
    else
        Activate();
}

void BWindow::Activate(bool active)
{
    if (active)
        Desktop::Get().Activate(*fPort);
    else
        Desktop::Get().Deactivate(*fPort);
}

bool BWindow::IsActive() const
{
    return Desktop::Get().Active() == fPort;
}

BRect BWindow::Frame() const
{
    return fPort->Frame();
}

BRect BWindow::Bounds() const
{
    return Frame().OffsetToCopy(B_ORIGIN);
}

void BWindow::MoveTo(float x, float y)
{
    // Clamped before the comparison, so that a request beyond the range does not count as a move
    // once the window is at the edge.
    const BPoint position(Position(x), Position(y));
    if (position == Frame().LeftTop())
        return;
    fPort->Change([=](WindowState& state) { state.frame.OffsetTo(position); }, kMoveRequest);
    // FrameMoved() is not called here but from the queue, when DispatchMessage() passes this on to
    // ReportFrame().
    PostMessage(B_WINDOW_MOVED);
}

void BWindow::MoveBy(float dx, float dy)
{
    MoveTo(Frame().LeftTop() + BPoint(dx, dy));
}

void BWindow::CenterOnScreen()
{
    const BRect screen = BScreen(this).Frame();
    // A window 400 wide on a screen 1280 wide gets (1280 - 400) / 2 = 440 from the screen's left
    // edge. One larger than the screen sticks out equally on both sides.
    MoveTo(screen.left + (screen.Width() - Frame().Width()) / 2, screen.top + (screen.Height() - Frame().Height()) / 2);
}

void BWindow::ResizeTo(float width, float height)
{
    const BAutolock lock(this);
    // The message follows only a real change: at a width of 800 that is also the maximum, asking
    // for 1000 at the same height posts nothing.
    if (lock.IsLocked() && SetSize(width, height, kResizeRequest))
        PostMessage(B_WINDOW_RESIZED);
}

void BWindow::ResizeBy(float dx, float dy)
{
    ResizeTo(Frame().Width() + dx, Frame().Height() + dy);
}

// Without a request the display has this size already, even if its window manager ignores the limits.
bool BWindow::SetSize(float width, float height, uint32 request)
{
    const BRect bounds = WithSize(BRect(), width, height, request != 0 ? fPort->State().limits : SizeLimits());
    if (bounds == Bounds())
        return false;
    // The position is read inside the change, since MoveTo() may run on another thread without the
    // lock, and an earlier copy could undo its move.
    fPort->Change([=](WindowState& state) { state.frame = bounds.OffsetToCopy(state.frame.LeftTop()); }, request);
    fSurface->Resize(bounds.Width(), bounds.Height());
    return true;
}

void BWindow::SetSizeLimits(float minWidth, float maxWidth, float minHeight, float maxHeight)
{
    constexpr SizeLimits kWidest;
    const auto width = [&](float wanted) { return Extent(wanted, kWidest.minWidth, kWidest.maxWidth); };
    const auto height = [&](float wanted) { return Extent(wanted, kWidest.minHeight, kWidest.maxHeight); };
    // A maximum below its minimum is raised to it: 300 and 200 are stored as 300 and 300.
    const SizeLimits limits { width(minWidth), width(std::max(minWidth, maxWidth)), height(minHeight),
        height(std::max(minHeight, maxHeight)) };
    // Has to come before ResizeTo(), which finds the new limits in this state.
    fPort->Change([&](WindowState& state) { state.limits = limits; });

    const BRect bounds = Bounds();
    // The old size is passed on as it is, and SetSize() cuts it to the limits. The test avoids
    // taking the lock when the size already fits.
    if (WithSize(bounds, bounds.Width(), bounds.Height(), limits) != bounds)
        ResizeTo(bounds.Width(), bounds.Height());
}

void BWindow::GetSizeLimits(float* minWidth, float* maxWidth, float* minHeight, float* maxHeight) const
{
    // Read once, so that the four values belong to the same setting. A null pointer below skips
    // its value.
    const SizeLimits limits = fPort->State().limits;
    for (const auto& [result, value] : { std::pair(minWidth, limits.minWidth), std::pair(maxWidth, limits.maxWidth),
             std::pair(minHeight, limits.minHeight), std::pair(maxHeight, limits.maxHeight) }) {
        if (result != nullptr)
            *result = value;
    }
}

void BWindow::SetTitle(const char* title)
{
    // A null title counts as an empty one, as in the constructor.
    fPort->Change([=](WindowState& state) { state.title = title != nullptr ? title : ""; });
}

std::string BWindow::Title() const
{
    return fPort->State().title;
}

status_t BWindow::SetFlags(uint32 flags)
{
    fPort->Change([=](WindowState& state) { state.flags = flags; });
    return B_OK;
}

uint32 BWindow::Flags() const
{
    return fPort->State().flags;
}

status_t BWindow::SetType(window_type type)
{
    SetLook(LookOf(type));
    return SetFeel(FeelOf(type));
}

status_t BWindow::SetLook(window_look look)
{
    fPort->Change([=](WindowState& state) { state.look = look; });
    return B_OK;
}

window_look BWindow::Look() const
{
    return fPort->State().look;
}

status_t BWindow::SetFeel(window_feel feel)
{
    fPort->Change([=](WindowState& state) { state.feel = feel; });
    return B_OK;
}

window_feel BWindow::Feel() const
{
    return fPort->State().feel;
}

// The feel alone decides; a modal look with a normal feel does not make a window modal.
bool BWindow::IsModal() const
{
    return Feel() == B_MODAL_APP_WINDOW_FEEL;
}

void BWindow::SetOwner(const BWindow* owner)
{
    const BAutolock lock(this);
    // A weak reference to the owner's port, so this window does not keep it alive. Null names no
    // owner and returns to the choice made by feel. Show() hands the result to the desktop, so a
    // change has no effect on a window that already shows.
    fOwner = owner ? owner->fPort : nullptr;
    fOwnedByMainWindow = false;
}

void BWindow::SetOwnerToMainWindow()
{
    const BAutolock lock(this);
    // The two ways to name an owner exclude each other, so each setter clears the other's field.
    fOwner.reset();
    fOwnedByMainWindow = true;
}

void BWindow::SetWindowColor(rgb_color color)
{
    fSurface->Root().SetViewColor(color);
    // Setting the colour is followed by a redraw of the root, whose background is what shows
    // between the views.
    fSurface->Root().Invalidate();
}

// The window's children are really children of the surface's root view, which is why the calls
// below go there too.
void BWindow::AddChild(BView* child, BView* before)
{
    const BAutolock lock(this);
    fSurface->Root().AddChild(child, before);
}

bool BWindow::RemoveChild(BView* child)
{
    const BAutolock lock(this);
    return fSurface->Root().RemoveChild(child);
}

int32 BWindow::CountChildren() const
{
    return fSurface->Root().CountChildren();
}

BView* BWindow::ChildAt(int32 index) const
{
    return fSurface->Root().ChildAt(index);
}

BView* BWindow::FindView(const char* name) const
{
    // Locking changes the looper, hence the cast in a const method. The lock covers the whole
    // search, so that the tree stays put meanwhile.
    const BAutolock lock(const_cast<BWindow*>(this));
    for (int32 index = 0; index < CountChildren(); ++index) {
        // The search starts at the root's children, so the root view itself is not found by name.
        // The first child with an answer wins.
        if (BView* found = ChildAt(index)->FindView(name))
            return found;
    }
    return nullptr;
}

BView* BWindow::FindView(BPoint where) const
{
    return fSurface->ViewAt(where);
}

BView* BWindow::CurrentFocus() const
{
    return fKeys->Focus();
}

std::unique_ptr<BBitmap> BWindow::Screenshot() const
{
    return std::make_unique<BBitmap>(&fSurface->Pixels());
}

void BWindow::AddKeyFilter(BView* owner, KeyFilter filter)
{
    // The owner is what RemoveKeyFilters() later goes by.
    fKeys->AddFilter(owner, std::move(filter));
}

void BWindow::RemoveKeyFilters(const BView* owner)
{
    fKeys->RemoveFilters(owner);
}

void BWindow::AddShortcut(uint32 key, uint32 modifiers, BMessage* message, BHandler* target)
{
    // The message is deleted when this returns, whatever the router does with it. A null message
    // adds no shortcut.
    if (const std::unique_ptr<BMessage> owned { message })
        fKeys->AddShortcut(key, modifiers, *owned, target);
}

void BWindow::RemoveShortcut(uint32 key, uint32 modifiers)
{
    fKeys->RemoveShortcut(key, modifiers);
}

bool BWindow::MatchesShortcut(const BMessage& keyDown, uint32 key, uint32 modifiers)
{
    return KeyRouter::Matches(keyDown, key, modifiers);
}

bool BWindow::NavigateFocus(bool backwards)
{
    // The router also holds the focus that CurrentFocus() returns, so the two agree.
    return fKeys->NavigateFocus(backwards);
}
