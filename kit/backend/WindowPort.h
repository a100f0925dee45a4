#pragma once

#include "kit/app/Messenger.h"
#include "kit/backend/CursorImage.h"
#include "kit/interface/Rect.h"
#include "kit/interface/WindowDefs.h"

#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace kit {

struct SizeLimits {
    float minWidth = 0;
    float maxWidth = 8191;
    float minHeight = 0;
    float maxHeight = 8191;

    bool operator==(const SizeLimits&) const = default;
};

// What a window wants to be on the display.
struct WindowState {
    bool IsPopUp() const { return feel == B_POPUP_WINDOW_FEEL || feel == B_MENU_WINDOW_FEEL; }
    bool TakesFocus() const { return !IsPopUp() && (flags & B_AVOID_FOCUS) == 0; }
    // The size limits, narrowed by the flags that forbid the user to resize.
    SizeLimits UserLimits() const;

    BRect frame;
    std::string title;
    window_look look = B_TITLED_WINDOW_LOOK;
    window_feel feel = B_NORMAL_WINDOW_FEEL;
    uint32 flags = 0;
    SizeLimits limits {};
    bool isVisible = false;
    CursorImage viewCursor {};
    // Whether the window belongs to another one, which the window manager keeps it above (see
    // BWindow::SetOwner()); the display's numbers of this window and of that one, which may come later.
    bool isOwned = false;
    uint64 nativeId = 0;
    uint64 ownerId = 0;
};

// What a window wants done once.
enum WindowRequest : uint32 {
    kMoveRequest = 0x01,
    kResizeRequest = 0x02,
    kActivateRequest = 0x04,
    kInheritFocusRequest = 0x08, // the active window has gone; a window manager sees to that itself
    kMinimizeRequest = 0x10,
};

// The side of a window that the Desktop, the backends and other threads touch. It needs no window lock
// and may outlive the window. Changes are only noted here; the window's thread takes them to the display.
class WindowPort : public std::enable_shared_from_this<WindowPort> {
public:
    struct Changes {
        WindowState state;
        uint32 requests;
    };

    struct Release {
        int64 serial = 0;
        BPoint screen;
    };

    // The messenger targets the window, which hears of the user and of the window manager through it.
    WindowPort(BMessenger window, WindowState state, std::function<void()> wake);

    // For telling windows apart; the window may be gone.
    const BMessenger& Messenger() const { return fMessenger; }
    void WindowGone();

    WindowState State() const;
    BRect Frame() const;
    void Change(const std::function<void(WindowState&)>& change, uint32 requests = 0);
    void Request(uint32 requests);
    std::optional<Changes> TakeChanges();

    // The user or the window manager has placed the window. The position holds at once; the size waits
    // for the window's thread, which has to lay out the views.
    void FrameChanged(BRect frame);
    std::optional<BPoint> TakeOfferedSize();

    void Post(const BMessage& message) const;
    // Marks the message as coming from the user. A move replaces one that still waits at the end of the queue.
    void PostInput(BMessage message);
    // Removes that mark and answers the event's serial number; 0 for any other message.
    int64 AcceptInput(BMessage& message);
    // The last time that all buttons came up.
    Release LastRelease() const;

private:
    const BMessenger fMessenger;

    mutable std::mutex fMutex;
    std::function<void()> fWake;
    WindowState fState;
    bool fChanged = true;
    uint32 fRequests = 0;
    std::optional<BPoint> fOfferedSize;
    int64 fInputSerial = 0;
    std::deque<BMessage> fMoves;
    bool fLastInputWasMove = false;
    Release fLastRelease;
};

}
