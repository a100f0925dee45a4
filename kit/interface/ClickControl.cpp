/*
 * Turns mouse and key events into calls of Clicked(). A press starts tracking, moves only update
 * the pressed look, and the release decides.
 */
#include "kit/interface/ClickControl.h"

namespace kit {

void ClickControl::MouseDown(BPoint)
{
    if (!IsEnabled())
        return;
    // Without this, moves and the release outside the control would not arrive and tracking could
    // not end there.
    SetMouseEventMask(B_POINTER_EVENTS, B_LOCK_WINDOW_FOCUS);
    fTracking = true;
    SetPressed(true);
}

void ClickControl::MouseMoved(BPoint where, uint32, const BMessage*)
{
    if (fTracking)
        SetPressed(Bounds().Contains(where));
}

void ClickControl::MouseUp(BPoint where)
{
    if (!fTracking)
        return;
    fTracking = false;
    SetPressed(false);
    // Checked again, since the control may have been disabled during the press.
    if (IsEnabled() && Bounds().Contains(where))
        Clicked();
}

void ClickControl::KeyDown(const char* bytes, int32 numBytes)
{
    if (bytes[0] != B_SPACE)
        BControl::KeyDown(bytes, numBytes);
    else if (IsEnabled())
        Clicked();
}

theme::State ClickControl::Look() const
{
    return { .enabled = IsEnabled(), .pressed = fPressed, .focused = IsFocus() };
}

void ClickControl::SetPressed(bool pressed)
{
    if (pressed == fPressed)
        return;
    fPressed = pressed;
    Invalidate();
}

}
