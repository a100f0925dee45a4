#include "widgets/FlipView.h"

#include "base/Drawing.h"
#include "base/Post.h"
#include "base/ProjectLock.h"
#include "kit/interface/Window.h"
#include "kit/support/Trace.h"
#include "settings/Colors.h"
#include "settings/Prefs.h"

namespace {

constexpr float kCollapsedHeight = 15;
constexpr float kExpandedHeight = 308;
constexpr float kClickableBottom = 12;

BRect ExpandedFrame()
{
    ProjectLock lock;
    return Prefs::getSTPrefs()->o_win_rect;
}

}

FlipView::FlipView(BRect frame, const char* name, const BMessage& message)
    : BView(frame, name, B_FOLLOW_LEFT, B_WILL_DRAW)
    , fMessage(message)
    , fWidth(frame.Width())
{
    SetViewColor(backcolor);
    ResizeTo(fWidth, kCollapsedHeight);
}

void FlipView::Draw(BRect)
{
    Flipper(this, fExpanded);
}

void FlipView::MouseDown(BPoint where)
{
    MakeFocus();
    if (where.y <= kClickableBottom)
        Toggle();
}

// The strip takes the focus when it is clicked but has no keys of its own. Its window hears them as it hears the keys
// that nothing has the focus for, or Escape and the function keys would do nothing after a click on the strip.
void FlipView::KeyDown(const char* bytes, int32 numBytes)
{
    BMessage* key = Window()->CurrentMessage();
    if (bytes[0] == B_TAB || key == nullptr || key->what != B_KEY_DOWN)
        BView::KeyDown(bytes, numBytes);
    else
        Window()->MessageReceived(key);
}

void FlipView::Remote()
{
    Toggle();
    PostToApp(fMessage);
}

void FlipView::Toggle()
{
    fExpanded = !fExpanded;
    FlipTheView();
    Invalidate();
}

void FlipView::FlipTheView()
{
    if (Window() == nullptr) {
        kit::Trace("FLP has no Parent Win..");
    } else {
        ResizeTo(fWidth, fExpanded ? kExpandedHeight : kCollapsedHeight);
        FitWindow(*Window());
    }
    PostToApp(fMessage);
}

void FlipView::FitWindow(BWindow& window) const
{
    if (fExpanded) {
        const BRect frame = ExpandedFrame();
        window.SetFlags(window.Flags() & ~B_NOT_V_RESIZABLE);
        window.ResizeTo(frame.Width(), frame.Height());
        return;
    }

    float minWidth, maxWidth, minHeight, maxHeight;
    window.GetSizeLimits(&minWidth, &maxWidth, &minHeight, &maxHeight);
    window.SetFlags(window.Flags() | B_NOT_V_RESIZABLE);
    window.ResizeTo(window.Bounds().Width(), minHeight);
}
