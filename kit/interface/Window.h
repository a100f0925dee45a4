#pragma once

#include "kit/app/Looper.h"
#include "kit/interface/InterfaceDefs.h"
#include "kit/interface/Rect.h"
#include "kit/interface/WindowDefs.h"

#include <functional>
#include <memory>
#include <string>

class BBitmap;
class BButton;
class BMenuBar;
class BView;

namespace kit {
class KeyRouter;
class MenuTracker;
class MouseRouter;
class NativeWindow;
class WindowPort;
class WindowSurface;
struct PointerState;
}

// A looper with a place on the screen. It is born hidden and unlocked; the first Show() starts its
// thread. It owns itself and its views and ends with Quit().
//
// Every hook that the kit calls by itself (input, frame changes, activation, pulses, and updates,
// also those run by UpdateIfNeeded() and BView::GetMouse()) is called inside DispatchMessage().
//
// Frame(), Bounds(), Title(), SetTitle(), Activate(), IsActive(), IsHidden(), Minimize(), moving,
// and the size limits, flags, look and feel work from any thread without the lock. Show(), Hide(), resizing,
// AddChild(), RemoveChild() and FindView() by name take the lock themselves. The rest needs it held.
class BWindow : public BLooper {
public:
    // `frame` is the content area in screen coordinates.
    BWindow(BRect frame, const char* title, window_type type, uint32 flags, uint32 workspace = B_CURRENT_WORKSPACE);
    BWindow(BRect frame, const char* title, window_look look, window_feel feel, uint32 flags,
        uint32 workspace = B_CURRENT_WORKSPACE);
    ~BWindow() override;

    // Hooks. The frame hooks also follow changes made by the program, from the queue.
    virtual void FrameMoved(BPoint newPosition);
    virtual void FrameResized(float newWidth, float newHeight);
    virtual void WindowActivated(bool active);
    virtual void MenusBeginning();
    virtual void MenusEnded();
    void DispatchMessage(BMessage* message, BHandler* handler) override;

    // Hiding nests: two Hide() need two Show(). Show() on a visible window does nothing.
    virtual void Show();
    virtual void Hide();
    bool IsHidden() const;
    virtual void Minimize(bool minimize);
    // Activate(false) passes the keyboard to the window that had it before, if there is one.
    void Activate(bool active = true);
    bool IsActive() const;
    void Close() { Quit(); }

    BRect Frame() const;
    BRect Bounds() const;
    void MoveTo(float x, float y);
    void MoveTo(BPoint where) { MoveTo(where.x, where.y); }
    void MoveBy(float dx, float dy);
    void CenterOnScreen();
    // Keeps to the size limits. The views follow before it returns.
    void ResizeTo(float width, float height);
    void ResizeBy(float dx, float dy);
    // Resizes the window if it is outside the new limits (and takes the lock then).
    void SetSizeLimits(float minWidth, float maxWidth, float minHeight, float maxHeight);
    void GetSizeLimits(float* minWidth, float* maxWidth, float* minHeight, float* maxHeight) const;
    BPoint ConvertToScreen(BPoint point) const { return point + Frame().LeftTop(); }
    BPoint ConvertFromScreen(BPoint point) const { return point - Frame().LeftTop(); }
    BRect ConvertToScreen(BRect rect) const { return rect.OffsetByCopy(Frame().LeftTop()); }
    BRect ConvertFromScreen(BRect rect) const { return rect.OffsetByCopy(-Frame().LeftTop()); }

    void SetTitle(const char* title);
    // A copy, since another thread may set a new title at any time.
    std::string Title() const;
    status_t SetFlags(uint32 flags);
    uint32 Flags() const;
    status_t SetType(window_type type);
    status_t SetLook(window_look look);
    window_look Look() const;
    // Being modal or a pop-up changes only at the next Show().
    status_t SetFeel(window_feel feel);
    window_feel Feel() const;
    bool IsModal() const;
    // The window that this one belongs to from its next Show() on: a window manager keeps it above that one and
    // treats it as a dialog of it. Unless one is named here, a floating or modal window belongs to the window that is
    // active when it is shown, else to the main window (the first shown of the windows that still show, unless it
    // belongs to another), and other windows belong to none.
    void SetOwner(const BWindow* owner);
    void SetOwnerToMainWindow();
    // The colour where no view covers the window; the panel colour at first.
    void SetWindowColor(rgb_color color);

    void AddChild(BView* child, BView* before = nullptr);
    bool RemoveChild(BView* child);
    int32 CountChildren() const;
    BView* ChildAt(int32 index) const;
    BView* FindView(const char* name) const;
    // The topmost visible view at a point in window coordinates.
    BView* FindView(BPoint where) const;
    BView* CurrentFocus() const;

    // Draws what has been invalidated and shows it; otherwise that happens between messages.
    void UpdateIfNeeded();
    bool NeedsUpdate() const;
    void DisableUpdates();
    void EnableUpdates();
    void Flush() const;
    void Sync() const;
    // A copy of the window's pixels as they are now.
    std::unique_ptr<BBitmap> Screenshot() const;

    // How often views with B_PULSE_NEEDED are called; 0 is never. Half a second at first.
    void SetPulseRate(bigtime_t rate);
    bigtime_t PulseRate() const { return fPulseRate; }

    // A key that is pressed is offered, in this order, to: the key filters (the newest first); the
    // shortcuts; Command+X, C, V and A, which send B_CUT, B_COPY, B_PASTE and B_SELECT_ALL to the focus
    // view or else the window; the focus view's KeyDown(); and without one, Tab navigation and the
    // window's MessageReceived().
    //
    // A filter answers true for a key that it has used. It is dropped when its owner leaves the window.
    using KeyFilter = std::function<bool(const BMessage& keyDown)>;
    void AddKeyFilter(BView* owner, KeyFilter filter);
    void RemoveKeyFilters(const BView* owner);
    // Command is always part of a shortcut and a letter's case does not count. The window takes the
    // message and posts a copy to `target`, or to itself.
    void AddShortcut(uint32 key, uint32 modifiers, BMessage* message, BHandler* target = nullptr);
    void RemoveShortcut(uint32 key, uint32 modifiers);
    static bool MatchesShortcut(const BMessage& keyDown, uint32 key, uint32 modifiers);
    // Moves the focus to the next (or previous) visible B_NAVIGABLE view; false if there is none.
    bool NavigateFocus(bool backwards);
    // Only remembered: the bar and the button enter themselves here, take themselves out when they
    // leave the window, and get their keys through a key filter.
    void SetKeyMenuBar(BMenuBar* bar) { fKeyMenuBar = bar; }
    BMenuBar* KeyMenuBar() const { return fKeyMenuBar; }
    void SetDefaultButton(BButton* button) { fDefaultButton = button; }
    BButton* DefaultButton() const { return fDefaultButton; }

    // Blocks until `done`, which is asked every few milliseconds, answers true. When the caller is a
    // window's thread, that window stays locked and goes on drawing its updates.
    static void WaitWhileUpdating(const std::function<bool()>& done);

protected:
    bigtime_t ServeEvents() override;
    int EventDescriptor() const override;

private:
    friend class BBitmap;
    friend class BView;
    friend class kit::KeyRouter;
    friend class kit::MenuTracker;

    // The hidden window of a bitmap that accepts views.
    explicit BWindow(BBitmap& bitmap);

    bool SetSize(float width, float height, uint32 request);
    void DispatchInput(BMessage* message, int64 serial);
    void ReportFrame();
    void ReportActivation(bool active);
    void RequestFrameHooks();
    void RunFrameHooks();
    void StartPulse();
    void RunPulse();
    void WakeIfAsleep() const;
    bool CanUpdate() const;
    bigtime_t ServeDisplay() const;
    kit::PointerState PollPointer();

    const std::shared_ptr<kit::WindowPort> fPort;
    std::weak_ptr<kit::WindowPort> fOwner;
    bool fOwnedByMainWindow = false;
    const std::unique_ptr<kit::WindowSurface> fSurface;
    const std::unique_ptr<kit::MouseRouter> fMouse;
    const std::unique_ptr<kit::KeyRouter> fKeys;
    std::unique_ptr<kit::NativeWindow> fNative;
    BMenuBar* fKeyMenuBar = nullptr;
    BButton* fDefaultButton = nullptr;
    // As the frame hooks last told it.
    BRect fReportedFrame;
    int32 fHideCount = 1;
    int32 fUpdatesDisabled = 0;
    bool fFrameHooksPending = false;
    bigtime_t fLastUpdateChance = 0;
    bigtime_t fPulseRate = 500'000;
    bigtime_t fNextPulse = B_INFINITE_TIMEOUT;
};
