#pragma once

#include "kit/backend/Backend.h"
#include "kit/backend/x11/X11Connection.h"

namespace kit {

// The CLIPBOARD selection. From the first offer on, a thread with a connection of its own answers the
// programs that paste, however busy the windows are; so the object must never be destroyed.
class X11Clipboard {
public:
    void Offer(ClipboardContent content);
    std::optional<ClipboardContent> FetchForeign();
    // A selection dies with its owner's connection, so a child process takes the connection over and
    // answers until another program fills the clipboard. Nothing can be offered afterwards.
    void Persist();

private:
    bool Start();
    void Serve();
    [[noreturn]] void ServeInChild();
    void AnswerPending();
    bool Convert(Window requestor, Atom target, Atom property);

    std::mutex fMutex;
    std::unique_ptr<X11Connection> fConnection;
    Window fOwner = None;
    ClipboardContent fContent;
    bool fOwnsSelection = false;
    bool fHandedOver = false;
};

}
