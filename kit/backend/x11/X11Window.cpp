/*
 * Carries a window's wanted state to the X server and the server's events back to the Desktop and
 * the port. Serve drives it: it takes changes from the port, applies them unless the window waits
 * for its owner, settles the grab, then handles the queued events and answers how long the caller
 * may sleep. fState is what the server was last told, and differences from it decide which hints
 * are sent again. Window managers act late, so frames and owners are waited for with deadlines
 * that Serve checks.
 */
#include "kit/backend/x11/X11Window.h"

#include "kit/backend/Desktop.h"
#include "kit/support/OS.h"

#include <utility>

namespace kit {

namespace {

// Used for the window itself and for XGrabPointer, so a grab delivers the same kinds of pointer
// events.
constexpr long kPointerEvents
    = ButtonPressMask | ButtonReleaseMask | PointerMotionMask | EnterWindowMask | LeaveWindowMask;
constexpr long kEvents
    = kPointerEvents | KeyPressMask | KeyReleaseMask | KeymapStateMask | FocusChangeMask | StructureNotifyMask;

// Both are in microseconds. The first limits the wait for an owner to appear as well as the wait
// for a new frame.
constexpr bigtime_t kWindowManagerPatience = 500'000;
constexpr bigtime_t kGrabRetryPause = 5'000;
// Window managers take an activation from a pager as the user's wish, and do not just flash the task bar.
constexpr unsigned long kSourceIsPager = 2;

// X names a button by number in an event but by mask in the state word; each entry joins the two
// to the kit's bit.
struct ButtonMeaning {
    unsigned number;
    unsigned mask;
    uint32 button;
};

constexpr ButtonMeaning kButtons[] = {
    { Button1, Button1Mask, B_PRIMARY_MOUSE_BUTTON },
    { Button2, Button2Mask, B_TERTIARY_MOUSE_BUTTON },
    { Button3, Button3Mask, B_SECONDARY_MOUSE_BUTTON },
};

// X reports a wheel step as a press of button 4 to 7: up, down, left and right.
constexpr std::pair<unsigned, BPoint> kWheelButtons[]
    = { { 4, { 0, -1 } }, { 5, { 0, 1 } }, { 6, { -1, 0 } }, { 7, { 1, 0 } } };

Window Create(const X11Connection& connection, BRect frame)
{
    XSetWindowAttributes attributes {};
    attributes.event_mask = kEvents;
    attributes.bit_gravity = NorthWestGravity;
    // A BRect includes its last pixel: from 0 to 99 Width() is 99, and the window is 100 wide. The
    // gravity keeps the contents at the top left when the size changes, where the default may
    // discard them.
    return XCreateWindow(connection.Get(), connection.Root(), frame.left, frame.top, frame.Width() + 1,
        frame.Height() + 1, 0, CopyFromParent, InputOutput, nullptr, CWEventMask | CWBitGravity, &attributes);
}

// X wants the leftmost pixel in the lowest bit.
Pixmap CreatePlane(const X11Connection& connection, const CursorImage::Plane& plane)
{
    constexpr int kSize = CursorImage::kSize;
    char bytes[kSize * 2] = {};
    for (int y = 0; y < kSize; ++y) {
        // The highest of the kSize bits in a row is the leftmost pixel. Thus x = 0 goes to bit 0
        // of the row's first byte, and x = 9 to bit 1 of its second.
        for (int x = 0; x < kSize; ++x)
            bytes[2 * y + x / 8] |= (plane[y] >> (kSize - 1 - x) & 1) << x % 8;
    }
    return XCreateBitmapFromData(connection.Get(), connection.Root(), bytes, kSize, kSize);
}

}

X11Window::X11Window(std::unique_ptr<X11Connection> connection, WindowPort& port)
    : fConnection(std::move(connection))
    , fDisplay(fConnection->Get())
    , fPort(port)
    , fState { port.Frame(), "" }
    , fWindow(Create(*fConnection, fState.frame))
    , fHints(*fConnection, fWindow)
    , fBackdrop(*fConnection, fWindow)
    , fKeyboard(*fConnection, fWindow)
    , fDropTarget(*fConnection, fWindow, port)
{
}

void X11Window::Present(PixelView pixels, std::span<const PixelRect> parts)
{
    fBackdrop.Present(pixels, parts);
}

void X11Window::Sync()
{
    // False keeps the events that have arrived in the queue for Serve.
    XSync(fDisplay, False);
}

PointerState X11Window::Pointer()
{
    Window root, child;
    int x = 0, y = 0, windowX, windowY;
    unsigned state = 0;
    XQueryPointer(fDisplay, fWindow, &root, &child, &x, &y, &windowX, &windowY, &state);
    return PointerAt(x, y, state);
}

bigtime_t X11Window::Serve()
{
    if (std::optional<WindowPort::Changes> changes = fPort.TakeChanges()) {
        // A newer state replaces one that still waits, but the requests add up: a move that waits
        // and an activation that follows are both carried out.
        const uint32 earlier = fPending ? fPending->requests : 0;
        fPending = std::move(changes);
        fPending->requests |= earlier;
    }
    if (fPending && !AwaitsOwner(fPending->state)) {
        const WindowPort::Changes changes = *std::exchange(fPending, std::nullopt);
        Apply(changes.state, changes.requests);
    }
    // The window manager has had its time, so the frame is reported as it now is.
    if (fAwaitsFrameUntil && system_time() >= *fAwaitsFrameUntil)
        ReportFrame();
    const bool isGrabSettled = ServeGrab();

    // Last, and it flushes too: any call that waits for the server may read events, and those no longer
    // make the descriptor readable.
    for (XEvent event; XPending(fDisplay) > 0;) {
        XNextEvent(fDisplay, &event);
        Handle(event);
    }

    // No event announces that a grab has become possible, so the caller has to come back soon.
    if (!isGrabSettled)
        return kGrabRetryPause;
    // The nearer of the two deadlines counts, and the owner's only while changes wait for it. The
    // infinite value is returned as it is, since subtracting the time would make it finite.
    const bigtime_t until = std::min(fAwaitsFrameUntil.value_or(B_INFINITE_TIMEOUT),
        fPending ? fAwaitsOwnerUntil.value_or(B_INFINITE_TIMEOUT) : B_INFINITE_TIMEOUT);
    return until == B_INFINITE_TIMEOUT ? B_INFINITE_TIMEOUT : until - system_time();
}

// A window manager stacks a window above the one it belongs to only when that one is on the screen before it, so a
// window that would appear first waits for it a while.
bool X11Window::AwaitsOwner(const WindowState& state)
{
    if (!state.isVisible || fState.isVisible || !state.isOwned || state.ownerId != None) {
        fAwaitsOwnerUntil.reset();
        return false;
    }
    // Set once, so further changes during the wait do not prolong it.
    if (!fAwaitsOwnerUntil)
        fAwaitsOwnerUntil = system_time() + kWindowManagerPatience;
    return system_time() < *fAwaitsOwnerUntil;
}

void X11Window::Apply(const WindowState& state, uint32 requests)
{
    // A window that appears gets all its hints anew, whether or not they differ from fState.
    const bool appears = state.isVisible && !fState.isVisible;
    if (!state.isVisible && fState.isVisible)
        XWithdrawWindow(fDisplay, fWindow, DefaultScreen(fDisplay));
    if (appears)
        fHints.SetRole(state);
    if (appears || state.ownerId != fState.ownerId)
        fHints.SetOwner(state);
    if (appears || state.title != fState.title)
        fHints.SetTitle(state.title);
    if (appears || state.look != fState.look || state.flags != fState.flags)
        fHints.SetDecorations(state);
    // On appearing, position and size are both sent, whatever was requested.
    ApplyGeometry(state, appears ? kMoveRequest | kResizeRequest : requests);
    const CursorImage applicationCursor = Desktop::Get().Cursor();
    // A cursor set for the whole application wins over the view's.
    ApplyCursor(applicationCursor.IsSystemDefault() ? state.viewCursor : applicationCursor);
    // Mapped after the hints are set, because a window manager reads them when the window asks to
    // appear.
    if (appears)
        XMapRaised(fDisplay, fWindow);

    // Only now, since the steps above compare with the earlier state; ApplyGeometry also uses it
    // to tell whether the window was already visible.
    fState = state;
    if (state.isVisible)
        ApplyFocus(requests);
}

void X11Window::ApplyGeometry(const WindowState& state, uint32 requests)
{
    const bool isPlaced = requests & (kMoveRequest | kResizeRequest);
    // The limits come first, or the old ones would forbid the new size.
    if (isPlaced || state.limits != fState.limits || state.flags != fState.flags)
        fHints.SetGeometry(state);
    if (!isPlaced)
        return;

    XWindowChanges changes {};
    changes.x = state.frame.left;
    changes.y = state.frame.top;
    changes.width = state.frame.Width() + 1;
    changes.height = state.frame.Height() + 1;
    const unsigned position = requests & kMoveRequest ? CWX | CWY : 0;
    // Only the fields named in the mask count, so a resize alone leaves the position to the
    // server.
    XConfigureWindow(fDisplay, fWindow, position | (requests & kResizeRequest ? CWWidth | CWHeight : 0), &changes);
    // Wherever a window manager puts a window that appears is where it is.
    if (fState.isVisible)
        fAwaitsFrameUntil = system_time() + kWindowManagerPatience;
}

void X11Window::ApplyFocus(uint32 requests)
{
    if (requests & kMinimizeRequest)
        XIconifyWindow(fDisplay, fWindow, DefaultScreen(fDisplay));
    if (!(requests & (kActivateRequest | kInheritFocusRequest)))
        return;
    // With no window manager to carry out the wish, the window raises itself and takes the focus.
    // With one, only kActivateRequest sends a message, and kInheritFocusRequest alone sends
    // nothing.
    if (!fConnection->HasWindowManager()) {
        XRaiseWindow(fDisplay, fWindow);
        XSetInputFocus(fDisplay, fWindow, RevertToPointerRoot, CurrentTime);
    } else if (requests & kActivateRequest) {
        fConnection->SendMessage(fConnection->Root(), fWindow, "_NET_ACTIVE_WINDOW", { kSourceIsPager, CurrentTime });
    }
}

void X11Window::ApplyCursor(const CursorImage& cursor)
{
    // Stores the new cursor and compares the old one in a single step, so an unchanged cursor
    // costs no requests.
    if (std::exchange(fCursor, cursor) == cursor)
        return;
    if (cursor.IsSystemDefault()) {
        XUndefineCursor(fDisplay, fWindow);
        return;
    }

    const Pixmap image = CreatePlane(*fConnection, cursor.image);
    const Pixmap mask = CreatePlane(*fConnection, cursor.mask);
    XColor black {};
    XColor white { 0, 0xffff, 0xffff, 0xffff, 0, 0 };
    // Set bits of the image are drawn black and clear ones white, where the mask is set; elsewhere
    // the screen shows through.
    const Cursor shape = XCreatePixmapCursor(fDisplay, image, mask, &black, &white, cursor.hotColumn, cursor.hotRow);
    XDefineCursor(fDisplay, fWindow, shape);
    // The server keeps the cursor for as long as the window uses it, so the program's own handles
    // can go at once.
    XFreeCursor(fDisplay, shape);
    XFreePixmap(fDisplay, image);
    XFreePixmap(fDisplay, mask);
}

// A menu can grab only when the connection in which the button was pressed has let go, and that one hears
// of the menu in its own time. Answers false while the grab has to be tried again.
bool X11Window::ServeGrab()
{
    const Desktop::Port grabber = Desktop::Get().Grabber();
    if (grabber.get() == &fPort) {
        fMayHoldPointer = true;
        // Both grabs must succeed in the same attempt. If the keyboard is refused, the next call
        // asks for the pointer again as well, which X allows the client that already holds it.
        fHasGrab = fHasGrab
            || (XGrabPointer(
                    fDisplay, fWindow, False, kPointerEvents, GrabModeAsync, GrabModeAsync, None, None, CurrentTime)
                    == GrabSuccess
                && XGrabKeyboard(fDisplay, fWindow, False, GrabModeAsync, GrabModeAsync, CurrentTime) == GrabSuccess);
        return fHasGrab;
    }

    // Lets go when this window's own grab has ended, or when another port wants the grab and a
    // button pressed here may still hold the pointer. Without a grabber, the hold of a pressed
    // button is left alone.
    if (std::exchange(fHasGrab, false) || (grabber && fMayHoldPointer)) {
        XUngrabPointer(fDisplay, CurrentTime);
        XUngrabKeyboard(fDisplay, CurrentTime);
        fMayHoldPointer = false;
    }
    return true;
}

void X11Window::Handle(XEvent& event)
{
    switch (event.type) {
    case KeyPress:
    case KeyRelease:
        if (const std::optional<KeyEvent> key = fKeyboard.Translate(event))
            Desktop::Get().KeyChanged(fPort, *key);
        break;
    case ButtonPress:
    case ButtonRelease:
        HandleButton(event.xbutton);
        break;
    case MotionNotify:
        Desktop::Get().PointerMoved(fPort, PointerAt(event.xmotion.x_root, event.xmotion.y_root, event.xmotion.state));
        break;
    case EnterNotify:
    case LeaveNotify:
        HandleCrossing(event.xcrossing);
        break;
    case FocusIn:
    case FocusOut:
        ReportFocus();
        break;
    case MapNotify:
        // The Desktop learns the window's id here, before the frame is reported.
        Desktop::Get().Appeared(fPort, fWindow);
        ReportFrame();
        break;
    case ConfigureNotify:
        ReportFrame();
        break;
    case ClientMessage:
        // Client messages other than those of WM_PROTOCOLS are offered to the drop target.
        if (event.xclient.message_type != fConnection->AtomOf("WM_PROTOCOLS"))
            fDropTarget.Handle(event.xclient);
        else if (Atom(event.xclient.data.l[0]) == fConnection->AtomOf("WM_DELETE_WINDOW"))
            Desktop::Get().CloseRequested(fPort);
        break;
    default:
        // MappingNotify and KeymapNotify end up here; Follow ignores the other types.
        fKeyboard.Follow(event);
    }
}

void X11Window::HandleButton(const XButtonEvent& event)
{
    const bool isPress = event.type == ButtonPress;
    for (const auto& [number, delta] : kWheelButtons) {
        // X sends a press and a release for each step, and only the press counts.
        if (isPress && event.button == number)
            Desktop::Get().WheelTurned(fPort, PointerAt(event.x_root, event.y_root, event.state), delta);
    }
    for (const ButtonMeaning& meaning : kButtons) {
        if (event.button != meaning.number)
            continue;
        // The state in the event is from before it. A first press of Button1 comes without
        // Button1Mask, which is added; its release still has the mask, which is removed.
        const unsigned state = isPress ? event.state | meaning.mask : event.state & ~meaning.mask;
        const PointerState pointer = PointerAt(event.x_root, event.y_root, state);
        fMayHoldPointer |= isPress;
        // X counts milliseconds, the kit microseconds.
        if (isPress)
            Desktop::Get().ButtonPressed(fPort, pointer, bigtime_t(event.time) * 1000);
        else
            Desktop::Get().ButtonReleased(fPort, pointer);
    }
}

void X11Window::HandleCrossing(const XCrossingEvent& event)
{
    // A window manager's click-to-focus grab makes the pointer seem to leave and come back around every
    // press, and a menu that opens or grabs is not the user moving the pointer.
    const PointerState pointer = PointerAt(event.x_root, event.y_root, event.state);
    if (event.mode == NotifyGrab || pointer.buttons != 0)
        return;
    // Leaving is reported even while some window has the grab, but entering is not.
    if (event.type == LeaveNotify)
        Desktop::Get().PointerLeft(fPort, pointer);
    else if (!Desktop::Get().Grabber())
        Desktop::Get().PointerMoved(fPort, pointer);
}

// The server is asked rather than the event believed: a busy window reads its events after another has
// taken the focus, and a menu's keyboard grab sends some although the focus stays.
void X11Window::ReportFocus()
{
    Window focus = None;
    int revertTo = 0;
    XGetInputFocus(fDisplay, &focus, &revertTo);
    // A window that takes no focus reports neither gain nor loss.
    if (fState.TakesFocus())
        Desktop::Get().FocusChanged(fPort, focus == fWindow);
}

void X11Window::ReportFrame()
{
    if (!fState.isVisible || fState.IsPopUp()) {
        fAwaitsFrameUntil.reset();
        return;
    }
    const BRect frame = fConnection->FrameOf(fWindow);
    // After a move from x = 10 to x = 50, an event that still finds 10 is passed over until the
    // deadline. A frame that matches the request is reported at once, and after the deadline any
    // frame is.
    if (fAwaitsFrameUntil && frame != fState.frame && system_time() < *fAwaitsFrameUntil)
        return;
    fAwaitsFrameUntil.reset();
    fPort.FrameChanged(frame);
}

PointerState X11Window::PointerAt(int x, int y, unsigned state) const
{
    // The point is in root coordinates. The state gives the buttons, while the keyboard's record
    // of held keys tells left modifiers from right.
    PointerState pointer { BPoint(x, y), 0, fKeyboard.Modifiers(state) };
    for (const ButtonMeaning& meaning : kButtons)
        pointer.buttons |= state & meaning.mask ? meaning.button : 0;
    return pointer;
}

}
