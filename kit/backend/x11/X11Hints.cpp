/*
 * Translates a window's state into the properties that X11 window managers read: class, icon,
 * title, size limits, decorations, type and owner. The constructor writes what stays the same for
 * the window's life, and the setters each rewrite their own properties from the state they are
 * given. Nothing is cached here, so a setter has to be called again after the state changes.
 */
#include "kit/backend/x11/X11Hints.h"

#include "kit/backend/Desktop.h"

#include <cerrno>
#include <unistd.h>

namespace kit {

namespace {

// The fields of _MOTIF_WM_HINTS, which window managers still go by.
constexpr unsigned long kHasFunctionsAndDecorations = 0x3;
enum Function : unsigned long { kResize = 0x02, kMove = 0x04, kMinimize = 0x08, kMaximize = 0x10, kClose = 0x20 };
enum Decoration : unsigned long { kNoDecorations = 0, kAllDecorations = 0x1, kBorder = 0x2 };

Decoration DecorationOf(window_look look)
{
    if (look == B_NO_BORDER_WINDOW_LOOK)
        return kNoDecorations;
    return look == B_MODAL_WINDOW_LOOK || look == B_BORDERED_WINDOW_LOOK ? kBorder : kAllDecorations;
}

// The order decides when several conditions hold: a floating look with an application-modal feel
// is a dialog, not a utility window, and a pop-up is a menu whatever its look.
const char* TypeOf(const WindowState& state)
{
    if (state.IsPopUp())
        return "_NET_WM_WINDOW_TYPE_POPUP_MENU";
    if (state.feel == B_MODAL_APP_WINDOW_FEEL || state.look == B_MODAL_WINDOW_LOOK)
        return "_NET_WM_WINDOW_TYPE_DIALOG";
    if (state.look == B_FLOATING_WINDOW_LOOK)
        return "_NET_WM_WINDOW_TYPE_UTILITY";
    return state.isOwned ? "_NET_WM_WINDOW_TYPE_DIALOG" : "_NET_WM_WINDOW_TYPE_NORMAL";
}

}

X11Hints::X11Hints(const X11Connection& connection, Window window)
    : fConnection(connection)
    , fWindow(window)
{
    // Instance and class both take the program's file name, without its directory.
    XClassHint names { program_invocation_short_name, program_invocation_short_name };
    XSetClassHint(connection.Get(), window, &names);
    connection.SetProperty(
        window, connection.AtomOf("_NET_WM_PID"), XA_CARDINAL, std::vector { static_cast<unsigned long>(getpid()) });
    // With this protocol announced, the window manager asks the window to close by a message
    // instead of cutting its connection.
    SetAtoms("WM_PROTOCOLS", { "WM_DELETE_WINDOW" });
    SetIcon(Desktop::Get().ApplicationIcon());
}

// The property holds width and height, then the rows from the top, one item a pixel with alpha in
// the highest byte.
void X11Hints::SetIcon(const PixelBuffer& icon) const
{
    if (icon.IsEmpty())
        return;
    const PixelView pixels = icon.View();
    std::vector<unsigned long> items { static_cast<uint32>(pixels.columns), static_cast<uint32>(pixels.rows) };
    for (int y = 0; y < pixels.rows; ++y) {
        for (int x = 0; x < pixels.columns; ++x) {
            const uint8* pixel = pixels.At(x, y);
            // The bytes 0x10, 0x20, 0x30, 0xff in memory become 0xff302010. Alpha is widened first
            // because shifting it as a signed int could set the sign bit and, on conversion, the
            // upper half of the long.
            items.push_back(uint32 { pixel[3] } << 24 | pixel[2] << 16 | pixel[1] << 8 | pixel[0]);
        }
    }
    fConnection.SetProperty(fWindow, fConnection.AtomOf("_NET_WM_ICON"), XA_CARDINAL, items);
}

void X11Hints::SetTitle(const std::string& title) const
{
    const Atom utf8 = fConnection.AtomOf("UTF8_STRING");
    // The STRING type means Latin-1, which agrees with UTF-8 only for ASCII. A title with any byte
    // above 0x7f is therefore labelled as UTF-8 in the old property too.
    const bool isAscii = std::none_of(title.begin(), title.end(), [](char byte) { return byte & 0x80; });
    fConnection.SetProperty(fWindow, XA_WM_NAME, isAscii ? XA_STRING : utf8, title);
    fConnection.SetProperty(fWindow, fConnection.AtomOf("_NET_WM_NAME"), utf8, title);
}

void X11Hints::SetGeometry(const WindowState& state) const
{
    const SizeLimits limits = state.UserLimits();
    XSizeHints hints {};
    hints.flags = USPosition | USSize | PMinSize | PMaxSize | PWinGravity;
    hints.x = state.frame.left;
    hints.y = state.frame.top;
    // A frame's width is the distance between its first and last pixel: left 0 and right 99 are a
    // width of 99 but 100 columns. The limits count the same way.
    hints.width = state.frame.Width() + 1;
    hints.height = state.frame.Height() + 1;
    hints.min_width = limits.minWidth + 1;
    hints.max_width = limits.maxWidth + 1;
    hints.min_height = limits.minHeight + 1;
    hints.max_height = limits.maxHeight + 1;
    // Positions are those of the content, so a stored frame does not creep by the title bar's height.
    hints.win_gravity = StaticGravity;
    XSetWMNormalHints(fConnection.Get(), fWindow, &hints);
}

void X11Hints::SetDecorations(const WindowState& state) const
{
    // Gives the function's bit only if none of the flags is set. With B_NOT_RESIZABLE alone,
    // resizing and maximizing both drop out, and 0x04 | 0x08 | 0x20 = 0x2c remains.
    const auto unless = [&](uint32 flags, Function function) { return state.flags & flags ? 0ul : function; };
    const unsigned long functions = unless(B_NOT_RESIZABLE, kResize) | unless(B_NOT_MOVABLE, kMove)
        | unless(B_NOT_MINIMIZABLE, kMinimize) | unless(B_NOT_ZOOMABLE | B_NOT_RESIZABLE, kMaximize)
        | unless(B_NOT_CLOSABLE, kClose);
    const Atom motif = fConnection.AtomOf("_MOTIF_WM_HINTS");
    // The property is its own type. The first item marks the functions and decorations as valid;
    // the two zeros fill fields that it leaves unmarked.
    fConnection.SetProperty(fWindow, motif, motif,
        std::vector<unsigned long> { kHasFunctionsAndDecorations, functions, DecorationOf(state.look), 0, 0 });
}

void X11Hints::SetRole(const WindowState& state) const
{
    XSetWindowAttributes attributes {};
    // The window manager does not place, decorate or focus a window with this attribute, so a
    // pop-up appears exactly where it is put.
    attributes.override_redirect = state.IsPopUp();
    XChangeWindowAttributes(fConnection.Get(), fWindow, CWOverrideRedirect, &attributes);

    XWMHints hints {};
    hints.flags = InputHint;
    // Tells the window manager whether it should give this window the keyboard focus.
    hints.input = state.TakesFocus();
    XSetWMHints(fConnection.Get(), fWindow, &hints);

    SetAtoms("_NET_WM_WINDOW_TYPE", { TypeOf(state) });
    if (state.feel == B_MODAL_APP_WINDOW_FEEL)
        SetAtoms("_NET_WM_STATE", { "_NET_WM_STATE_MODAL" });
}

// The owner's id is used as its X window. Without an owner the property is deleted, so that a
// former owner does not keep the window above itself.
void X11Hints::SetOwner(const WindowState& state) const
{
    if (state.ownerId != None)
        XSetTransientForHint(fConnection.Get(), fWindow, state.ownerId);
    else
        XDeleteProperty(fConnection.Get(), fWindow, XA_WM_TRANSIENT_FOR);
}

void X11Hints::SetAtoms(const char* property, std::initializer_list<const char*> names) const
{
    std::vector<Atom> atoms;
    for (const char* name : names)
        atoms.push_back(fConnection.AtomOf(name));
    fConnection.SetProperty(fWindow, fConnection.AtomOf(property), XA_ATOM, atoms);
}

}
