#pragma once

#include "kit/backend/WindowPort.h"
#include "kit/backend/x11/X11Connection.h"

namespace kit {

class PixelBuffer;

// What the window manager is told about a window.
class X11Hints {
public:
    X11Hints(const X11Connection& connection, Window window);

    void SetTitle(const std::string& title) const;
    void SetGeometry(const WindowState& state) const;
    void SetDecorations(const WindowState& state) const;
    // Heeded only before the window is mapped.
    void SetRole(const WindowState& state) const;
    // Window managers follow a change of the owner also while the window shows.
    void SetOwner(const WindowState& state) const;

private:
    void SetIcon(const PixelBuffer& icon) const;
    void SetAtoms(const char* property, std::initializer_list<const char*> names) const;

    const X11Connection& fConnection;
    const Window fWindow;
};

}
