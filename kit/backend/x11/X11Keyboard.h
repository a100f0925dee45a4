#pragma once

#include "kit/backend/InputEvents.h"
#include "kit/backend/x11/X11Connection.h"

#include <map>

namespace kit {

// Turns the key events of one connection into raw key numbers, modifier words and text.
class X11Keyboard {
public:
    // With a window, dead keys and Compose work in it.
    explicit X11Keyboard(const X11Connection& connection, Window window = None);
    X11Keyboard(const X11Keyboard&) = delete;
    X11Keyboard& operator=(const X11Keyboard&) = delete;
    ~X11Keyboard();

    // Takes note of a change of the layout, and of the keys that are down when the pointer or the focus arrives.
    void Follow(XEvent& event);
    // Nothing for a key that only begins a composed character.
    std::optional<KeyEvent> Translate(XEvent& event);
    // From the state mask of an event, which does not tell left from right.
    uint32 Modifiers(unsigned state) const;
    key_info Query();

private:
    int32 RawKey(unsigned keycode) const;
    bool IsDown(int32 rawKey) const;
    void ReadKeymap(const char* bits);
    unsigned StateAfter(const XKeyEvent& event, int32 rawKey) const;
    std::string Text(XKeyEvent event, int32 rawKey) const;

    Display* const fDisplay;
    XIM fInputMethod = nullptr;
    XIC fInputContext = nullptr;
    // The keys that are down, by key code, each as it was pressed.
    std::map<unsigned, KeyEvent> fDown;
};

}
