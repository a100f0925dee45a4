#pragma once

#include "kit/interface/Point.h"

namespace kit {

// A window calls these in its own thread: the first when the pointer has rested on a view that has a
// tool tip, the second at the next input and when the window goes away. One tip shows at a time.
void show_tool_tip(const char* text, BPoint screenPointer);
void hide_tool_tip();

}
