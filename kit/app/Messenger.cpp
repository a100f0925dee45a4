#include "kit/app/Messenger.h"

#include "kit/app/HandlerRegistry.h"
#include "kit/app/Looper.h"
#include "kit/app/LooperPort.h"

using kit::HandlerRegistry;

BMessenger::BMessenger(const BHandler* handler, const BLooper* looper)
    : fToken(HandlerRegistry::Get().Find(handler ? handler : looper).token)
    , fPreferred(!handler && looper)
{
}

bool BMessenger::IsValid() const
{
    return HandlerRegistry::Get().Find(fToken).port != nullptr;
}

status_t BMessenger::SendMessage(uint32 what) const
{
    const BMessage message(what);
    return SendMessage(&message);
}

status_t BMessenger::SendMessage(const BMessage* message) const
{
    if (!message)
        return B_BAD_VALUE;
    const auto port = HandlerRegistry::Get().Find(fToken).port;
    return port ? port->Post({ *message, fPreferred ? kit::LooperPort::kPreferredHandler : fToken }) : B_BAD_PORT_ID;
}

status_t BMessenger::LockTargetWithTimeout(bigtime_t timeout) const
{
    const auto port = HandlerRegistry::Get().Find(fToken).port;
    if (!port)
        return B_BAD_VALUE;
    if (status_t status = port->lock.LockWithTimeout(timeout); status != B_OK)
        return status;
    if (HandlerRegistry::Get().Find(fToken).port == port)
        return B_OK;
    // The target went while this thread waited.
    port->lock.Unlock();
    return B_BAD_VALUE;
}

BHandler* BMessenger::Target(BLooper** looper) const
{
    const auto entry = HandlerRegistry::Get().Find(fToken);
    if (looper)
        *looper = entry.port ? entry.port->looper : nullptr;
    return fPreferred ? nullptr : entry.handler;
}
