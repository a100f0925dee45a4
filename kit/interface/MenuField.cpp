/*
 * Shows a label and, to the right of a divider, a button that opens a menu. The button is a menu
 * bar with the menu as its one item, so opening, tracking and invoking are those of BMenuBar, and
 * only its looks and the place of its title differ. The enabled state lives in the button and the
 * focus in the field; each asks the other for it when drawing, so a change of either has to
 * repaint both.
 */
#include "kit/interface/MenuField.h"

#include "kit/interface/Theme.h"

namespace theme = kit::theme;

namespace {

constexpr float kLabelInset = 7;
constexpr float kMarkerWidth = 18;
constexpr float kLabelGap = 4;
constexpr float kTallestButton = 22;

}

// A menu bar with one item that looks like a button. It is not the window's menu bar and takes no shortcuts.
class BMenuField::Button : public BMenuBar {
public:
    // The last argument turns off the fitting of the height, which the field sets itself.
    Button(BRect frame, bool fixedSize)
        : BMenuBar(frame, "_mc_mb_", fixedSize ? B_FOLLOW_LEFT_RIGHT : B_FOLLOW_LEFT, B_ITEMS_IN_ROW, false)
        , fFixedSize(fixedSize)
    {
    }

    void ShowMarker(bool shown)
    {
        fShowsMarker = shown;
        Invalidate();
    }

    // The base version is not called: it would make this the window's key menu bar and add a key
    // filter.
    void AttachedToWindow() override { SetViewColor(B_TRANSPARENT_COLOR); }

    void Draw(BRect) override
    {
        // The face may cover only part of the view, so the rest is painted in the field's colour.
        theme::Fill(*this, Bounds(), Parent()->ViewColor());
        // Everything below relies on item 0, which is missing if the menu was refused or taken
        // out.
        if (CountItems() == 0)
            return;

        const bool enabled = ItemAt(0)->IsEnabled();
        const BRect face = TitleFrame(0);
        theme::DrawButtonFace(
            *this, face, { .enabled = enabled, .pressed = OpenIndex() >= 0, .focused = Parent()->IsFocus() });
        const BRect label(face.left + kLabelInset, face.top, face.right - RightInset(), face.bottom);
        theme::DrawLabel(*this, label, ShownLabel(), B_ALIGN_LEFT, theme::TextColor(enabled));
        if (fShowsMarker) {
            theme::DrawArrow(*this, BPoint(face.right - kMarkerWidth / 2, theme::Center(face).y),
                theme::Direction::Down, enabled ? theme::kGlyph : theme::kFaintBorder);
        }
    }

private:
    // Labels begin with blanks to leave room for an icon, which the button does not show.
    std::string ShownLabel() const
    {
        std::string label = ItemAt(0)->Label();
        // A label of blanks only becomes empty, since erase then gets npos as its count. "  Red"
        // becomes "Red".
        return label.erase(0, label.find_first_not_of(' '));
    }

    // Drawing and measuring share this value, so a face that hugs its label leaves just the room
    // that the text needs.
    float RightInset() const { return fShowsMarker ? kMarkerWidth : kLabelInset; }

    // The part of the bar that lies outside the field cannot be seen, so the face ends before it.
    BRect TitleFrame(int32) override
    {
        // Clicks and the position of the opened menu use this frame too, so the area beside the
        // face does not react.
        BRect face = Bounds() & ConvertFromParent(Parent()->Bounds());
        // A label 40.3 wide with the marker shown ends the face at 7 + 41 + 18 = 66, or earlier if
        // the view is narrower.
        if (!fFixedSize)
            face.right = std::min(face.right, kLabelInset + std::ceil(StringWidth(ShownLabel())) + RightInset());
        return face;
    }

    bool fFixedSize;
    bool fShowsMarker = true;
};

BMenuField::BMenuField(BRect frame, const char* name, const char* label, BMenu* menu, uint32 resizingMode, uint32 flags)
    : BMenuField(frame, name, label, menu, false, resizingMode, flags)
{
}

BMenuField::BMenuField(
    BRect frame, const char* name, const char* label, BMenu* menu, bool fixedSize, uint32 resizingMode, uint32 flags)
    : BView(frame, name, resizingMode, flags | B_WILL_DRAW)
    , fLabel(label ? label : "")
    , fMenu(menu)
    , fButton(new Button(BRect(0, 0, frame.Width(), std::min(frame.Height(), kTallestButton)), fixedSize))
{
    // The menu goes into an item owned by the button, so it is deleted along with it.
    fButton->AddItem(menu);
    AddChild(fButton);
    // Comes after the button exists, because it moves and resizes it. Without a label the button
    // takes the full width.
    BMenuField::SetDivider(label ? frame.Width() / 2 : 0);
}

BMenuBar* BMenuField::MenuBar() const
{
    return fButton;
}

BMenuItem* BMenuField::MenuItem() const
{
    // Null when the button holds no item.
    return fButton->ItemAt(0);
}

void BMenuField::SetLabel(const char* label)
{
    fLabel = label ? label : "";
    Invalidate();
}

void BMenuField::SetEnabled(bool enabled)
{
    // The button repaints itself through ItemsChanged; the Invalidate below is for the colour of
    // the label.
    fButton->SetEnabled(enabled);
    Invalidate();
}

bool BMenuField::IsEnabled() const
{
    return fButton->IsEnabled();
}

void BMenuField::SetAlignment(alignment labelAlignment)
{
    fAlignment = labelAlignment;
    Invalidate();
}

void BMenuField::SetDivider(float divider)
{
    // Whole pixels only: a width of 201 with a divider of 100.5 puts the button at 100 with a
    // width of 101. A divider past the right edge gives a width of 0.
    fDivider = std::floor(divider);
    fButton->MoveTo(fDivider, 0);
    fButton->ResizeTo(std::max(Bounds().Width() - fDivider, 0.0f), fButton->Frame().Height());
    Invalidate();
}

void BMenuField::ShowPopUpMarker()
{
    fButton->ShowMarker(true);
}

void BMenuField::HidePopUpMarker()
{
    fButton->ShowMarker(false);
}

void BMenuField::AttachedToWindow()
{
    theme::AdoptBackground(*this);
}

void BMenuField::Draw(BRect)
{
    const BRect label(0, 0, fDivider - kLabelGap, fButton->Frame().bottom);
    // With the divider at 0 the right edge is -4, so the rectangle is invalid and no label is
    // drawn.
    if (label.IsValid())
        theme::DrawLabel(*this, label, fLabel, fAlignment, theme::TextColor(IsEnabled()));
}

void BMenuField::MakeFocus(bool focus)
{
    BView::MakeFocus(focus);
    // The button takes its focus look from the field, so it has to be drawn again.
    Invalidate();
}

void BMenuField::KeyDown(const char* bytes, int32 numBytes)
{
    // Open makes its own checks, so these keys are used up even when no menu opens.
    if (bytes[0] == B_SPACE || bytes[0] == B_DOWN_ARROW)
        fButton->Open(0, true);
    else
        BView::KeyDown(bytes, numBytes);
}
