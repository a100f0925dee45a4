/*
 * Sets up a text control with a divider of 0 and one more pixel of height, and strokes a rounded
 * frame in place of the base class's drawing.
 */
#include "widgets/ETextControl.h"

#include "base/Drawing.h"

ETextControl::ETextControl(BRect frame, const char* name, const char* label, const char* text, BMessage* message)
    : BTextControl(frame, name, label, text, message, B_FOLLOW_LEFT_TOP, B_WILL_DRAW | B_NAVIGABLE)
{
    ResizeBy(0, 1);
    SetAlignment(B_ALIGN_LEFT, B_ALIGN_LEFT);

    BFont font(be_plain_font);
    font.SetSize(12);
    TextView()->SetFontAndColor(&font);
    SetDivider(0);
}

void ETextControl::Draw(BRect)
{
    SetHighColor(kWidgetTextColor);
    StrokeRoundRect(Bounds(), 3, 3);
}
