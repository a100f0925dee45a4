/*
 * Sends through be_app_messenger without waiting for a reply.
 */
#include "base/Post.h"

#include "kit/app/Application.h"

void PostToApp(uint32 what)
{
    be_app_messenger.SendMessage(what);
}

void PostToApp(const BMessage& message)
{
    be_app_messenger.SendMessage(&message);
}
