#include "base/TInt.h"

#include "base/Text.h"
#include "kit/support/Trace.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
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

// People type decimal hours too: ",75" and what lies near it means three quarters.
int32 MinutesOf(std::string_view digits)
{
    const int32 minutes = LeadingInt(digits);
    if (minutes < 60)
        return minutes;
    return minutes < 74 ? 0 : 45;
}

int32 ReadMinutes(std::string_view digits)
{
    const int32 minutes = MinutesOf(digits);
    if (minutes != LeadingInt(digits))
        kit::Trace("\n min %s goes %d ", std::string(digits).c_str(), minutes);
    return minutes;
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

bool IsTimeKept(std::string_view text)
{
    // The hours as they are written, also beyond what a TInt holds.
    const size_t separator = FindSeparator(text);
    const int64 hours = strtoll(std::string(text.substr(0, separator)).c_str(), nullptr, 10);
    const int64 minutes = separator == text.npos ? 0 : MinutesOf(text.substr(separator + 1, 2));
    const size_t start = text.find_first_not_of(" \t");
    if (start != text.npos && text[start] == '-' && (hours != 0 || minutes != 0))
        return false;
    return hours <= std::numeric_limits<TInt>::max() / 100 && hours * 100 + minutes <= std::numeric_limits<TInt>::max();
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
