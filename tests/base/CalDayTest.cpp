/*
 * Checks the calendar arithmetic on qj_calday: reading and printing, stepping by days, month and
 * year lengths, weekdays and week numbers. Fixed cases cover the edges, and a walk over two
 * centuries compares each day with Datum, whose results come from the C library. Datum's own test
 * changes the time zone of the whole process and has to set it back.
 */
#include "base/CalDay.h"

#include "base/Datum.h"
#include "tests/support/FixedClock.h"

#include <gtest/gtest.h>

namespace {

TEST(CalDay, ReadsTenCharacterTextsAndTakesAnyOtherAsToday)
{
    const FixedClock clock("2026/12/28");
    // Only the length of ten decides, and the separators may be any character. "2010/3/5" has
    // eight characters and so gives the clock's day.
    const std::pair<const char*, const char*> cases[] = {
        { "2010/03/05", "2010/03/05" },
        { "2010-03-05", "2010/03/05" },
        { "ever/12/25", "ever/12/25" },
        { " 999/01/02", " 999/01/02" },
        { "2010/3/5", "2026/12/28" },
        { "", "2026/12/28" },
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(CDay2str(str2CDay(text)), expected) << text;
        EXPECT_EQ(str2CDay(text).hhmm, 0) << text;
    }
    EXPECT_EQ(str2CDay("ever/01/06"), (qj_calday { kEveryYear, 1, 6 }));
    EXPECT_EQ(CDay2long("2010-03.05"), 20100305);
    EXPECT_EQ(CDay2long(qj_calday { 2010, 3, 5 }), 20100305);
}

TEST(CalDay, StepsAcrossMonthsAndYearsAndKeepsTheTime)
{
    // Dates outside the calendar are brought into range: day 0 of March is the last of February,
    // and month 13 of 2010 is January 2011. The 146097 days are 400 years: 400 * 365 plus 97 leap
    // days.
    const struct {
        const char* from;
        int32 days;
        const char* to;
    } cases[] = {
        { "2010/12/31", 1, "2011/01/01" },
        { "2012/03/01", -1, "2012/02/29" },
        { "2012/01/01", -1, "2011/12/31" },
        { "2010/12/31", 60, "2011/03/01" },
        { "2010/12/31", -365, "2009/12/31" },
        { "2012/02/28", 367, "2013/03/01" },
        { "2000/02/29", 146097, "2400/02/29" },
        { "2010/03/00", 0, "2010/02/28" },
        { "2010/13/01", 1, "2011/01/02" },
        { "2010/00/31", 0, "2009/12/31" },
    };
    for (const auto& [from, days, to] : cases) {
        qj_calday day = str2CDay(from);
        day.hhmm = 730;
        CDayAddDays(day, days);
        EXPECT_EQ(CDay2str(day), to) << from;
        EXPECT_EQ(day.hhmm, 730);
        EXPECT_EQ(DiffDays(day, str2CDay(from)), days) << from;
        EXPECT_EQ(DiffDays(str2CDay(from), day), -days) << from;
    }
}

TEST(CalDay, DayNumbersOutsideTheYearReachIntoItsNeighbours)
{
    qj_calday day;
    // 2012 is a leap year, so day 60 is 31 + 29, the last of February, and day 367 is the first of
    // 2013. Day 0 is the last day of 2011, and 365 days before that is the last of 2010.
    for (const auto& [number, expected] :
        { std::pair { 60, "2012/02/29" }, { 0, "2011/12/31" }, { -365, "2010/12/31" }, { 367, "2013/01/01" } }) {
        YeardayIsDatum(number, 2012, day);
        EXPECT_EQ(CDay2str(day), expected);
    }
}

TEST(CalDay, MonthAndYearLengths)
{
    EXPECT_EQ(TagePerMonat(1, 1900), 28);
    EXPECT_EQ(TagePerMonat(1, 2000), 29);
    // Months count from 0 and run on into other years: 13 in 2011 is February 2012, and so is -11
    // in 2013.
    EXPECT_EQ(TagePerMonat(13, 2011), 29);
    EXPECT_EQ(TagePerMonat(-11, 2013), 29);
    EXPECT_EQ(TagePerMonat(-2, 2013), 30);
    EXPECT_EQ(TagePerJahr(2100), 365);
    EXPECT_EQ(TagePerJahr(2024), 366);
}

TEST(CalDay, AgreesWithTheCLibraryOnEveryDayOfTwoCenturies)
{
    qj_calday day { 1899, 12, 1 };
    for (int32 count = 0; day.year < 2102; ++count, NextCDay(day)) {
        const Datum reference(1899, 12, 1 + count);
        // %U gives 0 to the days before the first Sunday, hence the 1 added. A week 54 is expected
        // as week 1.
        const int32 sundayWeek = std::stoi(reference.Format("%U")) + 1;
        ASSERT_EQ(CDay2str(day), reference.Format("%Y/%m/%d"));
        // Moves the start of the week: 0 becomes 6 and 1 becomes 0.
        ASSERT_EQ(CDayIsWDay(day), (reference.IstWTag() + 6) % 7) << CDay2str(day);
        ASSERT_EQ(CDayIsYDay(day), reference.IstYTag()) << CDay2str(day);
        ASSERT_EQ(CDayIsKWo(day, 0), std::stoi(reference.Format("%V"))) << CDay2str(day);
        ASSERT_EQ(CDayIsKWo(day, kWeeksFromSunday), sundayWeek == 54 ? 1 : sundayWeek) << CDay2str(day);
    }
}

TEST(Datum, FollowsTheLocalTimeZone)
{
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    tzset();

    // The night on which summer time begins is an hour short.
    EXPECT_EQ(Datum("2010/03/29").Time() - Datum("2010/03/28").Time(), 23 * 60 * 60);
    // This is 23:30 in UTC and 00:30 on the next day in the zone set above, so the time reads 30.
    constexpr time_t kLateOnNewYearsEveInUtc = 1293838200;
    EXPECT_EQ(Datum(kLateOnNewYearsEveInUtc).Day(), (qj_calday { 2011, 1, 1, 30 }));
    EXPECT_EQ(Datum("2010/03/29").Format("%300d"), "");

    setenv("TZ", "UTC", 1);
    tzset();
}

}
