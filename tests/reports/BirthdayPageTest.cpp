/*
 * The tests put person files into the people folder, run Scan4Birthday under a fixed clock and
 * check the page, the alerts and the posted codes. RowsOn does the scan and takes the written page
 * apart, so a test compares short lines instead of whole markup. Each test starts without a people
 * folder, and its files must be in place before the scan.
 */
#include "reports/BirthdayPage.h"

#include "settings/Settings.h"
#include "tests/support/FixedClock.h"
#include "tests/support/People.h"
#include "tests/support/Sandbox.h"
#include "tests/support/WidgetFixture.h"

#include <filesystem>

using namespace testing;

namespace {

class BirthdayPageTest : public WidgetFixture {
protected:
    BirthdayPageTest() { std::filesystem::remove_all(HomePath("people")); }

    // "days|name|date (age)" for each row of the page written on that day.
    static std::vector<std::string> RowsOn(const char* today)
    {
        // The clock has to exist before the scan: days left, ages and the window all count from
        // its date.
        FixedClock clock(today);
        EXPECT_TRUE(Scan4Birthday(false));
        const std::string page = FileContents(BirthdayPagePath());
        size_t position = 0;
        // Each call searches from where the last one stopped, so calls must follow the order of
        // the page. Both marks must lie ahead, since the results of find are used as they are.
        auto between = [&](const std::string& before, const char* after) {
            const size_t start = page.find(before, position) + before.size();
            position = page.find(after, start);
            return page.substr(start, position - start);
        };
        std::vector<std::string> rows;
        while (page.find("mailto:", position) != std::string::npos) {
            const std::string days = between("'20%' align='center'>", " </td>");
            // The address is read only to move on. The position then stands on the '> that closes
            // the link tag, where the next call begins.
            between("mailto:", "'>");
            const std::string name = between("'>", "</a>");
            rows.push_back(days + "|" + name + "|" + between("'center'> ", " </td>"));
        }
        return rows;
    }
};

TEST_F(BirthdayPageTest, ListsTheReadableBirthdaysOfTheWindowInOrder)
{
    PutPerson("Last inside", "08.07.1980");
    PutPerson("With time", "1970-05-12 00:00");
    PutPerson("Day first", "12.05.1971");
    PutPerson("Today", "2000/05/10");
    PutPerson("Just passed", "08.05.1990");
    PutPerson("Too long ago", "07.05.1990");
    PutPerson("Too far ahead", "09.07.1980");
    PutPerson("Short year", "12.05.70");
    PutPerson("No year", "12.05.0070");
    PutPerson("No such day", "31.04.1970");
    PutPerson("No such month", "01.17.1970");
    PutPerson("Words", "some time in May");
    // The date is readable, but a person with an empty name gets no row.
    PutPerson("Nameless", "12.05.1970").WriteAttrString("META:name", "");
    // The window runs from 2 days back to 59 days ahead: 8 July is 21 + 30 + 8 = 59 days after 10
    // May and is listed, 9 July and 7 May are not. Two-digit years, the year 0070, 31 April and
    // month 17 give no row.
    EXPECT_THAT(RowsOn("2010/05/10"),
        ElementsAre("-2  Days|Just passed|[08.05.1990] (20)", "today|Today|[2000.05.10] (10)",
            "2  Days|Day first|[12.05.1971] (39)", "2  Days|With time|[1970.05.12] (40)",
            "59  Days|Last inside|[08.07.1980] (30)"));

    const std::string page = FileContents(BirthdayPagePath());
    EXPECT_THAT(page, HasSubstr("<tr bgcolor='#f4a1a1'>\n<td width='20%' align='center'>-2 "));
    EXPECT_THAT(page, HasSubstr("<tr bgcolor='#f4f401'>\n<td width='20%' align='center'>today"));
    EXPECT_THAT(page, HasSubstr("<b>2010/05/10  12:00 </td>"));
    EXPECT_EQ(app.Posts().Codes(), "");
}

TEST_F(BirthdayPageTest, TheWindowReachesOverNewYearWithTheRightAges)
{
    PutPerson("Sylvia", "31.12.1980");
    PutPerson("Jan", "02.01.1980");
    // The age is the one reached on the listed birthday, not today's: Jan turns 2011 - 1980 = 31,
    // though the scan runs in 2010.
    EXPECT_THAT(RowsOn("2010/12/30"), ElementsAre("1  Days|Sylvia|[31.12.1980] (30)", "3  Days|Jan|[02.01.1980] (31)"));
    EXPECT_THAT(
        RowsOn("2011/01/01"), ElementsAre("-1  Days|Sylvia|[31.12.1980] (30)", "1  Days|Jan|[02.01.1980] (31)"));
}

TEST_F(BirthdayPageTest, NothingFromAPeopleFileBecomesMarkup)
{
    PutPerson("<b>Tom & Co", "10.05.1970<script>", "x' onclick='evil()");
    // Text after a readable date does not spoil it: the age is still 40, and the tail is shown
    // escaped.
    EXPECT_THAT(RowsOn("2010/05/10"), ElementsAre("today|&lt;b&gt;Tom &amp; Co|[10.05.1970&lt;script&gt;] (40)"));
    EXPECT_THAT(FileContents(BirthdayPagePath()), Not(HasSubstr("' onclick")));
}

TEST_F(BirthdayPageTest, OnlyAWrittenPageIsAnnounced)
{
    EXPECT_FALSE(Scan4Birthday(true));
    std::filesystem::create_directory(HomePath("people"));
    EXPECT_FALSE(Scan4Birthday(true));
    // A directory in the page's place does two things: the people folder is no longer empty, so
    // the scan gets as far as writing, and the writing fails.
    std::filesystem::create_directory(BirthdayPagePath());
    EXPECT_FALSE(Scan4Birthday(true));
    EXPECT_THAT(alerts.Texts(),
        ElementsAre("> <..people> Folder missing\n\n", ">no people items !\n\n", HasSubstr("could not be written")));
    EXPECT_EQ(app.Posts().Codes(), "");

    std::filesystem::remove(BirthdayPagePath());
    // A file without attributes is enough for a page, which then says Empty, and that page is
    // announced too.
    PutFile(HomePath("people/notes.txt"), "no attributes");
    EXPECT_TRUE(Scan4Birthday(true));
    EXPECT_THAT(FileContents(BirthdayPagePath()), HasSubstr(">Empty..</font>"));
    EXPECT_EQ(app.Posts().Codes(), "8889");
}

}
