#pragma once

// What the rows, knobs and bars of the timeline share when they handle a click. All of it runs inside
// MouseDown(). The pauses release the project lock, so records may be gone afterwards.

#include "kit/app/Message.h"
#include "kit/interface/Point.h"

#include <memory>

class BPopUpMenu;
class BView;

// The mouse-down that a view's window is dispatching.
struct Click {
    // During any other message it has the buttons and keys held now, and no clicks.
    explicit Click(BView* view);

    bool IsDouble() const { return clicks > 1; }
    // More than one button, or the tertiary one.
    bool IsChord() const;

    uint32 buttons = 0;
    int32 clicks = 0;
    uint32 keys = 0;
    BPoint onScreen;
};

// Empties the current mouse-down, so that a double click is not acted on twice.
void ConsumeClick(BView* view);

// Posts the commands that open and expand an editor window, and then the record it is to show.
void OpenEditor(uint32 open, uint32 expand, const BMessage& selection, bigtime_t pause);

// Waits long enough to tell a double click from a request for a menu, and answers whether the
// secondary button alone is still down.
bool WaitForMenuRequest(BView* view);

BPoint PointerOnScreen(BView* view);

// Returns at once. The menu belongs to no view, so rebuilding the rows does not close it.
void ShowPopUp(std::unique_ptr<BPopUpMenu> menu, BPoint screenPoint);

// Follows the pointer from the current click until the buttons are released, with a cursor of its own.
class PointerDrag {
public:
    PointerDrag(BView* view, int32 cursor);
    ~PointerDrag();
    PointerDrag(const PointerDrag&) = delete;
    PointerDrag& operator=(const PointerDrag&) = delete;

    // Waits for the pointer's next position; the last one is where the buttons were released.
    bool Next();

    BPoint OnScreen() const { return fPosition; }
    // From the click; it does not depend on where the view has been moved since.
    BPoint Distance() const { return fPosition - fStart; }
    // Whether the pointer has gone sideways at any time.
    bool HasMoved() const { return fMoved; }

private:
    BView* const fView;
    const BPoint fStart;
    BPoint fPosition;
    bool fMoved = false;
    bool fReleased = false;
};
