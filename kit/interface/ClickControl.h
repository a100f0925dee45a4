#pragma once

#include "kit/interface/Control.h"
#include "kit/interface/Theme.h"

namespace kit {

// What buttons, check boxes and radio buttons share: a press counts as a click when it is released over the control,
// and the space bar clicks too.
class ClickControl : public BControl {
public:
    using BControl::BControl;

    void MouseDown(BPoint where) override;
    void MouseMoved(BPoint where, uint32 transit, const BMessage* dragged) override;
    void MouseUp(BPoint where) override;
    void KeyDown(const char* bytes, int32 numBytes) override;

protected:
    virtual void Clicked() = 0;
    theme::State Look() const;

private:
    void SetPressed(bool pressed);

    bool fTracking = false;
    bool fPressed = false;
};

}
