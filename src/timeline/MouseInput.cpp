/*
 * Reads the mouse for handlers that follow a press themselves, by polling, while the window is
 * still dispatching it. Details come from the current mouse-down where there is one, and otherwise
 * from the pointer as it is now. Waiting goes through ProjectLock::Pause(), so callers must look
 * up their records again afterwards.
 */
#include "timeline/MouseInput.h"

#include "base/Cursors.h"
#include "base/Post.h"
#include "base/ProjectLock.h"
#include "kit/interface/PopUpMenu.h"
#include "kit/interface/Window.h"

namespace {

// Both times are in microseconds: a quarter of a second, and 15 milliseconds.
constexpr bigtime_t kMenuDelay = 250'000;
constexpr bigtime_t kPollInterval = 15'000;

BMessage* CurrentMouseDown(const BView* view)
{
    BMessage* message = view->Window() ? view->Window()->CurrentMessage() : nullptr;
    return message && message->what == B_MOUSE_DOWN ? message : nullptr;
}

BPoint ReadPointer(BView* view, uint32* buttons)
{
    BPoint where;
    view->GetMouse(&where, buttons);
    return view->ConvertToScreen(where);
}

}

Click::Click(BView* view)
{
    const BMessage* message = CurrentMouseDown(view);
    if (!message) {
        onScreen = ReadPointer(view, &buttons);
        keys = modifiers();
        return;
    }
    buttons = message->GetInt32("buttons");
    clicks = message->GetInt32("clicks");
    keys = message->GetInt32("modifiers");
    if (message->FindPoint("screen_where", &onScreen) != B_OK)
        onScreen = PointerOnScreen(view);
}

bool Click::IsChord() const
{
    // Buttons are bits: primary 1, secondary 2, tertiary 4. Primary and secondary together give 3,
    // which is above 2, as is the tertiary alone.
    return buttons > B_SECONDARY_MOUSE_BUTTON;
}

void ConsumeClick(BView* view)
{
    // Changes the window's own message, so a Click made later from the same event has no clicks
    // and is not double.
    if (BMessage* message = CurrentMouseDown(view)) {
        message->SetInt32("clicks", 0);
        message->RemoveName("buttons");
    }
}

void OpenEditor(uint32 open, uint32 expand, const BMessage& selection, bigtime_t pause)
{
    // The order matters: the record is posted last, after a pause for each command before it. The
    // selection must outlive both pauses.
    PostToApp(open);
    ProjectLock::Pause(pause);
    PostToApp(expand);
    ProjectLock::Pause(pause);
    PostToApp(selection);
}

bool WaitForMenuRequest(BView* view)
{
    if (view->Window())
        view->Window()->UpdateIfNeeded();
    ProjectLock::Pause(kMenuDelay);
    uint32 buttons = 0;
    ReadPointer(view, &buttons);
    // Equality, not a bit test: a second button held as well gives false.
    return buttons == B_SECONDARY_MOUSE_BUTTON;
}

BPoint PointerOnScreen(BView* view)
{
    uint32 buttons = 0;
    return ReadPointer(view, &buttons);
}

void ShowPopUp(std::unique_ptr<BPopUpMenu> menu, BPoint screenPoint)
{
    menu->SetAsyncAutoDestruct(true);
    // The menu deletes itself when it closes, so the pointer has to give it up first.
    menu.release()->Go(screenPoint, true, false, true);
}

PointerDrag::PointerDrag(BView* view, int32 cursor)
    : fView(view)
    , fStart(Click(view).onScreen)
    , fPosition(fStart)
{
    SetCursorTo(cursor);
}

PointerDrag::~PointerDrag()
{
    SetCursorTo(kCursorHand);
}

bool PointerDrag::Next()
{
    // The step that sees the release still returns true, so the caller's loop handles the final
    // position; the call after it ends the loop.
    if (fReleased)
        return false;
    // The last step shows before the pause, not after it.
    if (fView->Window())
        fView->Window()->UpdateIfNeeded();
    ProjectLock::Pause(kPollInterval);
    uint32 buttons = 0;
    fPosition = ReadPointer(fView, &buttons);
    // Stays set once true: going from x 100 to 104 and back leaves a distance of 0 but still
    // counts as moved.
    fMoved = fMoved || fPosition.x != fStart.x;
    fReleased = buttons == 0;
    return true;
}
