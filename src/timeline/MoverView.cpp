/*
 * Draws a small grip on its parent, the knob, and drags that knob sideways. The move itself is
 * left to the application, which gets the old and new frames in one message after the release.
 */
#include "timeline/MoverView.h"

#include "base/Cursors.h"
#include "base/Icons.h"
#include "base/Post.h"
#include "settings/Colors.h"
#include "timeline/MouseInput.h"

namespace {

constexpr float kSize = 10;

}

MoverView::MoverView(BRect frame, const char* name, int32 orderID)
    : BView(
        BRect(frame.left, frame.top, frame.left + kSize - 1, frame.top + kSize - 1), name, B_FOLLOW_LEFT, B_WILL_DRAW)
    , fOrderID(orderID)
{
}

void MoverView::Draw(BRect)
{
    SetDrawingMode(B_OP_OVER);
    SetHighColor(uc_KNM);
    FillRect(Bounds());
    DrawBitmap(SharedIcon(Icon::MoverGrip), BPoint(0, 0));
}

void MoverView::MouseDown(BPoint where)
{
    BView* knob = Parent();
    if (const Click click(this); (click.buttons & B_TERTIARY_MOUSE_BUTTON) && !click.IsDouble()) {
        knob->MouseDown(where);
        return;
    }

    const BRect before = knob->Frame();
    // Each step starts from the first frame, so steps do not add up. The distance is measured on
    // the screen, so the grip moving along with the knob does not disturb it.
    for (PointerDrag drag(this, kCursorHoldHand); drag.Next();)
        knob->MoveTo(before.left + drag.Distance().x, before.top);

    BMessage move = OrderMoveMessage(fOrderID, before, knob->Frame());
    move.AddString("_MoverView", Name());
    PostToApp(move);
}

BMessage OrderMoveMessage(int32 orderID, BRect before, BRect after)
{
    BMessage move('MOVX');
    move.AddInt32("Order", orderID);
    move.AddRect("OldPos", before);
    move.AddRect("NewPos", after);
    return move;
}
