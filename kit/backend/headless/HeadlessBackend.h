#pragma once

#include "kit/backend/Backend.h"
#include "kit/backend/Desktop.h"
#include "kit/backend/PixelBuffer.h"

#include <atomic>
#include <map>

namespace kit {

// The backend without a display. It keeps what the windows present, and it stands in for the X server
// when the input driver moves the pointer or presses a key.
class HeadlessBackend final : public Backend {
public:
    static HeadlessBackend& Get();

    bool IsHeadless() const override { return true; }
    BRect ScreenFrame() override { return BRect(0, 0, 1919, 1079); }
    key_info Keyboard() override;
    void Bell() override { ++fBellCount; }
    void SetClipboard(ClipboardContent) override { }
    std::optional<ClipboardContent> ForeignClipboard() override { return std::nullopt; }
    std::unique_ptr<NativeWindow> CreateWindow(WindowPort& port) override;

    PointerState Pointer();
    void MovePointer(BPoint screen);
    void PressButton(uint32 button, bigtime_t time);
    void ReleaseButton(uint32 button);
    void TurnWheel(float deltaY);
    // The event's modifiers are filled in here.
    void ChangeKey(KeyEvent key);

    // What the window has presented; nothing if it has not.
    std::optional<PixelBuffer> ScreenContents(const WindowPort& port);
    int BellCount() const { return fBellCount; }

private:
    class Window;

    Desktop::Port PointerWindow();
    void NoteCrossing();

    std::recursive_mutex fMutex;
    PointerState fPointer { BPoint(-1, -1) };
    key_info fKeyboard {};
    std::weak_ptr<WindowPort> fEntered;
    // The window that a held button was pressed in gets the events until all buttons are up.
    std::weak_ptr<WindowPort> fPressed;
    std::map<const WindowPort*, PixelBuffer> fScreens;
    std::atomic<int> fBellCount = 0;
};

}
