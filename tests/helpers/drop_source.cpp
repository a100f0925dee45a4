// Drops data on a window by the XDND protocol, as a file manager would, and exits with 0 if it was taken.
//
//     drop_source WINDOW SCREEN_X SCREEN_Y TYPE DATA

#include "base/ProgramIdentity.h"
#include "kit/backend/x11/X11Connection.h"

// Offers the data, then lets the target's replies drive the loop: an accepting status brings the
// drop, a selection request brings the data, and the finished message ends the program. It exits
// with 1 on refusal, 2 on wrong arguments or no display, and 3 if the target does not take XDND
// drops.
int main(int argc, char** argv)
{
    UseProgramIdentity();
    const std::unique_ptr<kit::X11Connection> connection = kit::X11Connection::Open();
    if (argc != 6 || !connection)
        return 2;
    const Window target = std::stoul(argv[1]);
    // XDND packs the root coordinates into one value, x in the upper 16 bits: 300 and 200 give
    // 19661000.
    const unsigned long position = std::stoul(argv[2]) << 16 | std::stoul(argv[3]);
    const Atom type = connection->AtomOf(argv[4]);
    if (connection->ReadProperty(target, connection->AtomOf("XdndAware")).type != XA_ATOM)
        return 3;

    // The version belongs in the top byte. The lowest bit stays clear, which says that the types
    // offered are all in the message itself.
    constexpr unsigned long kVersion5 = 5 << 24;
    const Window source = connection->CreateHiddenWindow();
    // The target fetches the data through this selection, so it must be owned before the drag is
    // announced.
    XSetSelectionOwner(connection->Get(), connection->AtomOf("XdndSelection"), source, CurrentTime);
    connection->SendMessage(target, target, "XdndEnter", { source, kVersion5, type });
    connection->SendMessage(
        target, target, "XdndPosition", { source, 0, position, CurrentTime, connection->AtomOf("XdndActionCopy") });

    for (XEvent event;;) {
        XNextEvent(connection->Get(), &event);
        if (event.type == SelectionRequest) {
            // Copied first, because the reply below is written into the same union.
            const XSelectionRequestEvent request = event.xselectionrequest;
            // The property must hold the data before the notification tells the target to read it.
            connection->SetProperty(request.requestor, request.property, type, argv[5]);
            event.xselection = { SelectionNotify, 0, True, nullptr, request.requestor, request.selection,
                request.target, request.property, request.time };
            XSendEvent(connection->Get(), request.requestor, False, NoEventMask, &event);
        } else if (event.type == ClientMessage) {
            // Bit 0 means acceptance in both XdndStatus and XdndFinished.
            const bool isAccepted = event.xclient.data.l[1] & 1;
            if (!isAccepted || event.xclient.message_type == connection->AtomOf("XdndFinished"))
                return isAccepted ? 0 : 1;
            connection->SendMessage(target, target, "XdndDrop", { source, 0, CurrentTime });
        }
    }
}
