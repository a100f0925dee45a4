/*
 * Keeps the text a field was made with beside the one being edited, and derives everything else
 * from comparing the two. Draw marks the label while they differ, and MouseDown then asks whether
 * to put the first text back. No changed flag is stored, so typing the old text again also removes
 * the mark at the next drawing.
 */
#include "editors/OTextControl.h"

#include "base/Drawing.h"
#include "base/ProjectLock.h"
#include "kit/interface/Alert.h"
#include "kit/interface/Font.h"
#include "kit/interface/KeyCodes.h"
#include "settings/Labels.h"

#include <strings.h>

namespace {

constexpr rgb_color uc_BOLD = { 140, 140, 140, 10 };
constexpr rgb_color kChangedMark = { 20, 250, 20, 255 };
constexpr float kHeight = 16;
constexpr float kTextHeight = 14;

}

OTextControl::OTextControl(BRect frame, const char* name, const char* label, const char* text, BMessage* message)
    : BTextControl(frame, name, label, text, message, B_FOLLOW_LEFT_TOP, B_WILL_DRAW | B_NAVIGABLE)
    , fFirstText(text ? text : "")
{
    ResizeTo(frame.Width(), kHeight);
    BTextView* input = TextView();
    input->MoveBy(0, -2);
    input->ResizeTo(input->Bounds().Width(), 12);
    input->SetTextRect(BRect(2, 0, input->Bounds().Width() - 2, kTextHeight));
}

void OTextControl::AttachedToWindow()
{
    BTextControl::AttachedToWindow();
    if (Parent())
        SetViewColor(Parent()->ViewColor());
    SetFont(be_bold_font);
    SetFontSize(11);

    BTextView* input = TextView();
    const rgb_color field = tint_color(ViewColor(), kTintLight);
    input->SetViewColor(field);
    input->SetLowColor(field);
    BFont font(be_bold_font);
    font.SetSize(10);
    input->SetFontAndColor(&font);
}

void OTextControl::SetDivider(float divider)
{
    BTextControl::SetDivider(divider);
    BTextView* input = TextView();
    // The text view takes what the label leaves: at a width of 200 and a divider of 60 it is 125
    // wide, and its text runs from 2 to 123.
    input->ResizeTo(Bounds().Width() - 15 - Divider(), kTextHeight);
    input->SetTextRect(BRect(2, 0, input->Bounds().Width() - 2, kTextHeight));
}

bool OTextControl::IsChanged() const
{
    return strcasecmp(Text(), fFirstText.c_str()) != 0;
}

void OTextControl::Draw(BRect)
{
    SetHighColor(uc_BOLD);
    DrawString(Label() ? Label() : "", BPoint(4, 12));
    if (!IsChanged())
        return;

    BRect label = Bounds().InsetByCopy(1, 1);
    label.right = Divider();
    SetHighColor(kChangedMark);
    StrokeRoundRect(label, 1.5, 1.5);
    StrokeRect(label.InsetByCopy(1, 1));
    if (Parent())
        SetLowColor(Parent()->ViewColor());
}

// Only a click on the label comes here; the text has a view of its own.
void OTextControl::MouseDown(BPoint)
{
    if (!IsChanged())
        return;

    const std::string question
        = std::string(Tr(templn, 14)) + "\n'" + Text() + "'\n" + Tr(templn, 15) + "\n'" + fFirstText + "'";
    int32 answer;
    {
        // The window holds the project lock while it dispatches this click. It is given up while
        // the alert waits, as other windows would otherwise stand still until the user answers.
        const ProjectLock::Released released;
        auto* alert = new BAlert(
            "oops", question.c_str(), Tr(templn, 12), Tr(templn, 13), nullptr, B_WIDTH_AS_USUAL, B_STOP_ALERT);
        // Escape gives answer 1, and only 0 restores the first text, so the edit survives a
        // dismissed alert.
        alert->SetShortcut(1, B_ESCAPE);
        answer = alert->Go();
    }
    if (answer != 0)
        return;
    SetText(fFirstText.c_str());
    Invalidate();
}
