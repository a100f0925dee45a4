/*
 * Decides who gets a key in a window. A key press is offered to the filters, then to the
 * shortcuts, then to the view with the focus, and without one to the window. A release skips the
 * first two steps, and other messages go to the focus view or the window as they are. The focus
 * and the owners of filters are plain pointers, so Forget has to be called before such a view is
 * gone.
 */
#include "kit/interface/window/KeyRouter.h"

#include "kit/interface/View.h"
#include "kit/interface/window/ViewWalk.h"

namespace kit {

namespace {

constexpr uint32 kShortcutModifiers = B_SHIFT_KEY | B_COMMAND_KEY | B_CONTROL_KEY | B_OPTION_KEY;

constexpr std::pair<char, uint32> kEditingShortcuts[]
    = { { 'x', B_CUT }, { 'c', B_COPY }, { 'v', B_PASTE }, { 'a', B_SELECT_ALL } };

uint32 Lowered(uint32 key)
{
    return key >= 'A' && key <= 'Z' ? key - 'A' + 'a' : key;
}

// Command is implied: 0 stands for Command alone and B_SHIFT_KEY for Command with Shift. Bits
// outside the mask are dropped and cannot prevent a match.
uint32 Normalized(uint32 modifiers)
{
    return (modifiers & kShortcutModifiers) | B_COMMAND_KEY;
}

}

KeyRouter::KeyRouter(BWindow& window, BView& root)
    : fWindow(window)
    , fRoot(root)
{
}

void KeyRouter::Route(BMessage* message)
{
    if (message->what == B_KEY_DOWN) {
        KeyDown(message);
    } else if (message->what == B_KEY_UP && fFocus != nullptr) {
        const std::string bytes = message->GetString("bytes");
        fFocus->KeyUp(bytes.c_str(), bytes.size());
    } else {
        FocusOrWindow()->MessageReceived(message);
    }
}

void KeyRouter::KeyDown(BMessage* message)
{
    // The order matters: a filter that takes the key keeps it from the shortcuts.
    if (RunFilters(*message) || RunShortcut(*message))
        return;
    const std::string bytes = message->GetString("bytes");
    // A view with the focus receives Tab like any other key. Only without one does Tab look for a
    // view to focus, and if there is none, the window gets the key.
    if (fFocus != nullptr)
        fFocus->KeyDown(bytes.c_str(), bytes.size());
    else if (message->GetInt32("key") != B_TAB_KEY || !NavigateFocus(message->GetInt32("modifiers") & B_SHIFT_KEY))
        fWindow.MessageReceived(message);
}

bool KeyRouter::RunFilters(const BMessage& keyDown)
{
    // A filter may add and remove filters.
    const std::vector<Filter> filters(fFilters.rbegin(), fFilters.rend());
    // The newest filter goes first, and the first to answer true ends the round. Owners are
    // checked right before each call, as an earlier filter may have changed the views. A filter
    // added meanwhile waits for the next key.
    const ViewWalk owners({});
    return std::any_of(filters.begin(), filters.end(),
        [&](const Filter& filter) { return owners.IsLeft(filter.owner) && filter.use(keyDown); });
}

bool KeyRouter::RunShortcut(const BMessage& keyDown)
{
    // These come before the editing keys, so a window can give Command+C another meaning.
    for (const Shortcut& shortcut : fShortcuts) {
        if (Matches(keyDown, shortcut.key, shortcut.modifiers)) {
            shortcut.target.SendMessage(&shortcut.message);
            return true;
        }
    }
    // Not posted, or keys that are typed ahead would overtake a paste.
    for (const auto& [key, what] : kEditingShortcuts) {
        if (Matches(keyDown, key, 0)) {
            fWindow.Dispatch(BMessage(what), FocusOrWindow());
            return true;
        }
    }
    return false;
}

BHandler* KeyRouter::FocusOrWindow() const
{
    return fFocus != nullptr ? static_cast<BHandler*>(fFocus) : &fWindow;
}

bool KeyRouter::NavigateFocus(bool backwards)
{
    std::vector<BView*> views = ViewWalk::Tree(fRoot);
    if (backwards)
        std::reverse(views.begin(), views.end());
    // Moves the views after the focus to the front and the focus itself to the end. With A, B, C,
    // D and the focus on B, the search runs C, D, A, B. Without a focus it starts at the first
    // view.
    if (const auto focus = std::find(views.begin(), views.end(), fFocus); focus != views.end())
        std::rotate(views.begin(), focus + 1, views.end());

    const auto next = std::find_if(
        views.begin(), views.end(), [](BView* view) { return (view->Flags() & B_NAVIGABLE) && !view->IsHidden(); });
    if (next == views.end())
        return false;
    (*next)->MakeFocus(true);
    return true;
}

void KeyRouter::AddFilter(BView* owner, BWindow::KeyFilter filter)
{
    fFilters.push_back({ owner, std::move(filter) });
}

void KeyRouter::RemoveFilters(const BView* owner)
{
    std::erase_if(fFilters, [=](const Filter& filter) { return filter.owner == owner; });
}

void KeyRouter::AddShortcut(uint32 key, uint32 modifiers, BMessage message, BHandler* target)
{
    // At most one shortcut exists for a combination, and the newest wins. Both calls normalize
    // alike, so 'C' replaces 'c'.
    RemoveShortcut(key, modifiers);
    fShortcuts.push_back(
        { Lowered(key), Normalized(modifiers), std::move(message), BMessenger(target != nullptr ? target : &fWindow) });
}

void KeyRouter::RemoveShortcut(uint32 key, uint32 modifiers)
{
    std::erase_if(fShortcuts, [=](const Shortcut& shortcut) {
        return shortcut.key == Lowered(key) && shortcut.modifiers == Normalized(modifiers);
    });
}

bool KeyRouter::Matches(const BMessage& keyDown, uint32 key, uint32 modifiers)
{
    const uint32 held = keyDown.GetInt32("modifiers") & kShortcutModifiers;
    key = Lowered(key);
    if (held == Normalized(modifiers) && Lowered(keyDown.GetInt32("raw_char")) == key)
        return true;
    // Some layouts need Shift for digits and signs.
    const bool isLetter = key >= 'a' && key <= 'z';
    // A shortcut for '+' also matches where '+' is typed as Shift and '=': the raw character is
    // '=', but the bytes begin with '+'. Letters are left out because Shift makes a different
    // shortcut of them.
    return !isLetter && key > ' ' && held == (Normalized(modifiers) | B_SHIFT_KEY)
        && uint32(keyDown.GetString("bytes")[0]) == key;
}

void KeyRouter::Forget(const BView* view)
{
    // Clears the pointer without calling the view.
    if (fFocus == view)
        fFocus = nullptr;
    RemoveFilters(view);
}

}
