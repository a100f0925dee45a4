#pragma once

#include "kit/backend/Backend.h"
#include "kit/backend/x11/X11Connection.h"

// The CLIPBOARD selection. From the first offer on, a thread with a connection of its own answers the
// programs that paste, however busy the windows are; so the object must never be destroyed.
class X11Clipboard {
public:
    void Offer(ClipboardContent content);
    std::optional<ClipboardContent> FetchForeign();

private:
    bool Start();
    [[noreturn]] void Serve();
    void AnswerPending();
    bool Convert(Window requestor, Atom target, Atom property);

    std::mutex fMutex;
    std::unique_ptr<X11Connection> fConnection;
    Window fOwner = None;
    ClipboardContent fContent;
};
