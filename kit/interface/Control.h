#pragma once

#include "kit/app/Invoker.h"
#include "kit/interface/View.h"

#include <optional>
#include <string>

enum { B_CONTROL_OFF = 0, B_CONTROL_ON = 1 };

// A view with a label and a value that sends a message. It owns the message it is given. Without a target of its own it
// sends to its window.
class BControl : public BView, public BInvoker {
public:
    BControl(BRect frame, const char* name, const char* label, BMessage* message, uint32 resizingMode, uint32 flags);

    virtual void SetLabel(const char* label);
    // Null when the control has no label.
    const char* Label() const { return fLabel ? fLabel->c_str() : nullptr; }

    virtual void SetValue(int32 value);
    int32 Value() const { return fValue; }

    virtual void SetEnabled(bool enabled);
    bool IsEnabled() const { return fEnabled; }

    // Sends a copy of the message (by default the control's own) with "when", "source" and "be:value" added.
    status_t Invoke(BMessage* message = nullptr) override;

    void AttachedToWindow() override;
    void MakeFocus(bool focus = true) override;

protected:
    const char* LabelText() const { return fLabel ? fLabel->c_str() : ""; }

private:
    std::optional<std::string> fLabel;
    int32 fValue = B_CONTROL_OFF;
    bool fEnabled = true;
    uint32 fSuspendedFlags = 0;
};
