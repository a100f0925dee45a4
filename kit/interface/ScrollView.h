#pragma once

#include "kit/interface/ScrollBar.h"

// Wraps its target in a border and scroll bars. The target keeps its place: the scroll view grows around it, adopts it
// as a child, and is added to the window in its stead.
class BScrollView : public BView {
public:
    BScrollView(const char* name, BView* target, uint32 resizingMode = B_FOLLOW_LEFT | B_FOLLOW_TOP, uint32 flags = 0,
        bool horizontal = false, bool vertical = false, border_style border = B_FANCY_BORDER);

    // Null when there is no bar in that direction.
    BScrollBar* ScrollBar(orientation direction) const;
    BView* Target() const { return fTarget; }

    void AttachedToWindow() override;
    void Draw(BRect updateRect) override;

private:
    BView* fTarget;
    border_style fBorder;
    BScrollBar* fHorizontal = nullptr;
    BScrollBar* fVertical = nullptr;
};
