#pragma once

#include "kit/interface/TextControl.h"

#include <string>

// A field of the details window: a bold label, and a copy of a text of the record that may be edited. The record
// never changes; an edited field only frames its label in green, and a click on that label offers its first text
// back.
class OTextControl : public BTextControl {
public:
    OTextControl(BRect frame, const char* name, const char* label, const char* text, BMessage* message);

    void AttachedToWindow() override;
    void Draw(BRect updateRect) override;
    void MouseDown(BPoint where) override;
    void SetDivider(float divider) override;

    // Whether the text differs from the first one, letter case aside.
    bool IsChanged() const;
    const std::string& FirstText() const { return fFirstText; }

private:
    const std::string fFirstText;
};
