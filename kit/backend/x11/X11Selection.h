#pragma once

#include "kit/backend/x11/X11Connection.h"

namespace kit {

// The pieces of an INCR transfer put together. The owner ends it with an empty piece; more than `limit` bytes end it
// unfinished.
class IncrementalContents {
public:
    explicit IncrementalContents(size_t limit)
        : fLimit(limit)
    {
    }

    // False once the transfer has ended, whole or not.
    bool Add(const X11Connection::Property& piece);
    // Nothing unless the transfer ended whole.
    std::optional<X11Connection::Property> Result() const;

private:
    const size_t fLimit;
    X11Connection::Property fWhole;
    bool fEnded = false;
    bool fWholeAtEnd = false;
};

// The contents as UTF-8: a STRING is Latin-1, anything else is taken as it is.
std::string SelectionText(const X11Connection::Property& contents);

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
