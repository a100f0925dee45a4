/*
 * Owns the CLIPBOARD selection and answers the programs that ask for it, and reads it when another
 * program owns it. Offer starts the connection and its thread on first use; from then on the
 * thread and Offer both drain events through AnswerPending, under one mutex. Persist forks a child
 * that goes on answering over the same connection, after which this process must leave that
 * connection alone. Fetching uses a separate, short-lived connection.
 */
#include "kit/backend/x11/X11Clipboard.h"

#include "kit/backend/x11/X11Selection.h"
#include "kit/support/Utf8.h"

#include <csignal>
#include <poll.h>
#include <thread>
#include <unistd.h>

namespace kit {

namespace {

constexpr const char* kPngTarget = "image/png";

// The STRING target is Latin-1, one byte a character: U+00E9 becomes the byte 0xe9, while U+20AC
// does not fit and becomes a question mark.
std::string ToLatin1(std::string_view text)
{
    std::string latin1;
    while (!text.empty()) {
        const char32_t character = TakeUtf8Character(text);
        latin1 += character <= 0xff ? static_cast<char>(character) : '?';
    }
    return latin1;
}

// About 16 MB on every server of this century.
size_t LargestProperty(Display* display)
{
    constexpr long kHeaderUnits = 16;
    // Request sizes count units of four bytes. Without the extension for big requests the first
    // size is 0 and the second one decides: 65535 units leave (65535 - 16) * 4 = 262076 bytes.
    return (std::max(XExtendedMaxRequestSize(display), XMaxRequestSize(display)) - kHeaderUnits) * 4;
}

}

void X11Clipboard::Offer(ClipboardContent content)
{
    std::lock_guard guard(fMutex);
    if (fHandedOver || (!fConnection && !Start()))
        return;
    // In place before ownership is claimed, so that the first request is already answered with the
    // new content.
    fContent = std::move(content);
    XSetSelectionOwner(fConnection->Get(), fConnection->AtomOf("CLIPBOARD"), fOwner, CurrentTime);
    XSync(fConnection->Get(), False);
    // Requests that were read on the way would not wake the thread.
    AnswerPending();
    // Set after the queue is drained, because a SelectionClear left over from an earlier loss
    // would reset it.
    fOwnsSelection = true;
}

void X11Clipboard::Persist()
{
    // Held across the fork, so that the child finds the connection between two requests.
    std::lock_guard guard(fMutex);
    if (!fOwnsSelection || fHandedOver)
        return;
    const pid_t child = fork();
    if (child == 0)
        ServeInChild();
    // If fork fails, the flag stays false and the thread here goes on serving. Otherwise it makes
    // Serve return before it reads events that are now the child's.
    fHandedOver = child > 0;
}

std::optional<ClipboardContent> X11Clipboard::FetchForeign()
{
    const std::unique_ptr<X11Connection> connection = X11Connection::Open();
    if (!connection)
        return std::nullopt;
    const Atom clipboard = connection->AtomOf("CLIPBOARD");
    const Window owner = XGetSelectionOwner(connection->Get(), clipboard);
    // The lock covers just the look at fOwner; holding it during the transfer below would stop the
    // serving thread. The program's own content counts as nothing foreign.
    if (std::lock_guard guard(fMutex); owner == None || owner == fOwner)
        return std::nullopt;

    X11Selection selection(*connection, clipboard, CurrentTime);
    const auto targets = selection.Read(connection->AtomOf("TARGETS"));
    const std::vector<Atom> offered = targets ? targets->Atoms() : std::vector<Atom>();
    ClipboardContent content;
    content.text = selection.ReadText(X11Selection::TextTarget(*connection, offered));

    // Office programs offer a picture of their text too, which is slow to make.
    const Atom png = connection->AtomOf(kPngTarget);
    if (!content.text && std::count(offered.begin(), offered.end(), png) > 0) {
        if (auto image = selection.Read(png))
            content.png = std::move(image->bytes);
    }
    return content;
}

// Called with fMutex held, so the new thread cannot touch the connection before Offer is done.
bool X11Clipboard::Start()
{
    fConnection = X11Connection::Open();
    if (!fConnection)
        return false;
    fOwner = fConnection->CreateHiddenWindow();
    std::thread(&X11Clipboard::Serve, this).detach();
    return true;
}

void X11Clipboard::Serve()
{
    for (pollfd source { fConnection->Descriptor(), POLLIN, 0 };;) {
        // Waits without the lock, or Offer and Persist could not get in. Offer may have read the
        // events by the time the lock is taken; AnswerPending then finds none and does not block.
        poll(&source, 1, -1);
        std::lock_guard guard(fMutex);
        if (fHandedOver)
            return;
        AnswerPending();
    }
}

// The child keeps nothing of the program's but the connection: no terminal, no pipe that a caller waits on.
void X11Clipboard::ServeInChild()
{
    pollfd source { fConnection->Descriptor(), POLLIN, 0 };
    setsid();
    // With the connection at descriptor 5, this closes 0 to 4 and the next call everything from 6
    // up.
    close_range(0, source.fd - 1, 0);
    close_range(source.fd + 1, ~0U, 0);
    for (int number : { SIGTERM, SIGINT, SIGHUP })
        std::signal(number, SIG_DFL);
    // Replaces the handler that Open installed; _exit skips the exit handlers and static
    // destructors copied from the parent.
    XSetIOErrorHandler([](Display*) -> int { _exit(0); });

    // Answers before the first wait, since events already in Xlib's queue would not make poll
    // return.
    for (AnswerPending(); fOwnsSelection; AnswerPending())
        poll(&source, 1, -1);
    _exit(0);
}

// The caller holds fMutex; the child inherits it locked. XPending also flushes the output buffer
// when the queue is empty, which sends the last answers off.
void X11Clipboard::AnswerPending()
{
    for (XEvent event; XPending(fConnection->Get()) > 0;) {
        XNextEvent(fConnection->Get(), &event);
        if (event.type == SelectionClear)
            fOwnsSelection = false;
        if (event.type != SelectionRequest)
            continue;
        const XSelectionRequestEvent& request = event.xselectionrequest;
        // Older clients may name no property; the convention is to use the target's name then.
        const Atom property = request.property != None ? request.property : request.target;
        const bool isConverted = Convert(request.requestor, request.target, property);
        XEvent answer {};
        // A refusal is answered too, with None as the property, so the requestor need not wait for
        // a timeout.
        answer.xselection = { SelectionNotify, 0, True, nullptr, request.requestor, request.selection, request.target,
            isConverted ? property : None, request.time };
        XSendEvent(fConnection->Get(), request.requestor, False, NoEventMask, &answer);
    }
}

bool X11Clipboard::Convert(Window requestor, Atom target, Atom property)
{
    const X11Connection& connection = *fConnection;
    const Atom targets = connection.AtomOf("TARGETS");
    const Atom png = connection.AtomOf(kPngTarget);
    std::vector<Atom> offered { targets };
    if (fContent.text)
        offered.insert(offered.end(),
            { connection.AtomOf("UTF8_STRING"), connection.AtomOf("text/plain;charset=utf-8"), XA_STRING });
    if (fContent.png)
        offered.push_back(png);

    // Past this check, the part of the content that the target needs is present, so the
    // dereferences below are valid.
    if (std::count(offered.begin(), offered.end(), target) == 0)
        return false;
    if (target == targets) {
        connection.SetProperty(requestor, property, XA_ATOM, offered);
        return true;
    }
    const std::string bytes = target == png ? *fContent.png
        : target == XA_STRING               ? ToLatin1(*fContent.text)
                                            : *fContent.text;
    // The value is written in a single request, so one that does not fit is refused whole.
    if (bytes.size() > LargestProperty(connection.Get()))
        return false;
    connection.SetProperty(requestor, property, target, bytes);
    return true;
}

}
