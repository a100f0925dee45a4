#pragma once

#include "kit/backend/InputEvents.h"

#include <optional>
#include <vector>

class BMessage;
class BView;
class BWindow;

namespace kit {

class WindowPort;

// Takes a window's pointer events and drops to its views. Used with the window locked.
class MouseRouter {
public:
    MouseRouter(BWindow& window, WindowPort& port);
    ~MouseRouter();

    void Pressed(BMessage* message, int64 serial);
    void Released(BMessage* message);
    void Moved(BMessage* message);
    // For the wheel and for drops, which have no hook.
    void SendToViewAt(BPoint screen, BMessage* message);

    void Capture(BView* view) { fCaptor = view; }
    void Listen(BView* view, bool listens);
    void Forget(BView* view);
    void UpdateCursor();

    // What GetMouse() answers when the pointer is `live`. It differs only for a quick click.
    PointerState Report(const PointerState& live);

    // Shows the tool tip when its time has come, and answers how long it is until then.
    bigtime_t ServeToolTip();
    void HideToolTip();

private:
    struct Press {
        PointerState pointer;
        int64 serial;
        bigtime_t handledAt;
        bool wasReported = false;
    };

    BView* ViewAt(BPoint screen) const;
    std::vector<BView*> Receivers(std::initializer_list<BView*> first) const;
    void Deliver(BMessage* message, void (BView::*hook)(BPoint));
    void SetHovered(BView* view);

    BWindow& fWindow;
    WindowPort& fPort;
    BView* fHovered = nullptr;
    BView* fCaptor = nullptr;
    std::vector<BView*> fListeners;
    // While its MouseDown() runs.
    std::optional<Press> fPress;
    PointerState fLastReport;
    BPoint fRestingAt;
    std::optional<bigtime_t> fToolTipDue;
    bool fToolTipShows = false;
};

}
