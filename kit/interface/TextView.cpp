// The text, its layout and its drawing. What the user does to it is in TextViewInput.cpp.

#include "kit/interface/TextView.h"

#include "kit/interface/ControlSupport.h"
#include "kit/interface/Theme.h"
#include "kit/support/Utf8.h"

#include <cstring>

using kit::FitScrollBar;
using kit::TextLayout;
namespace theme = kit::theme;
namespace utf8 = kit::utf8;

BTextView::BTextView(BRect frame, const char* name, BRect textRect, uint32 resizingMode, uint32 flags)
    : BTextView(frame, name, textRect, nullptr, nullptr, resizingMode, flags)
{
}

BTextView::BTextView(BRect frame, const char* name, BRect textRect, const BFont* font, const rgb_color* color,
    uint32 resizingMode, uint32 flags)
    : BView(frame, name, resizingMode, flags | B_WILL_DRAW | B_FRAME_EVENTS)
    , fFont(font)
    , fColor(color ? *color : theme::kText)
    , fTextRect(textRect)
{
    Relayout();
}

void BTextView::SetText(const char* text)
{
    // The largest length means up to the terminator, since Prefix() stops there.
    SetText(text, std::numeric_limits<int32>::max());
}

void BTextView::SetText(const char* text, int32 length)
{
    Replace(0, TextLength(), Prefix(text, length));
    // Replace() has moved both marks behind the new text, so they are reset after it.
    fAnchor = fCaret = 0;
    ScrollTo(0, 0);
}

void BTextView::Insert(const char* text)
{
    Insert(text, std::numeric_limits<int32>::max());
}

void BTextView::Insert(const char* text, int32 length)
{
    // The selected text is not replaced. The new text goes in front of it, and the selection moves
    // along with its text.
    Insert(SelectionStart(), text, length);
}

void BTextView::Insert(int32 offset, const char* text, int32 length)
{
    Replace(Snap(offset), Snap(offset), Prefix(text, length));
}

void BTextView::Delete()
{
    Delete(SelectionStart(), SelectionEnd());
}

void BTextView::Delete(int32 start, int32 end)
{
    if (start < end)
        Replace(Snap(start), Snap(end), {});
}

void BTextView::SetMaxBytes(int32 maxBytes)
{
    fMaxBytes = std::max(maxBytes, 0);
    // Does nothing while the text is within the limit. Otherwise Snap() moves the cut back to the
    // start of a character, so the result may be a little shorter than the limit.
    Delete(fMaxBytes, TextLength());
}

void BTextView::Select(int32 start, int32 end)
{
    // The start may lie behind the end: the anchor and caret keep the given order, and
    // SelectionStart() and SelectionEnd() sort them.
    fAnchor = Snap(start);
    fCaret = Snap(end);
    Invalidate();
}

void BTextView::SelectAll()
{
    Select(0, TextLength());
}

void BTextView::GetSelection(int32* start, int32* end) const
{
    *start = SelectionStart();
    *end = SelectionEnd();
}

void BTextView::ScrollToSelection()
{
    ScrollToOffset(SelectionStart());
}

void BTextView::ScrollToOffset(int32 offset)
{
    const BPoint caret = PointAt(offset);
    const BRect bounds = Bounds();
    const BPoint most = MaxScroll();
    const float margin = std::max(fTextRect.left, 1.0f);

    // Scrolls no further than needed. The inner max brings the caret in from the right, and the
    // outer min, which wins in a narrow view, brings it in from the left. With bounds from 0, a
    // width of 100 and a margin of 4, a caret at 150 gives max(0, 54) = 54, and min(54, 146) keeps
    // it.
    const float x = std::min(std::max(bounds.left, caret.x + margin - bounds.Width()), caret.x - margin);
    const float y = std::min(std::max(bounds.top, caret.y + LineHeight() - bounds.Height()), caret.y - fTextRect.top);
    ScrollTo(std::clamp(std::ceil(x), 0.0f, most.x), std::clamp(std::ceil(y), 0.0f, most.y));
}

void BTextView::MakeEditable(bool editable)
{
    fEditable = editable;
    Invalidate();
}

void BTextView::MakeSelectable(bool selectable)
{
    fSelectable = selectable;
    Invalidate();
}

void BTextView::SetWordWrap(bool wrap)
{
    fWraps = wrap;
    Relayout();
}

void BTextView::MakeResizable(bool resizable, BView* container)
{
    // Null stands for not resizable; without a container the view resizes itself.
    fResized = !resizable ? nullptr : container ? container : this;
    // Wrapping needs a fixed width, while here the width follows the text. Turning resizing off
    // again does not bring the wrapping back.
    fWraps = fWraps && !resizable;
    Relayout();
}

void BTextView::SetAlignment(alignment align)
{
    fAlignment = align;
    Invalidate();
}

void BTextView::SetTabWidth(float width)
{
    fTabWidth = width;
    Relayout();
}

void BTextView::SetTextRect(BRect rect)
{
    if (rect == fTextRect)
        return;
    fTextRect = rect;
    Relayout();
}

void BTextView::SetFontAndColor(const BFont* font, uint32 mask, const rgb_color* color)
{
    // The mask picks which parts of the font are taken over. A null font or colour leaves the
    // present one.
    if (font)
        fFont.Adopt(*font, mask);
    if (color)
        fColor = *color;
    Relayout();
}

// The offset is ignored, as one font and colour serve the whole text.
void BTextView::GetFontAndColor(int32, BFont* font, rgb_color* color) const
{
    if (font)
        *font = fFont;
    if (color)
        *color = fColor;
}

float BTextView::LineWidth(int32 line) const
{
    return fLayout.LineAt(line).width;
}

float BTextView::LineHeight(int32) const
{
    return fLayout.LineHeight();
}

float BTextView::TextHeight(int32 firstLine, int32 lastLine) const
{
    return std::max(std::min(lastLine, CountLines() - 1) - std::max(firstLine, 0) + 1, 0) * LineHeight();
}

// Answers the top left corner of the character in the view's coordinates. At a wrap that is the
// start of the later line.
BPoint BTextView::PointAt(int32 offset) const
{
    offset = Snap(offset);
    const int32 line = fLayout.LineOf(offset);
    return LineOrigin(line) + BPoint(fLayout.XOf(line, offset), 0);
}

// A point outside the text answers an offset on the nearest line.
int32 BTextView::OffsetAt(BPoint point) const
{
    const int32 line = LineAtHeight(point.y);
    return fLayout.OffsetAt(line, point.x - LineOrigin(line).x);
}

void BTextView::AttachedToWindow()
{
    UpdateScrollBars();
}

void BTextView::Draw(BRect updateRect)
{
    // Keeps the font, colour and drawing mode set here from outlasting the text drawing.
    PushState();
    SetFont(&fFont);
    SetHighColor(fColor);
    SetDrawingMode(B_OP_OVER);
    // Draws only the lines that the update rectangle touches. LineAtHeight() clamps, so a
    // rectangle beyond the text still draws the nearest line.
    for (int32 line = LineAtHeight(updateRect.top); line <= LineAtHeight(updateRect.bottom); ++line)
        DrawLine(line);
    PopState();

    // The caret shows only while nothing is selected. It is painted after the text, as a column
    // one unit wide.
    if (IsFocus() && fEditable && fAnchor == fCaret) {
        const BPoint top = PointAt(fCaret);
        const float x = std::floor(top.x);
        theme::Fill(*this, BRect(x, top.y, x, top.y + LineHeight() - 1), fColor);
    }
}

void BTextView::FrameResized(float, float)
{
    // No new layout is needed, because lines wrap at the text rectangle and not at the view's
    // width.
    UpdateScrollBars();
}

void BTextView::MakeFocus(bool focus)
{
    BView::MakeFocus(focus);
    Invalidate();
}

std::string BTextView::Prefix(const char* text, int32 length)
{
    // Takes at most length bytes and stops at a terminator before that, so the text need not be
    // terminated if length is right. Null or a negative length gives an empty string.
    return text ? std::string(text, strnlen(text, std::max(length, 0))) : std::string();
}

int32 BTextView::SelectionStart() const
{
    return std::min(fAnchor, fCaret);
}

int32 BTextView::SelectionEnd() const
{
    return std::max(fAnchor, fCaret);
}

int32 BTextView::Snap(int32 offset) const
{
    return utf8::Floor(fText, std::max(offset, 0));
}

// Answers how many bytes went in. The selection moves with the text around it.
int32 BTextView::Replace(int32 start, int32 end, std::string_view text)
{
    // Counts the bytes about to be removed as free: with a limit of 10, a text of 8 and 2 of them
    // replaced, 4 may go in. The new text is then cut at a character boundary.
    const int32 room = std::max(fMaxBytes - (TextLength() - (end - start)), 0);
    const int32 length = utf8::Floor(text, room);
    fText.replace(start, end - start, text.substr(0, length));
    for (int32* mark : { &fAnchor, &fCaret }) {
        // Replacing 1 to 3 by three bytes takes a mark at 5 to 6. One at 1 or 2 lands behind the
        // new text, at 4, and one at 0 stays.
        if (*mark >= start)
            *mark = std::max(*mark, end) + length - (end - start);
    }
    Relayout();
    return length;
}

void BTextView::Relayout()
{
    // The order matters: the text rectangle is fitted to the new layout, and the scroll bars are
    // then set from both.
    fLayout = TextLayout(fText, fFont, fTabWidth, fWraps ? std::optional<float>(fTextRect.Width()) : std::nullopt);
    FitWidthToText();
    UpdateScrollBars();
    Invalidate();
}

void BTextView::FitWidthToText()
{
    if (!fResized)
        return;
    // May be negative, so the view shrinks with its text as well. A layout 57.2 wide in a
    // rectangle of 50 gives 58 + 1 - 50 = 9. The rectangle is changed directly, since
    // SetTextRect() would start another layout.
    const float growth = std::ceil(fLayout.Width()) + 1 - fTextRect.Width();
    fTextRect.right += growth;
    fResized->ResizeBy(growth, 0);
}

void BTextView::UpdateScrollBars()
{
    const BPoint most = MaxScroll();
    // A rectangle's width is one less than the units it covers, hence the 1.
    const BPoint visible(Bounds().Width() + 1, Bounds().Height() + 1);
    if (BScrollBar* bar = ScrollBar(B_HORIZONTAL))
        FitScrollBar(*bar, visible.x + most.x, visible.x, LineHeight());
    if (BScrollBar* bar = ScrollBar(B_VERTICAL))
        FitScrollBar(*bar, visible.y + most.y, visible.y, LineHeight());
}

// The text rectangle's left and top margins are kept on the far sides too. A lone line never scrolls
// vertically, however low the view is.
BPoint BTextView::MaxScroll() const
{
    const float width = fWraps ? fTextRect.right : fLayout.Width() + 2 * std::max(fTextRect.left, 1.0f);
    const float height = CountLines() == 1 ? 0 : fLayout.Height() + 2 * fTextRect.top;
    // Ten lines of 15 with a top margin of 2 make 154; in bounds of height 99 that leaves 154 - 99
    // - 1 = 54 to scroll. Text that fits gives 0.
    return { std::max(std::ceil(width - Bounds().Width()), 0.0f),
        std::max(std::ceil(height - Bounds().Height() - 1), 0.0f) };
}

int32 BTextView::LineAtHeight(float y) const
{
    // Clamped while still a float, so that a far-off y cannot overflow the conversion to an
    // integer.
    return static_cast<int32>(std::clamp<float>(std::floor((y - fTextRect.top) / LineHeight()), 0, CountLines() - 1));
}

BPoint BTextView::LineOrigin(int32 line) const
{
    // A line wider than the rectangle has no slack and starts at the left, whatever the alignment.
    const float slack = std::max(fTextRect.Width() - LineWidth(line), 0.0f);
    const float indent = fAlignment == B_ALIGN_LEFT ? 0 : fAlignment == B_ALIGN_CENTER ? slack / 2 : slack;
    return { fTextRect.left + std::floor(indent), fTextRect.top + line * LineHeight() };
}

void BTextView::DrawLine(int32 line)
{
    const BPoint origin = LineOrigin(line);
    const BRect row(origin.x, origin.y, origin.x, origin.y + LineHeight() - 1);

    const TextLayout::Line& span = fLayout.LineAt(line);
    // A selection that starts at span.end still counts, as it may hold the line's break.
    if (IsFocus() && fSelectable && fAnchor != fCaret && SelectionStart() <= span.end && SelectionEnd() > span.start) {
        // A selected line break shows as a little more width.
        constexpr float kBreakWidth = 4;
        BRect selected = row;
        // XOf() clamps to the line, so a selection reaching past it fills to the line's edge. On a
        // line from 0 to 3, a selection from 1 to 5 fills from 1 to 3 plus the break's width.
        selected.left += fLayout.XOf(line, SelectionStart());
        selected.right += fLayout.XOf(line, SelectionEnd()) + (SelectionEnd() > span.end ? kBreakWidth : 0);
        // Filled before the text is drawn, or it would cover the characters.
        theme::Fill(*this, selected, theme::kSelection);
    }

    const float baseline = theme::Baseline(fFont, row);
    fLayout.ForEachRun(line, [&](std::string_view run, float x) { DrawString(run, BPoint(origin.x + x, baseline)); });
}
