#pragma once

#include "kit/app/Message.h"
#include "kit/interface/Point.h"

class BScrollBar;
class BView;

namespace kit {

// A field of the input message that the view's window is dispatching; the fallback outside a dispatch.
int32 CurrentInput(const BView& view, const char* field, int32 fallback = 0);

// A copy of the message with the fields that every invocation carries: "when" and "source".
BMessage Invocation(const BMessage& message, const void* source);

// Answers GetPreferredSize, whose pointers may be null.
void StoreSize(BPoint size, float* width, float* height);

// Sets a bar's range, proportion and steps for content of which a part is visible.
void FitScrollBar(BScrollBar& bar, float content, float visible, float step);

}
