#include "widgets/ETextControl.h"

#include "base/Drawing.h"

ETextControl::ETextControl(BRect frame, const char* name, const char* label, const char* text, BMessage* message)
    : BTextControl(frame, name, label, text, message, B_FOLLOW_LEFT_TOP, B_WILL_DRAW | B_NAVIGABLE)
{
    ResizeBy(0, 1);
    SetAlignment(B_ALIGN_LEFT, B_ALIGN_LEFT);

    const BRect textArea = Bounds().InsetByCopy(2, 2);
    BFont font(be_plain_font);
    font.SetSize(12);
    TextView()->MoveTo(textArea.LeftTop());
    TextView()->ResizeTo(textArea.Width(), textArea.Height());
    TextView()->SetTextRect(TextView()->Bounds());
    TextView()->SetFontAndColor(&font);
}

void ETextControl::Draw(BRect)
{
    SetHighColor(kWidgetTextColor);
    StrokeRoundRect(Bounds(), 3, 3);
}
