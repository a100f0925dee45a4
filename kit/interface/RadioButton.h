#pragma once

#include "kit/interface/ClickControl.h"

// Turning one on turns off the other radio buttons of the same parent.
class BRadioButton : public kit::ClickControl {
public:
    BRadioButton(BRect frame, const char* name, const char* label, BMessage* message,
        uint32 resizingMode = B_FOLLOW_LEFT | B_FOLLOW_TOP, uint32 flags = B_WILL_DRAW | B_NAVIGABLE);

    void SetValue(int32 value) override;
    void Draw(BRect updateRect) override;
    void GetPreferredSize(float* width, float* height) override;

private:
    void Clicked() override;
};
