#include "config/EStringView.h"

#include "base/Drawing.h"
#include "config/FormatLineCodes.h"
#include "config/FormatTileLayout.h"
#include "kit/interface/Window.h"

#include <cmath>
#include <cstring>

namespace {

constexpr rgb_color kSelectedColor { 130, 150, 180, 255 };
constexpr rgb_color kTextColor { 20, 20, 20, 255 };
constexpr float kFontSize = 10;

std::string TileText(const char* text, int32 group, uint8 code)
{
    if (text == nullptr || std::strlen(text) <= 1)
        return GetGroupLabelFunk(group, static_cast<char>(code));
    return text;
}

}

EStringView::EStringView(BRect frame, const char* name, const char* text, int32 group, uint8 code)
    : BStringView(frame, name, TileText(text, group, code).c_str())
    , fNumber(fMenge++)
    , fGroup(group)
    , fCode(code)
{
    fSelected = -1;
    SetFont(be_bold_font);
    SetFontSize(kFontSize);
    SetAlignment(B_ALIGN_CENTER);
    ResizeTo(std::ceil(StringWidth(Text())) + kTilePadding, kTileHeight);
}

EStringView::~EStringView()
{
    --fMenge;
}

void EStringView::Draw(BRect)
{
    const bool selected = fNumber == fSelected;
    SetLowColor(selected ? kSelectedColor : ui_color(B_MENU_BACKGROUND_COLOR));
    FillRect(Bounds(), B_SOLID_LOW);

    SetHighColor(kTextColor);
    font_height height;
    GetFontHeight(&height);
    const float x = std::floor((Bounds().Width() - StringWidth(Text())) / 2);
    const float y = std::floor((Bounds().Height() + height.ascent - height.descent) / 2);
    DrawString(Text(), BPoint(x, y));
    BorderMe(this, nullptr, nullptr, B_OP_COPY, selected);
}

// The strip rebuilds every tile while it drags one, this one too: so the drag is posted, and begins when this
// hook has returned. The toggle menu touches no tile and is asked for at once, while the button is still down.
void EStringView::MouseDown(BPoint)
{
    BPoint where;
    uint32 buttons = 0;
    GetMouse(&where, &buttons, false);

    if (buttons == B_PRIMARY_MOUSE_BUTTON) {
        fSelected = fNumber;
        Invalidate();
        BMessage drag('Mchd');
        drag.AddInt32("ItemNr", fNumber);
        drag.AddInt32("_grp", fGroup);
        drag.AddRect("ItemRect", Frame());
        Window()->PostMessage(&drag, Parent());
    } else if (buttons == B_SECONDARY_MOUSE_BUTTON) {
        fSelected = -1;
        BMessage menu('Mpop');
        Window()->MessageReceived(&menu);
    }
}
