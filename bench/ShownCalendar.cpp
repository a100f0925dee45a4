/*
 * Sets up the window, waits until its messages are handled, and then holds its lock until the
 * destructor quits it.
 */
#include "bench/ShownCalendar.h"

#include "kit/testing/InputDriver.h"
#include "settings/Settings.h"
#include "timeline/CalenderWin.h"

namespace {

constexpr float kWidth = 1400;
constexpr float kHeight = 1000;
constexpr int32 kMonths = 24;

}

ShownCalendar::ShownCalendar(uint32 modeCommand)
{
    PrevTime = kMonths;
    fWindow = new CalenderWin(BRect(0, 0, kWidth - 1, kHeight - 1));
    float minWidth = 0, minHeight = 0, maxWidth = 0, maxHeight = 0;
    fWindow->GetSizeLimits(&minWidth, &maxWidth, &minHeight, &maxHeight);
    // Must precede ResizeTo, which the old limit would cut short. Frames count inclusively, so 0
    // to 1399 is 1400 pixels.
    fWindow->SetSizeLimits(minWidth, kWidth - 1, minHeight, maxHeight);
    fWindow->ResizeTo(kWidth - 1, kHeight - 1);
    fWindow->Show();
    fWindow->PostMessage(modeCommand);
    fWindow->PostMessage('WB_A');
    kit::driver::Settle();
    fWindow->Lock();
}

ShownCalendar::~ShownCalendar()
{
    fWindow->Quit();
}

CalView& ShownCalendar::Timeline() const
{
    return *fWindow->Timeline();
}
