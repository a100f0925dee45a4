#pragma once

#include "kit/interface/InterfaceDefs.h"
#include "kit/interface/Rect.h"

#include <memory>
#include <optional>
#include <string>

namespace kit {

class NativeWindow;
class WindowPort;

// What the system clipboard carries to and from other programs.
struct ClipboardContent {
    std::optional<std::string> text; // UTF-8
    std::optional<std::string> png; // the bytes of a PNG file

    bool operator==(const ClipboardContent&) const = default;
};

// The display, or the lack of one. Every call works from any thread.
class Backend {
public:
    // Opened at first use and kept for the life of the process: X11, unless the program's display variable (see
    // ProgramIdentity) says "headless" or no display can be opened (which is reported on standard error).
    static Backend& Get();

    // The process cannot outlive its display. Before it ends, this function runs in whichever thread noticed the
    // loss (perhaps in several), with the locks that thread holds. It must not use the display.
    static void SetLossHandler(void (*handler)());
    [[noreturn]] static void DisplayLost();

    virtual ~Backend() = default;

    virtual bool IsHeadless() const = 0;
    virtual BRect ScreenFrame() = 0;
    virtual key_info Keyboard() = 0;
    virtual void Bell() = 0;

    virtual void SetClipboard(ClipboardContent content) = 0;
    // Nothing while the clipboard is still ours; otherwise what the program that owns it hands over
    // within a second or two.
    virtual std::optional<ClipboardContent> ForeignClipboard() = 0;
    // See BClipboard::Persist().
    virtual void PersistClipboard() { }

    // Null when the display takes no more windows.
    virtual std::unique_ptr<NativeWindow> CreateWindow(WindowPort& port) = 0;
};

}
