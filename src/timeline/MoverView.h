#pragma once

#include "kit/app/Message.h"
#include "kit/interface/View.h"

// The handle inside a knob with which the user drags an order sideways. On release it posts 'MOVX'
// with the knob's frames "OldPos" and "NewPos".
class MoverView : public BView {
public:
    // The handle is a square at the frame's left top corner.
    MoverView(BRect frame, const char* name, int32 orderID);

    void Draw(BRect updateRect) override;
    void MouseDown(BPoint where) override;

private:
    const int32 fOrderID;
};

// The 'MOVX' that reports a knob's frame before and after a drag.
BMessage OrderMoveMessage(int32 orderID, BRect before, BRect after);
