/*
 * Paints a bar in one of two looks fixed at construction: an info bar with the version text, or a
 * tool bar background with raised edges. The shades of the borders are derived from the view
 * colour.
 */
#include "timeline/IconBar.h"

#include "base/Drawing.h"
#include "settings/Settings.h"

#include <string>

namespace {

constexpr rgb_color kColouredBar { 216, 216, 216, 0 };
constexpr rgb_color kWhite { 255, 255, 255, 0 };
constexpr rgb_color kInfoText { 16, 16, 16, 255 };

} // namespace

// The edges follow the bounds, so the flag added here redraws the whole bar on a change of size;
// otherwise old border lines would remain.
IconBar::IconBar(BRect frame, const char* name, uint32 resizingMode, uint32 flags, bool coloured, Mode mode)
    : BView(frame, name, resizingMode, flags | B_FULL_UPDATE_ON_RESIZE)
    , fMode(mode)
{
    SetViewColor(coloured ? kColouredBar : backcolor);
    // Text is smoothed against the low colour, so it has to match the background.
    SetLowColor(ViewColor());
    SetFontSize(10);
}

void IconBar::Draw(BRect)
{
    if (fMode == InfoBar)
        DrawInfoBar();
    else if (fMode == ToolBar)
        DrawToolBar();
}

void IconBar::DrawInfoBar()
{
    SetHighColor(kInfoText);
    DrawString(std::string(" Version: ") + kProgramVersion + " ", BPoint(10, 10));

    // Dark above and light below: the bar looks sunken.
    const rgb_color dark = tint_color(ViewColor(), kTintDark2);
    const rgb_color light = tint_color(ViewColor(), kTintLight);
    BorderMX(this, &dark, &light, B_OP_OVER);
}

void IconBar::DrawToolBar()
{
    const BRect bounds = Bounds();
    const rgb_color dark = tint_color(ViewColor(), kTintDark2);
    BeginLineArray(4);
    AddLine(bounds.LeftBottom(), bounds.RightBottom(), dark);
    AddLine(bounds.RightTop(), bounds.RightBottom(), dark);
    // White at the left and top looks raised. These lines come after the dark ones and so cover
    // the corners they share.
    AddLine(bounds.LeftTop(), bounds.LeftBottom(), kWhite);
    AddLine(bounds.LeftTop(), bounds.RightTop(), kWhite);
    EndLineArray();
}
