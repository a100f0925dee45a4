#pragma once

#include "kit/interface/ClickControl.h"

// A click toggles the value between B_CONTROL_OFF and B_CONTROL_ON and sends the message.
class BCheckBox : public kit::ClickControl {
public:
    BCheckBox(BRect frame, const char* name, const char* label, BMessage* message,
        uint32 resizingMode = B_FOLLOW_LEFT | B_FOLLOW_TOP, uint32 flags = B_WILL_DRAW | B_NAVIGABLE);

    void Draw(BRect updateRect) override;
    void GetPreferredSize(float* width, float* height) override;

private:
    void Clicked() override;
};
