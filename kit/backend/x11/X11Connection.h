#pragma once

#include "kit/interface/Rect.h"

#include <array>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

// Last, because of the common words that it defines as macros.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace kit {

// One connection to the X server, for one thread at a time.
class X11Connection {
public:
    struct Property {
        Atom type = None;
        // Items of 32 bits are longs here, as Xlib has them.
        std::string bytes;

        std::vector<Atom> Atoms() const;
    };

    // Null if the display cannot be opened.
    static std::unique_ptr<X11Connection> Open();
    // Xlib's locale and input method code shares its tables between connections without guarding them.
    static std::mutex& SharedStateMutex();

    explicit X11Connection(Display* display);
    X11Connection(const X11Connection&) = delete;
    X11Connection& operator=(const X11Connection&) = delete;
    ~X11Connection();

    Display* Get() const { return fDisplay; }
    Window Root() const { return DefaultRootWindow(fDisplay); }
    int Descriptor() const { return ConnectionNumber(fDisplay); }
    Atom AtomOf(const char* name) const { return XInternAtom(fDisplay, name, False); }

    // A window that is never shown, for selections. It goes with the connection.
    Window CreateHiddenWindow() const;
    // In screen coordinates, as the server has it now.
    BRect FrameOf(Window window) const;
    bool HasWindowManager() const;

    Property ReadProperty(Window window, Atom name, bool remove = false) const;
    void SetProperty(Window window, Atom name, Atom type, std::string_view bytes) const;
    void SetProperty(Window window, Atom name, Atom type, const std::vector<unsigned long>& items) const;
    void SendMessage(Window receiver, Window subject, const char* type, const std::array<unsigned long, 5>& data) const;

private:
    Display* const fDisplay;
};

}
