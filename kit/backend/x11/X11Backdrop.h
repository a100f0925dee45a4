#pragma once

#include "kit/backend/PixelBuffer.h"
#include "kit/backend/x11/X11Connection.h"

#include <span>

namespace kit {

// The server's copy of a window's pixels. It is the window's background, so the server repairs what gets
// uncovered by itself, even while the window's thread is busy. It goes with the connection.
class X11Backdrop {
public:
    X11Backdrop(const X11Connection& connection, Window window);

    void Present(PixelView pixels, std::span<const PixelRect> parts);

private:
    void Upload(PixelView pixels, PixelRect part);

    Display* const fDisplay;
    const Window fWindow;
    Pixmap fPixmap = None;
    PixelRect fSize;
};

}
