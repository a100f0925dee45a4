/*
 * Paints a caption cell in one of several looks and turns a click into the control's message,
 * posted to the window it stands in. Draw works in layers: DrawGround goes first because it sets
 * the view colour that the frames shade from, then come the frame and its marks, and the texts
 * last. The setters only store state that the next Draw reads; those with a redraw argument leave
 * the repaint to the caller, so several changes can share one.
 */
#include "widgets/clView.h"

#include "base/Drawing.h"
#include "base/ProjectLock.h"
#include "kit/interface/Window.h"
#include "kit/support/Trace.h"
#include "settings/Colors.h"

#include <cmath>

namespace {

// In microseconds, so 0.15 seconds.
constexpr bigtime_t kPauseAfterFlash = 150'000;
// What the box look's arrow strip and its edge cover at the left.
constexpr float kArrowStripWidth = 10;

}

clView::clView(BRect frame, const std::string& prefix, const std::string& text, int32 mode, uint32 resizingMode,
    const BMessage& message)
    : BControl(frame, "clv", text.c_str(), new BMessage(message), resizingMode, B_WILL_DRAW | B_FRAME_EVENTS)
    , fPrefix(prefix)
    , fText(text)
    , fMode(mode)
{
    // The weight is picked here once, from the first mode; DrawTexts changes only the size.
    SetFont(mode == kFlashButton || mode == kLabel ? be_plain_font : be_bold_font);
    SetViewColor(ui_color(B_MENU_BACKGROUND_COLOR));
    SetPenColors(this, ViewColor());
}

void clView::MessageReceived(BMessage* message)
{
    // The handlers ignore the point, so an empty one will do.
    if (message->what == B_MOUSE_DOWN)
        MouseDown({});
    else if (message->what == B_MOUSE_MOVED)
        MouseMoved({}, message->GetInt32("be:transit"), nullptr);
}

void clView::Draw(BRect)
{
    if (IsHidden())
        return;
    if (Parent() == nullptr) {
        kit::Trace("clView draw: PARENT=NULL\n");
        kit::Trace("clView is Draw (%s|%s) %d\n", fPrefix.c_str(), fText.c_str(), IsEnabled());
        return;
    }

    DrawGround();
    DrawFrame();
    // The veil covers the holiday frame too, but leaves the outermost pixels of the cell and goes
    // under the texts, which stay readable.
    if (!IsEnabled()) {
        SetPenColors(this, fTrouble ? tint_color(uc_KNA, kTintLight) : backcolor);
        FillRoundRect(Bounds().InsetByCopy(1, 1), 4, 4);
    }
    DrawTexts();
    SetPenColors(this, ViewColor());
}

void clView::DrawGround()
{
    const rgb_color plain = ui_color(B_MENU_BACKGROUND_COLOR);
    // Worked out afresh at each drawing, so that it follows a changed menu colour.
    uc_MOC = tint_color(plain, kTintDark2);
    // The frames take their shades from the view colour.
    SetViewColor(fTrouble ? uc_KNA : plain);

    // The spot darkens the ground even in a disabled or troubled cell, while hovering gives way to
    // both states.
    const bool lit = fSpot || (fHovered && fMode == kHoverButton && IsEnabled() && !fTrouble);
    SetPenColors(this, lit ? uc_MOC : ViewColor());
    FillRect(Bounds());
}

void clView::DrawFrame()
{
    if (fMode == kFlashButton || fMode == kHoverButton)
        BorderAsBut(this);
    else if (fMode == kRoundButton)
        AsZetaButton(this, fSpot);
    else if (fMode == kBox)
        BorderAsZeta(this, true);

    if (cornerMark && IsEnabled())
        Dotter(this, nullptr, nullptr, kDotterCorner, fSpot);
    if (holidayMark >= 1) {
        SetHighColor(uc_HDY);
        StrokeRoundRect(Bounds().InsetByCopy(1, 1), 2, 2);
        StrokeRoundRect(Bounds().InsetByCopy(2, 2), 2, 2);
    }
}

void clView::DrawTexts()
{
    const BRect room = TextRoom();
    const std::string text = fPrefix + fText;
    // Starts from 11 again each time, as the last drawing may have left a smaller size.
    SetFontSize(11);
    if (room.Width() < StringWidth(text))
        SetFontSize(10);
    // Beside its arrow strip the box has room for a longer caption, as "Auftragsnr.", only in a smaller size.
    if (fMode == kBox && room.Width() < StringWidth(text))
        SetFontSize(9);

    SetHighColor(WidgetTextColor(IsEnabled()));
    // Centres within the room but takes the baseline from the whole cell. With room.left 10, a
    // room 60 wide and a text 40 wide, x is 10 + 10 + 1 = 21; a height of 13 gives y = ceil(9.62)
    // = 10.
    DrawString(
        text, BPoint(room.left + (room.Width() - StringWidth(text)) / 2 + 1, std::ceil(Bounds().Height() * 0.74f)));
}

BRect clView::TextRoom() const
{
    BRect room = Bounds();
    // A box whose bounds run from 0 to 80 leaves 10 to 79, a width of 69.
    if (fMode == kBox) {
        room.left += kArrowStripWidth;
        room.right -= 1;
    }
    return room;
}

void clView::MouseDown(BPoint)
{
    if (!IsEnabled() || fMode == kLabel)
        return;
    if (fMode == kFlashButton) {
        FlashView(this, 1);
        // Sends the drawing out before the pause; otherwise the flash could sit in the buffer
        // until the pause is over.
        Flush();
        ProjectLock::Pause(kPauseAfterFlash);
    }
    Window()->PostMessage(Message());
}

void clView::MouseMoved(BPoint, uint32 transit, const BMessage*)
{
    if (transit != B_ENTERED_VIEW && transit != B_EXITED_VIEW)
        return;
    // Kept in every mode, so a cell that is enabled or becomes a hover button later knows whether
    // the mouse is over it.
    fHovered = transit == B_ENTERED_VIEW;
    if (fMode == kHoverButton && IsEnabled())
        Invalidate();
}

void clView::SetFlags(uint32 flags)
{
    // A flag cannot be cleared through here: SetFlags(0) changes nothing.
    BControl::SetFlags(Flags() | flags);
}

void clView::SetSpot(bool on, bool redraw)
{
    fSpot = on;
    if (redraw)
        Invalidate();
}

void clView::SetTrouble(bool on)
{
    if (on == fTrouble)
        return;
    fTrouble = on;
    Invalidate();
}

void clView::SetPrevText(const std::string& prefix, bool redraw)
{
    fPrefix = prefix;
    if (redraw)
        Invalidate();
}

void clView::SetText(const std::string& text, bool redraw)
{
    fText = text;
    if (redraw)
        Invalidate();
}

void clView::SetModus(int32 mode, bool redraw)
{
    if (mode == fMode)
        return;
    fMode = mode;
    if (redraw)
        Invalidate();
}

void clView::PrintToStream() const
{
    kit::Trace("clView: %p |%d|%s|%s| %d\n", static_cast<const void*>(this), cornerMark, fPrefix.c_str(), fText.c_str(),
        fMode);
}
