#include "base/TInt.h"

#include "base/Text.h"
#include "kit/support/Trace.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr TInt kTimeForNegativeInput = 800;

// Absurd hours from a damaged file stop at the largest value instead of wrapping around.
TInt MakeTInt(int64 hours, int64 minutes)
{
    constexpr int64 kLimit = std::numeric_limits<TInt>::max();
    return static_cast<TInt>(std::clamp(hours * 100 + minutes, -kLimit, kLimit));
}

int64 ToMinutes(TInt value)
{
    return value / 100 * int64 { 60 } + value % 100;
}

size_t FindSeparator(std::string_view text)
{
    for (const char separator : { ':', '.', '/', ',' }) {
        if (const size_t found = text.find(separator); found != text.npos)
            return found;
    }
    return text.npos;
}

int32 ReadMinutes(std::string_view digits)
{
    const int32 minutes = LeadingInt(digits);
    if (minutes < 60)
        return minutes;

    // People type decimal hours too: ",75" and what lies near it means three quarters.
    const int32 replacement = minutes < 74 ? 0 : 45;
    kit::Trace("\n min %s goes %d ", std::string(digits).c_str(), replacement);
    return replacement;
}

}

TInt Add2TInt(TInt a, TInt b)
{
    const int32 minutes = a % 100 + b % 100;
    const int32 carry = std::max(minutes / 60, 0);
    return MakeTInt(a / 100 + b / 100 + carry, minutes - carry * 60);
}

TInt Dec2TInt(TInt a, TInt b)
{
    if (b == 0)
        return a;

    // In whole minutes: with decimal hours a rounding error of one minute could cost a day of the plan.
    const int64 minutes = ToMinutes(a) - ToMinutes(b);
    return MakeTInt(minutes / 60, minutes % 60);
}

TInt str2Tint(std::string_view text)
{
    const size_t separator = FindSeparator(text);
    const int32 minutes = separator == text.npos ? 0 : ReadMinutes(text.substr(separator + 1, 2));
    const TInt value = MakeTInt(LeadingInt(text), minutes);
    return value < 0 ? kTimeForNegativeInput : value;
}

std::string TInt2str(TInt value)
{
    const std::string hours = (value < 0 ? "-" : "") + std::to_string(std::abs(value / 100));
    return StringPrintf("%4s:%02d", hours.c_str(), std::abs(value % 100));
}

float TInt2float(TInt value)
{
    return static_cast<float>(value / 100 + value % 100 * 0.01666);
}

float AskTIntPercent(TInt total, TInt part)
{
    if (total == 0)
        return 0;
    return static_cast<float>(100.0 * ToMinutes(part) / ToMinutes(total));
}

bool FloatsGleich(float a, float b)
{
    return std::nearbyint(a * 1000.0) == std::nearbyint(b * 1000.0);
}
