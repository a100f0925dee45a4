#pragma once

#include "kit/app/Message.h"
#include "kit/interface/View.h"

#include <string>

class BButton;
class ETextControl;

// A field, 23 pixels high, that shows a label and a value and opens an editor in place when it is
// clicked. Closing the editor posts the field's message to the application with the strings
// "_value" and "_cancel" ("yes" when the esc button closed it, else "no").
class TIOView : public BView {
public:
    TIOView(BRect frame, const char* name, const std::string& label, const BMessage& message);
    ~TIOView() override;

    void MessageReceived(BMessage* message) override;
    void Draw(BRect updateRect) override;
    void MouseDown(BPoint where) override;
    void MouseMoved(BPoint where, uint32 transit, const BMessage* dragMessage) override;
    void KeyDown(const char* bytes, int32 numBytes) override;

    // Only the width is taken.
    void ResizeTo(float width, float height) override;
    virtual void MouseClick();
    virtual void SetText(const std::string& value);
    // Takes the open editor's text as the value; an 'IOVM' message also closes the editor.
    virtual void GetTextCont(const BMessage* message);
    // Disabling closes the editor that is open, whichever field has it.
    virtual void SetEnabled(bool enabled);
    // Opens the editor.
    virtual void AddBTC();
    // Closes an open editor as Enter does.
    virtual void DecBTC();

    const std::string& Text() const { return fValue; }
    const std::string& DisplayText() const { return fDisplayText; }
    bool IsEnabled() const { return fEnabled; }
    BMessage& Message() { return fMessage; }

    // The one field of the program whose editor is open, or null. It may belong to another thread.
    static const TIOView* efocus();

private:
    void CloseOpenEditor();
    void CloseEditor(bool cancelled);
    void Post(bool cancelled);

    std::string fLabel;
    std::string fValue;
    std::string fDisplayText;
    BMessage fMessage;
    bool fEnabled = true;
    bool fFocused = false;
    // Children while the editor is open, else null.
    ETextControl* fEditor = nullptr;
    BButton* fEscapeButton = nullptr;
};
