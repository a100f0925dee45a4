#pragma once

#include "kit/support/SupportDefs.h"

class BView;

// Lets Escape and the function keys work in the window of `owner` whatever has the focus there, as they do where
// nothing has it: a text field or a memo would otherwise keep them. Escape is left to a value field whose editor is
// open in that window, which it closes. `sender` is the window's KeySender. Call it once the owner is in its window.
void PassWindowKeys(BView* owner, int32 sender);
