/*
 * Holds one window's focus, key filters and shortcuts together, so that a key can be tried against
 * each of them from one place. The window, the root view, the focus and the filter owners are
 * plain references and pointers that the router does not own, so none may stay here once its view
 * is gone. A shortcut keeps its target as a BMessenger instead. SetFocus() merely stores the
 * pointer and tells no view.
 */
#pragma once

#include "kit/interface/Window.h"

#include <vector>

namespace kit {

// Keeps a window's focus and takes its keys to filters, shortcuts and views, in the order that
// Window.h describes. Used with the window locked.
class KeyRouter {
public:
    KeyRouter(BWindow& window, BView& root);

    void Route(BMessage* message);

    BView* Focus() const { return fFocus; }
    void SetFocus(BView* view) { fFocus = view; }
    bool NavigateFocus(bool backwards);

    void AddFilter(BView* owner, BWindow::KeyFilter filter);
    void RemoveFilters(const BView* owner);
    void AddShortcut(uint32 key, uint32 modifiers, BMessage message, BHandler* target);
    void RemoveShortcut(uint32 key, uint32 modifiers);
    static bool Matches(const BMessage& keyDown, uint32 key, uint32 modifiers);

    void Forget(const BView* view);

private:
    struct Filter {
        BView* owner;
        BWindow::KeyFilter use;
    };

    struct Shortcut {
        uint32 key;
        uint32 modifiers;
        BMessage message;
        BMessenger target;
    };

    void KeyDown(BMessage* message);
    bool RunFilters(const BMessage& keyDown);
    bool RunShortcut(const BMessage& keyDown);
    BHandler* FocusOrWindow() const;

    BWindow& fWindow;
    BView& fRoot;
    BView* fFocus = nullptr;
    std::vector<Filter> fFilters;
    std::vector<Shortcut> fShortcuts;
};

}
