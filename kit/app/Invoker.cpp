/*
 * Holds a message that it owns and the target to which Invoke() sends it.
 */
#include "kit/app/Invoker.h"

BInvoker::BInvoker(BMessage* message, const BHandler* handler, const BLooper* looper)
    : BInvoker(message, BMessenger(handler, looper))
{
}

BInvoker::BInvoker(BMessage* message, BMessenger target)
    : fMessage(message)
    , fTarget(target)
{
}

status_t BInvoker::SetMessage(BMessage* message)
{
    // Resetting to the pointer already held would delete the message and leave it dangling.
    if (message != fMessage.get())
        fMessage.reset(message);
    return B_OK;
}

status_t BInvoker::SetTarget(BMessenger target)
{
    fTarget = target;
    return B_OK;
}

status_t BInvoker::Invoke(BMessage* message)
{
    return fTarget.SendMessage(message ? message : fMessage.get());
}
