#pragma once

// What the preference `order_hide` means for the timeline and the HTML order table.

#include "kit/support/SupportDefs.h"

// Whether the mask is in force: one without a status bit, or with any other bit, hides nothing.
bool HidesOrders(int32 mask);

bool IsStatusHidden(int32 mask, int32 orderStatus);
