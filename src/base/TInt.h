#pragma once

#include "kit/support/SupportDefs.h"

#include <string>
#include <string_view>

// A time of day or a duration as hours * 100 + minutes: 730 is 7:30, 3200 is 32 hours.
using TInt = int32;

// a + b. Minutes are carried upward only, so subtract with Dec2TInt.
TInt Add2TInt(TInt a, TInt b);
TInt Dec2TInt(TInt a, TInt b);

constexpr int32 TInt2minutes(TInt value)
{
    return value / 100 * 60 + value % 100;
}

constexpr TInt minutes2TInt(int32 minutes)
{
    return minutes / 60 * 100 + minutes % 60;
}

// Reads "h", "h:mm", "h.mm", "h/mm" or "h,mm". Minutes from 60 to 73 count as 0 and higher ones
// as 45, so that "7,75" is 7:45. A negative time gives 8:00.
TInt str2Tint(std::string_view text);

// False when str2Tint does not take the text as it stands: a negative time, which becomes 8:00, or one
// beyond the largest that a TInt holds, which stops there.
bool IsTimeKept(std::string_view text);

// The hours right-aligned in four places: "   8:00".
std::string TInt2str(TInt value);

// Decimal hours, as wages are reckoned: a minute counts 0.01666 hours.
float TInt2float(TInt value);

// part as a percentage of total; 0 when total is 0.
float AskTIntPercent(TInt total, TInt part);

// True when a and b agree to three decimals.
bool FloatsGleich(float a, float b);
