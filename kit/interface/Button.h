/*
 * Declares the push button, which builds on the click handling of ClickControl and adds the
 * default role.
 */
#pragma once

#include "kit/interface/ClickControl.h"

class BButton : public kit::ClickControl {
public:
    BButton(BRect frame, const char* name, const char* label, BMessage* message,
        uint32 resizingMode = B_FOLLOW_LEFT | B_FOLLOW_TOP, uint32 flags = B_WILL_DRAW | B_NAVIGABLE);
    ~BButton() override;

    // Enter presses a window's default button wherever the focus is.
    void MakeDefault(bool isDefault);
    // Without a window this tells whether the button will claim the role once it is attached.
    bool IsDefault() const;

    void SetLabel(const char* label) override;
    void AttachedToWindow() override;
    void DetachedFromWindow() override;
    void Draw(BRect updateRect) override;
    void KeyDown(const char* bytes, int32 numBytes) override;
    void GetPreferredSize(float* width, float* height) override;

private:
    void Clicked() override;
    bool TakeEnter(const BMessage& key);

    // Only meaningful while there is no window; MakeDefault() resets it as soon as there is one.
    bool fBecomesDefault = false;
};
