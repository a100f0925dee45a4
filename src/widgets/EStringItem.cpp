/*
 * Posts a selected row's message, if it has one, and then draws the row as a plain string item;
 * the item keeps its message for the next drawing.
 */
#include "widgets/EStringItem.h"

#include "base/Post.h"

EStringItem::EStringItem(const char* text, std::optional<BMessage> message, uint32 outlineLevel, bool expanded)
    : BStringItem(text, outlineLevel, expanded)
    , BView(BRect(0, 0, 400, 30), text, B_FOLLOW_TOP | B_FOLLOW_LEFT_RIGHT, B_WILL_DRAW)
    , fMessage(std::move(message))
{
    SetViewColor(216, 216, 216);
}

void EStringItem::DrawItem(BView* owner, BRect frame, bool complete)
{
    if (IsSelected() && fMessage)
        PostToApp(*fMessage);
    BStringItem::DrawItem(owner, frame, complete);
}
