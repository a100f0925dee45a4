/*
 * Small helpers that controls share for reading the current input message, stamping outgoing
 * messages, answering size queries and setting up scroll bars.
 */
#include "kit/interface/ControlSupport.h"

#include "kit/interface/ScrollBar.h"
#include "kit/interface/Window.h"
#include "kit/support/OS.h"

namespace kit {

int32 CurrentInput(const BView& view, const char* field, int32 fallback)
{
    const BMessage* message = view.Window() ? view.Window()->CurrentMessage() : nullptr;
    return message ? message->GetInt32(field, fallback) : fallback;
}

BMessage Invocation(const BMessage& message, const void* source)
{
    BMessage copy = message;
    copy.AddInt64("when", system_time());
    copy.AddPointer("source", source);
    return copy;
}

void StoreSize(BPoint size, float* width, float* height)
{
    if (width)
        *width = size.x;
    if (height)
        *height = size.y;
}

void FitScrollBar(BScrollBar& bar, float content, float visible, float step)
{
    // Content 500, visible 200 and step 20 give a range of 0 to 300, a proportion of 0.4 and a
    // large step of 180, which keeps one small step in view.
    bar.SetRange(0, std::max(content - visible, 0.0f));
    bar.SetProportion(visible / std::max(content, 1.0f));
    bar.SetSteps(step, std::max(step, visible - step));
}

}
