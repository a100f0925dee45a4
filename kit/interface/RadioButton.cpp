/*
 * Draws a round two-state button and keeps at most one of a group of siblings on when it is
 * switched on. A click sets the value, which turns the others off, and then invokes the control.
 */
#include "kit/interface/RadioButton.h"

#include "kit/interface/ControlSupport.h"

using kit::ClickControl;
using kit::StoreSize;
namespace theme = kit::theme;

BRadioButton::BRadioButton(
    BRect frame, const char* name, const char* label, BMessage* message, uint32 resizingMode, uint32 flags)
    : ClickControl(frame, name, label, message, resizingMode, flags | B_WILL_DRAW)
{
}

void BRadioButton::SetValue(int32 value)
{
    BControl::SetValue(value);
    // Siblings are turned off through this same method, so returning here is also what ends the
    // recursion.
    if (value == B_CONTROL_OFF)
        return;

    // Walks away from this button in both directions; views of other kinds in between are passed
    // over.
    for (auto step : { &BView::PreviousSibling, &BView::NextSibling }) {
        for (BView* view = (this->*step)(); view; view = (view->*step)()) {
            if (auto* other = dynamic_cast<BRadioButton*>(view))
                other->SetValue(B_CONTROL_OFF);
        }
    }
}

void BRadioButton::Draw(BRect)
{
    const BRect circle = theme::MarkFrame(*this);
    PushState();
    SetHighColor(theme::FieldColor(Look()));
    FillEllipse(circle);
    SetHighColor(theme::BorderColor(Look()));
    StrokeEllipse(circle);
    if (Value() != B_CONTROL_OFF) {
        SetHighColor(IsEnabled() ? theme::kAccent : theme::kDisabledText);
        FillEllipse(circle.InsetByCopy(3, 3));
    }
    PopState();
    theme::DrawMarkLabel(*this, LabelText(), IsEnabled());
}

void BRadioButton::GetPreferredSize(float* width, float* height)
{
    StoreSize(theme::MarkedLabelSize(*this, LabelText()), width, height);
}

void BRadioButton::Clicked()
{
    // Set before Invoke(), so that the group is already settled when the message goes out.
    SetValue(B_CONTROL_ON);
    Invoke();
}
