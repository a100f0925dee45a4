/*
 * Pairs a label, painted by the control, with a nested text view that does the editing. An edit
 * raises a flag in the text view and sends the modification message; Enter, or losing the focus
 * while the flag is up, lowers it and invokes the control. The control passes text, focus and
 * enabled state down to the text view. The text view in turn has the control redrawn on a focus
 * change, because the outline around the field belongs to the control.
 */
#include "kit/interface/TextControl.h"

#include "kit/interface/ControlSupport.h"
#include "kit/interface/Theme.h"

using kit::StoreSize;
namespace theme = kit::theme;

namespace {

constexpr float kFrameWidth = 2;
constexpr float kTextInset = 2;
constexpr float kLabelGap = 4;

}

class BTextControl::Input : public BTextView {
public:
    Input(BTextControl& control, uint32 flags)
        : BTextView(BRect(0, 0, 1, 1), "_input_", BRect(), B_FOLLOW_ALL, flags)
        , fControl(control)
    {
        SetWordWrap(false);
    }

    void ForgetEdits() { fEdited = false; }

    void MakeFocus(bool focus) override
    {
        // A repeated call would otherwise select the whole text again while the user is typing.
        if (focus == IsFocus())
            return;
        BTextView::MakeFocus(focus);
        fControl.Invalidate();
        if (focus)
            SelectAll();
        else if (fEdited)
            Commit();
    }

    void KeyDown(const char* bytes, int32 numBytes) override
    {
        if (bytes[0] == B_ENTER) {
            // Enter sends the message even when nothing was edited.
            Commit();
            SelectAll();
        } else if (bytes[0] == B_TAB) {
            // Goes past BTextView to the base view, so that a tab is not typed into the field.
            BView::KeyDown(bytes, numBytes);
        } else {
            BTextView::KeyDown(bytes, numBytes);
        }
    }

    void FrameResized(float width, float) override
    {
        // Moves just the right edge; left and top stay as PlaceInput() set them.
        BRect rect = TextRect();
        rect.right = width - kTextInset;
        SetTextRect(rect);
    }

private:
    void Commit()
    {
        // Lowered before the message goes out, so that losing the focus during or after Invoke()
        // does not send the same edit twice.
        fEdited = false;
        fControl.Invoke();
    }

    void TextEdited() override
    {
        fEdited = true;
        if (BMessage* message = fControl.ModificationMessage())
            fControl.Invoke(message);
    }

    // Keeps the field to one line: trailing breaks are dropped and the remaining breaks and tabs
    // become spaces, so "a\nb\n" turns into "a b". For a text of nothing but breaks the search
    // yields npos, npos + 1 wraps to 0, and the whole text is erased.
    std::string AcceptedText(std::string_view text) const override
    {
        std::string line = BTextView::AcceptedText(text);
        line.erase(line.find_last_not_of('\n') + 1);
        std::ranges::replace_if(
            line, [](char byte) { return byte == '\n' || byte == '\t'; }, ' ');
        return line;
    }

    BTextControl& fControl;
    bool fEdited = false;
};

// It is the text view that takes the focus, so it gets the B_NAVIGABLE flag.
BTextControl::BTextControl(BRect frame, const char* name, const char* label, const char* text, BMessage* message,
    uint32 resizingMode, uint32 flags)
    : BControl(
        frame, name, label, message, resizingMode, (flags & ~B_NAVIGABLE) | B_WILL_DRAW | B_FULL_UPDATE_ON_RESIZE)
    , fInput(new Input(*this, flags & B_NAVIGABLE))
    , fInputFlags(fInput->Flags())
    , fDivider(label ? std::floor(frame.Width() / 2) : 0)
{
    AddChild(fInput);
    PlaceInput();
    fInput->SetText(text);
}

// The text view must not report to a control that is half gone when it loses the focus.
BTextControl::~BTextControl()
{
    fInput->ForgetEdits();
    delete fInput;
}

void BTextControl::SetText(const char* text)
{
    fInput->SetText(text);
    // Text set by the program is no edit, so a later loss of focus sends nothing for it.
    fInput->ForgetEdits();
    if (fInput->IsFocus())
        fInput->SelectAll();
}

const char* BTextControl::Text() const
{
    return fInput->Text();
}

BTextView* BTextControl::TextView() const
{
    return fInput;
}

void BTextControl::SetModificationMessage(BMessage* message)
{
    fModificationMessage.reset(message);
}

void BTextControl::SetDivider(float divider)
{
    fDivider = std::floor(divider);
    PlaceInput();
    Invalidate();
}

void BTextControl::SetAlignment(alignment label, alignment text)
{
    fLabelAlignment = label;
    fInput->SetAlignment(text);
    Invalidate();
}

void BTextControl::SetEnabled(bool enabled)
{
    if (enabled == IsEnabled())
        return;
    BControl::SetEnabled(enabled);
    // Giving up the focus commits a pending edit.
    if (!enabled)
        fInput->MakeFocus(false);

    const rgb_color color = theme::TextColor(enabled);
    // Starts from the flags saved at construction, so a field made without B_NAVIGABLE does not
    // gain it by being enabled. Flags set on the text view since then are lost.
    fInput->SetFlags(enabled ? fInputFlags : fInputFlags & ~B_NAVIGABLE);
    fInput->MakeEditable(enabled);
    fInput->MakeSelectable(enabled);
    fInput->SetViewColor(theme::FieldColor({ .enabled = enabled }));
    fInput->SetFontAndColor(nullptr, B_FONT_ALL, &color);
}

void BTextControl::MakeFocus(bool focus)
{
    // On a disabled control even a request for the focus arrives as false.
    fInput->MakeFocus(focus && IsEnabled());
}

void BTextControl::Draw(BRect)
{
    const BRect field = fInput->Frame().InsetByCopy(-kFrameWidth, -kFrameWidth);
    theme::Fill(*this, field, fInput->ViewColor());
    theme::Outline(*this, field, theme::BorderColor({ .enabled = IsEnabled(), .focused = fInput->IsFocus() }));

    // Without a label the divider starts at 0, which puts the right edge at -4; the rectangle is
    // then invalid and no label is drawn.
    const BRect label(0, field.top, fDivider - kLabelGap, field.bottom);
    if (label.IsValid())
        theme::DrawLabel(*this, label, LabelText(), fLabelAlignment, theme::TextColor(IsEnabled()));
}

void BTextControl::MouseDown(BPoint)
{
    MakeFocus(true);
}

void BTextControl::GetPreferredSize(float* width, float* height)
{
    // A line height of 15 gives 22. PlaceInput() turns that into a text view of height 18 with the
    // text at (18 + 1 - 15) / 2 = 2.
    StoreSize({ Bounds().Width(), fInput->LineHeight() + 3 * kFrameWidth + 1 }, width, height);
}

void BTextControl::PlaceInput()
{
    BRect frame = Bounds().InsetByCopy(kFrameWidth, kFrameWidth);
    frame.left += fDivider;
    fInput->MoveTo(frame.LeftTop());
    // A divider near or beyond the right edge would make the width negative.
    fInput->ResizeTo(std::max(frame.Width(), 0.0f), std::max(frame.Height(), 0.0f));

    const float top = std::floor((frame.Height() + 1 - fInput->LineHeight()) / 2);
    fInput->SetTextRect(BRect(kTextInset, top, frame.Width() - kTextInset, frame.Height()));
}
