/*
 * Starts an Xvfb server, and Openbox in it unless told otherwise, then drives and observes the
 * programs shown there. Input goes through xdotool, one run per action, while windows, focus and
 * grabs are read over a connection that the session keeps open. The constructor changes the
 * display variables of the whole process and the destructor sets them back to headless, so two
 * sessions must not overlap.
 */
#include "tests/support/XSession.h"

#include "kit/backend/Backend.h"
#include "kit/translation/ImageCodec.h"
#include "tests/support/Sandbox.h"
#include "tests/support/Wait.h"

#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>

// After GoogleTest, which uses names that X11 defines as macros.
#include "kit/backend/x11/X11Connection.h"

namespace {

// Xvfb writes its display number as a line of its own when it is ready.
std::string DisplayNumber(const std::string& output)
{
    std::istringstream lines(output);
    // The last line counts only when a newline ends it. Otherwise a half-written "9" could be
    // taken for display 99. Lines with other characters, such as warnings in the same log, are
    // passed over.
    for (std::string line; std::getline(lines, line) && !lines.eof();) {
        if (!line.empty() && line.find_first_not_of("0123456789") == std::string::npos)
            return line;
    }
    return "";
}

// Each before its children, the topmost last.
void CollectViewable(Display* display, Window parent, std::vector<Window>& windows)
{
    Window root, grandparent;
    Window* children = nullptr;
    unsigned count = 0;
    // Zero means that the query failed, as it does for a window destroyed after its parent listed
    // it.
    if (!XQueryTree(display, parent, &root, &grandparent, &children, &count))
        return;
    // XQueryTree lists children from the bottom of the stack to the top, which gives the result
    // its order.
    for (unsigned index = 0; index < count; ++index) {
        XWindowAttributes attributes;
        // A window is viewable only if all its ancestors are mapped, so nothing below a hidden one
        // needs a visit.
        if (!XGetWindowAttributes(display, children[index], &attributes) || attributes.map_state != IsViewable)
            continue;
        windows.push_back(children[index]);
        CollectViewable(display, children[index], windows);
    }
    XFree(children);
}

std::vector<Window> ViewableWindows(const kit::X11Connection& connection)
{
    std::vector<Window> windows;
    CollectViewable(connection.Get(), connection.Root(), windows);
    return windows;
}

std::string Number(float value)
{
    return std::to_string(kit::ToPixel(value));
}

}

// With -displayfd 1 the server picks a free display and writes its number to standard output,
// where Process records it. -noreset keeps the server from resetting when its last client leaves.
XSession::XSession(Manager manager, int depth)
    : fServer({ "Xvfb", "-displayfd", "1", "-noreset", "-nolisten", "tcp", "-screen", "0",
        "1600x1000x" + std::to_string(depth) })
{
    // Makes this process settle on the headless backend while that is still the one asked for.
    kit::Backend::Get();

    std::string number;
    if (!WaitUntil([&] { return !(number = DisplayNumber(fServer.Output())).empty(); }))
        throw std::runtime_error("Xvfb did not start: " + fServer.Output());
    // Set before any program is started in the session, since a Process inherits the environment
    // as it is at the fork.
    setenv("DISPLAY", (":" + number).c_str(), 1);
    unsetenv("HARVETONE_DISPLAY");
    fConnection = kit::X11Connection::Open();
    if (!fConnection)
        throw std::runtime_error("Xvfb takes no connection: " + fServer.Output());
    if (manager == Manager::Absent)
        return;

    // A window that appears while Openbox is still starting may never be mapped.
    const std::string ready = SandboxPath("openbox-" + std::to_string(fServer.Id()));
    // Openbox runs the startup command once it is up, so the file's existence is the signal. The
    // server's process id tells the file from one left by an earlier session.
    const Process& openbox = Start({ "openbox", "--sm-disable", "--startup", "touch " + ready });
    if (!WaitUntil([&] { return std::filesystem::exists(ready); }))
        throw std::runtime_error("Openbox did not start: " + openbox.Output());
}

XSession::~XSession()
{
    // The programs go while their server still runs. The connection is closed before the server
    // ends too, because Xlib by default exits the process when a connection breaks.
    fPrograms.clear();
    fConnection.reset();
    // Asked politely, it removes its socket.
    fServer.Signal(SIGTERM);
    // If the server does not end in time, the destructor of fServer kills it.
    fServer.Wait();
    unsetenv("DISPLAY");
    setenv("HARVETONE_DISPLAY", "headless", 1);
}

Process& XSession::Start(const kit::Arguments& arguments)
{
    // A list leaves its elements in place, so references returned earlier stay valid when more
    // programs start.
    return fPrograms.emplace_back(arguments);
}

bool XSession::WaitForOutput(const Process& program, std::string_view text)
{
    // The whole output since the start is searched, so text written before this call counts as
    // well.
    return WaitUntil([&] { return program.Output().find(text) != std::string::npos; });
}

XSession::WindowId XSession::FindWindow(std::string_view title) const
{
    WindowId topmost = 0;
    for (const Window window : ViewableWindows(*fConnection)) {
        const kit::X11Connection::Property name = fConnection->ReadProperty(window, XA_WM_NAME);
        // Later windows lie above earlier ones, so the search goes on after a match and the last
        // one wins.
        if (name.type != None && name.bytes.find(title) != std::string::npos)
            topmost = window;
    }
    return topmost;
}

XSession::WindowId XSession::WaitForWindow(std::string_view title) const
{
    WindowId window = 0;
    EXPECT_TRUE(WaitUntil([&] { return (window = FindWindow(title)) != 0; })) << "no window \"" << title << '"';
    return window;
}

bool XSession::WaitUntilGone(std::string_view title) const
{
    return WaitUntil([&] { return FindWindow(title) == 0; });
}

std::vector<XSession::WindowId> XSession::PopUps() const
{
    const std::vector<Atom> popUpType { fConnection->AtomOf("_NET_WM_WINDOW_TYPE_POPUP_MENU") };
    std::vector<Window> windows = ViewableWindows(*fConnection);
    std::erase_if(windows, [&](Window window) {
        // The list of types must be exactly this one; a window that names a further type is
        // dropped.
        return fConnection->ReadProperty(window, fConnection->AtomOf("_NET_WM_WINDOW_TYPE")).Atoms() != popUpType;
    });
    return windows;
}

bool XSession::WaitForGrab() const
{
    Display* display = fConnection->Get();
    return WaitUntil([&] {
        // Tries to take the keyboard itself; AlreadyGrabbed means that another client holds it.
        const int result
            = XGrabKeyboard(display, fConnection->Root(), False, GrabModeAsync, GrabModeAsync, CurrentTime);
        // If the try succeeded, the keyboard has to be free again at once, or this loop would
        // block the very menu it waits for.
        XUngrabKeyboard(display, CurrentTime);
        XSync(display, False);
        return result == AlreadyGrabbed;
    });
}

BRect XSession::FrameOf(WindowId window) const
{
    return fConnection->FrameOf(window != 0 ? window : fConnection->Root());
}

void XSession::Focus(WindowId window) const
{
    // windowactivate is a request to the window manager and does nothing without one; windowfocus
    // sets the focus directly.
    Xdotool({ fConnection->HasWindowManager() ? "windowactivate" : "windowfocus", std::to_string(window) });
    EXPECT_TRUE(WaitUntil([&] {
        Window focus;
        int revertTo;
        XGetInputFocus(fConnection->Get(), &focus, &revertTo);
        return focus == window;
    })) << "the window does not get the keyboard";
}

void XSession::Close(WindowId window) const
{
    // This asks the program to close the window, so it can still put a question first. The
    // connection is not cut.
    fConnection->SendMessage(window, window, "WM_PROTOCOLS", { fConnection->AtomOf("WM_DELETE_WINDOW"), CurrentTime });
    XSync(fConnection->Get(), False);
}

void XSession::MoveMouse(WindowId window, BPoint where) const
{
    // The point (10, 5) in a window at (100, 50) becomes (110, 55) on the screen.
    const BPoint screen = FrameOf(window).LeftTop() + where;
    Xdotool({ "mousemove", Number(screen.x), Number(screen.y) });
}

void XSession::Click(WindowId window, BPoint where, Button button, int count) const
{
    // xdotool clicks where the pointer is, so the move comes first. A count of 2 with 1 ms between
    // makes a double click.
    MoveMouse(window, where);
    Xdotool({ "click", "--repeat", std::to_string(count), "--delay", "1", std::to_string(button) });
}

void XSession::Press(Button button) const
{
    Xdotool({ "mousedown", std::to_string(button) });
}

void XSession::Release(Button button) const
{
    Xdotool({ "mouseup", std::to_string(button) });
}

void XSession::Key(const std::string& keys) const
{
    Xdotool({ "key", keys });
}

void XSession::Type(const std::string& text) const
{
    // The two dashes end the options, so a text that begins with a dash is typed too.
    Xdotool({ "type", "--", text });
}

std::string XSession::Xdotool(kit::Arguments arguments) const
{
    arguments.insert(arguments.begin(), "xdotool");
    return OutputOf(arguments);
}

std::string XSession::ScreenshotPng(WindowId window) const
{
    // Cuts off what lies outside the screen. Edges are inclusive: a frame from 100 to 299 has a
    // width of 199 and gives 200 pixels.
    const BRect frame = FrameOf(window) & FrameOf(0);
    const std::string area = Number(frame.Width() + 1) + "x" + Number(frame.Height() + 1) + "+" + Number(frame.left)
        + "+" + Number(frame.top);
    const std::string dump = SandboxPath("screen.xwd");
    // The whole screen is dumped and then cropped, so anything that covers the window is in the
    // picture as well.
    OutputOf({ "xwd", "-root", "-silent", "-out", dump });
    return OutputOf({ "convert", dump, "-crop", area, "+repage", "png24:-" });
}

std::unique_ptr<BBitmap> XSession::Screenshot(WindowId window) const
{
    return kit::BitmapOfImage(kit::DecodeImage(ScreenshotPng(window)).value());
}

void XSession::SaveScreenshot(const std::string& pngPath, WindowId window) const
{
    PutFile(pngPath, ScreenshotPng(window));
}

bool XSession::WaitForPixel(WindowId window, BPoint where, rgb_color color) const
{
    // Each try takes a new screenshot, which runs two programs.
    return WaitUntil(
        [&] { return Screenshot(window)->PixelAt(kit::ToPixel(where.x), kit::ToPixel(where.y)) == color; });
}
