#pragma once

#include "kit/support/SupportDefs.h"

status_t add_system_beep_event(const char* name, uint32 flags = 0);

// Rings the display's bell; silent without a display. B_NAME_NOT_FOUND for an event never added.
status_t system_beep(const char* name);
