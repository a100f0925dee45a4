/*
 * Sizes a list row to its owner's width and one line of text plus padding; owner and font must not
 * be null.
 */
#include "kit/interface/ListItem.h"

#include "kit/interface/Theme.h"
#include "kit/interface/View.h"

namespace theme = kit::theme;

BListItem::BListItem(uint32 outlineLevel, bool expanded)
    : fOutlineLevel(outlineLevel)
    , fItemExpanded(expanded)
{
}

void BListItem::Update(BView* owner, const BFont* font)
{
    constexpr float kPadding = 4;
    SetWidth(owner->Bounds().Width());
    SetHeight(theme::LineHeight(*font) + kPadding);
}
