/*
 * Answers the toolkit's questions about screen and keyboard over one shared connection, and gives
 * each window a connection of its own. A mutex serializes the use of the shared connection and of
 * the keyboard state that is fed from it. Clipboard calls go to an object with its own lock and
 * connection, so they do not take this mutex.
 */
#include "kit/backend/x11/X11Backend.h"

#include "kit/backend/Backend.h"
#include "kit/backend/x11/X11Clipboard.h"
#include "kit/backend/x11/X11Window.h"

namespace kit {

namespace {

// Windows and the clipboard have connections of their own; this one answers the questions of any thread.
class X11Backend final : public Backend {
public:
    explicit X11Backend(std::unique_ptr<X11Connection> connection)
        : fConnection(std::move(connection))
        , fKeyboard(*fConnection)
    {
    }

    bool IsHeadless() const override { return false; }

    BRect ScreenFrame() override
    {
        std::lock_guard guard(fMutex);
        return fConnection->FrameOf(fConnection->Root());
    }

    key_info Keyboard() override
    {
        std::lock_guard guard(fMutex);
        // Nothing is selected here, but every connection is told when the keyboard's layout changes.
        for (XEvent event; XPending(fConnection->Get()) > 0;) {
            XNextEvent(fConnection->Get(), &event);
            fKeyboard.Follow(event);
        }
        return fKeyboard.Query();
    }

    void Bell() override
    {
        std::lock_guard guard(fMutex);
        XBell(fConnection->Get(), 0);
        // XBell has no reply to wait for, so without the flush it could sit in Xlib's output
        // buffer.
        XFlush(fConnection->Get());
    }

    void SetClipboard(ClipboardContent content) override { fClipboard.Offer(std::move(content)); }
    std::optional<ClipboardContent> ForeignClipboard() override { return fClipboard.FetchForeign(); }
    void PersistClipboard() override { fClipboard.Persist(); }

    std::unique_ptr<NativeWindow> CreateWindow(WindowPort& port) override
    {
        // The shared connection is not touched, so no lock is taken. The window owns the new
        // connection; the result is null if it cannot be opened.
        std::unique_ptr<X11Connection> connection = X11Connection::Open();
        return connection ? std::make_unique<X11Window>(std::move(connection), port) : nullptr;
    }

private:
    std::mutex fMutex;
    // Declared before the keyboard, which is constructed from it.
    const std::unique_ptr<X11Connection> fConnection;
    X11Keyboard fKeyboard;
    X11Clipboard fClipboard;
};

}

Backend* OpenX11Backend()
{
    std::unique_ptr<X11Connection> connection = X11Connection::Open();
    // Only a TrueColor visual has the fixed channel masks that X11Backdrop converts pixels with.
    if (!connection || DefaultVisual(connection->Get(), DefaultScreen(connection->Get()))->c_class != TrueColor)
        return nullptr;
    return new X11Backend(std::move(connection));
}

}
