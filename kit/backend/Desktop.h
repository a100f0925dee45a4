#pragma once

#include "kit/backend/InputEvents.h"
#include "kit/backend/PixelBuffer.h"
#include "kit/backend/WindowPort.h"

#include <map>
#include <vector>

namespace kit {

// What holds between the windows of the program, whatever the display: which one is active, which are
// blocked by a modal window, which has grabbed the input. Both backends hand their events in here, where
// they become messages to the window that should get them. Any thread may call; nothing here takes a
// window's lock.
class Desktop {
public:
    using Port = std::shared_ptr<WindowPort>;

    // Whom a window asks to belong to: see BWindow::SetOwner().
    struct OwnerWish {
        std::weak_ptr<WindowPort> window;
        bool isMainWindow = false;
    };

    static Desktop& Get();

    void Show(WindowPort& port, const OwnerWish& owner);
    void Hide(WindowPort& port);
    void Activate(WindowPort& port);
    void Deactivate(WindowPort& port);

    // The visible windows, the topmost last, as far as the program can know.
    std::vector<Port> Windows() const;
    Port WindowAt(BPoint screen) const;
    Port Active() const;
    Port Grabber() const;
    // The window that a visible one belongs to; null for none.
    Port OwnerOf(const WindowPort& port) const;

    // The application's cursor, and its icon: see set_application_cursor() and set_application_icon().
    void SetCursor(const CursorImage& cursor);
    CursorImage Cursor() const;
    void SetApplicationIcon(PixelBuffer icon);
    PixelBuffer ApplicationIcon() const;
    void BeginDrag(const BMessage& message);

    // The window has appeared on the display, under this number.
    void Appeared(WindowPort& port, uint64 nativeId);

    // Events, each with the window that the display gave it to.
    void FocusChanged(WindowPort& port, bool hasFocus);
    void CloseRequested(WindowPort& port);
    void PointerMoved(WindowPort& port, const PointerState& pointer);
    void PointerLeft(WindowPort& port, const PointerState& pointer);
    // `time` is the display's own, since a busy window hears of its clicks late.
    void ButtonPressed(WindowPort& port, const PointerState& pointer, bigtime_t time);
    void ButtonReleased(WindowPort& port, const PointerState& pointer);
    void WheelTurned(WindowPort& port, const PointerState& pointer, BPoint delta);
    void KeyChanged(WindowPort& port, const KeyEvent& key);
    void FilesDropped(WindowPort& port, BPoint screen, const std::vector<std::string>& paths);
    void TextDropped(WindowPort& port, BPoint screen, std::string_view text);

private:
    struct LastPress {
        const WindowPort* port = nullptr;
        BPoint screen;
        bigtime_t time = 0;
        int32 clicks = 0;
        uint32 buttons = 0;
    };

    Port Topmost(const std::function<bool(const WindowState&)>& matches) const;
    Port ChooseOwner(const Port& shown, const OwnerWish& wish) const;
    bool Belongs(const WindowPort& window, const WindowPort& owner) const;
    Port BlockerOf(const WindowPort& port) const;
    Port ReceiverFor(WindowPort& port) const;
    void Raise(const Port& port);
    void GiveFocus(const Port& port, uint32 request);
    void SetActive(const Port& port);
    void RefreshAll();
    void Drop(WindowPort& port, BPoint screen, BMessage message);
    int32 CountClick(const WindowPort& port, const PointerState& pointer, bigtime_t time);

    mutable std::recursive_mutex fMutex;
    std::vector<Port> fWindows;
    // Modal windows and grabbing pop-ups, in the order they were shown.
    std::vector<Port> fModals;
    std::vector<Port> fGrabbers;
    Port fActive;
    // Of the visible windows that belong to another.
    std::map<const WindowPort*, std::weak_ptr<WindowPort>> fOwners;
    // The first window shown of those that still show, unless it belongs to another.
    std::weak_ptr<WindowPort> fMain;
    CursorImage fCursor;
    PixelBuffer fIcon;
    LastPress fLastPress;
    // Whether the last press reached a window, and was not held back by a modal one.
    bool fPressDelivered = false;
    uint32 fModifiers = 0;
    std::optional<BMessage> fDragged;
};

}
