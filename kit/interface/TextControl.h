#pragma once

#include "kit/interface/Control.h"
#include "kit/interface/TextView.h"

#include <memory>

// A label and a one-line text field. It sends its message on Enter, and on losing the focus after the user changed the
// text; the modification message goes out at each change the user makes.
class BTextControl : public BControl {
public:
    BTextControl(BRect frame, const char* name, const char* label, const char* text, BMessage* message,
        uint32 resizingMode = B_FOLLOW_LEFT | B_FOLLOW_TOP, uint32 flags = B_WILL_DRAW | B_NAVIGABLE);
    ~BTextControl() override;

    virtual void SetText(const char* text);
    const char* Text() const;
    BTextView* TextView() const;

    // Adopts the message.
    void SetModificationMessage(BMessage* message);
    BMessage* ModificationMessage() const { return fModificationMessage.get(); }

    // The x at which the label ends and the field begins.
    virtual void SetDivider(float divider);
    float Divider() const { return fDivider; }
    void SetAlignment(alignment label, alignment text);

    void SetEnabled(bool enabled) override;
    // The focus goes to the text view, with all its text selected.
    void MakeFocus(bool focus = true) override;
    void Draw(BRect updateRect) override;
    void MouseDown(BPoint where) override;
    void GetPreferredSize(float* width, float* height) override;

private:
    class Input;

    void PlaceInput();

    Input* fInput;
    uint32 fInputFlags;
    std::unique_ptr<BMessage> fModificationMessage;
    float fDivider;
    alignment fLabelAlignment = B_ALIGN_LEFT;
};
