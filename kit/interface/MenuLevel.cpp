/*
 * Does the geometry of one open menu and draws nothing. Below() and Beside() place the frame, and
 * KeepInside() cuts it to the space there is. Whether the menu scrolls is not stored but follows
 * from that cut, as do the viewport and the scroll range. EntryFrame() turns the sheet's own
 * coordinates into screen coordinates, and hit testing and Reveal() build on it.
 */
#include "kit/interface/MenuLevel.h"

#include <cctype>

namespace kit {

namespace {

// The border, and above and below it a little space.
constexpr BPoint kMargin(1, 3);
constexpr float kArrowBand = 14;

bool BeginsWith(const std::string& label, char letter)
{
    // An empty or blank label matches no letter.
    const size_t first = label.find_first_not_of(' ');
    return first != label.npos
        && std::tolower(static_cast<unsigned char>(label[first])) == std::tolower(static_cast<unsigned char>(letter));
}

}

MenuLevel::MenuLevel(std::shared_ptr<const MenuSheet> sheet)
    : fSheet(std::move(sheet))
    , fFrame(fSheet->bounds.InsetByCopy(-kMargin.x, -kMargin.y))
{
}

MenuLevel MenuLevel::Below(std::shared_ptr<const MenuSheet> sheet, BRect title, BRect screen)
{
    MenuLevel level(std::move(sheet));
    level.fFrame.OffsetTo(std::floor(title.left), std::floor(title.bottom) + 1);
    if (title.IsValid() && screen.Intersects(title)) {
        level.fFrame.right = std::max(level.fFrame.right, std::floor(title.right));
        // The menu goes above only if it overflows below and has more room there. On a screen from
        // 0 to 1079 with a title from 900 to 920, a menu 300 high would end at 1221, so the area
        // is cut to end at 899. Cutting at the title also keeps the menu from covering it.
        if (level.fFrame.bottom > screen.bottom && title.top - screen.top > screen.bottom - title.bottom)
            screen.bottom = std::floor(title.top) - 1;
        else
            screen.top = level.fFrame.top;
    }
    level.KeepInside(screen);
    return level;
}

MenuLevel MenuLevel::Beside(std::shared_ptr<const MenuSheet> sheet, BRect entry, BRect screen)
{
    MenuLevel level(std::move(sheet));
    // Raised by the margin, so that the viewport of a menu that does not scroll starts level with
    // the entry.
    level.fFrame.OffsetTo(entry.right + 1, entry.top - kMargin.y);
    if (level.fFrame.right > screen.right)
        level.fFrame.OffsetBy(entry.left - 1 - level.fFrame.right, 0);
    level.KeepInside(screen);
    return level;
}

BRect MenuLevel::Viewport() const
{
    return fFrame.InsetByCopy(kMargin.x, Scrolls() ? kArrowBand : kMargin.y);
}

BRect MenuLevel::EntryFrame(int32 index) const
{
    const BRect viewport = Viewport();
    // With the viewport's top at 103 and a scroll of 40, an entry at 60 in the sheet appears at
    // 123.
    BRect frame = fSheet->entries[index].frame.OffsetByCopy(viewport.left, viewport.top - fScroll);
    // Below() may have widened the menu to its title; entries that reach the sheet's right edge
    // grow along.
    if (fSheet->entries[index].frame.right == fSheet->bounds.right)
        frame.right = viewport.right;
    return frame;
}

int32 MenuLevel::EntryAt(BPoint point) const
{
    // Entries scrolled out of view still have frames, which lie under the arrow bands or beyond
    // the menu.
    if (!Viewport().Contains(point))
        return -1;
    for (int32 index = 0; index < std::ssize(fSheet->entries); ++index) {
        if (fSheet->entries[index].enabled && EntryFrame(index).Contains(point))
            return index;
    }
    return -1;
}

const MenuSheet::Entry* MenuLevel::SelectedEntry() const
{
    return fSelected < 0 ? nullptr : &fSheet->entries[fSelected];
}

int32 MenuLevel::NextEntry(int32 direction, char letter) const
{
    const auto count = static_cast<int32>(fSheet->entries.size());
    // With nothing selected, going down starts from -1 and reaches entry 0. Going up starts from
    // 0, so that five entries give 4; from -1 it would give 3.
    int32 index = fSelected < 0 && direction < 0 ? 0 : fSelected;
    // The last try comes back to the selected entry, which is returned if it alone matches. An
    // empty sheet gives -1.
    for (int32 tried = 0; tried < count; ++tried) {
        index = (index + direction + count) % count;
        const MenuSheet::Entry& entry = fSheet->entries[index];
        if (entry.enabled && (!letter || BeginsWith(entry.label, letter)))
            return index;
    }
    return -1;
}

bool MenuLevel::Scrolls() const
{
    return fSheet->bounds.Height() + 2 * kMargin.y > fFrame.Height();
}

bool MenuLevel::CanScroll(float direction) const
{
    return direction < 0 ? fScroll > 0 : fScroll < MaxScroll();
}

void MenuLevel::ScrollBy(float distance)
{
    fScroll = std::clamp(std::round(fScroll + distance), 0.0f, MaxScroll());
}

void MenuLevel::Reveal(int32 index)
{
    const BRect entry = EntryFrame(index);
    // An entry 20 below the viewport scrolls by 20, one 15 above it by -15, and a visible one by
    // 0. An entry taller than the viewport is shown from its top.
    ScrollBy(std::min(std::max(0.0f, entry.bottom - Viewport().bottom), entry.top - Viewport().top));
}

void MenuLevel::KeepInside(BRect area)
{
    // The right and bottom edges are fitted first and the left and top ones last, so a frame
    // larger than the area keeps its left top corner inside and loses the rest.
    fFrame.OffsetBy(std::min(area.right - fFrame.right, 0.0f), std::min(area.bottom - fFrame.bottom, 0.0f));
    fFrame.OffsetBy(std::max(area.left - fFrame.left, 0.0f), std::max(area.top - fFrame.top, 0.0f));
    fFrame = fFrame & area;
}

float MenuLevel::MaxScroll() const
{
    return std::max(fSheet->bounds.Height() - Viewport().Height(), 0.0f);
}

}
