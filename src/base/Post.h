#pragma once

#include "kit/app/Message.h"

// Posts one way to the application object, which acts on the code or routes it to a window. Without an
// application object the message is dropped.
void PostToApp(uint32 what);
void PostToApp(const BMessage&);
