#include "kit/backend/x11/X11Selection.h"

#include "kit/support/OS.h"
#include "kit/support/Utf8.h"

#include <poll.h>

namespace kit {

namespace {

constexpr bigtime_t kPatience = 2'000'000;
constexpr size_t kLargestContents = size_t(256) << 20;

}

X11Selection::X11Selection(const X11Connection& connection, Atom selection, Time time)
    : fConnection(connection)
    , fSelection(selection)
    , fTime(time)
    , fWindow(connection.CreateHiddenWindow())
    , fProperty(connection.AtomOf("_KIT_TRANSFER"))
{
}

X11Selection::~X11Selection()
{
    XDestroyWindow(fConnection.Get(), fWindow);
}

Atom X11Selection::TextTarget(const X11Connection& connection, const std::vector<Atom>& offered)
{
    for (const char* name : { "UTF8_STRING", "text/plain;charset=utf-8", "text/plain", "STRING" }) {
        if (const Atom target = connection.AtomOf(name); std::count(offered.begin(), offered.end(), target) > 0)
            return target;
    }
    return None;
}

bool X11Selection::Await(int type, XEvent& event)
{
    const bigtime_t deadline = system_time() + kPatience;
    while (!XCheckTypedWindowEvent(fConnection.Get(), fWindow, type, &event)) {
        const bigtime_t remaining = deadline - system_time();
        if (remaining <= 0)
            return false;
        pollfd source { fConnection.Descriptor(), POLLIN, 0 };
        poll(&source, 1, remaining / 1000 + 1);
    }
    return true;
}

std::optional<X11Connection::Property> X11Selection::Read(Atom target)
{
    if (target == None)
        return std::nullopt;
    XConvertSelection(fConnection.Get(), fSelection, target, fProperty, fWindow, fTime);
    XEvent answer;
    if (!Await(SelectionNotify, answer) || answer.xselection.property == None)
        return std::nullopt;

    X11Connection::Property contents = fConnection.ReadProperty(fWindow, fProperty, true);
    if (contents.type == fConnection.AtomOf("INCR"))
        return ReadInPieces();
    return contents;
}

// The owner writes the next piece whenever the last one has been removed, and ends with an empty one.
std::optional<X11Connection::Property> X11Selection::ReadInPieces()
{
    X11Connection::Property whole;
    for (XEvent event; Await(PropertyNotify, event) && whole.bytes.size() <= kLargestContents;) {
        if (event.xproperty.state != PropertyNewValue)
            continue;
        const X11Connection::Property piece = fConnection.ReadProperty(fWindow, fProperty, true);
        if (piece.type == None)
            continue;
        whole.type = piece.type;
        if (piece.bytes.empty())
            return whole;
        whole.bytes += piece.bytes;
    }
    return std::nullopt;
}

std::optional<std::string> X11Selection::ReadText(Atom target)
{
    const std::optional<X11Connection::Property> contents = Read(target);
    if (!contents)
        return std::nullopt;
    if (contents->type != XA_STRING)
        return contents->bytes;

    std::string text;
    for (const unsigned char latin1 : contents->bytes)
        text += ToUtf8(latin1);
    return text;
}

}
