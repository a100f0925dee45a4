/*
 * Draws a box with a tick and a label and flips its value on each click; presses and keys are
 * tracked by ClickControl.
 */
#include "kit/interface/CheckBox.h"

#include "kit/interface/ControlSupport.h"

using kit::ClickControl;
using kit::StoreSize;
namespace theme = kit::theme;

BCheckBox::BCheckBox(
    BRect frame, const char* name, const char* label, BMessage* message, uint32 resizingMode, uint32 flags)
    : ClickControl(frame, name, label, message, resizingMode, flags | B_WILL_DRAW)
{
}

void BCheckBox::Draw(BRect)
{
    const BRect box = theme::MarkFrame(*this);
    theme::Fill(*this, box, theme::FieldColor(Look()));
    theme::Outline(*this, box, theme::BorderColor(Look()));
    // Any value but B_CONTROL_OFF shows the tick, and Clicked() turns any such value off.
    if (Value() != B_CONTROL_OFF)
        theme::DrawTick(*this, theme::Center(box), IsEnabled() ? theme::kAccent : theme::kDisabledText);
    theme::DrawMarkLabel(*this, LabelText(), IsEnabled());
}

void BCheckBox::GetPreferredSize(float* width, float* height)
{
    StoreSize(theme::MarkedLabelSize(*this, LabelText()), width, height);
}

void BCheckBox::Clicked()
{
    // The value changes before the message goes out, so its receiver can read the new state.
    SetValue(Value() == B_CONTROL_OFF ? B_CONTROL_ON : B_CONTROL_OFF);
    Invoke();
}
