#include "widgets/clView.h"

#include "app/Colors.h"
#include "base/Drawing.h"
#include "base/ProjectLock.h"
#include "kit/interface/Window.h"

#include <cmath>
#include <cstdio>

namespace {

constexpr bigtime_t kPauseAfterFlash = 150'000;

}

clView::clView(BRect frame, const std::string& prefix, const std::string& text, int32 mode, uint32 resizingMode,
    const BMessage& message)
    : BControl(frame, "clv", text.c_str(), new BMessage(message), resizingMode, B_WILL_DRAW | B_FRAME_EVENTS)
    , m_prefix(prefix)
    , m_text(text)
    , m_mode(mode)
{
    SetFont(mode == kFlashButton || mode == kLabel ? be_plain_font : be_bold_font);
    SetViewColor(ui_color(B_MENU_BACKGROUND_COLOR));
    SetPenColors(this, ViewColor());
}

void clView::MessageReceived(BMessage* message)
{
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
        std::printf("clView draw: PARENT=NULL\n");
        std::printf("clView is Draw (%s|%s) %d\n", m_prefix.c_str(), m_text.c_str(), IsEnabled());
        return;
    }

    DrawGround();
    DrawFrame();
    if (!IsEnabled()) {
        SetPenColors(this, m_trouble ? tint_color(uc_KNA, kTintLight) : backcolor);
        FillRoundRect(Bounds().InsetByCopy(1, 1), 4, 4);
    }
    DrawTexts();
    SetPenColors(this, ViewColor());
}

void clView::DrawGround()
{
    const rgb_color plain = ui_color(B_MENU_BACKGROUND_COLOR);
    uc_MOC = tint_color(plain, kTintDark2);
    // The frames take their shades from the view colour.
    SetViewColor(m_trouble ? uc_KNA : plain);

    const bool lit = m_spot || (m_hovered && m_mode == kHoverButton && IsEnabled() && !m_trouble);
    SetPenColors(this, lit ? uc_MOC : ViewColor());
    FillRect(Bounds());
}

void clView::DrawFrame()
{
    if (m_mode == kFlashButton || m_mode == kHoverButton)
        BorderAsBut(this);
    else if (m_mode == kRoundButton)
        AsZetaButton(this, m_spot);
    else if (m_mode == kBox)
        BorderAsZeta(this, true);

    if (cornerMark && IsEnabled())
        Dotter(this, nullptr, nullptr, kDotterCorner, m_spot);
    if (holidayMark >= 1) {
        SetHighColor(uc_HDY);
        StrokeRoundRect(Bounds().InsetByCopy(1, 1), 2, 2);
        StrokeRoundRect(Bounds().InsetByCopy(2, 2), 2, 2);
    }
}

void clView::DrawTexts()
{
    const BRect bounds = Bounds();
    const std::string text = m_prefix + m_text;
    SetFontSize(11);
    if (bounds.Width() < StringWidth(text))
        SetFontSize(10);

    SetHighColor(WidgetTextColor(IsEnabled()));
    DrawString(text, BPoint((bounds.Width() - StringWidth(text)) / 2 + 1, std::ceil(bounds.Height() * 0.74f)));
}

void clView::MouseDown(BPoint)
{
    if (!IsEnabled() || m_mode == kLabel)
        return;
    if (m_mode == kFlashButton) {
        FlashView(this, 1);
        Flush();
        ProjectLock::Pause(kPauseAfterFlash);
    }
    Window()->PostMessage(Message());
}

void clView::MouseMoved(BPoint, uint32 transit, const BMessage*)
{
    if (transit != B_ENTERED_VIEW && transit != B_EXITED_VIEW)
        return;
    m_hovered = transit == B_ENTERED_VIEW;
    if (m_mode == kHoverButton && IsEnabled())
        Invalidate();
}

void clView::SetFlags(uint32 flags)
{
    BControl::SetFlags(Flags() | flags);
}

void clView::SetSpot(bool on, bool redraw)
{
    m_spot = on;
    if (redraw)
        Invalidate();
}

void clView::SetTrouble(bool on)
{
    if (on == m_trouble)
        return;
    m_trouble = on;
    Invalidate();
}

void clView::SetPrevText(const std::string& prefix, bool redraw)
{
    m_prefix = prefix;
    if (redraw)
        Invalidate();
}

void clView::SetText(const std::string& text, bool redraw)
{
    m_text = text;
    if (redraw)
        Invalidate();
}

void clView::SetModus(int32 mode, bool redraw)
{
    if (mode == m_mode)
        return;
    m_mode = mode;
    if (redraw)
        Invalidate();
}

void clView::PrintToStream() const
{
    std::printf("clView: %p |%d|%s|%s| %d\n", static_cast<const void*>(this), cornerMark, m_prefix.c_str(),
        m_text.c_str(), m_mode);
}
