#include "kit/interface/Theme.h"

#include "kit/interface/View.h"

namespace kit {

namespace theme {

namespace {

constexpr float kCornerRadius = 3;
constexpr float kMarkSize = 12;
constexpr float kMarkGap = 6;
// Half the height of a capital letter, as a part of the font's size.
constexpr float kHalfCapHeight = 0.36f;

// Draws in one colour, with a thin pen, for as long as it lives.
class Ink {
public:
    Ink(BView& view, rgb_color color)
        : fView(view)
    {
        view.PushState();
        view.SetDrawingMode(B_OP_OVER);
        view.SetPenSize(1);
        view.SetHighColor(color);
    }
    ~Ink() { fView.PopState(); }

private:
    BView& fView;
};

rgb_color FaceColor(State state)
{
    if (!state.enabled)
        return kDisabledField;
    if (state.pressed)
        return make_color(200, 206, 215);
    return state.isDefault ? make_color(228, 238, 252) : make_color(246, 246, 247);
}

}

rgb_color TextColor(bool enabled)
{
    return enabled ? kText : kDisabledText;
}

rgb_color BorderColor(State state)
{
    if (!state.enabled)
        return kFaintBorder;
    return state.focused || state.isDefault ? kAccent : kBorder;
}

rgb_color FieldColor(State state)
{
    if (!state.enabled)
        return kDisabledField;
    return state.pressed ? kSelection : kField;
}

float LineHeight(const BFont& font)
{
    font_height height;
    font.GetHeight(&height);
    return std::ceil(height.ascent + height.descent + height.leading);
}

float Baseline(const BFont& font, BRect frame)
{
    return std::floor((frame.top + frame.bottom) / 2 + font.Size() * kHalfCapHeight + 0.25f);
}

BPoint Center(BRect frame)
{
    return { std::floor((frame.left + frame.right) / 2), std::floor((frame.top + frame.bottom) / 2) };
}

void AdoptBackground(BView& view)
{
    if (view.ViewColor() != kField)
        return;
    const BView* behind = view.Parent();
    while (behind && behind->ViewColor() == B_TRANSPARENT_COLOR)
        behind = behind->Parent();
    const rgb_color color = behind ? behind->ViewColor() : ui_color(B_PANEL_BACKGROUND_COLOR);
    view.SetViewColor(color);
    view.SetLowColor(color);
}

void Fill(BView& view, BRect frame, rgb_color color)
{
    const Ink ink(view, color);
    view.FillRect(frame);
}

void Outline(BView& view, BRect frame, rgb_color color)
{
    const Ink ink(view, color);
    view.StrokeRect(frame);
}

void DrawButtonFace(BView& view, BRect frame, State state)
{
    const Ink ink(view, FaceColor(state));
    view.FillRoundRect(frame, kCornerRadius, kCornerRadius);
    view.SetHighColor(BorderColor(state));
    view.StrokeRoundRect(frame, kCornerRadius, kCornerRadius);
    if (state.enabled && state.focused) {
        view.SetHighColor(kSelection);
        view.StrokeRoundRect(frame.InsetByCopy(1, 1), kCornerRadius - 1, kCornerRadius - 1);
    }
}

void DrawLabel(BView& view, BRect frame, std::string text, alignment align, rgb_color color)
{
    const float room = frame.Width() + 1;
    view.TruncateString(&text, B_TRUNCATE_END, room);
    float x = frame.left;
    if (align != B_ALIGN_LEFT)
        x += std::floor((room - view.StringWidth(text)) / (align == B_ALIGN_CENTER ? 2 : 1));

    const Ink ink(view, color);
    view.DrawString(text, BPoint(x, Baseline(view.Font(), frame)));
}

void DrawArrow(BView& view, BPoint center, Direction direction, rgb_color color)
{
    constexpr int kDepth = 4;
    const bool sideways = direction == Direction::Left || direction == Direction::Right;
    const bool backwards = direction == Direction::Left || direction == Direction::Up;

    // Row by row from the tip, which keeps the edges crisp.
    const Ink ink(view, color);
    for (int row = 0; row < kDepth; ++row) {
        const float along = backwards ? row - 1 : 2 - row;
        const BRect span = sideways ? BRect(along, -row, along, row) : BRect(-row, along, row, along);
        view.FillRect(span.OffsetByCopy(center));
    }
}

void DrawTick(BView& view, BPoint center, rgb_color color)
{
    const BPoint points[] = { center + BPoint(-3, 0), center + BPoint(-1, 2.5f), center + BPoint(3.5f, -2.5f) };
    const Ink ink(view, color);
    view.SetPenSize(1.8f);
    view.StrokePolygon(points, std::size(points), false);
}

BRect MarkFrame(const BView& view)
{
    const BRect bounds = view.Bounds();
    return BRect(0, 0, kMarkSize, kMarkSize).OffsetToCopy(bounds.left + 1, Center(bounds).y - kMarkSize / 2);
}

void DrawMarkLabel(BView& view, const char* label, bool enabled)
{
    BRect frame = view.Bounds();
    frame.left = MarkFrame(view).right + kMarkGap;
    DrawLabel(view, frame, label, B_ALIGN_LEFT, TextColor(enabled));
}

BPoint MarkedLabelSize(const BView& view, const char* label)
{
    return { std::ceil(kMarkSize + kMarkGap + view.StringWidth(label) + 3),
        std::max(kMarkSize + 2, LineHeight(view.Font()) + 3) };
}

}

}
