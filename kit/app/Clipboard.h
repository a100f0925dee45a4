#pragma once

#include "kit/app/Message.h"
#include "kit/support/Locker.h"

#include <optional>

// The clipboard holds one message; text is its B_MIME_TYPE field "text/plain". To write: Lock(), Clear(), fill
// Data(), Commit(), Unlock(). To read: Lock(), Data(), Unlock().
class BClipboard {
public:
    // The desktop's clipboard, where there is one. Called with the clipboard locked.
    class Mirror {
    public:
        virtual ~Mirror() = default;
        virtual void Publish(const BMessage&) = 0;
        // What another program has put there; nothing while the last Publish() still stands.
        virtual std::optional<BMessage> Fetch() = 0;
        virtual void Persist() { }
    };

    bool Lock() { return fLock.Lock(); }
    // Changes that were not committed are lost.
    void Unlock();
    // Whether the calling thread holds the lock.
    bool IsLocked() const { return fLock.IsLocked(); }

    // Null, or an error, without the lock.
    BMessage* Data();
    status_t Clear();
    status_t Commit();
    status_t Revert();

    // Keeps what was committed available to other programs after this one has ended. Call it last of all.
    void Persist();

    // The mirror must stay until another is set; null for none.
    void SetMirror(Mirror*);

private:
    BLocker fLock;
    BMessage fCommitted;
    std::optional<BMessage> fDraft;
    Mirror* fMirror = nullptr;
};

// It mirrors the desktop's clipboard, beside which it is defined (kit/desktop/SystemClipboard.cpp): only there does
// the kit reach both the display and the image formats.
extern BClipboard* const be_clipboard;
