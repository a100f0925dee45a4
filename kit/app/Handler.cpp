/*
 * Keeps each handler registered for its whole life and passes unhandled messages along a chain
 * that falls back to the looper. The next handler is stored as a token, so one that has been
 * deleted is just not found.
 */
#include "kit/app/Handler.h"

#include "kit/app/HandlerRegistry.h"
#include "kit/app/Looper.h"

using kit::HandlerRegistry;

BHandler::BHandler(const char* name)
{
    SetName(name);
    HandlerRegistry::Get().Add(this);
}

BHandler::~BHandler()
{
    HandlerRegistry::Get().Remove(this);
}

void BHandler::MessageReceived(BMessage* message)
{
    if (BHandler* next = NextHandler())
        next->MessageReceived(message);
}

bool BHandler::LockLooper()
{
    // Read once, as another thread may change it; the comparison after locking shows whether it
    // still holds.
    BLooper* looper = fLooper;
    if (!looper || !looper->Lock())
        return false;
    if (looper == fLooper)
        return true;
    // The handler was taken out while this thread waited.
    looper->Unlock();
    return false;
}

void BHandler::UnlockLooper()
{
    if (BLooper* looper = fLooper)
        looper->Unlock();
}

BHandler* BHandler::NextHandler() const
{
    if (BHandler* next = HandlerRegistry::Get().Find(fNextToken).handler)
        return next;
    BLooper* looper = fLooper;
    return looper == this ? nullptr : looper;
}

void BHandler::SetNextHandler(BHandler* next)
{
    fNextToken = HandlerRegistry::Get().Find(next).token;
}
