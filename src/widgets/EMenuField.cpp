/*
 * Lays out a pop-up field of fixed height, with its label on the left and the menu bar from the
 * divider to the right edge. The constructor measures label and items to place the divider, and
 * SetDivider() moves the menu bar along with it.
 */
#include "widgets/EMenuField.h"

#include "base/Drawing.h"
#include "settings/Colors.h"

#include <algorithm>

namespace {

constexpr float kHeight = 19;
constexpr float kFontSize = 12;
constexpr float kLeastItemWidth = 20;
// What the drop-down button keeps beside its widest item.
constexpr float kButtonSpace = 90;

float WidestItem(const BMenu& menu, const BFont& font)
{
    // A menu without items counts as 20 wide. Items added after construction do not move the
    // divider.
    float widest = kLeastItemWidth;
    for (int32 index = 0; index < menu.CountItems(); index++)
        widest = std::max(widest, font.StringWidth(menu.ItemAt(index)->Label()));
    return widest;
}

}

EMenuField::EMenuField(
    BRect frame, const char* name, const char* label, BMenu* menu, bool, uint32 resizingMode, uint32 flags)
    : BMenuField(frame, name, label, menu, true, resizingMode, flags)
{
    const float width = frame.Width();
    EMenuField::ResizeTo(width, kHeight);
    // Has to precede the divider's calculation, which measures text in this font.
    SetFontSize(kFontSize);
    SetViewColor(backcolor);
    SetLowColor(backcolor);
    // With a width of 300, a label of 60 and a widest item of 80, the candidates are 72 and 130,
    // so 130 wins unless the present divider is larger. An item 200 wide would give 10, and the
    // label's 72 keeps the button off the text.
    EMenuField::SetDivider(
        std::max({ Divider(), StringWidth(Label()) + 12, width - WidestItem(*menu, Font()) - kButtonSpace }));
}

void EMenuField::AttachedToWindow()
{
    SetOrigin(0, -1);
    SetAlignment(B_ALIGN_LEFT);
    HidePopUpMarker();
    MenuBar()->SetFontSize(kFontSize);
    Menu()->SetFontSize(kFontSize);
    MenuBar()->Invalidate();
}

void EMenuField::Draw(BRect)
{
    const BRect bounds = Bounds();
    SetHighColor(ui_color(B_MENU_BACKGROUND_COLOR));
    FillRect(bounds.InsetByCopy(-1, -1));

    SetHighColor(WidgetTextColor(IsEnabled()));
    SetLowColor(ViewColor());
    DrawString(Label(), BPoint(bounds.left + 14, bounds.bottom - 6));
    BorderAsZeta(this, IsEnabled(), B_OP_OVER, true);
    SetHighColor(ViewColor());
}

void EMenuField::ResizeTo(float width, float)
{
    BMenuField::ResizeTo(width, kHeight);
}

// The button stays inside the box frame.
void EMenuField::SetDivider(float divider)
{
    BMenuField::SetDivider(divider);
    MenuBar()->MoveTo(Divider(), 1);
    // Bounds 300 wide with the divider at 130 give a button 168 wide and 16 high.
    MenuBar()->ResizeTo(Bounds().Width() - Divider() - 2, kHeight - 3);
}
