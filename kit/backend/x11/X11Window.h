#pragma once

#include "kit/backend/NativeWindow.h"
#include "kit/backend/x11/X11Backdrop.h"
#include "kit/backend/x11/X11DropTarget.h"
#include "kit/backend/x11/X11Hints.h"
#include "kit/backend/x11/X11Keyboard.h"

namespace kit {

// A window on the X server, with a connection of its own. Everything it makes there goes with that connection.
class X11Window final : public NativeWindow {
public:
    X11Window(std::unique_ptr<X11Connection> connection, WindowPort& port);

    void Present(PixelView pixels, std::span<const PixelRect> parts) override;
    bigtime_t Serve() override;
    int Descriptor() const override { return fConnection->Descriptor(); }
    void Sync() override;
    PointerState Pointer() override;

private:
    bool AwaitsOwner(const WindowState& state);
    void Apply(const WindowState& state, uint32 requests);
    void ApplyGeometry(const WindowState& state, uint32 requests);
    void ApplyFocus(uint32 requests);
    void ApplyCursor(const CursorImage& cursor);
    bool ServeGrab();

    void Handle(XEvent& event);
    void HandleButton(const XButtonEvent& event);
    void HandleCrossing(const XCrossingEvent& event);
    void ReportFocus();
    void ReportFrame();
    PointerState PointerAt(int x, int y, unsigned state) const;

    const std::unique_ptr<X11Connection> fConnection;
    Display* const fDisplay;
    WindowPort& fPort;
    // As the server has been told it.
    WindowState fState;
    const Window fWindow;
    X11Hints fHints;
    X11Backdrop fBackdrop;
    X11Keyboard fKeyboard;
    X11DropTarget fDropTarget;
    CursorImage fCursor;

    // The window manager carries out a move or a resize later, or not at all. Until it has, or until this
    // time, what the server says of the frame is out of date.
    std::optional<bigtime_t> fAwaitsFrameUntil;
    // What the window waits to carry out until the window that it belongs to appears, or until this time.
    std::optional<WindowPort::Changes> fPending;
    std::optional<bigtime_t> fAwaitsOwnerUntil;
    bool fHasGrab = false;
    // A pressed button grabs the pointer too.
    bool fMayHoldPointer = false;
};

}
