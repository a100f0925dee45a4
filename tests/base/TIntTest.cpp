/*
 * Pins the arithmetic on TInt, an integer of hours times 100 plus minutes, so 730 is 7:30, and the
 * working days and weeks built on it. Parsing, adding and subtracting are tried at their edges,
 * then begin, hours and break are combined into an end time.
 */
#include "base/TInt.h"

#include "base/WkoWeek.h"

#include <gtest/gtest.h>

namespace {

TEST(TInt, ReadsWhatPeopleType)
{
    // At most two minute digits count, so 7:305 is 730, and a single one means plain minutes: 7.5
    // is 705. Past 59, the values 60 and 73 give the full hour, 74 and 75 give 45.
    const std::pair<const char*, TInt> cases[]
        = { { "7:30", 730 }, { "   7:59", 759 }, { "7:60", 700 }, { "7:73", 700 }, { "7:74", 745 }, { "7,75", 745 },
              { "7.5", 705 }, { "7/15", 715 }, { "7:305", 730 }, { "1.5:30", 130 }, { "8", 800 }, { "8:", 800 },
              { "-2:00", 800 }, { "", 0 }, { "soon", 0 }, { "99999999999999", INT32_MAX } };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(str2Tint(text), expected) << text;
}

TEST(TInt, Prints)
{
    EXPECT_EQ(TInt2str(800), "   8:00");
    EXPECT_EQ(TInt2str(3245), "  32:45");
    EXPECT_EQ(TInt2str(1234505), "12345:05");
    EXPECT_EQ(TInt2str(-30), "  -0:30");
}

TEST(TInt, AddingCarriesMinutesUpwardOnly)
{
    EXPECT_EQ(Add2TInt(745, 30), 815);
    EXPECT_EQ(Add2TInt(99, 99), 318);
    // Nothing is borrowed from the hours, so the result need not be a clock time.
    EXPECT_EQ(Add2TInt(800, -30), 770);
    EXPECT_EQ(Add2TInt(INT32_MAX, 100), INT32_MAX);
}

TEST(TInt, SubtractingUndoesAddingToTheMinute)
{
    // Stepping with Add2TInt goes from 59 to 100 and so visits valid times.
    for (TInt a = 0; a < 1200; a = Add2TInt(a, 1)) {
        for (const TInt b : { 0, 1, 745, 800, 810, 3259 })
            ASSERT_EQ(Dec2TInt(Add2TInt(a, b), b), a) << b;
    }
    EXPECT_EQ(Dec2TInt(100, 230), -130);
}

TEST(TInt, DecimalForms)
{
    EXPECT_FLOAT_EQ(TInt2float(830), 8.4998f);
    EXPECT_FLOAT_EQ(AskTIntPercent(600, 130), 25);
    EXPECT_EQ(AskTIntPercent(0, 130), 0);
    EXPECT_TRUE(FloatsGleich(1.0001f, 1.0004f));
    // These two are closer than the pair above, yet differ: rounded to three decimals they are
    // 1.000 and 1.001.
    EXPECT_FALSE(FloatsGleich(1.0004f, 1.0006f));
}

TEST(WkoWeek, TheDefaultWeekHasFortyHoursAndSumsCarry)
{
    wkoweek week = NewWkoWeek({ "Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun" });
    EXPECT_EQ(week[4], (daymark { 700, 800, 45, 1545, "Fri" }));
    EXPECT_EQ(week[5], (daymark { 700, 0, 45, 0, "Sat" }));
    EXPECT_EQ(SumAktWkoWeek(week), 4000);

    // 15:30 and three days of 8:00 make 39:30; adding the plain integers would give 3890.
    week[0].hours = week[1].hours = 745;
    EXPECT_EQ(SumAktWkoWeek(week), 3930);
    EXPECT_EQ(NewDayMark("Donnerstag früh", 0, 0, 0, 0).name, "Donnerstag");
}

TEST(WkoWeek, ADayThatEndsAfterMidnightIsReset)
{
    daymark day { 1530, 745, 45, 0, "Mon" };
    EXPECT_EQ(SetETime(day), 2400);
    EXPECT_EQ(day, (daymark { 1530, 745, 45, 2400, "Mon" }));

    // 20:00 plus 5:00 ends at 2500, past 2400. The caller gets that end back, while the day
    // becomes 7:00 + 8:25 + 0:45 = 16:10 and keeps its name.
    day = { 2000, 500, 0, 0, "Mon" };
    EXPECT_EQ(SetETime(day), 2500);
    EXPECT_EQ(day, (daymark { 700, 825, 45, 1610, "Mon" }));
}

}
