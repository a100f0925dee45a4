#pragma once

#include "kit/backend/WindowPort.h"
#include "kit/backend/x11/X11Connection.h"

namespace kit {

// The receiving side of the XDND protocol for one window: it takes files and plain text.
class X11DropTarget {
public:
    X11DropTarget(const X11Connection& connection, Window window, WindowPort& port);

    void Handle(const XClientMessageEvent& message);

private:
    void Enter(const XClientMessageEvent& message);
    void Move(const XClientMessageEvent& message);
    void Finish(const XClientMessageEvent& message);
    bool Deliver(Time time);

    const X11Connection& fConnection;
    const Window fWindow;
    WindowPort& fPort;
    // What the current drag offers, or None.
    Atom fFilesTarget = None;
    Atom fTextTarget = None;
    BPoint fPoint;
};

}
