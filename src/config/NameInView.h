#pragma once

#include "kit/interface/Box.h"

#include <string>

class BButton;
class BStringView;
class BTextControl;

// The name page of the card window: a prompt, a field with a proposed name, and Cancel and OK. The card window
// acts on the buttons; the page only shows them.
class NameInView : public BBox {
public:
    // The page reads only the request's code.
    NameInView(BRect frame, const char* name, const BMessage* request);

    void AttachedToWindow() override;
    void MessageReceived(BMessage* message) override;
    void Draw(BRect updateRect) override;

    // What the field holds now.
    std::string Name() const;
    BStringView* TitleView() const { return fPrompt; }
    BTextControl* NameField() const { return fNameField; }
    BButton* OkButton() const { return fOk; }

private:
    BButton* AddButton(float left, const char* label, uint32 code);

    const uint32 fRequestCode;
    BStringView* fPrompt;
    BTextControl* fNameField;
    BButton* fOk = nullptr;
};

// The name that a new project gets unless the user types another: "Proj" and the day of the month, as Proj07.
std::string ProposedProjectName();
