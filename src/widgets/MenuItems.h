#pragma once

#include "kit/support/SupportDefs.h"

class BMenu;

// Enables and marks the item with this command code or, when the code is 0 or not found, with this label (which
// may be null). The text is not used.
void SetItemTo(BMenu* menuBar, uint32 code, const char* label, bool enabled, const char* text, bool marked);

// Called when a template was saved. Templates are chosen in a file panel, so the menu stays as it is.
inline void GScan4Templates(BMenu*, const char* /* extension */, uint32 /* code */) { }
