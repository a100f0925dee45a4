/*
 * Runs an open menu in the thread of its own window, turning pointer and key input into
 * selections, submenus and at last a choice, which the destructor reports. fLevels and fPanes run
 * in parallel, the first pair for the tracker's window and each further one for a submenu's
 * window. Handlers change a level first, and Refresh() then copies it to its pane. The globals
 * name the menu opened last, so that opening another closes it.
 */
#include "kit/interface/MenuTracker.h"

#include "kit/backend/WindowPort.h"
#include "kit/interface/MenuLock.h"
#include "kit/interface/MenuPane.h"
#include "kit/interface/Screen.h"

#include <utility>

namespace kit {

namespace {

// How far, in pixels, the pointer may stray from where the menu opened before a release counts as
// a choice.
constexpr float kClickSlack = 4;
constexpr float kWheelDistance = 60;
constexpr float kHoverScrollDistance = 8;
constexpr float kLongestDiagonalStep = 16;

// Guarded by the MenuLock.
BMessenger gCurrent;
MenuHandle gCurrentOwner;

MenuLevel LevelOf(const MenuRequest::Title& title)
{
    return MenuLevel::Below(title.sheet, title.frame, BScreen().Frame());
}

// -1 over the upper arrow band of a menu that scrolls, 1 over the lower one, else 0.
float BandAt(const MenuLevel& level, BPoint where)
{
    if (!level.Scrolls())
        return 0;
    return where.y < level.Viewport().top ? -1 : where.y > level.Viewport().bottom ? 1 : 0;
}

}

void MenuTracker::Open(MenuRequest request)
{
    // Taken out beforehand, because the request is moved into the tracker.
    const MenuHandle owner = request.owner;
    const MenuLevel first = LevelOf(request.titles[request.firstTitle]);
    auto* tracker = new MenuTracker(std::move(request), first);
    // Made before Show(): from then on the tracker runs in its own thread and may quit and be
    // deleted, so the plain pointer is not used again.
    const BMessenger messenger(tracker);
    tracker->Show();

    const MenuLock lock;
    gCurrent.SendMessage(B_QUIT_REQUESTED);
    gCurrent = messenger;
    gCurrentOwner = owner;
}

// Only asks the menu to quit, so it may still be on the screen when this returns. A menu of
// another owner stays open.
void MenuTracker::CloseMenuOf(const MenuHandle& owner)
{
    const MenuLock lock;
    if (owner == gCurrentOwner)
        gCurrent.SendMessage(B_QUIT_REQUESTED);
}

BMessenger MenuTracker::Current()
{
    const MenuLock lock;
    return gCurrent;
}

MenuTracker::MenuTracker(MenuRequest request, const MenuLevel& first)
    : BWindow(first.Frame(), "menu", B_NO_BORDER_WINDOW_LOOK, B_MENU_WINDOW_FEEL, B_AVOID_FOCUS)
    , fRequest(std::move(request))
    , fTitle(fRequest.firstTitle)
    , fLevels { first }
{
    auto* pane = new MenuPane(first);
    AddChild(pane);
    fPanes.emplace_back(pane);

    uint32 buttons = 0;
    pane->GetMouse(&fOpenedAt, &buttons, false);
    pane->ConvertToScreen(&fOpenedAt);
    fPointer = fOpenedAt;
    // Opened by key, the menu starts with its first enabled entry selected.
    if (fRequest.byKeyboard)
        StepSelection(1);
}

// The menu leaves the screen first: what the choice sets off may open a window or take a picture.
MenuTracker::~MenuTracker()
{
    CloseLevelsAfter(0);
    Hide();
    fRequest.closed(fChosen);
}

void MenuTracker::Choose(const MenuSheet::Entry& entry)
{
    // Only noted here; the destructor passes it on after hiding the menu.
    fChosen = entry.item;
    Quit();
}

void MenuTracker::DispatchMessage(BMessage* message, BHandler* handler)
{
    // Input still waiting after a choice must not change it.
    if (IsQuitting())
        return;
    // The port holds back the moves that follow one it has not seen taken, so each is taken here as a window takes
    // its input, or the pointer would move the selection once and then no more.
    fPort->AcceptInput(*message);
    // Messages without a position, such as keys, count as happening where the pointer was last.
    const BPoint where = message->GetPoint("screen_where", fPointer);
    switch (message->what) {
    case B_MOUSE_MOVED:
        PointerMoved(where);
        break;
    case B_MOUSE_DOWN:
        PointerPressed(where);
        break;
    case B_MOUSE_UP:
        PointerReleased(where);
        break;
    case B_MOUSE_WHEEL_CHANGED:
        // Away from the menus the wheel scrolls the innermost one.
        Scroll(DepthAt(where).value_or(fLevels.size() - 1), message->GetFloat("be:wheel_delta_y") * kWheelDistance);
        break;
    case B_KEY_DOWN:
        KeyPressed(message->GetString("bytes")[0]);
        break;
    default:
        BWindow::DispatchMessage(message, handler);
    }
}

void MenuTracker::PointerMoved(BPoint where)
{
    // fPointer is updated first, because Scroll() selects the entry that lies under it.
    const BPoint step = where - std::exchange(fPointer, where);
    // Until armed, a release does nothing, so the click that opened the menu does not also choose.
    // Opened at (100, 50), a move to (103, 52) is still within the slack, and one to (105, 50)
    // arms.
    fArmed = fArmed || !BRect(fOpenedAt, fOpenedAt).InsetByCopy(-kClickSlack, -kClickSlack).Contains(where);
    if (step == BPoint(0, 0))
        return;

    if (const std::optional<size_t> depth = DepthAt(where)) {
        if (const float band = BandAt(fLevels[*depth], where))
            Scroll(*depth, band * kHoverScrollDistance);
        else if (!IsHeadingForSubmenu(*depth, step))
            Hover(*depth, where);
    } else if (const int32 title = TitleAt(where); title >= 0 && title != fTitle) {
        OpenTitle(title);
    } else {
        // Only the innermost menu loses its selection; the entries that lead to it stay selected.
        Select(fLevels.size() - 1, -1);
    }
}

void MenuTracker::PointerPressed(BPoint where)
{
    fArmed = true;
    if (const std::optional<size_t> depth = DepthAt(where)) {
        // A press on an arrow band scrolls by half the viewport.
        if (const float band = BandAt(fLevels[*depth], where))
            Scroll(*depth, band * fLevels[*depth].Viewport().Height() / 2);
        else
            Hover(*depth, where);
    } else if (const int32 title = TitleAt(where); title >= 0 && title != fTitle) {
        OpenTitle(title);
    } else {
        // Reached outside everything, but also on the title that is already open, so pressing that
        // closes its menu.
        Quit();
    }
}

void MenuTracker::PointerReleased(BPoint where)
{
    // Taken out on the first release, so the area holds the menu open just once.
    const BRect clickToOpen = std::exchange(fRequest.clickToOpen, BRect());
    if (!fArmed || clickToOpen.Contains(where))
        return;

    const std::optional<size_t> depth = DepthAt(where);
    if (!depth) {
        // A release over a title that has a menu leaves the menu open.
        if (TitleAt(where) < 0)
            Quit();
        return;
    }
    // Selects the entry under the pointer before it is read. Over an arrow band or a disabled
    // entry nothing is selected, so nothing is chosen.
    Hover(*depth, where);
    const MenuSheet::Entry* entry = fLevels[*depth].SelectedEntry();
    if (entry && !entry->submenu)
        Choose(*entry);
}

void MenuTracker::KeyPressed(char key)
{
    // A submenu that the pointer has opened but not entered does not take the keys.
    if (fLevels.size() > 1 && fLevels.back().Selected() < 0)
        CloseLevelsAfter(fLevels.size() - 2);

    const MenuSheet::Entry* entry = fLevels.back().SelectedEntry();
    switch (key) {
    case B_UP_ARROW:
    case B_DOWN_ARROW:
        StepSelection(key == B_UP_ARROW ? -1 : 1);
        break;
    case B_RIGHT_ARROW:
        // Right enters a submenu if there is one and otherwise goes on to the next title.
        if (OpenSubmenu())
            StepSelection(1);
        else
            StepTitle(1);
        break;
    case B_LEFT_ARROW:
    case B_ESCAPE:
        // Both keys first back out of a submenu. In the first menu Left goes to the previous
        // title, while Escape closes.
        if (fLevels.size() > 1)
            CloseLevelsAfter(fLevels.size() - 2);
        else if (key == B_LEFT_ARROW)
            StepTitle(-1);
        else
            Quit();
        break;
    case B_ENTER:
    case B_SPACE:
        if (OpenSubmenu())
            StepSelection(1);
        else if (entry)
            Choose(*entry);
        break;
    default:
        // A letter only moves the selection to the next entry beginning with it and does not
        // choose.
        if (key > B_SPACE && fLevels.back().Sheet().hasTriggers)
            StepSelection(1, key);
    }
}

// On its way to an open submenu the pointer may cut across the neighbouring entries without closing it.
bool MenuTracker::IsHeadingForSubmenu(size_t depth, BPoint step) const
{
    if (depth + 1 >= fLevels.size())
        return false;
    // Beside() may have put the submenu on the left, which reverses the direction that counts.
    const float towards = fLevels[depth + 1].Frame().left > fLevels[depth].Frame().left ? step.x : -step.x;
    // With a submenu on the right, a step of (6, 4) is heading for it; (3, 5) is too steep and
    // (20, 0) too long.
    return towards > 0 && towards <= kLongestDiagonalStep && std::abs(step.y) <= towards;
}

std::optional<size_t> MenuTracker::DepthAt(BPoint where) const
{
    // Searched from the innermost, since a submenu may cover the menus before it.
    for (size_t depth = fLevels.size(); depth-- > 0;) {
        if (fLevels[depth].Frame().Contains(where))
            return depth;
    }
    return std::nullopt;
}

int32 MenuTracker::TitleAt(BPoint where) const
{
    const auto& titles = fRequest.titles;
    const auto found = std::ranges::find_if(
        titles, [where](const MenuRequest::Title& title) { return title.sheet && title.frame.Contains(where); });
    return found == titles.end() ? -1 : static_cast<int32>(found - titles.begin());
}

void MenuTracker::OpenTitle(int32 title)
{
    // The submenus go first, as they belong to the old title. The first window stays, and
    // Refresh() moves it below the new title.
    CloseLevelsAfter(0);
    fTitle = title;
    fLevels[0] = LevelOf(fRequest.titles[title]);
    Refresh(0);
    fRequest.titleOpened(title);
}

void MenuTracker::StepTitle(int32 direction)
{
    const auto count = static_cast<int32>(fRequest.titles.size());
    int32 title = fTitle;
    // Passes over titles without a menu. The open title has one, so the search ends there at the
    // latest.
    do
        title = (title + direction + count) % count;
    while (!fRequest.titles[title].sheet);

    if (title == fTitle)
        return;
    OpenTitle(title);
    StepSelection(1);
}

void MenuTracker::Hover(size_t depth, BPoint where)
{
    Select(depth, fLevels[depth].EntryAt(where));
    // If a level is still open beyond this one, the selection has not changed. Its submenu then
    // stays, but loses its own selection because the pointer is back in the parent.
    if (depth + 1 == fLevels.size())
        OpenSubmenu();
    else
        Select(depth + 1, -1);
}

void MenuTracker::Select(size_t depth, int32 index)
{
    // Returning here keeps the submenu of an entry open while the pointer moves within that entry.
    if (index == fLevels[depth].Selected())
        return;
    CloseLevelsAfter(depth);
    fLevels[depth].Select(index);
    Refresh(depth);
}

void MenuTracker::StepSelection(int32 direction, char letter)
{
    const int32 index = fLevels.back().NextEntry(direction, letter);
    if (index < 0)
        return;
    // Scrolled into view before Refresh(), so that the pane shows the new selection and the new
    // scroll position together.
    fLevels.back().Reveal(index);
    fLevels.back().Select(index);
    Refresh(fLevels.size() - 1);
}

void MenuTracker::Scroll(size_t depth, float distance)
{
    if (!fLevels[depth].CanScroll(distance))
        return;
    // A submenu stands beside its entry, which is about to move away.
    CloseLevelsAfter(depth);
    fLevels[depth].ScrollBy(distance);
    // Another entry may now lie under the pointer; if the pointer is elsewhere, the selection is
    // cleared.
    fLevels[depth].Select(fLevels[depth].EntryAt(fPointer));
    Refresh(depth);
}

// Opens the submenu of the entry selected in the last level, if it has one.
bool MenuTracker::OpenSubmenu()
{
    const MenuLevel& parent = fLevels.back();
    const MenuSheet::Entry* entry = parent.SelectedEntry();
    if (!entry || !entry->submenu)
        return false;

    const MenuLevel level = MenuLevel::Beside(entry->submenu, parent.EntryFrame(parent.Selected()), BScreen().Frame());
    auto* window = new BWindow(level.Frame(), "submenu", B_NO_BORDER_WINDOW_LOOK, B_POPUP_WINDOW_FEEL, B_AVOID_FOCUS);
    auto* pane = new MenuPane(level);
    window->AddChild(pane);
    // This may move the levels in memory, so parent is not used from here on.
    fLevels.push_back(level);
    fPanes.emplace_back(pane);
    window->Show();
    return true;
}

void MenuTracker::CloseLevelsAfter(size_t depth)
{
    // Goes from the innermost outwards and keeps the levels up to depth. Each window is only asked
    // to quit and closes in its own thread.
    for (; fLevels.size() > depth + 1; fLevels.pop_back(), fPanes.pop_back()) {
        BLooper* window = nullptr;
        fPanes.back().Target(&window);
        BMessenger(window).SendMessage(B_QUIT_REQUESTED);
    }
}

// A submenu's window may have been closed from outside, as when the program quits.
void MenuTracker::Refresh(size_t depth)
{
    // Locking fails once the window is gone; otherwise the lock keeps the pane alive and lets
    // SetLevel() change a view of another thread.
    if (!fPanes[depth].LockTarget())
        return;
    auto* pane = static_cast<MenuPane*>(fPanes[depth].Target());
    pane->SetLevel(fLevels[depth]);
    pane->UnlockLooper();
}

}
