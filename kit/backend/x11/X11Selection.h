#pragma once

#include "kit/backend/x11/X11Connection.h"

namespace kit {

// Asks the program that owns a selection for its contents. Each call blocks until the answer is there,
// or the owner has been silent for two seconds; other events stay in the connection's queue.
class X11Selection {
public:
    X11Selection(const X11Connection& connection, Atom selection, Time time);
    X11Selection(const X11Selection&) = delete;
    X11Selection& operator=(const X11Selection&) = delete;
    ~X11Selection();

    // The best of the offered targets that is plain text, or None.
    static Atom TextTarget(const X11Connection& connection, const std::vector<Atom>& offered);

    std::optional<X11Connection::Property> Read(Atom target);
    // As UTF-8.
    std::optional<std::string> ReadText(Atom target);

private:
    bool Await(int type, XEvent& event);
    std::optional<X11Connection::Property> ReadInPieces();

    const X11Connection& fConnection;
    const Atom fSelection;
    const Time fTime;
    const Window fWindow;
    const Atom fProperty;
};

}
