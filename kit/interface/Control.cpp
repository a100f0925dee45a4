/*
 * Keeps a control's label, value and enabled state, and redraws the view when one of them or the
 * focus changes. The setters send nothing: a message goes out only through Invoke, which adds the
 * value held at that moment.
 */
#include "kit/interface/Control.h"

#include "kit/interface/ControlSupport.h"
#include "kit/interface/Theme.h"
#include "kit/interface/Window.h"

using kit::Invocation;
namespace theme = kit::theme;

BControl::BControl(
    BRect frame, const char* name, const char* label, BMessage* message, uint32 resizingMode, uint32 flags)
    : BView(frame, name, resizingMode, flags)
    , BInvoker(message, BMessenger())
{
    if (label)
        fLabel = label;
}

void BControl::SetLabel(const char* label)
{
    fLabel = label ? std::optional<std::string>(label) : std::nullopt;
    Invalidate();
}

void BControl::SetValue(int32 value)
{
    if (value == fValue)
        return;
    fValue = value;
    Invalidate();
}

void BControl::SetEnabled(bool enabled)
{
    // Without this return, disabling twice would save flags already stripped of B_NAVIGABLE, and
    // enabling could not bring it back.
    if (enabled == fEnabled)
        return;
    fEnabled = enabled;

    // Tab passes over a disabled control.
    if (enabled) {
        SetFlags(Flags() | fSuspendedFlags);
    } else {
        // A control that was not navigable saves 0 here and stays out of the Tab order when
        // enabled again.
        fSuspendedFlags = Flags() & B_NAVIGABLE;
        SetFlags(Flags() & ~B_NAVIGABLE);
        if (IsFocus())
            MakeFocus(false);
    }
    Invalidate();
}

status_t BControl::Invoke(BMessage* message)
{
    if (!message)
        message = Message();
    if (!message)
        return B_BAD_VALUE;

    // The fields go into a copy, so they do not pile up in the control's own message.
    BMessage copy = Invocation(*message, this);
    copy.AddInt32("be:value", fValue);
    // A subclass may have skipped AttachedToWindow, which sets the default target.
    return HasTarget() ? BInvoker::Invoke(&copy) : BMessenger(Window()).SendMessage(&copy);
}

void BControl::AttachedToWindow()
{
    theme::AdoptBackground(*this);
    if (!HasTarget())
        SetTarget(Window());
}

void BControl::MakeFocus(bool focus)
{
    if (focus == IsFocus())
        return;
    BView::MakeFocus(focus);
    Invalidate();
}
