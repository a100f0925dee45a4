#pragma once

#include "kit/interface/View.h"
#include "model/RecordRef.h"

class Order;

// A narrow bar that the user drags sideways: the splitter of the name column or, after SetOrderPtr, the
// deadline marker of an order. On release it posts its code with "OldPos", "_nPos" and "_CLeftBorder".
class CalMoverView : public BView {
public:
    // The limits are in the parent's coordinates. Code 0 stands for 'CMMO'.
    CalMoverView(BRect frame, const char* name, float leftLimit, float rightLimit, uint32 code);

    void Draw(BRect updateRect) override;
    // Reads the pointer itself, so a click beside the bar may be handed over as it is.
    void MouseDown(BPoint where) override;

    void SetOrderPtr(Order* order);
    void DeadlinePopUp(BPoint screenPoint);

private:
    void DrawAsMarker();
    bool Drag();
    bool IsBeyondLimits(float margin) const;

    const uint32 fCode;
    const float fLeftLimit;
    const float fRightLimit;
    RecordRef<Order> fOrder;
    bool fIsMarker = false;
};

// The two looks of the bar, which the rows paint too: they continue the splitter, and show where a
// deadline was while its marker is dragged.
void DrawSplitterStrip(BView* view, BRect strip);
void DrawDeadlineLines(BView* view, BRect marker, rgb_color color);
