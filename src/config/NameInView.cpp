/*
 * Shows a small page that asks for a name, with a proposal when the request calls for one. The
 * constructor builds prompt, field and buttons from the page's bounds, and the focus is set later,
 * once there is a window. The buttons send 'N_CA' and 'N_OK', and Name gives the field's text at
 * the moment of the call.
 */
#include "config/NameInView.h"

#include "base/CalDay.h"
#include "base/Drawing.h"
#include "base/FourCharCode.h"
#include "base/ProjectGlobals.h"
#include "base/Text.h"
#include "kit/interface/Button.h"
#include "kit/interface/StringView.h"
#include "kit/interface/TextControl.h"
#include "kit/support/Trace.h"
#include "settings/Hotkeys.h"
#include "settings/Labels.h"
#include "settings/Settings.h"

namespace {

constexpr rgb_color kPageColor = { 216, 216, 216, 255 };
constexpr const char* kNamePrefix = "Proj";

}

std::string ProposedProjectName()
{
    // The day is padded to two digits, so the uncut name has the same length all month.
    return CutText(StringPrintf("%s%02d", kNamePrefix, Today().day), kMaxProjectNameLength);
}

NameInView::NameInView(BRect frame, const char* name, const BMessage* request)
    : BBox(frame, name, B_FOLLOW_ALL_SIDES, B_WILL_DRAW | B_FRAME_EVENTS, B_PLAIN_BORDER)
    , fRequestCode(request ? request->what : 0)
{
    SetViewColor(kPageColor);
    SetFontSize(FO_SIZE);
    kit::Trace("NameInView >> '%s'\n", long2asc(static_cast<int32>(fRequestCode)).c_str());
    if (request)
        request->PrintToStream();

    const float width = Bounds().Width();
    fPrompt = new BStringView(BRect(7, 6, width - 7, 28), "md", Tr(templn, 2));
    fPrompt->SetAlignment(B_ALIGN_CENTER);
    AddChild(fPrompt);

    // Only an 'NNA_' request gets a proposal. Any other code, and the 0 that stands for a null
    // request, starts with an empty field.
    const std::string proposal = fRequestCode == 'NNA_' ? ProposedProjectName() : "";
    fNameField = new BTextControl(BRect(6, 35, width - 6, 55), "tin", nullptr, proposal.c_str(), nullptr);
    fNameField->SetDivider(0);
    AddChild(fNameField);

    // At a width of 300, Cancel runs from 5 to 145 and OK from 156 to 296.
    const float half = width / 2;
    AddButton(5, Tr(templn, 0), 'N_CA');
    fOk = AddButton(half + 6, Tr(templn, 1), 'N_OK');
    // Enter presses OK wherever the focus is. The field sends nothing itself: it would also do so on losing the
    // focus to Cancel.
    fOk->MakeDefault(true);
}

BButton* NameInView::AddButton(float left, const char* label, uint32 code)
{
    const float top = Bounds().Height() - 28;
    auto* button
        = new BButton(BRect(left, top, left + Bounds().Width() / 2 - 10, top + 20), " ", label, new BMessage(code));
    AddChild(button);
    return button;
}

void NameInView::AttachedToWindow()
{
    BBox::AttachedToWindow();
    // Focus belongs to a window, so this cannot be done in the constructor.
    fNameField->MakeFocus(true);
}

std::string NameInView::Name() const
{
    return fNameField->Text();
}

void NameInView::MessageReceived(BMessage* message)
{
    switch (message->what) {
    case B_UNMAPPED_KEY_DOWN:
        ShowWhatKeyPress(message, "NameInView ");
        break;
    // Listed only to keep these codes out of the trace below.
    case 'TICK':
    case '_MCH':
    case B_MOUSE_WHEEL_CHANGED:
    case '_PBL':
    case B_UNMAPPED_KEY_UP:
        break;
    default:
        kit::Trace("NameInView ?? '%s'\n", long2asc(static_cast<int32>(message->what)).c_str());
    }
}

void NameInView::Draw(BRect updateRect)
{
    BBox::Draw(updateRect);
    // Comes after the base class has drawn, so the border lies on top.
    BorderMe(this);
}
