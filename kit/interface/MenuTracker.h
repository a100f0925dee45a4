#pragma once

#include "kit/interface/MenuLevel.h"
#include "kit/interface/Window.h"

#include <functional>
#include <optional>

namespace kit {

// What is to be opened: the menus of a bar, or a pop-up menu as a single title without extent.
struct MenuRequest {
    struct Title {
        BRect frame;
        // Null for a title that opens nothing.
        std::shared_ptr<const MenuSheet> sheet;
    };

    MenuHandle owner;
    std::vector<Title> titles;
    int32 firstTitle = 0;
    bool byKeyboard = false;
    // A release in here leaves the menu open.
    BRect clickToOpen;
    // Both run in the open menu's thread; the second exactly once, with null when nothing was chosen.
    std::function<void(int32 title)> titleOpened;
    std::function<void(const MenuItemHandle& chosen)> closed;
};

// The window of the open menu. It takes all input until something is chosen, and steers the windows of the
// submenus. One menu is open at a time: opening another closes it.
class MenuTracker : public BWindow {
public:
    static void Open(MenuRequest request);
    static void CloseMenuOf(const MenuHandle& owner);
    // Invalid while no menu is open.
    static BMessenger Current();

    ~MenuTracker() override;

    // The open menu and its open submenus.
    const std::vector<MenuLevel>& Levels() const { return fLevels; }
    // Chooses an entry of the open menu, or of one of its submenus, and quits.
    void Choose(const MenuSheet::Entry& entry);

    void DispatchMessage(BMessage* message, BHandler* handler) override;

private:
    MenuTracker(MenuRequest request, const MenuLevel& first);

    void PointerMoved(BPoint where);
    void PointerPressed(BPoint where);
    void PointerReleased(BPoint where);
    void KeyPressed(char key);
    bool IsHeadingForSubmenu(size_t depth, BPoint step) const;
    std::optional<size_t> DepthAt(BPoint where) const;
    int32 TitleAt(BPoint where) const;

    void OpenTitle(int32 title);
    void StepTitle(int32 direction);
    void Hover(size_t depth, BPoint where);
    void Select(size_t depth, int32 index);
    void StepSelection(int32 direction, char letter = 0);
    void Scroll(size_t depth, float distance);
    bool OpenSubmenu();
    void CloseLevelsAfter(size_t depth);
    void Refresh(size_t depth);

    MenuRequest fRequest;
    int32 fTitle;
    std::vector<MenuLevel> fLevels;
    // One pane for each level; the first is this window's own.
    std::vector<BMessenger> fPanes;
    BPoint fOpenedAt;
    BPoint fPointer;
    // A release chooses only after the user has moved or pressed anew, not at the end of the opening click.
    bool fArmed = false;
    MenuItemHandle fChosen;
};

}
