/*
 * Checks the two reports written from a project's orders: the plain text list and the HTML page.
 * Each test opens a sample or small project, lets the orders write their report into the sandbox
 * and compares the text, the file handed to the opener, and the alerts. Page and ExpectValidPage
 * work as a pair, the first writing the page to fPage and the second running tidy on that same
 * file. Settings in fPrefs choose the columns, the masked orders and the sort mark, so they are
 * set before the page is written.
 */
#include "base/Text.h"
#include "kit/support/Spawn.h"
#include "tests/model/ReportFixture.h"

#include <filesystem>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class OrderReport : public ReportFixture {
protected:
    // The list is written into this folder by default; without it PrintListAsc would take its
    // fallback path instead.
    OrderReport() { fs::create_directories(SandboxPath("program/defs")); }
    // A page left behind would let AShortFormWritesNothing fail and could pass for the output of a
    // later test. Removing a page that was never written is no error.
    ~OrderReport() override { fs::remove(fPage); }

    std::string Page(const TestProject& project)
    {
        project.Orders().UserDefOut(htm_form);
        return FileContents(fPage);
    }

    // tidy advises a "summary" for every table, which HTML 4 does not require; any other warning fails.
    void ExpectValidPage() const
    {
        std::string remarks;
        // tidy sends its remarks to a file; naming standard output as that file lets RunProgram
        // collect them.
        kit::RunProgram({ "tidy", "-errors", "-f", "/dev/stdout", fPage }, {}, &remarks);
        // This line also proves that tidy ran and judged the page. With empty remarks the loop
        // below would have nothing to reject.
        EXPECT_THAT(remarks, HasSubstr("Document content looks like HTML 4.01 Transitional"));
        // TakeLine cuts the first line off the view with each call, so the loop ends when the
        // remarks are used up.
        for (std::string_view rest = remarks; !rest.empty();) {
            const std::string line(TakeLine(rest));
            if (!line.ends_with("lacks \"summary\" attribute")) {
                EXPECT_THAT(line, Not(testing::ContainsRegex(" - (Warning|Error): ")));
            }
        }
    }

    const std::string fPage = SandboxPath("run/harvetone/userdefout.html");
};

TEST_F(OrderReport, TheListOfTheSampleProjectIsWrittenAndOpened)
{
    const TestProject project;
    const std::string path = SandboxPath("program/defs/PrintList.txt");
    EXPECT_EQ(project.Orders().PrintListAsc(), 1);
    EXPECT_EQ(FileContents(path), Expected("Joinery-list.txt"));
    EXPECT_THAT(fOpener.WaitForCall(), ElementsAre(path));
}

TEST_F(OrderReport, FallsBackToTheRamDiskAndThenToAnAlert)
{
    const TestProject project(kSmallProject);
    // The folder does not exist, so the list lands in the run folder under the same file name, and
    // this still counts as success.
    EXPECT_EQ(project.Orders().PrintListAsc("/no/such/folder/List.txt"), 1);
    EXPECT_THAT(fOpener.WaitForCall(), ElementsAre(SandboxPath("run/List.txt")));
    EXPECT_EQ(FileContents(SandboxPath("run/List.txt")),
        "\nTable\t DL:2027/02/26  PT:2027/02/19\t Progress \n\t[ready]\tAnn\t[  10:00]\n\t[open]\tBob\t[   4:00]\n"
        "\nChair\t DL:2027/03/01  PT:2027/03/05\t Activ \n\t[open]\tBob\t[   6:00]\n");

    // A folder that bears the file's name can't be opened for writing, so the second place fails
    // too and the result is 0.
    fs::create_directory(SandboxPath("run/Blocked.txt"));
    EXPECT_EQ(project.Orders().PrintListAsc("/no/such/folder/Blocked.txt"), 0);
    EXPECT_THAT(fAlerts.Texts(), ElementsAre(" OOPS... Volume is READONLY!\n\t ..and no RAMDisk :("));
}

TEST_F(OrderReport, ThePageOfTheSampleProjectIsValidPrivateAndOpened)
{
    const TestProject project;
    EXPECT_EQ(Page(project), Expected("Joinery-table.html"));
    ExpectValidPage();
    // The comparison is exact: one more bit for the group or for others fails the test.
    EXPECT_EQ(fs::status(fPage).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_THAT(fOpener.WaitForCall(), ElementsAre(fPage));
}

TEST_F(OrderReport, ThePageGoesIntoNoTemporaryFolderThatAnotherUserHolds)
{
    const TestProject project(kSmallProject);
    fs::create_directories(SandboxPath("run/harvetone"));
    // Giving a folder away needs root, so for other users the test is skipped here.
    if (chown(SandboxPath("run/harvetone").c_str(), geteuid() + 1, getegid()) != 0)
        GTEST_SKIP() << "only root can give a folder to another user";

    // The page is refused, not written elsewhere, so there is no file to read and the text is
    // empty.
    EXPECT_EQ(Page(project), "");
    EXPECT_THAT(fAlerts.Texts(),
        ElementsAre("The folder for temporary files cannot be used:\n" + SandboxPath("run/harvetone")
            + "\nThe folder belongs to another user, or others may enter it"));
    // Later tests write their pages into the same path, so the folder with the foreign owner must
    // go.
    fs::remove_all(SandboxPath("run/harvetone"));
}

TEST_F(OrderReport, NoTextOfTheProjectBecomesMarkup)
{
    const TestProject project(kSmallProject);
    Order& order = project.OrderNamed("Table");
    // The text would open a script element and holds all the characters that matter inside markup
    // and quoted attributes. It goes even into the two date fields, as a project file can hold any
    // text there.
    for (std::string* text : { &project.Orders().projectName, &project.WorkerNamed("Bob").name, &order.name,
             &order.infoA, &order.infoB, &order.deadline, &order.planDate, &order.subjobs[1]->text })
        *text = "<script>&\"";
    // The column codes reach the page too. These contain the end of an HTML comment, a tag opener
    // and a letter of two bytes.
    fPrefs.templ_html = "01234--><8ö7sic";

    EXPECT_THAT(Page(project), Not(HasSubstr("<script")));
    ExpectValidPage();
}

TEST_F(OrderReport, CellsFollowTheirCodes)
{
    const TestProject project(kSmallProject);
    // The column the orders were last sorted by is marked with a multiplication sign, here the
    // deadline and not the forecast date.
    fPrefs.lastSortMode = kSortedByDeadline;
    // Chair is planned for 2027/03/05 but due on 03/01, so both of its date cells carry the color
    // for late orders.
    const Order& late = project.OrderNamed("Chair");
    const std::string th = "<TH BGCOLOR=\"#AAFFAA\"";
    const struct {
        char code;
        std::string header;
        std::string cell;
    } cases[] = {
        { '2', th + ">Info B:</TH>\n", "<TD>raw</TD>\n" },
        { '3', th + " WIDTH=\"15%\">&#215; Deadline </TH>\n",
            "<TD ALIGN=CENTER BGCOLOR=\"#FAA3A3\"> 2027/03/01</TD>\n" },
        { '4', th + " WIDTH=\"15%\">Forecast date </TH>\n", "<TD ALIGN=CENTER BGCOLOR=\"#FAA3A3\">2027/03/05</TD>\n" },
        { '5', th + " WIDTH=\"10%\">Status </TH>\n", "<TD> Activ </TD>\n" },
        { '6', th + " WIDTH=\"10%\">   Typ </TH>\n", "<TD>Fix</TD>\n" },
        { '7', th + " WIDTH=\"10%\">Sum Hours: </TH>\n", "<TD ALIGN=RIGHT>   6:00 h </TD>\n" },
        { '8', th + ">y (8)</TH>\n", "<TD>|</TD>\n" },
        { 'z', th + ">y (74)</TH>\n", "<TD>|J</TD>\n" },
        { '_', " ", " " },
    };
    // A code is handed over as its distance from '0', so 'z', character 122, becomes 74. A code
    // without a column shows that number in its header and the character of that number in its
    // cell: 74 is J, while 8 is a control character and leaves just the bar.
    for (const auto& [code, header, cell] : cases) {
        EXPECT_EQ(late.LabelOut(code - '0'), header);
        EXPECT_EQ(late.ContentOut(code - '0'), cell);
    }

    // The row of the order itself is closed first, so that the subjobs follow in rows of their
    // own.
    EXPECT_EQ(project.OrderNamed("Table").ContentOut('s' - '0'),
        " </TR>\n<TR BGCOLOR=\"#eeeeee\"><TD> - </TD><TD>Bob</TD><TD BGCOLOR=\"#eeeeee\">glue</TD>"
        "<TD BGCOLOR=\"#eeeeee\" ALIGN=RIGHT>   4:00 h </TD>\n\n")
        << "the ready subjob has no row";
}

TEST_F(OrderReport, TheMaskAndTheSwitchesChooseWhatThePageShows)
{
    const TestProject project(kSmallProject);
    project.OrderNamed("Chair").status = kOrderPreview;
    // Mask 9 hides Chair and 16 hides Table, and the page then says so with "Masked:". Mask 40
    // hides neither, and the note stays away although the mask is not 0. Day-Color needs both
    // codes, i and c, and disappears when worker days are switched off.
    const struct {
        const char* codes;
        int32 mask;
        bool withoutWorkerDays;
        std::vector<std::string> shown;
    } cases[] = {
        { "0", 0, false, { "Table", "Chair" } },
        { "0", 40, false, { "Table", "Chair" } },
        { "0", 9, false, { "Masked:", "Table" } },
        { "0c", 16, false, { "Masked:", "Chair", "Job-Color" } },
        { "i", 0, false, { "<IMG" } },
        { "ic", 0, false, { "<IMG", "Job-Color", "Day-Color" } },
        { "ic", 0, true, { "<IMG", "Job-Color" } },
    };
    for (const auto& [codes, mask, withoutWorkerDays, expected] : cases) {
        fPrefs.templ_html = codes;
        fPrefs.order_hide = mask;
        fPrefs.DontShowWorkerDays = withoutWorkerDays;
        const std::string page = Page(project);

        std::vector<std::string> shown { "Masked:", "Table", "Chair", "<IMG", "Job-Color", "Day-Color" };
        // What the page lacks is struck from the full list, so a text that appears without being
        // expected fails as well. The expected texts must keep the sequence of this list.
        std::erase_if(shown, [&](const std::string& text) { return page.find(text) == page.npos; });
        EXPECT_EQ(shown, expected) << codes << " with mask " << mask;
    }
}

TEST_F(OrderReport, AShortFormWritesNothing)
{
    const TestProject project(kSmallProject);
    project.Orders().UserDefOut("0");
    // This holds only while no earlier page is left over, which the destructor of the fixture
    // takes care of.
    EXPECT_FALSE(fs::exists(fPage));
}

}
