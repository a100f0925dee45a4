#pragma once

#include "kit/interface/MenuSheet.h"

namespace kit {

// One open menu or submenu: where it is on the screen, how far it is scrolled, and which entry is selected.
// A menu too tall for the screen scrolls between two arrow bands.
class MenuLevel {
public:
    // Below a title, or above it where there is more room; at the corner of an empty title, wherever it fits.
    static MenuLevel Below(std::shared_ptr<const MenuSheet> sheet, BRect title, BRect screen);
    // Right of an entry of another menu, or left of it where the screen ends.
    static MenuLevel Beside(std::shared_ptr<const MenuSheet> sheet, BRect entry, BRect screen);

    const MenuSheet& Sheet() const { return *fSheet; }
    // All rectangles and points are in screen coordinates.
    BRect Frame() const { return fFrame; }
    BRect Viewport() const;
    BRect EntryFrame(int32 index) const;
    // The enabled entry at a point, or -1.
    int32 EntryAt(BPoint point) const;

    int32 Selected() const { return fSelected; }
    // Null when nothing is selected.
    const MenuSheet::Entry* SelectedEntry() const;
    void Select(int32 index) { fSelected = index; }
    // The next enabled entry in a direction, wrapping around; with a letter, one that begins with it. Or -1.
    int32 NextEntry(int32 direction, char letter = 0) const;

    bool Scrolls() const;
    bool CanScroll(float direction) const;
    void ScrollBy(float distance);
    void Reveal(int32 index);

private:
    explicit MenuLevel(std::shared_ptr<const MenuSheet> sheet);

    void KeepInside(BRect area);
    float MaxScroll() const;

    std::shared_ptr<const MenuSheet> fSheet;
    BRect fFrame;
    float fScroll = 0;
    int32 fSelected = -1;
};

}
