/*
 * Paints a MenuLevel from the pictures recorded in its sheet, so it needs no menu item. SetLevel()
 * replaces the pane's copy of the level and redraws everything; it needs a pane in a window that
 * the caller has locked. The level counts in screen coordinates, which FromScreen() turns into the
 * pane's.
 */
#include "kit/interface/MenuPane.h"

#include "kit/interface/Theme.h"
#include "kit/interface/Window.h"

namespace kit {

// The base class is initialised first, so the frame is read before the level is moved from.
MenuPane::MenuPane(MenuLevel level)
    : BView(level.Frame().OffsetToCopy(0, 0), "menu", B_FOLLOW_ALL, B_WILL_DRAW)
    , fLevel(std::move(level))
{
    SetViewColor(theme::kMenu);
}

void MenuPane::SetLevel(MenuLevel level)
{
    const BRect frame = level.Frame();
    // Scrolling and selecting leave the frame as it is; opening another title usually does not.
    if (frame != fLevel.Frame()) {
        Window()->MoveTo(frame.LeftTop());
        Window()->ResizeTo(frame.Width(), frame.Height());
    }
    fLevel = std::move(level);
    Invalidate();
}

void MenuPane::Draw(BRect)
{
    theme::Outline(*this, Bounds(), theme::kBorder);
    if (fLevel.Scrolls())
        DrawScrollArrows();

    const BRect viewport = FromScreen(fLevel.Viewport());
    const auto& entries = fLevel.Sheet().entries;
    PushState();
    // Without the clipping, an entry scrolled partly out of view would paint over the arrow bands.
    ClipToRect(viewport);
    for (int32 index = 0; index < std::ssize(entries); ++index) {
        const BRect frame = FromScreen(fLevel.EntryFrame(index));
        if (!frame.Intersects(viewport))
            continue;
        if (index == fLevel.Selected())
            theme::Fill(*this, frame, theme::kSelection);
        // The picture was recorded at the entry's place in the sheet, so only the difference is
        // passed: recorded at 60 and shown at 23 makes -37.
        DrawPicture(&entries[index].picture, frame.LeftTop() - entries[index].frame.LeftTop());
    }
    PopState();
}

BRect MenuPane::FromScreen(BRect rect) const
{
    return rect.OffsetByCopy(-fLevel.Frame().left, -fLevel.Frame().top);
}

void MenuPane::DrawScrollArrows()
{
    const BRect bounds = Bounds();
    const BRect viewport = FromScreen(fLevel.Viewport());
    // An arrow turns faint when there is nothing more to scroll in its direction.
    theme::DrawArrow(*this, theme::Center(BRect(bounds.LeftTop(), viewport.RightTop())), theme::Direction::Up,
        fLevel.CanScroll(-1) ? theme::kGlyph : theme::kFaintBorder);
    theme::DrawArrow(*this, theme::Center(BRect(viewport.LeftBottom(), bounds.RightBottom())), theme::Direction::Down,
        fLevel.CanScroll(1) ? theme::kGlyph : theme::kFaintBorder);
}

}
