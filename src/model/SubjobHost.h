#pragma once

#include "kit/interface/Point.h"

class BView;

// What a subjob bar asks of the view that lays the bars of one order out (the order window's layout
// view), so that the model need not know that window. The host is the bar's parent.
class SubjobHost {
public:
    // Every bar paints itself again at once.
    virtual void DrawChilds() = 0;
    // The scroll bars are fitted to where the bars are now.
    virtual void CheckScrolls() = 0;
    // While a bar is dragged nothing that depends on the bars' places is drawn.
    virtual void SetMoving(bool moving) = 0;
    // A click that the bar passes on: a rubber band or a move of all bars, at a point in the host's coordinates.
    virtual void PassMouseDown(BPoint where) = 0;

    // The host of a bar, or null when its parent is none.
    static SubjobHost* Of(const BView* bar);

protected:
    ~SubjobHost() = default;
};
