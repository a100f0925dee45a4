/*
 * Paints the item's text a little in from the left edge in the owner's high colour, and derives
 * the item's width from the text in Update().
 */
#include "kit/interface/StringItem.h"

#include "kit/interface/Theme.h"
#include "kit/interface/View.h"

namespace theme = kit::theme;

namespace {

constexpr float kTextInset = 4;

}

BStringItem::BStringItem(const char* text, uint32 outlineLevel, bool expanded)
    : BListItem(outlineLevel, expanded)
{
    SetText(text);
}

void BStringItem::DrawItem(BView* owner, BRect frame, bool)
{
    frame.left += kTextInset;
    theme::DrawLabel(*owner, frame, fItemText, B_ALIGN_LEFT, owner->HighColor());
}

void BStringItem::Update(BView* owner, const BFont* font)
{
    BListItem::Update(owner, font);
    // Leaves the inset on both sides: a text 50.3 wide gives 51 + 8 = 59.
    SetWidth(std::ceil(font->StringWidth(fItemText)) + 2 * kTextInset);
}
