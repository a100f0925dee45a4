/*
 * Takes part in a drag from another program, message by message. Enter notes which usable types
 * the source offers, Move records the position and replies whether a drop would be accepted, and
 * Finish fetches the data through the XdndSelection selection, passes it to the Desktop and
 * reports the outcome. The targets and the point carry over from one message to the next.
 */
#include "kit/backend/x11/X11DropTarget.h"

#include "kit/backend/Desktop.h"
#include "kit/backend/UriList.h"
#include "kit/backend/x11/X11Selection.h"

namespace kit {

namespace {

constexpr unsigned long kProtocolVersion = 5;
constexpr long kHasLongTypeList = 1;

}

X11DropTarget::X11DropTarget(const X11Connection& connection, Window window, WindowPort& port)
    : fConnection(connection)
    , fWindow(window)
    , fPort(port)
{
    connection.SetProperty(window, connection.AtomOf("XdndAware"), XA_ATOM, std::vector { kProtocolVersion });
}

// Other messages are ignored. A drag that leaves needs no cleanup, because the next Enter sets
// both targets afresh.
void X11DropTarget::Handle(const XClientMessageEvent& message)
{
    if (message.message_type == fConnection.AtomOf("XdndEnter"))
        Enter(message);
    else if (message.message_type == fConnection.AtomOf("XdndPosition"))
        Move(message);
    else if (message.message_type == fConnection.AtomOf("XdndDrop"))
        Finish(message);
}

void X11DropTarget::Enter(const XClientMessageEvent& message)
{
    const long* data = message.data.l;
    // The message has room for three types, in items 2 to 4; a source with more sets the flag and
    // lists them in a property of its window, item 0.
    const std::vector<Atom> offered = data[1] & kHasLongTypeList
        ? fConnection.ReadProperty(data[0], fConnection.AtomOf("XdndTypeList")).Atoms()
        : std::vector<Atom>(data + 2, data + 5);
    const Atom files = fConnection.AtomOf("text/uri-list");
    fFilesTarget = std::count(offered.begin(), offered.end(), files) > 0 ? files : None;
    fTextTarget = X11Selection::TextTarget(fConnection, offered);
}

void X11DropTarget::Move(const XClientMessageEvent& message)
{
    const long* data = message.data.l;
    // Both screen coordinates share one item, x in the upper half. The casts keep the sign:
    // 0x0064fff6 is x 100 and y -10.
    fPoint = BPoint(int16(data[2] >> 16), int16(data[2]));
    // Always a copy: after a move the source would delete its files.
    const bool accepts = fFilesTarget != None || fTextTarget != None;
    fConnection.SendMessage(data[0], data[0], "XdndStatus",
        { fWindow, accepts, 0, 0, accepts ? fConnection.AtomOf("XdndActionCopy") : None });
}

void X11DropTarget::Finish(const XClientMessageEvent& message)
{
    const long* data = message.data.l;
    // The item is a signed long, so a late timestamp would arrive sign-extended; the cast restores
    // its 32 bits.
    const bool isTaken = Deliver(static_cast<uint32>(data[2]));
    // Cleared only after Deliver has used them. The reply follows even if nothing was taken, so
    // that the source can end the drag.
    fFilesTarget = fTextTarget = None;
    fConnection.SendMessage(
        data[0], data[0], "XdndFinished", { fWindow, isTaken, isTaken ? fConnection.AtomOf("XdndActionCopy") : None });
}

bool X11DropTarget::Deliver(Time time)
{
    X11Selection selection(fConnection, fConnection.AtomOf("XdndSelection"), time);
    if (const auto list = selection.Read(fFilesTarget)) {
        // A list without local paths falls through to the text, if the drag offers one.
        if (const std::vector<std::string> paths = LocalPathsOfUriList(list->bytes); !paths.empty()) {
            Desktop::Get().FilesDropped(fPort, fPoint, paths);
            return true;
        }
    }
    const std::optional<std::string> text = selection.ReadText(fTextTarget);
    if (text)
        Desktop::Get().TextDropped(fPort, fPoint, *text);
    return text.has_value();
}

}
