/*
 * Keeps the committed content apart from a draft, which Data() makes on first use from the
 * mirror's content or else from the last commit. Commit() stores the draft and publishes it, while
 * Revert() and Unlock() drop it, so the next Data() asks the mirror afresh.
 */
#include "kit/app/Clipboard.h"

#include "kit/support/Autolock.h"

void BClipboard::Unlock()
{
    // Revert() fails without the lock, so a thread that does not hold it releases nothing.
    if (Revert() == B_OK)
        fLock.Unlock();
}

BMessage* BClipboard::Data()
{
    if (!IsLocked())
        return nullptr;
    if (!fDraft && fMirror)
        fDraft = fMirror->Fetch();
    if (!fDraft)
        fDraft = fCommitted;
    return &*fDraft;
}

status_t BClipboard::Clear()
{
    if (!IsLocked())
        return B_PERMISSION_DENIED;
    fDraft = BMessage();
    return B_OK;
}

status_t BClipboard::Commit()
{
    if (!IsLocked())
        return B_PERMISSION_DENIED;
    fCommitted = *Data();
    if (fMirror)
        fMirror->Publish(fCommitted);
    return B_OK;
}

status_t BClipboard::Revert()
{
    if (!IsLocked())
        return B_PERMISSION_DENIED;
    fDraft.reset();
    return B_OK;
}

void BClipboard::SetMirror(Mirror* mirror)
{
    BAutolock guard(fLock);
    fMirror = mirror;
}

void BClipboard::Persist()
{
    BAutolock lock(fLock);
    if (fMirror)
        fMirror->Persist();
}
