#pragma once

#include "kit/backend/InputEvents.h"
#include "kit/backend/PixelBuffer.h"

#include <span>

namespace kit {

// A window's counterpart on the display. It is made when the window is first shown and is used only
// with the window locked.
class NativeWindow {
public:
    virtual ~NativeWindow() = default;

    // Shows these parts of the window's pixels.
    virtual void Present(PixelView pixels, std::span<const PixelRect> parts) = 0;
    // Carries out what has changed in the window's port and hands the events that have arrived to the
    // Desktop. Answers how soon it wants to be called again even if nothing happens.
    virtual bigtime_t Serve() = 0;
    // Readable when there are events; -1 for none.
    virtual int Descriptor() const = 0;
    // Waits until the display has carried out everything.
    virtual void Sync() = 0;
    virtual PointerState Pointer() = 0;
};

}
