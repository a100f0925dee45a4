/*
 * Checks the shipped holiday and moon phase lists in two ways. The generators' output must match
 * the files in the source tree, and the parsed or raw text must hold known facts: the offered
 * regions, published holiday dates and eclipse days. Resource() reads the files afresh for each
 * check, so the tests share no state and can run in any order.
 */
#include "base/FourCharCode.h"
#include "model/HolidayList.h"
#include "model/Moonday.h"
#include "settings/LabelTables.h"
#include "tests/support/Process.h"
#include "tests/support/Sandbox.h"

#include <gtest/gtest.h>
#include <set>

namespace {

std::string Resource(const std::string& name)
{
    return FileContents(SourcePath("resources/Language/" + name));
}

TEST(DefaultDataTest, TheFilesAreWhatTheirGeneratorsPrint)
{
    // The texts are compared inside EXPECT_TRUE because EXPECT_EQ would print both files in full
    // on a mismatch.
    EXPECT_TRUE(OutputOf({ ProgramPath("generate_holidays") }) == Resource("holiday.wqh"));
    EXPECT_TRUE(OutputOf({ ProgramPath("generate_moonphases") }) == Resource("moonphases"));
}

TEST(DefaultDataTest, EveryOfferedRegionHasHolidays)
{
    std::set<std::string> regions;
    for (const Holiday& holiday : ParseHolidayList(Resource("holiday.wqh"))) {
        EXPECT_TRUE(holiday.Day()) << holiday.date;
        regions.insert(long2asc(holiday.region));
    }
    // Comparing whole sets fails in both directions: for an offered region without holidays and
    // for holidays of a region that isn't offered. The last entry of p_lang is left out of the
    // comparison.
    EXPECT_EQ(regions, std::set<std::string>(std::begin(p_lang), std::end(p_lang) - 1));
}

// One published date for each calendar and each kind of rule.
TEST(DefaultDataTest, MovingHolidaysFallOnTheirPublishedDates)
{
    const std::string list = Resource("holiday.wqh");
    for (const char* line : {
             "[2027/03/29][Ostermontag][deDE]",
             "[2038/04/26][Ostermontag][deDE]",
             "[2027/05/03][Δευτέρα του Πάσχα][elGR]",
             "[2026/11/26][Thanksgiving Day][enUS]",
             "[2026/07/03][Independence Day (observed)][enUS]",
             "[2027/12/28][Boxing Day (substitute day)][enUK]",
             "[2025/04/26][Koningsdag][nlNL]",
             "[2026/09/23][秋分の日][jaJP]",
             "[2026/02/17][春节][zhCN]",
             "[2027/02/06][春节][zhCN]",
             "[2027/02/07][설날][koKO]", // the new moon comes after midnight in Korea
             "[2025/10/06][中秋节][zhCN]", // after a leap month
             "[2034/02/19][春节][zhCN]",
             "[2026/09/21][Yom Kippur][JuEd]",
             "[2027/04/22][Passover][JuEd]",
             "[2026/03/20][Eid al-Fitr][IsLa]",
         })
        EXPECT_NE(list.find(line), std::string::npos) << line;
}

TEST(DefaultDataTest, EclipsesFallOnNewAndFullMoons)
{
    std::set<std::string> phases;
    // The key is the phase letter followed by the date, so a new moon on 2026/08/12 is stored as
    // "N2026/08/12". The cast makes the phase a character that can be joined to the string.
    for (const Moonday& moonday : ParseMoonList(Resource("moonphases")))
        phases.insert(static_cast<char>(moonday.phase) + moonday.date);
    // A solar eclipse needs a new moon (N) and a lunar eclipse a full moon (V), so a known eclipse
    // day checks a phase independently of the generator.
    for (const char* eclipse : { "N2026/08/12", "N2027/08/02", "N2045/08/12", "V2025/09/07", "V2028/12/31" })
        EXPECT_TRUE(phases.contains(eclipse)) << eclipse;
}

}
