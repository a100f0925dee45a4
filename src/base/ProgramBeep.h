#pragma once

#include "kit/desktop/Beep.h"

// The program's own sound; the application registers it at start.
constexpr const char* kBeepEvent = "Harvetone-Beep";

inline void ProgramBeep()
{
    system_beep(kBeepEvent);
}
