#pragma once

// The phases of the moon and the sun's longitude after Jean Meeus, Astronomical Algorithms, chapters 49
// and 25. In this century the phases are good to a minute and the sun to a quarter of an hour.

#include <array>
#include <chrono>
#include <cmath>
#include <numbers>

namespace almanac {

// The years that the default data files cover.
constexpr int kFirstYear = 2025;
constexpr int kLastYear = 2050;

using Day = std::chrono::sys_days;
using Instant = std::chrono::sys_seconds;

enum class Phase {
    New,
    FirstQuarter,
    Full,
    LastQuarter,
};

namespace detail {

constexpr double kSecondsPerDay = 86400;
constexpr double kJulianDayOf1970 = 2440587.5;
constexpr double kJulianDayOf2000 = 2451545;
constexpr double kFirstNewMoonOf2000 = 2451550.09766;
constexpr double kSynodicMonth = 29.530588861;
// How far the astronomers' uniform time runs ahead of clock time in these decades.
constexpr double kDeltaTSeconds = 72;

inline double Sin(double degrees)
{
    return std::sin(degrees * std::numbers::pi / 180);
}
inline double Cos(double degrees)
{
    return std::cos(degrees * std::numbers::pi / 180);
}

inline double ToJulianDay(Instant time)
{
    return (time.time_since_epoch().count() + kDeltaTSeconds) / kSecondsPerDay + kJulianDayOf1970;
}

inline Instant FromJulianDay(double day)
{
    return Instant { std::chrono::seconds {
        std::llround((day - kJulianDayOf1970) * kSecondsPerDay - kDeltaTSeconds) } };
}

// A periodic term: its size in days for each kind of phase, and its argument as multiples of the
// moon's anomaly, the sun's anomaly and the moon's argument of latitude.
struct Term {
    double atNew, atFull, atQuarter;
    int moon, sun, latitude;
};

constexpr std::array<Term, 15> kTerms { {
    { -0.40720, -0.40614, -0.62801, 1, 0, 0 },
    { 0.17241, 0.17302, 0.17172, 0, 1, 0 },
    { 0.01608, 0.01614, 0.00862, 2, 0, 0 },
    { 0.01039, 0.01043, 0.00804, 0, 0, 2 },
    { 0.00739, 0.00734, 0.00454, 1, -1, 0 },
    { -0.00514, -0.00515, -0.01183, 1, 1, 0 },
    { 0.00208, 0.00209, 0.00204, 0, 2, 0 },
    { -0.00111, -0.00111, -0.00180, 1, 0, -2 },
    { -0.00057, -0.00057, -0.00070, 1, 0, 2 },
    { 0.00056, 0.00056, 0.00027, 2, 1, 0 },
    { -0.00042, -0.00042, -0.00040, 3, 0, 0 },
    { 0.00042, 0.00042, 0.00032, 0, 1, 2 },
    { 0.00038, 0.00038, 0.00032, 0, 1, -2 },
    { -0.00024, -0.00024, -0.00034, 2, -1, 0 },
    { -0.00007, -0.00007, -0.00028, 1, 2, 0 },
} };

inline double PlanetaryCorrection(double k, double t)
{
    return 0.000325 * Sin(299.77 + 0.107408 * k - 0.009173 * t * t) + 0.000165 * Sin(251.88 + 0.016321 * k)
        + 0.000164 * Sin(251.83 + 26.651886 * k) + 0.000126 * Sin(349.42 + 36.412478 * k)
        + 0.000110 * Sin(84.66 + 18.206239 * k);
}

}

// Lunations are counted from the new moon of 6 January 2000.
inline Instant MoonPhaseTime(int lunation, Phase phase)
{
    using namespace detail;
    const double k = lunation + static_cast<int>(phase) / 4.0;
    const double t = k / 1236.85;
    const double eccentricity = 1 - 0.002516 * t - 0.0000074 * t * t;
    const double sun = 2.5534 + 29.10535670 * k - 0.0000014 * t * t;
    const double moon = 201.5643 + 385.81693528 * k + 0.0107582 * t * t;
    const double latitude = 160.7108 + 390.67050284 * k - 0.0016118 * t * t;
    const double node = 124.7746 - 1.56375588 * k + 0.0020672 * t * t;

    double day = kFirstNewMoonOf2000 + kSynodicMonth * k + 0.00015437 * t * t - 0.00017 * Sin(node);
    for (const Term& term : kTerms) {
        const double size = phase == Phase::New ? term.atNew : phase == Phase::Full ? term.atFull : term.atQuarter;
        day += size * std::pow(eccentricity, std::abs(term.sun))
            * Sin(term.moon * moon + term.sun * sun + term.latitude * latitude);
    }
    const double quarterShift = 0.00306 - 0.00038 * eccentricity * Cos(sun) + 0.00026 * Cos(moon);
    if (phase == Phase::FirstQuarter)
        day += quarterShift;
    if (phase == Phase::LastQuarter)
        day -= quarterShift;
    return FromJulianDay(day + PlanetaryCorrection(k, t));
}

// A lunation whose new moon lies a month or two before the day.
inline int LunationBefore(Day day)
{
    return static_cast<int>(
               std::floor((detail::ToJulianDay(day) - detail::kFirstNewMoonOf2000) / detail::kSynodicMonth))
        - 1;
}

// The sun's apparent longitude from 0 (the March equinox) to 360 degrees.
inline double SunLongitude(Instant time)
{
    using namespace detail;
    const double t = (ToJulianDay(time) - kJulianDayOf2000) / 36525;
    const double mean = 280.46646 + 36000.76983 * t + 0.0003032 * t * t;
    const double anomaly = 357.52911 + 35999.05029 * t - 0.0001537 * t * t;
    const double centre = (1.914602 - 0.004817 * t) * Sin(anomaly) + (0.019993 - 0.000101 * t) * Sin(2 * anomaly)
        + 0.000289 * Sin(3 * anomaly);
    return std::fmod(mean + centre - 0.00569 - 0.00478 * Sin(125.04 - 1934.136 * t), 360);
}

// The day, in a time zone, on which the sun reaches a longitude after the year's March equinox.
inline Day SunReaches(double longitude, int year, std::chrono::hours zone)
{
    using namespace std::chrono;
    constexpr double kSecondsPerDegree = 365.2422 * detail::kSecondsPerDay / 360;
    Instant time
        = Day { std::chrono::year { year } / March / 20 } + seconds { std::llround(longitude * kSecondsPerDegree) };
    for (int step = 0; step < 5; step++)
        time += seconds { std::llround(std::remainder(longitude - SunLongitude(time), 360) * kSecondsPerDegree) };
    return floor<days>(time + zone);
}

}
