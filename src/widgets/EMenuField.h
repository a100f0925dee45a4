#pragma once

#include "kit/interface/MenuField.h"

// A pop-up field, 20 pixels high, in the box frame of the value fields. It is always of fixed size.
class EMenuField : public BMenuField {
public:
    EMenuField(BRect frame, const char* name, const char* label, BMenu* menu, bool fixedSize,
        uint32 resizingMode = B_FOLLOW_LEFT_TOP, uint32 flags = B_WILL_DRAW | B_NAVIGABLE);

    void AttachedToWindow() override;
    void Draw(BRect updateRect) override;
    // Only the width is taken.
    void ResizeTo(float width, float height) override;
    void SetDivider(float divider) override;
};
