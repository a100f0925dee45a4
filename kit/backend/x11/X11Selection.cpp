/*
 * Fetches a selection by asking its owner to write the contents to a property of a hidden window,
 * then waiting for the answer with a deadline. Read returns a small transfer at once and hands an
 * INCR one to ReadInPieces, which feeds IncrementalContents until it ends. ReadText adds the
 * conversion to UTF-8.
 */
#include "kit/backend/x11/X11Selection.h"

#include "kit/support/OS.h"
#include "kit/support/Utf8.h"

#include <poll.h>

namespace kit {

namespace {

// In microseconds, as system_time() counts.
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
    // The connection is held by reference, so it must outlive this object.
    XDestroyWindow(fConnection.Get(), fWindow);
}

Atom X11Selection::TextTarget(const X11Connection& connection, const std::vector<Atom>& offered)
{
    // The order of this list decides, not the order in which the owner offers.
    for (const char* name : { "UTF8_STRING", "text/plain;charset=utf-8", "text/plain", "STRING" }) {
        if (const Atom target = connection.AtomOf(name); std::count(offered.begin(), offered.end(), target) > 0)
            return target;
    }
    return None;
}

bool X11Selection::Await(int type, XEvent& event)
{
    // Each call starts a new deadline, so a long transfer may go on as long as no single piece is
    // late.
    const bigtime_t deadline = system_time() + kPatience;
    while (!XCheckTypedWindowEvent(fConnection.Get(), fWindow, type, &event)) {
        const bigtime_t remaining = deadline - system_time();
        if (remaining <= 0)
            return false;
        pollfd source { fConnection.Descriptor(), POLLIN, 0 };
        // Microseconds become milliseconds, rounded up: 500 left gives 1, where 0 would make the
        // loop spin.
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

// The owner writes the next piece whenever the last one has been removed.
std::optional<X11Connection::Property> X11Selection::ReadInPieces()
{
    IncrementalContents contents(kLargestContents);
    for (XEvent event; Await(PropertyNotify, event);) {
        // Removing the property causes an event too, with another state, and that one is passed
        // over.
        if (event.xproperty.state == PropertyNewValue
            && !contents.Add(fConnection.ReadProperty(fWindow, fProperty, true)))
            return contents.Result();
    }
    return std::nullopt;
}

std::optional<std::string> X11Selection::ReadText(Atom target)
{
    const std::optional<X11Connection::Property> contents = Read(target);
    return contents ? std::optional(SelectionText(*contents)) : std::nullopt;
}

// A piece that is gone before it could be read has no type.
bool IncrementalContents::Add(const X11Connection::Property& piece)
{
    if (fEnded || piece.type == None)
        return !fEnded;
    fWhole.type = piece.type;
    fWhole.bytes += piece.bytes;
    fWholeAtEnd = piece.bytes.empty();
    // With a limit of 10, pieces of 6 and 5 bytes reach 11 and end the transfer without
    // fWholeAtEnd, so Result gives nothing. Exactly 10 may still go on to its empty last piece.
    fEnded = fWholeAtEnd || fWhole.bytes.size() > fLimit;
    return !fEnded;
}

std::optional<X11Connection::Property> IncrementalContents::Result() const
{
    return fWholeAtEnd ? std::optional(fWhole) : std::nullopt;
}

std::string SelectionText(const X11Connection::Property& contents)
{
    if (contents.type != XA_STRING)
        return contents.bytes;
    std::string text;
    // The bytes must be unsigned, or 0xe9 would become a negative number instead of é.
    for (const unsigned char latin1 : contents.bytes)
        text += ToUtf8(latin1);
    return text;
}

}
