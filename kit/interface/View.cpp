// The tree, the geometry and the input side of BView. Its drawing calls are in ViewDrawing.cpp.

#include "kit/interface/View.h"

#include "kit/backend/Desktop.h"
#include "kit/interface/ScrollBar.h"
#include "kit/interface/Window.h"
#include "kit/interface/window/KeyRouter.h"
#include "kit/interface/window/MouseRouter.h"
#include "kit/interface/window/ViewExtras.h"
#include "kit/interface/window/ViewWalk.h"
#include "kit/interface/window/WindowSurface.h"

#include <cstring>
#include <utility>

using kit::Desktop;
using kit::PointerState;
using kit::ViewWalk;

namespace {

constexpr float kWheelSteps = 3;

// Moves the two edges of one axis after the parent has grown by `growth`.
void Follow(float& near, float& far, float growth, bool followsNear, bool followsFar, bool followsCenter)
{
    if (followsFar) {
        far += growth;
        near += followsNear ? 0 : growth;
    } else if (followsCenter) {
        far += growth / 2;
        near += growth / 2;
    }
}

float WithinRange(float value, const BScrollBar* bar)
{
    if (bar == nullptr)
        return value;
    float min, max;
    bar->GetRange(&min, &max);
    return std::max(min, std::min(value, max));
}

bool TurnScrollBar(BScrollBar* bar, float notches)
{
    if (bar == nullptr || notches == 0)
        return false;
    float smallStep, largeStep;
    bar->GetSteps(&smallStep, &largeStep);
    bar->SetValue(bar->Value() + notches * kWheelSteps * smallStep);
    return true;
}

}

BView::BView(BRect frame, const char* name, uint32 resizingMode, uint32 flags)
    : BHandler(name)
    , fFrame(frame)
    , fResizingMode(resizingMode)
    , fFlags(flags)
{
}

BView::~BView()
{
    RemoveSelf();
    for (const orientation direction : { B_HORIZONTAL, B_VERTICAL }) {
        if (BScrollBar* bar = ScrollBar(direction))
            bar->SetTarget(nullptr);
    }
    DeleteChildren();
    ViewWalk::Forget(this);
}

void BView::DeleteChildren()
{
    while (!fChildren.empty()) {
        BView* child = fChildren.back();
        RemoveChild(child);
        delete child;
    }
}

BView::Extras& BView::NeedExtras()
{
    if (!fExtras)
        fExtras = std::make_unique<Extras>();
    return *fExtras;
}

void BView::AttachedToWindow() { }
void BView::AllAttached() { }
void BView::DetachedFromWindow() { }
void BView::AllDetached() { }
void BView::Draw(BRect) { }
void BView::DrawAfterChildren(BRect) { }
void BView::FrameMoved(BPoint) { }
void BView::FrameResized(float, float) { }
void BView::MouseDown(BPoint) { }
void BView::MouseUp(BPoint) { }
void BView::MouseMoved(BPoint, uint32, const BMessage*) { }
void BView::KeyUp(const char*, int32) { }
void BView::WindowActivated(bool) { }
void BView::Pulse() { }

void BView::KeyDown(const char* bytes, int32 numBytes)
{
    const BMessage* message = fWindow != nullptr ? fWindow->CurrentMessage() : nullptr;
    // Control+I has the same byte as Tab.
    if (numBytes == 1 && bytes[0] == B_TAB && message != nullptr && message->GetInt32("key") == B_TAB_KEY)
        fWindow->NavigateFocus(message->GetInt32("modifiers") & B_SHIFT_KEY);
}

void BView::MessageReceived(BMessage* message)
{
    if (message->what != B_MOUSE_WHEEL_CHANGED || !ScrollByWheel(*message))
        BHandler::MessageReceived(message);
}

bool BView::ScrollByWheel(const BMessage& message)
{
    const bool across = TurnScrollBar(ScrollBar(B_HORIZONTAL), message.GetFloat("be:wheel_delta_x"));
    return TurnScrollBar(ScrollBar(B_VERTICAL), message.GetFloat("be:wheel_delta_y")) || across;
}

void BView::AddChild(BView* child, BView* before)
{
    if (child == nullptr)
        return;
    child->RemoveSelf();
    fChildren.insert(before ? std::find(fChildren.begin(), fChildren.end(), before) : fChildren.end(), child);
    child->fParent = this;
    child->SetNextHandler(child->Parent());
    if (fWindow != nullptr)
        child->Attach(fWindow);
}

bool BView::RemoveChild(BView* child)
{
    if (child == nullptr || child->fParent != this)
        return false;
    if (child->fWindow != nullptr)
        child->Detach();

    // Lists of children are mostly emptied from one end or the other.
    const auto position
        = fChildren.back() == child ? fChildren.end() - 1 : std::find(fChildren.begin(), fChildren.end(), child);
    fChildren.erase(position);
    child->fParent = nullptr;
    child->SetNextHandler(nullptr);
    return true;
}

bool BView::RemoveSelf()
{
    return fParent != nullptr && fParent->RemoveChild(this);
}

void BView::Attach(BWindow* window)
{
    ViewWalk walk(ViewWalk::Tree(*this));
    walk.Forward([=](BView& view) { view.EnterWindow(window); });
    InvalidateFrameAsChild();
    walk.Forward([](BView& view) { view.AttachedToWindow(); });
    walk.Backward([](BView& view) { view.AllAttached(); });
}

void BView::Detach()
{
    {
        ViewWalk walk(ViewWalk::Tree(*this));
        walk.Forward([](BView& view) { view.DetachedFromWindow(); });
        walk.Backward([](BView& view) { view.AllDetached(); });
    }
    InvalidateFrameAsChild();
    for (BView* view : ViewWalk::Tree(*this))
        view->LeaveWindow();
}

void BView::EnterWindow(BWindow* window)
{
    fWindow = window;
    window->AddHandler(this);
    if (fFlags & B_PULSE_NEEDED)
        window->StartPulse();
    if (fExtras && (fExtras->eventMask & B_POINTER_EVENTS))
        window->fMouse->Listen(this, true);
}

void BView::LeaveWindow()
{
    fWindow->fMouse->Forget(this);
    fWindow->fKeys->Forget(this);
    fWindow->RemoveHandler(this);
    fWindow->fSurface->Forget(*this);
    fWindow = nullptr;
    fMovePending = fResizePending = false;
    ViewWalk::Forget(this);
}

BView* BView::Parent() const
{
    const bool parentIsRoot = fParent != nullptr && fParent->fWindow != nullptr && fParent->fParent == nullptr;
    return parentIsRoot ? nullptr : fParent;
}

BView* BView::ChildAt(int32 index) const
{
    return index >= 0 && index < CountChildren() ? fChildren[index] : nullptr;
}

BView* BView::Sibling(int32 distance) const
{
    if (fParent == nullptr)
        return nullptr;
    const std::vector<BView*>& siblings = fParent->fChildren;
    return fParent->ChildAt(std::find(siblings.begin(), siblings.end(), this) - siblings.begin() + distance);
}

BView* BView::FindView(const char* name) const
{
    if (name == nullptr)
        return nullptr;
    if (std::strcmp(Name(), name) == 0)
        return const_cast<BView*>(this);
    for (const BView* child : fChildren) {
        if (BView* found = child->FindView(name))
            return found;
    }
    return nullptr;
}

BRect BView::Bounds() const
{
    return fFrame.OffsetToCopy(fScroll);
}

void BView::MoveTo(float x, float y)
{
    if (fFrame.LeftTop() != BPoint(x, y))
        SetFrame(fFrame.OffsetToCopy(x, y));
}

void BView::ResizeTo(float width, float height)
{
    SetFrame(BRect(fFrame.left, fFrame.top, fFrame.left + width, fFrame.top + height));
}

void BView::ResizeBy(float dx, float dy)
{
    SetFrame(BRect(fFrame.LeftTop(), fFrame.RightBottom() + BPoint(dx, dy)));
}

void BView::SetFrame(BRect frame)
{
    if (frame == fFrame)
        return;
    InvalidateFrame();
    const BRect former = std::exchange(fFrame, frame);
    InvalidateFrame();

    // Moving a frame with fractions leaves rounding dust in its size.
    constexpr float kDust = 0.01f;
    const BPoint growth(frame.Width() - former.Width(), frame.Height() - former.Height());
    const bool isResized = std::abs(growth.x) > kDust || std::abs(growth.y) > kDust;
    if (isResized) {
        for (BView* child : fChildren)
            child->FollowParent(growth.x, growth.y);
    }

    if (fWindow == nullptr || !(fFlags & B_FRAME_EVENTS))
        return;
    fMovePending |= frame.LeftTop() != former.LeftTop();
    fResizePending |= isResized;
    fWindow->RequestFrameHooks();
}

void BView::FollowParent(float dx, float dy)
{
    const uint32 mode = fResizingMode;
    BRect frame = fFrame;
    Follow(frame.left, frame.right, dx, mode & B_FOLLOW_LEFT, mode & B_FOLLOW_RIGHT, mode & B_FOLLOW_H_CENTER);
    Follow(frame.top, frame.bottom, dy, mode & B_FOLLOW_TOP, mode & B_FOLLOW_BOTTOM, mode & B_FOLLOW_V_CENTER);
    SetFrame(frame);
}

void BView::GetPreferredSize(float* width, float* height)
{
    if (width != nullptr)
        *width = fFrame.Width();
    if (height != nullptr)
        *height = fFrame.Height();
}

void BView::ResizeToPreferred()
{
    float width, height;
    GetPreferredSize(&width, &height);
    ResizeTo(width, height);
}

void BView::SetFlags(uint32 flags)
{
    fFlags = flags;
    if (fWindow == nullptr)
        return;
    fWindow->fSurface->LayoutChanged();
    if (flags & B_PULSE_NEEDED)
        fWindow->StartPulse();
}

void BView::ScrollTo(BPoint where)
{
    where.Set(WithinRange(where.x, ScrollBar(B_HORIZONTAL)), WithinRange(where.y, ScrollBar(B_VERTICAL)));
    if (std::exchange(fScroll, where) == where)
        return;
    InvalidateFrame();
    if (BScrollBar* bar = ScrollBar(B_HORIZONTAL))
        bar->SetValue(where.x);
    if (BScrollBar* bar = ScrollBar(B_VERTICAL))
        bar->SetValue(where.y);
}

BScrollBar* BView::ScrollBar(orientation direction) const
{
    return fExtras ? fExtras->scrollBars[direction] : nullptr;
}

void BView::SetScrollBar(orientation direction, BScrollBar* bar)
{
    NeedExtras().scrollBars[direction] = bar;
}

BPoint BView::ConvertToParent(BPoint point) const
{
    return point - fScroll + fFrame.LeftTop();
}

BPoint BView::ConvertFromParent(BPoint point) const
{
    return point - ConvertToParent(B_ORIGIN);
}

BPoint BView::ConvertToWindow(BPoint point) const
{
    return fParent != nullptr ? fParent->ConvertToWindow(ConvertToParent(point)) : ConvertToParent(point);
}

BPoint BView::ConvertFromWindow(BPoint point) const
{
    return point - ConvertToWindow(B_ORIGIN);
}

BPoint BView::ConvertToScreen(BPoint point) const
{
    return fWindow != nullptr ? fWindow->ConvertToScreen(ConvertToWindow(point)) : ConvertToWindow(point);
}

BPoint BView::ConvertFromScreen(BPoint point) const
{
    return point - ConvertToScreen(B_ORIGIN);
}

void BView::Show()
{
    if (fHideCount > 0 && --fHideCount == 0)
        InvalidateFrame();
}

void BView::Hide()
{
    InvalidateFrame();
    ++fHideCount;
    if (BView* focus = fWindow != nullptr ? fWindow->CurrentFocus() : nullptr; focus != nullptr && focus->IsHidden())
        focus->MakeFocus(false);
}

bool BView::IsHidden(const BView* lookingFrom) const
{
    return fHideCount > 0 || (this != lookingFrom && fParent != nullptr && fParent->IsHidden(lookingFrom));
}

// Called before and after every change of what is where.
void BView::InvalidateFrame()
{
    if (fWindow == nullptr)
        return;
    fWindow->fSurface->LayoutChanged();
    fWindow->fSurface->InvalidateFrame(*this);
}

// A view that enters or leaves moves no other view.
void BView::InvalidateFrameAsChild()
{
    fWindow->fSurface->ChildrenChanged();
    fWindow->fSurface->InvalidateFrame(*this);
}

void BView::Invalidate()
{
    if (fWindow != nullptr)
        fWindow->fSurface->InvalidateFrame(*this);
}

void BView::Invalidate(BRect rect)
{
    if (fWindow != nullptr)
        fWindow->fSurface->Invalidate(*this, rect);
}

void BView::Flush() const
{
    if (fWindow != nullptr)
        fWindow->Flush();
}

void BView::Sync() const
{
    if (fWindow != nullptr)
        fWindow->Sync();
}

void BView::MakeFocus(bool focus)
{
    if (fWindow == nullptr || focus == IsFocus())
        return;
    if (BView* former = fWindow->CurrentFocus(); focus && former != nullptr) {
        // Losing the focus commits an edit, and that may do away with this view.
        const ViewWalk survivors({});
        former->MakeFocus(false);
        if (!survivors.IsLeft(this))
            return;
    }
    fWindow->fKeys->SetFocus(focus ? this : nullptr);
}

bool BView::IsFocus() const
{
    return fWindow != nullptr && fWindow->CurrentFocus() == this;
}

void BView::GetMouse(BPoint* where, uint32* buttons, bool)
{
    // Taken first, since the update that comes with the poll may delete this view.
    const BPoint origin = ConvertToScreen(B_ORIGIN);
    const PointerState pointer = fWindow != nullptr ? fWindow->PollPointer() : PointerState { origin };
    if (where != nullptr)
        *where = pointer.screen - origin;
    if (buttons != nullptr)
        *buttons = pointer.buttons;
}

status_t BView::SetMouseEventMask(uint32 mask, uint32)
{
    if (fWindow == nullptr)
        return B_ERROR;
    fWindow->fMouse->Capture(mask & B_POINTER_EVENTS ? this : nullptr);
    return B_OK;
}

status_t BView::SetEventMask(uint32 mask, uint32)
{
    NeedExtras().eventMask = mask;
    if (fWindow != nullptr)
        fWindow->fMouse->Listen(this, mask & B_POINTER_EVENTS);
    return B_OK;
}

void BView::DragMessage(const BMessage* message, BRect)
{
    if (message != nullptr && fWindow != nullptr)
        Desktop::Get().BeginDrag(*message);
}

void BView::SetViewCursor(const BCursor* cursor)
{
    NeedExtras().cursor = cursor != nullptr ? std::optional(*cursor) : std::nullopt;
    if (fWindow != nullptr)
        fWindow->fMouse->UpdateCursor();
}

const BCursor* BView::ViewCursor() const
{
    return fExtras && fExtras->cursor ? &*fExtras->cursor : nullptr;
}

void BView::SetToolTip(const char* text)
{
    NeedExtras().toolTip = text != nullptr ? text : "";
}

const char* BView::ToolTipText() const
{
    return fExtras && !fExtras->toolTip.empty() ? fExtras->toolTip.c_str() : nullptr;
}
