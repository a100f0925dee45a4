#pragma once

#include "kit/app/Message.h"
#include "kit/interface/View.h"

// The strip at the top of the order and worker windows that folds the window up to its least
// height and unfolds it again. It starts folded and posts its message to the application after
// every change.
class FlipView : public BView {
public:
    FlipView(BRect frame, const char* name, const BMessage& message);

    void Draw(BRect updateRect) override;
    void MouseDown(BPoint where) override;
    void KeyDown(const char* bytes, int32 numBytes) override;

    // Flips as a click does, and posts the message a second time.
    virtual void Remote();
    // Gives the strip and its window the size that goes with IsExpanded().
    virtual void FlipTheView();

    bool IsExpanded() const { return fExpanded; }

private:
    void Toggle();
    void FitWindow(BWindow& window) const;

    BMessage fMessage;
    float fWidth;
    bool fExpanded = false;
};
