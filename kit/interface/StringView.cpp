/*
 * Keeps a copy of the text and redraws when the text or alignment changes. The preferred size is
 * measured afresh from the current text and font on each call.
 */
#include "kit/interface/StringView.h"

#include "kit/interface/ControlSupport.h"
#include "kit/interface/Theme.h"

using kit::StoreSize;
namespace theme = kit::theme;

BStringView::BStringView(BRect frame, const char* name, const char* text, uint32 resizingMode, uint32 flags)
    : BView(frame, name, resizingMode, flags | B_WILL_DRAW | B_FULL_UPDATE_ON_RESIZE)
    , fText(text ? text : "")
{
}

void BStringView::SetText(const char* text)
{
    // Must come before the comparison, since a std::string cannot be compared with a null pointer.
    if (!text)
        text = "";
    if (fText == text)
        return;
    fText = text;
    Invalidate();
}

void BStringView::SetAlignment(alignment align)
{
    fAlignment = align;
    Invalidate();
}

void BStringView::AttachedToWindow()
{
    theme::AdoptBackground(*this);
}

void BStringView::Draw(BRect)
{
    BRect line = Bounds();
    // With bounds from 0 to 20 and a line height of 12, the line starts at 8. In a view lower than
    // the line it starts at the view's top.
    line.top = std::max(line.top, line.bottom - theme::LineHeight(Font()));
    theme::DrawLabel(*this, line, fText, fAlignment, HighColor());
}

void BStringView::GetPreferredSize(float* width, float* height)
{
    StoreSize({ std::ceil(StringWidth(fText)), theme::LineHeight(Font()) }, width, height);
}
