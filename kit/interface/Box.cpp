/*
 * Draws a border whose top edge runs through the middle of an optional label. The label is either
 * a text, painted by Draw(), or a child view that paints itself; setting one clears the other
 * through ClearLabel(). LabelHeight() covers both kinds and so decides where the border starts.
 */
#include "kit/interface/Box.h"

#include "kit/interface/Theme.h"

namespace theme = kit::theme;

namespace {

constexpr float kLabelLeft = 10;
constexpr float kLabelGap = 4;

}

BBox::BBox(BRect frame, const char* name, uint32 resizingMode, uint32 flags, border_style border)
    : BView(frame, name, resizingMode, flags | B_WILL_DRAW | B_FULL_UPDATE_ON_RESIZE)
    , fBorder(border)
{
    SetFont(be_bold_font);
}

void BBox::SetBorder(border_style border)
{
    fBorder = border;
    Invalidate();
}

void BBox::SetLabel(const char* label)
{
    // Copied before ClearLabel(), since the argument may be what Label() returned and would be
    // emptied with it.
    std::string text = label ? label : "";
    ClearLabel();
    fLabel = std::move(text);
}

status_t BBox::SetLabel(BView* labelView)
{
    ClearLabel();
    if (labelView) {
        fLabelView = labelView;
        labelView->MoveTo(kLabelLeft, 0);
        AddChild(labelView);
    }
    return B_OK;
}

void BBox::AttachedToWindow()
{
    theme::AdoptBackground(*this);
}

void BBox::Draw(BRect)
{
    BRect frame = Bounds();
    // A label 15 high puts the top edge at 7, and no label leaves it at 0.
    frame.top += std::floor(LabelHeight() / 2);

    if (fBorder == B_PLAIN_BORDER) {
        theme::Outline(*this, frame, theme::kFaintBorder);
    } else if (fBorder == B_FANCY_BORDER) {
        PushState();
        SetHighColor(tint_color(ViewColor(), B_DARKEN_2_TINT));
        StrokeRoundRect(frame, 3, 3);
        PopState();
    }

    if (fLabel.empty())
        return;
    const float right = std::min(kLabelLeft + std::ceil(StringWidth(fLabel)), frame.right - kLabelLeft);
    const BRect label(kLabelLeft, 0, right, LabelHeight() - 1);
    // Wipes the border behind the text, with a gap of 4 on either side, so it has to come after
    // the border.
    theme::Fill(*this, label.InsetByCopy(-kLabelGap, 0), ViewColor());
    theme::DrawLabel(*this, label, fLabel, B_ALIGN_LEFT, theme::kText);
}

void BBox::ClearLabel()
{
    fLabel.clear();
    delete fLabelView;
    fLabelView = nullptr;
    Invalidate();
}

float BBox::LabelHeight() const
{
    if (fLabelView)
        return fLabelView->Frame().Height();
    return fLabel.empty() ? 0 : theme::LineHeight(Font());
}
