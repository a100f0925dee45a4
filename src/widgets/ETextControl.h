#pragma once

#include "kit/interface/TextControl.h"

// A text field in a rounded frame. Its text area covers the label. It owns its message.
class ETextControl : public BTextControl {
public:
    ETextControl(BRect frame, const char* name, const char* label, const char* text, BMessage* message);

    void Draw(BRect updateRect) override;
};
