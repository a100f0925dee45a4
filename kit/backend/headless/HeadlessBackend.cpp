/*
 * Acts as a display in memory: presented pixels are kept for each window, and input comes from
 * calls such as MovePointer() and ChangeKey(). Those update the pointer and keyboard state and
 * hand the events to the Desktop. PointerWindow() picks the window that gets pointer events, and
 * NoteCrossing() tells a window when the pointer has left it. fMutex guards the shared state;
 * these two helpers expect it to be held.
 */
#include "kit/backend/headless/HeadlessBackend.h"

#include "kit/backend/NativeWindow.h"

#include <utility>

namespace kit {

// Holds references to the backend and the port, so both must outlive it.
class HeadlessBackend::Window final : public NativeWindow {
public:
    Window(HeadlessBackend& backend, WindowPort& port)
        : fBackend(backend)
        , fPort(port)
    {
    }

    ~Window() override
    {
        std::lock_guard guard(fBackend.fMutex);
        // The port's address is the key, so a later port at the same address must not find these
        // pixels.
        fBackend.fScreens.erase(&fPort);
    }

    void Present(PixelView pixels, std::span<const PixelRect> parts) override
    {
        std::lock_guard guard(fBackend.fMutex);
        PixelBuffer& screen = fBackend.fScreens[&fPort];
        // A new size starts with a white buffer; whatever lies outside the parts stays white until
        // it is presented.
        if (screen.View().Area() != pixels.Area())
            screen = PixelBuffer(pixels.columns, pixels.rows);
        for (const PixelRect& part : parts)
            screen.CopyFrom(pixels, part);
    }

    bigtime_t Serve() override
    {
        // There is no display to update, but taking the changes clears the requests that make
        // FrameChanged() ignore reports.
        fPort.TakeChanges();
        return B_INFINITE_TIMEOUT;
    }

    int Descriptor() const override { return -1; }
    void Sync() override { }
    PointerState Pointer() override { return fBackend.Pointer(); }

private:
    HeadlessBackend& fBackend;
    WindowPort& fPort;
};

HeadlessBackend& HeadlessBackend::Get()
{
    // Never destroyed, so a window that goes while the process ends still finds the mutex and the
    // map.
    static HeadlessBackend* const backend = new HeadlessBackend;
    return *backend;
}

std::unique_ptr<NativeWindow> HeadlessBackend::CreateWindow(WindowPort& port)
{
    return std::make_unique<Window>(*this, port);
}

key_info HeadlessBackend::Keyboard()
{
    std::lock_guard guard(fMutex);
    return fKeyboard;
}

PointerState HeadlessBackend::Pointer()
{
    std::lock_guard guard(fMutex);
    return fPointer;
}

void HeadlessBackend::MovePointer(BPoint screen)
{
    std::lock_guard guard(fMutex);
    // The detour through PixelRect puts the pointer on a whole pixel.
    const BPoint former = std::exchange(fPointer.screen, PixelRect::From({ screen, screen }).ToRect().LeftTop());
    const Desktop::Port formerWindow = fEntered.lock();
    NoteCrossing();
    const Desktop::Port window = PointerWindow();
    // A move within the same pixel is reported only if the window under the pointer has changed.
    if (window && (former != fPointer.screen || formerWindow != fEntered.lock()))
        Desktop::Get().PointerMoved(*window, fPointer);
}

void HeadlessBackend::PressButton(uint32 button, bigtime_t time)
{
    std::lock_guard guard(fMutex);
    const Desktop::Port window = PointerWindow();
    // Until all buttons are up, this window keeps getting the pointer events, even with the
    // pointer outside it, unless another one grabs them.
    fPressed = window;
    fPointer.buttons |= button;
    if (window)
        Desktop::Get().ButtonPressed(*window, fPointer, time);
}

void HeadlessBackend::ReleaseButton(uint32 button)
{
    std::lock_guard guard(fMutex);
    // Chosen before fPressed is cleared, so the release reaches the window that was pressed.
    // NoteCrossing() comes last and reports the leaving that the press held back.
    const Desktop::Port window = PointerWindow();
    fPointer.buttons &= ~button;
    if (fPointer.buttons == 0)
        fPressed.reset();
    if (window)
        Desktop::Get().ButtonReleased(*window, fPointer);
    NoteCrossing();
}

void HeadlessBackend::TurnWheel(float deltaY)
{
    std::lock_guard guard(fMutex);
    if (const Desktop::Port window = PointerWindow())
        Desktop::Get().WheelTurned(*window, fPointer, BPoint(0, deltaY));
}

void HeadlessBackend::ChangeKey(KeyEvent key)
{
    std::lock_guard guard(fMutex);
    constexpr uint32 kLocks = B_CAPS_LOCK | B_NUM_LOCK | B_SCROLL_LOCK;
    const uint32 bits = ModifierOfKey(key.rawKey);
    // A lock key toggles its bit when pressed and does nothing when released; other modifiers last
    // as long as the key is held.
    if (bits & kLocks)
        fKeyboard.modifiers ^= key.isDown ? bits : 0;
    else
        fKeyboard.modifiers = key.isDown ? fKeyboard.modifiers | bits : fKeyboard.modifiers & ~bits;
    MarkKeyDown(fKeyboard, key.rawKey, key.isDown);
    // Copied after the change, so the event and later pointer events include this key's effect.
    key.modifiers = fPointer.modifiers = fKeyboard.modifiers;

    // A grabbing window comes before the active one. With neither, the key still changes the
    // keyboard state.
    const Desktop::Port grabber = Desktop::Get().Grabber();
    if (const Desktop::Port window = grabber ? grabber : Desktop::Get().Active())
        Desktop::Get().KeyChanged(*window, key);
}

std::optional<PixelBuffer> HeadlessBackend::ScreenContents(const WindowPort& port)
{
    std::lock_guard guard(fMutex);
    const auto screen = fScreens.find(&port);
    // Answers a copy, which stays valid after the lock is released; a window that has presented
    // nothing has none.
    return screen != fScreens.end() ? std::optional(screen->second) : std::nullopt;
}

Desktop::Port HeadlessBackend::PointerWindow()
{
    if (Desktop::Port grabber = Desktop::Get().Grabber()) {
        // A grab ends the press for good: when it is over, events go by the pointer's position
        // again.
        fPressed.reset();
        return grabber;
    }
    const Desktop::Port pressed = fPressed.lock();
    // A pressed window that has been hidden or destroyed no longer holds the pointer.
    return pressed && pressed->State().isVisible ? pressed : Desktop::Get().WindowAt(fPointer.screen);
}

void HeadlessBackend::NoteCrossing()
{
    const Desktop::Port window = PointerWindow();
    // fEntered does not keep a window alive, so one that is gone yields null and is not told.
    const Desktop::Port left = std::exchange(fEntered, window).lock();
    if (left && left != window)
        Desktop::Get().PointerLeft(*left, fPointer);
}

}
