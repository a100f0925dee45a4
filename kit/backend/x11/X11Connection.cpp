// Before X11, which defines common words as macros.
#include "kit/backend/Backend.h"

#include "kit/backend/x11/X11Connection.h"

#include <cstring>

namespace kit {

namespace {

// In units of four bytes: 256 MB.
constexpr long kLongestProperty = 1 << 26;

// Requests about the windows of other programs fail whenever those go away first. Xlib's own handler
// would end the program for that.
int IgnoreError(Display*, XErrorEvent*)
{
    // Xlib ignores this value. The failed call reports through its own result, which callers check
    // or cover with initial values.
    return 0;
}

}

// The bytes hold longs, not 32-bit items: where a long has 8 bytes, 24 bytes make 3 atoms. Copying
// avoids reading a char buffer through an Atom pointer.
std::vector<Atom> X11Connection::Property::Atoms() const
{
    std::vector<Atom> atoms(bytes.size() / sizeof(Atom));
    if (!atoms.empty())
        std::memcpy(atoms.data(), bytes.data(), atoms.size() * sizeof(Atom));
    return atoms;
}

// Not recursive: opening or destroying a connection while holding it would deadlock, as both take
// it themselves.
std::mutex& X11Connection::SharedStateMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::unique_ptr<X11Connection> X11Connection::Open()
{
    static std::once_flag prepared;
    std::call_once(prepared, [] {
        // Has to come before other Xlib calls, since connections are used from several threads.
        XInitThreads();
        XSetErrorHandler(IgnoreError);
        XSetIOErrorHandler([](Display*) -> int { Backend::DisplayLost(); });
        // Xlib's built-in input method does dead keys and Compose without waiting for another program.
        XSetLocaleModifiers("@im=none");
    });

    std::lock_guard guard(SharedStateMutex());
    Display* display = XOpenDisplay(nullptr);
    return display != nullptr ? std::make_unique<X11Connection>(display) : nullptr;
}

X11Connection::X11Connection(Display* display)
    : fDisplay(display)
{
}

X11Connection::~X11Connection()
{
    std::lock_guard guard(SharedStateMutex());
    XCloseDisplay(fDisplay);
}

Window X11Connection::CreateHiddenWindow() const
{
    // Never mapped, so its size and place do not matter.
    const Window window = XCreateSimpleWindow(fDisplay, Root(), 0, 0, 1, 1, 0, 0, 0);
    XSelectInput(fDisplay, window, PropertyChangeMask);
    return window;
}

// A window manager may put the window inside a frame, so the position from XGetGeometry is
// relative to that parent; translating the window's origin to the root overwrites it. BRect
// includes its last pixel: 1920 columns give a right edge of 1919. If the window is gone, the
// initial values give a single pixel at the origin.
BRect X11Connection::FrameOf(Window window) const
{
    Window other;
    int x = 0, y = 0;
    unsigned columns = 1, rows = 1, border, depth;
    XGetGeometry(fDisplay, window, &other, &x, &y, &columns, &rows, &border, &depth);
    XTranslateCoordinates(fDisplay, window, Root(), 0, 0, &x, &y, &other);
    return BRect(0, 0, columns - 1, rows - 1).OffsetToCopy(x, y);
}

bool X11Connection::HasWindowManager() const
{
    XWindowAttributes root;
    // Only one client at a time can select redirection on the root window, and a window manager
    // has to. all_event_masks combines the selections of all clients.
    return XGetWindowAttributes(fDisplay, Root(), &root) && (root.all_event_masks & SubstructureRedirectMask);
}

// A property that does not exist gives type None and no bytes. With remove set, the server deletes
// the property once it has been read to its end.
X11Connection::Property X11Connection::ReadProperty(Window window, Atom name, bool remove) const
{
    Property property;
    int format = 0;
    unsigned long count = 0, remaining = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(fDisplay, window, name, 0, kLongestProperty, remove, AnyPropertyType, &property.type,
            &format, &count, &remaining, &data)
            != Success
        || data == nullptr)
        return {};
    // Xlib returns format 32 as longs: 3 items take 24 bytes where a long has 8, while 5 items of
    // format 8 take 5.
    property.bytes.assign(reinterpret_cast<const char*>(data), count * (format == 32 ? sizeof(long) : format / 8));
    XFree(data);
    return property;
}

void X11Connection::SetProperty(Window window, Atom name, Atom type, std::string_view bytes) const
{
    XChangeProperty(fDisplay, window, name, type, 8, PropModeReplace,
        reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
}

// Format 32 makes Xlib read an array of longs and send the low 32 bits of each, so the items must
// not be packed as uint32.
void X11Connection::SetProperty(Window window, Atom name, Atom type, const std::vector<unsigned long>& items) const
{
    XChangeProperty(fDisplay, window, name, type, 32, PropModeReplace,
        reinterpret_cast<const unsigned char*>(items.data()), items.size());
}

// Sends a client message whose window field names the subject, which may differ from the receiver.
// Shorter data is filled up with zeros. The event is only queued here and leaves with the next
// flush.
void X11Connection::SendMessage(
    Window receiver, Window subject, const char* type, const std::array<unsigned long, 5>& data) const
{
    XEvent event {};
    event.xclient.type = ClientMessage;
    event.xclient.window = subject;
    event.xclient.message_type = AtomOf(type);
    event.xclient.format = 32;
    std::copy(data.begin(), data.end(), event.xclient.data.l);
    // The window manager listens at the root window with these masks.
    const long mask = receiver == Root() ? SubstructureRedirectMask | SubstructureNotifyMask : NoEventMask;
    XSendEvent(fDisplay, receiver, False, mask, &event);
}

}
