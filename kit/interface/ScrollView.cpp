/*
 * Works out, before the base view is built, a frame that encloses the target, its border and the
 * requested bars. The constructor then moves the target inside the border, makes it a child and
 * lays the bars along the right and bottom edges. Each bar is handed the target directly, so this
 * class takes no part in the scrolling itself. What it paints is the border line alone.
 */
#include "kit/interface/ScrollView.h"

#include "kit/interface/Theme.h"

namespace theme = kit::theme;

namespace {

// Targets that know their size set a range of their own.
constexpr float kInitialRange = 1000;

float BorderWidth(border_style border)
{
    return border == B_FANCY_BORDER ? 2 : border == B_PLAIN_BORDER ? 1 : 0;
}

BRect FrameAround(const BView* target, bool horizontal, bool vertical, border_style border)
{
    BRect frame = target ? target->Frame() : BRect(0, 0, 80, 80);
    // A negative inset grows the frame, so the target's content stays where it was on the parent.
    frame.InsetBy(-BorderWidth(border), -BorderWidth(border));
    // Without a border there is no line that the bar's outer edge could share.
    const float edge = border == B_NO_BORDER ? 1 : 0;
    if (vertical)
        frame.right += B_V_SCROLL_BAR_WIDTH + edge;
    if (horizontal)
        frame.bottom += B_H_SCROLL_BAR_HEIGHT + edge;
    return frame;
}

}

BScrollView::BScrollView(const char* name, BView* target, uint32 resizingMode, uint32 flags, bool horizontal,
    bool vertical, border_style border)
    : BView(FrameAround(target, horizontal, vertical, border), name, resizingMode,
        flags | B_WILL_DRAW | B_FULL_UPDATE_ON_RESIZE)
    , fTarget(target)
    , fBorder(border)
{
    const float inset = BorderWidth(border);
    if (target) {
        // This must follow the base initialiser, which reads the target's frame in the old
        // parent's coordinates.
        target->MoveTo(inset, inset);
        AddChild(target);
    }

    // One less than the border, so the bars share the line that Draw() paints. With the fancy
    // border and a target 100 wide, the target spans 2 to 102, the bar 103 to 117, and the line
    // has its right edge at 117.
    const float outer = std::max(inset - 1, 0.0f);
    const BRect area = Bounds().InsetByCopy(outer, outer);
    const float barLeft = area.right - (vertical ? B_V_SCROLL_BAR_WIDTH : 0);
    const float barTop = area.bottom - (horizontal ? B_H_SCROLL_BAR_HEIGHT : 0);
    if (horizontal) {
        fHorizontal = new BScrollBar(
            BRect(area.left, barTop, barLeft, area.bottom), "_HSB_", target, 0, kInitialRange, B_HORIZONTAL);
        AddChild(fHorizontal);
    }
    if (vertical) {
        fVertical = new BScrollBar(
            BRect(barLeft, area.top, area.right, barTop), "_VSB_", target, 0, kInitialRange, B_VERTICAL);
        AddChild(fVertical);
    }
}

BScrollBar* BScrollView::ScrollBar(orientation direction) const
{
    return direction == B_VERTICAL ? fVertical : fHorizontal;
}

void BScrollView::AttachedToWindow()
{
    theme::AdoptBackground(*this);
}

void BScrollView::Draw(BRect)
{
    if (fBorder == B_NO_BORDER)
        return;
    const float inset = BorderWidth(fBorder) - 1;
    theme::Outline(*this, Bounds().InsetByCopy(inset, inset), theme::kFaintBorder);
}
