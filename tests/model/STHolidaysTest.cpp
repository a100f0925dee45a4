/*
 * Tests the store that reads holidays, moon phases and events from files and turns the first two
 * into tables with one character a day. A typical test writes a file, drops the store so that the
 * next access reads it afresh, and compares the marked days. The clock stands at 2010/03/15 and
 * the tables begin with that month, so index 0 is 2010/03/01. The store and both files can outlive
 * a test, so the fixture clears them.
 */
#include "model/STHolidays.h"

#include "base/Paths.h"
#include "kit/interface/Bitmap.h"
#include "kit/interface/View.h"
#include "kit/storage/Node.h"
#include "kit/testing/AlertDriver.h"
#include "settings/Prefs.h"
#include "settings/Settings.h"
#include "tests/support/FixedClock.h"
#include "tests/support/RecordingApp.h"
#include "tests/support/Sandbox.h"

#include <filesystem>
#include <gmock/gmock.h>
#include <map>

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::Pair;

namespace {

constexpr const char* kList = "[HD][2010/04/05][Ostermontag][deDE]\n"
                              "[HD][ever/10/03][Einheit][deDE]\n"
                              "[HD][ever/01/06][Drei Könige][atAT]\n"
                              "[HD][ever/01/01][Neujahr][atAT]\n"
                              "[HD][ever/01/01][Neujahr!][deDE]\n";

// The days of a table that have a code.
std::map<size_t, char> Marks(const std::string& table)
{
    std::map<size_t, char> marks;
    for (size_t day = 0; day < table.size(); day++) {
        if (table[day] != '-')
            marks[day] = table[day];
    }
    return marks;
}

class STHolidaysTest : public testing::Test {
protected:
    STHolidaysTest()
    {
        prefsdata |= kOptionUseHolidays;
        Prefs::getSTPrefs()->Cal_HolidayMap = 'deDE';
        // The members are initialised before this body, so both paths are ready. remove_all also
        // clears the directory that one test puts in place of the holiday file.
        std::filesystem::remove_all(fHolidayFile);
        std::filesystem::remove_all(fMoonFile);
    }

    ~STHolidaysTest() override { STHolidays::getSTHolidays()->DeleteMe(); }

    STHolidays& Reload()
    {
        STHolidays::getSTHolidays()->DeleteMe();
        return *STHolidays::getSTHolidays();
    }

    STHolidays& Load(std::string_view list)
    {
        PutFile(fHolidayFile, list);
        return Reload();
    }

    FixedClock fClock { "2010/03/15" };
    RecordingApp fApp;
    kit::AlertDriver fAlerts;
    const std::string fHolidayFile = PathBesideProgram("Language", "holiday.wqh");
    const std::string fMoonFile = PathBesideProgram("Language", "moonphases");
};

TEST_F(STHolidaysTest, DayTableHasDaysOfEveryYearInBothYearsAndDatedOnesOnce)
{
    STHolidays& store = Load(kList);
    EXPECT_EQ(store.HolidayTable().size(), 732u);
    // F marks a holiday of the chosen region, f one of another region. October 3 is day 216 and
    // returns at 216 + 365 = 581, while the dated April 5 is marked at 35 only. January 1, at 306,
    // is in both regions, and the own one wins.
    EXPECT_THAT(Marks(store.HolidayTable()),
        ElementsAre(Pair(35, 'F'), Pair(216, 'F'), Pair(306, 'F'), Pair(311, 'f'), Pair(581, 'F'), Pair(671, 'F'),
            Pair(676, 'f')));

    // Easter Monday has passed by May and must not come back a year later.
    store.BuildAllHDaysTable("2010/05/20");
    // The table starts on the first of the given month, so the index counts from May 1 and is 339.
    EXPECT_EQ(store.HolidayTable()[DiffDays({ 2011, 4, 5 }, { 2010, 5, 1 })], '-');

    // AskForLocale takes the new region over, also into Qj_LanguageMap. The table has to be
    // rebuilt after it before F and f trade places.
    Prefs::getSTPrefs()->Cal_HolidayMap = 'atAT';
    store.AskForLocale();
    store.BuildAllHDaysTable();
    EXPECT_EQ(store.HolidayTable()[311], 'F');
    EXPECT_EQ(store.HolidayTable()[216], 'f');
    EXPECT_EQ(Prefs::getSTPrefs()->Qj_LanguageMap, 'atAT');
}

TEST_F(STHolidaysTest, DatesThatNameNoDayMarkNothing)
{
    // Only February 29 can exist, and within the table only in 2012, at 730. A month without its
    // leading zero, month 13 and April 31 are skipped.
    const STHolidays& store = Load("[HD][ever/02/29][leap][deDE]\n[HD][2010/3/5][short][deDE]\n"
                                   "[HD][2010/13/01][month][deDE]\n[HD][2010/04/31][day][deDE]\n");
    const int32 leapDay = DiffDays({ 2012, 2, 29 }, { 2010, 3, 1 });
    EXPECT_THAT(Marks(store.HolidayTable()), ElementsAre(Pair(leapDay, 'F')));
}

TEST_F(STHolidaysTest, MonthTableAndNamesCountTheWholeCountryAsOwn)
{
    // The country letters decide: nlBE shares BE with frBE and gets F, while frFR gets f and its
    // name is not given out.
    Prefs::getSTPrefs()->Cal_HolidayMap = 'frBE';
    STHolidays& store = Load("[HD][ever/02/11][Vlaams][nlBE]\n[HD][2011/02/14][Amour][frFR]\n"
                             "[HD][2010/02/20][Once][frBE]\n[HD][ever/03/01][March][frBE]\n");
    store.InitMonHday("2011/02/17");
    EXPECT_EQ(store.MonthTable(), "----------F--f--------------");
    EXPECT_EQ(store.ContentOfRegional("2011/02/11"), "Vlaams");
    EXPECT_EQ(store.ContentOfRegional("2010/02/20"), "Once");
    EXPECT_EQ(store.ContentOfRegional("2011/02/20"), "?");
    EXPECT_EQ(store.ContentOfRegional("2011/02/14"), "?");
}

TEST_F(STHolidaysTest, IsHolidayAsksForRegionAndYear)
{
    const STHolidays& store = Load(kList);
    // 2031 lies beyond the tables, so the answer has to come from the list. An entry counts only
    // for the region it names.
    EXPECT_TRUE(store.IsHoliday("2031/10/03", 'deDE'));
    EXPECT_TRUE(store.IsHoliday("2010/04/05", 'deDE'));
    EXPECT_FALSE(store.IsHoliday("2011/04/05", 'deDE'));
    EXPECT_FALSE(store.IsHoliday("2010/10/03", 'atAT'));
    EXPECT_FALSE(store.IsHoliday("2010/10/03", 'enUS'));
    EXPECT_FALSE(store.IsHoliday("", 'deDE'));
}

TEST_F(STHolidaysTest, ListsTheHolidaysOfAllRegionsOnADay)
{
    const STHolidays& store = Load(kList);
    store.ListHolidayAt("2011/01/02");
    store.ListHolidayAt("2011/01/01");
    EXPECT_THAT(fAlerts.Texts(), ElementsAre("2011/01/01\n[atAT]  \tNeujahr\n[deDE]  \tNeujahr!\n"));
}

TEST_F(STHolidaysTest, AddingAndDeletingRewriteTheFileAndTheTable)
{
    STHolidays& store = Load(kList);
    // The last argument makes the day yearly, so it is stored as ever/05/01. That entry covers
    // 2012/05/01 too, and the next call is refused with 1.
    EXPECT_EQ(store.AddOneDay("2010/05/01", "Maifeiertag", 'deDE', true), 0);
    EXPECT_EQ(store.AddOneDay("2012/05/01", "again", 'deDE', false), 1);
    EXPECT_EQ(store.AddOneDay("2011/04/25", "Ostermontag", 'deDE', false), 0);
    store.DelOneDay("ever/01/01  Neujahr!", 'deDE');
    store.DelOneDay("ever/10/03  Einheit", 'atAT');

    EXPECT_EQ(store.HolidayTable()[61], 'F');
    // Only the atAT entry is left on January 1, so F has become f.
    EXPECT_EQ(store.HolidayTable()[306], 'f');
    EXPECT_THAT(FileContents(fHolidayFile),
        EndsWith("; -- [item][yyyy/mm/dd][name][regi]\n"
                 "[HD][ever/01/01][Neujahr][atAT]\n"
                 "[HD][ever/01/06][Drei Könige][atAT]\n"
                 "[HD][ever/05/01][Maifeiertag][deDE]\n"
                 "[HD][ever/10/03][Einheit][deDE]\n"
                 "; --\n"
                 "[HD][2010/04/05][Ostermontag][deDE]\n"
                 "; --\n"
                 "[HD][2011/04/25][Ostermontag][deDE]\n"
                 "; --"));
}

TEST_F(STHolidaysTest, ANameWithBracketsAndLineBreaksReadsBack)
{
    // Written as it stands, this name would end its field early and start a second entry on the
    // next line. The second Reload makes the result come from the file, not from memory.
    const std::string name = "a][b]\n[HD][ever/01/01][x][enUS]";
    Reload().AddOneDay("2010/06/01", name, 'deDE', false);
    const std::vector<Holiday>& holidays = Reload().Holidays();
    ASSERT_EQ(holidays.size(), 1u);
    EXPECT_EQ(holidays[0].name, name);
    EXPECT_EQ(holidays[0].region, 'deDE');
}

TEST_F(STHolidaysTest, DamagedLinesKeepTheirDefaults)
{
    // A date is enough for an entry. An unclosed name becomes --no-name--, a lacking region deDE;
    // enUSA is cut to four letters and the last date to eleven characters, which keeps the space
    // after 05.
    const STHolidays& store = Load("; [HD][2010/01/01][comment][enUS]\nnoise\n[HD]\n"
                                   "[HD][2010/01/02][cut off\n"
                                   "[HD][2010/01/03][no region][]\n"
                                   "[HD][2010/01/04][long region][enUSA]\r\n"
                                   "[HD][2010/01/05 and more][x][enUS]");
    std::vector<std::string> lines;
    for (const Holiday& holiday : store.Holidays())
        holiday.PrintToFile(lines.emplace_back());
    EXPECT_THAT(lines,
        testing::UnorderedElementsAre("[HD][2010/01/02][--no-name--][deDE]\n", "[HD][2010/01/03][no region][deDE]\n",
            "[HD][2010/01/04][long region][enUS]\n", "[HD][2010/01/05 ][x][enUS]\n"));
}

TEST_F(STHolidaysTest, WithTheOptionOffNothingIsShownAndNothingIsLost)
{
    prefsdata &= ~kOptionUseHolidays;
    EXPECT_THAT(Marks(Load(kList).HolidayTable()), IsEmpty());

    // The option only hides the marks; the list is still read and written back. A date without a
    // name is enough for deleting.
    Reload().AddOneDay("2010/06/01", "New", 'deDE', false);
    Reload().DelOneDay("ever/01/06", 'atAT');
    EXPECT_THAT(
        FileContents(fHolidayFile), AllOf(HasSubstr("[Einheit]"), HasSubstr("[New]"), Not(HasSubstr("Könige"))));
}

TEST_F(STHolidaysTest, AFileThatCannotBeWrittenIsReportedAndTheListKeepsTheChange)
{
    std::filesystem::create_directories(fHolidayFile);
    STHolidays& store = Reload();
    store.AddOneDay("2010/06/01", "New", 'deDE', false);
    EXPECT_THAT(fAlerts.Texts(), ElementsAre(HasSubstr("unable to open")));
    EXPECT_TRUE(store.IsHoliday("2010/06/01", 'deDE'));
}

TEST_F(STHolidaysTest, MoonMarkersCountOnlyAtTheirColumns)
{
    // A marker and its date take 13 characters, so the four belong at columns 0, 13, 26 and 39. In
    // the third line the short date pulls [V] to column 25, where it does not count. The line with
    // a remark behind its last date yields nothing.
    PutFile(fMoonFile,
        "; [N]2010/03/02\n"
        "[N]2010/02/14[G]2010/02/22[V]2010/03/01[S]2010/03/07\n"
        "[N]2010/03/15[G]2010/03/2[V]2010/03/30\n"
        "                                       [S]2010/04/06\n"
        "[N]2010/04/14[G]2010/04/21[V]2010/04/28[S]2010/05/06 and a remark\n"
        "[N]2010/05");
    const STHolidays& store = Reload();
    // The cut date of the third line reads as March 2.
    EXPECT_THAT(
        Marks(store.MoonTable()), ElementsAre(Pair(0, 'V'), Pair(1, 'G'), Pair(6, 'S'), Pair(14, 'N'), Pair(36, 'S')));
}

TEST_F(STHolidaysTest, NarrowDaysShowFewerMoonPhases)
{
    PutFile(fMoonFile, "[N]2010/03/21[G]2010/04/10[V]2010/04/30[S]2010/05/20\n");
    const STHolidays& store = Reload();
    constexpr int32 kDays = 100;

    // The phases lie 20 days apart. At 1 pixel a day neighbours are 20 pixels apart and only V is
    // drawn; at 2 pixels N joins it, at 4 the other two.
    for (const auto& [dayWidth, expected] : { std::pair { 1, "V" }, { 2, "NV" }, { 4, "NGVS" } }) {
        BBitmap bitmap(BRect(0, 0, kDays * dayWidth, 19), B_RGB32, true);
        auto* view = new BView(bitmap.Bounds(), "row", B_FOLLOW_NONE, B_WILL_DRAW);
        bitmap.AddChild(view);
        bitmap.Lock();
        view->SetHighColor(0, 255, 0);
        view->FillRect(view->Bounds());
        store.DrawMoondaysInView(view, 0, kDays, 0);
        // Drawing may still be queued; Sync finishes it before the pixels are read.
        view->Sync();
        bitmap.Unlock();

        std::string drawn;
        for (const auto& [day, phase] : Marks(store.MoonTable())) {
            if (bitmap.PixelAt(day * dayWidth, 8) != make_color(0, 255, 0))
                drawn += phase;
        }
        EXPECT_EQ(drawn, expected);
    }
}

TEST_F(STHolidaysTest, EventsAreFilesWithAnAlarmTime)
{
    STHolidays& store = Reload();
    EXPECT_EQ(store.LoadvEvents(), 0);

    // 1270542600 seconds after 1970 are 2010/04/06 08:30. A negative, empty or overflowing time
    // makes no event, nor does a file without the attribute.
    for (const auto& [name, time] : { std::pair { "dentist", "1270542600" }, { "past", "-5" }, { "blank", "" },
             { "endless", "99999999999999999999" } })
        BNode(PutFile(HomePath("events/") + name, "").c_str()).WriteAttrString("EVENT:NextA", time);
    PutFile(HomePath("events/note"), "");

    // A second load must replace the list; appending would give 2.
    store.LoadvEvents();
    ASSERT_EQ(store.LoadvEvents(), 1);
    EXPECT_EQ(store.Events()[0].when, "2010/04/06 08:30");
    EXPECT_THAT(store.Events()[0].path, EndsWith("/events/dentist"));
}

}
