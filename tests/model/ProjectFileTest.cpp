/*
 * Checks reading and writing of project files: the exact record format, round trips, repair of
 * damaged records and refusal of files that are no projects. Tests open a text through the
 * fixture, look at the load report and the restored workers and orders, and then write the project
 * again to compare it with what was expected. Writing the project anew is the common yardstick, as
 * a field lost in loading is missing from the second text. The clock is fixed where dates or
 * alerts depend on the current day.
 */
#include "tests/model/ModelFixture.h"

#include "base/FileTypes.h"
#include "base/Text.h"
#include "model/ProjectFile.h"
#include "tests/support/Sandbox.h"

#include <set>

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

namespace {

class ProjectFileTest : public ModelFixture {
protected:
    // Writes the open project to text and loads that text in its place, so references to the
    // former workers and orders no longer hold.
    void Reopen() { Open(ProjectText()); }
};

const std::string kAnn = WorkerText("Ann", 7);
const std::string kOrder = "[ITO][A][x][y][2010/05/01][2010/05/03][0][1][2]\n";

TEST_F(ProjectFileTest, WritesTheRecordFormat)
{
    // The input is untidy on purpose: a price without decimals, a maintainer without an ID, days
    // off with the later year first, and hours as a bare number. The expected text below shows the
    // form each of them is written in.
    Open("[ITW][Ann][ann@example.org][ -empty- ][7][1][atAT][25]\n[CW][2950 M][CHF]\n[MAINTAINER]\n"
         "[UD][2011/01/03][2011/01/04][2011/01/05][2011/01/06][2011/01/07]\n"
         "[UD][2010/04/06][2010/04/07][2010/04/08][2010/04/09]\n[IL][2010/03/09][2010/03/08]\n"
        + kOrder + "[PB][2][12][2][6][7][0][32][5][paint][1234]\n[LN]/home/ann/plan.pdf\n[MT]line1-tA-nB\n");
    // Edges are stored in tenths, rounded up, in the sequence left, right, top, bottom: 19 gives
    // 2, 111 gives 12, 20 gives 2 and 60 gives 6.
    FirstOrder().subjobs[0]->storedFrame = BRect(19, 20, 111, 60);
    // In a memo -t stands for a tab and -n for a line break, so that the memo stays on one line of
    // the file.
    EXPECT_THAT(FirstOrder().memos, ElementsAre("line1\tA\nB"));
    // This adds the line [USE_OWN_COLORS], which is written while the switch is on.
    Orders().SetLiveColors();

    EXPECT_EQ(ProjectText(), R"(; --
[ITW][Ann][ann@example.org][ -empty- ][7][1][atAT][25]
[CW][2950.000 M][CHF]
[WD][Mon][   7:00][   8:00][   0:45]
[WD][Tue][   7:00][   8:00][   0:45]
[WD][Wed][   7:00][   8:00][   0:45]
[WD][Thu][   7:00][   8:00][   0:45]
[WD][Fri][   7:00][   8:00][   0:45]
[WD][Sat][   7:00][   0:00][   0:45]
[WD][Sun][   7:00][   0:00][   0:45]
[MAINTAINER]7
[UD][2010/04/06][2010/04/07][2010/04/08][2010/04/09]
[UD][2011/01/03][2011/01/04]
[UD][2011/01/05][2011/01/06][2011/01/07]
[IL][2010/03/09][2010/03/08]
; --; --; ---
[ITO][A][x][y][2010/05/01][2010/05/03][0][1][2]
[PB][2][12][2][6][7][0][  32:00][0][paint][1234]
[LN]/home/ann/plan.pdf
[MT]line1-tA-nB
; ---
[USE_OWN_COLORS]
; ---
[KALENDAR_SKAL:3]
; ---)");
}

TEST_F(ProjectFileTest, BarsWithoutExtentAreRepaired)
{
    Open(kAnn + OrderText("A", "2010/05/03", { { 0, 7 } }));
    // In the first case all edges lie at 20 and are stored as 2. The right and bottom edges are
    // then set 2 further, to 4, so that the bar has a width and a height.
    const std::pair<BRect, const char*> cases[]
        = { { BRect(20, 20, 20, 20), "[PB][2][4][2][4]" }, { BRect(50, 60, 20, 30), "[PB][5][7][3][5]" } };
    for (const auto& [frame, record] : cases) {
        FirstOrder().subjobs[0]->storedFrame = frame;
        EXPECT_THAT(ProjectText(), HasSubstr(record));
    }
}

TEST_F(ProjectFileTest, SampleProjectRoundTripsAndShowsEveryStatus)
{
    const std::string stored = FileContents(SampleProjectPath());
    // The sample is opened on its own day; on a later one its dates could lie wholly in the past
    // and bring up an alert.
    Open(stored, kSampleProjectDay);
    EXPECT_EQ(Report().Describe(), "");
    EXPECT_EQ(ProjectText(), stored);
    EXPECT_EQ(fAlerts.Count(), 0u);

    std::set<int32> statuses;
    for (const auto& order : Orders().Orders())
        statuses.insert(order->status);
    // All five statuses have to occur in the sample: preview, active, progress, break and closed.
    EXPECT_EQ(statuses.size(), 5u);
}

TEST_F(ProjectFileTest, GeneratedProjectRoundTripsThroughAFile)
{
    const FixedClock clock(kMonday);
    ASSERT_TRUE(LoadProjectText(GenerateProject({ .workers = 12, .orders = 90 }), "Generated").IsClean());
    // The highest index of 90 orders.
    EXPECT_EQ(Orders().GetOMax(), 89);

    // Neither the file's name nor a short project name keeps it from being a project.
    const std::string path = SandboxPath("plan.wqo");
    ASSERT_EQ(SaveProject(path), B_OK);
    EXPECT_TRUE(IsNodeTypeOk(path, kProjectFileType));
    // The project must be closed before it is loaded again, or the comparison could be met by
    // records still in memory.
    CloseProject();
    ASSERT_TRUE(LoadProject(path, "x").IsClean());
    EXPECT_EQ(ProjectText(), FileContents(path));
    EXPECT_EQ(Orders().projectName, "x");
}

TEST_F(ProjectFileTest, AnyTextReadsBackAsItWas)
{
    // Each text could be mistaken for part of the format: brackets that end a field, tags at the
    // start of a line, line breaks that begin a new record, the -t and -n of memos, a comment
    // line, and character references such as &#93;, which have to come back as these characters
    // and not as a bracket.
    const std::string texts[] = { "a]b[c]", "[PB][1][2]", "[ITW][x]", "CW", "LN", "[KALENDAR_SKAL:9]",
        "[USE_OWN_COLORS]", "two\nlines\r\n[MT]x\r", "non-toxic two-tone-\n-\t", "&#93; &#38;#10; & &#",
        "C:\\new\\table", "; no comment", "", " Größe " };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        Open(kAnn + OrderText("A", "2010/05/03", { { 0, 7 } }));
        FirstWorker().name = FirstWorker().alias = FirstWorker().kostNr = text;
        FirstOrder().name = FirstOrder().infoA = FirstOrder().infoB = FirstOrder().subjobs[0]->text = text;
        FirstOrder().links = { text };
        // The text stands at both ends of a long memo, so a memo that is cut or split loses at
        // least one of them.
        FirstOrder().memos = { text + std::string(3000, 'm') + text };

        const std::string written = ProjectText();
        Reopen();
        EXPECT_EQ(Report().Describe(), "");
        // This covers the names, infos and alias that are not compared one by one below.
        EXPECT_EQ(ProjectText(), written);
        EXPECT_EQ(FirstWorker().kostNr, text);
        EXPECT_EQ(FirstOrder().subjobs[0]->text, text);
        EXPECT_THAT(FirstOrder().links, ElementsAre(text));
        EXPECT_THAT(FirstOrder().memos, ElementsAre(text + std::string(3000, 'm') + text));
    }
}

TEST_F(ProjectFileTest, DamagedFilesKeepWhatCanBeRead)
{
    // Values out of range go to the nearest limit: type 3, status 9 and priority 7 become 1, 4 and
    // 2, and -1 becomes 0. A frame edge of 1e30 becomes 100000, while 1e39 does not fit into a
    // float and becomes 0. The longest time, 21474836:47, is the largest 32-bit integer,
    // 2147483647, read as hours and minutes. A day in WeekText takes 28 characters, so substr(28)
    // leaves out Monday and substr(0, 84) keeps three days.
    const struct {
        std::string text;
        const char* problem; // empty when the file is taken without complaint
        const char* kept; // found in the project as it is written again
    } cases[] = {
        { "[ITW][Old][o][Shop][7]\n", "", "[7][0][deDE][30]\n[CW][1.000][EUR]" },
        { "[ITW][A][a][S][7][0][de][20]\n", "", "[_?__][20]" },
        { "[ITW][A][a][S][7][0][atATx][20]\n", "", "[atAT][20]" },
        { "\xEF\xBB\xBF; --\r\n  [ITW][A][a][S][7]\r\n\r\n" + kOrder + "[LN]/a\r\n", "", "[LN]/a\n" },
        { kAnn + "[CW][nan][EUROPEAN]\n", "", "[CW][0.000][EUROPE]" },
        { kAnn + kOrder + "[PB][1e30][-1e30][2][6][7][0][8][0][far]\n", "Line 3: the subjob's frame edge '1e30'",
            "[PB][100000][-100000]" },
        { kAnn + kOrder + "[PB][1e39][nan][2][6][7][0][8][0][far]\n", "edge 'nan' lies beyond any window",
            "[PB][0][2][2][6]" },
        { kAnn + kOrder + "[PB][2][12][2][6][7][0][-5:00][0][t]\n",
            "Line 3: the time '-5:00' cannot be kept and was "
            "read as 8:00",
            "[   8:00][0][t]" },
        { kAnn + kOrder + "[PB][2][12][2][6][7][0][999999999:00][0][t]\n", "was read as 21474836:47", "[21474836:47]" },
        { kAnn + kOrder + "[PB][2][12][2][6][7][0][8][0][t][-1]\n", "Line 3: the subjob's ID '-1' is no ID",
            "[0][t][" },
        { kAnn + kOrder + "[PB][2][12][2][6][7][0][8][0][t][12ab]\n", "ID '12ab' is no ID", "[0][t][" },
        { kAnn + "[WD][Mon][-0:30][8:00][0:45]\n" + WeekText("8:00").substr(28), "Line 2: the time '-0:30'",
            "[Mon][   0:30][   8:00]" },
        { kAnn + "[WD][Mon][6:00]\n" + WeekText("8:00").substr(28),
            "Line 2: the working day is incomplete; the missing times are those of the default week",
            "[Mon][   6:00][   8:00][   0:45]" },
        { kAnn + WeekText("8:00").substr(0, 84), "Line 1: the work week has 3 of its 7 days",
            "[Thu][   7:00][   8:00]" },
        { "[ITW][Ann][ann@exam", "Line 1: a ']' is missing", "[ITW][Ann][name_" },
        { kAnn + WorkerText("Bob", 7), "Line 2: another worker has the ID 7", "[Shop][8]" },
        { kAnn + WeekText("6:00") + "[WD][Xtra][1][1][1]\n", "Line 9: an eighth day", "[Mon][   7:00][   6:00]" },
        { kAnn + "[WD][Mon][20:00][5:00][0]\n", "Line 2: the working day ends after", "[Mon][   7:00][   8:25]" },
        { kAnn + "[UD][soon][2010/99/01][2010/04/06]\n", "Line 2: a day is no date", "[2010/03/01][2010/04/06]" },
        { "[UD][2010/04/06]\n" + kAnn, "Line 1: belongs to no worker", "[ITW][Ann]" },
        { kAnn + "[MT]lost\n" + kOrder, "Line 2: belongs to no order", "[ITO][A]" },
        { kAnn + "[IT][A][x][y]\n\x01\xFF garbage\n", "Line 3: is no record", "[ITW][Ann]" },
        { kOrder, "holds no worker", "[20401][0][deDE]" },
        { kAnn + "[ITO][A][x][y][2010/05/01][2010/0", "Line 2: the order is incomplete", "[2010/05/01][2010/03/01]" },
        { kAnn + "[ITO][A][x][y][1.5.2010][2010-05-03][0][0][2]\n", "no date", "[2010/03/01][2010-05-03]" },
        { kAnn + "[ITO][B][x][y][2010/05/01][2010/05/03][3][9][7]\n[PB][1][2][1][2][7][0][8][0][t]\n", "status 9",
            "[1][4][2]\n" },
        { kAnn + "[ITO][B][x][y][2010/05/01][2010/05/03][-1][-1][-1]\n", "type -1", "[0][0][0]\n" },
        { kAnn + kOrder + "[PB][2][12][2][6][7][0][8][0][pai", "Line 3: the subjob is incomplete", "[   8:00][0][-]" },
        { kAnn + kOrder + "[PB][2][12][2][6][7][200][8][0][t]\n", "status 200", "[7][0][   8:00]" },
        { kAnn + kOrder + "[PB][2][12][2][6][55][0][8][0][t]\n", "no worker has the ID 55", "[6][7][0]" },
        { kAnn + "[KALENDAR_SKAL:0]\n[KALENDAR_SKAL:25]\n", "cannot show 25 months", "[ITW][Ann]" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Open(c.text);
        // A damaged record costs at most itself; the file as a whole still counts as loaded.
        ASSERT_FALSE(Report().Failed());
        // Older or shorter records without a problem text have to be completed silently, and all
        // others have to be reported.
        EXPECT_EQ(Report().IsClean(), *c.problem == '\0');
        EXPECT_THAT(Report().Describe(), HasSubstr(c.problem));
        EXPECT_THAT(ProjectText(), HasSubstr(c.kept));
    }
}

TEST_F(ProjectFileTest, ALongListOfProblemsIsShortened)
{
    Open(kAnn + ReplaceAll(std::string(100, '?'), "?", "?\n"));
    EXPECT_THAT(Report().Describe(), EndsWith("Line 9: is no record and was skipped\n... and 92 more."));
}

TEST_F(ProjectFileTest, OtherFilesOpenNoProject)
{
    // One file can be read but holds no records, the other path is a folder; the two are reported
    // differently.
    const std::pair<std::string, const char*> cases[] = {
        { PutFile(SandboxPath("letter.hvn"), "Dear Sir,\n"), "is not a project file" },
        { SandboxPath("home"), "can't be read" },
    };
    for (const auto& [path, message] : cases) {
        const LoadReport report = LoadProject(path, "Other");
        EXPECT_TRUE(report.Failed());
        EXPECT_THAT(report.Describe(), HasSubstr(message));
        // Neither workers nor orders may be left behind by a failed load, not even empty lists.
        EXPECT_EQ(STWorker::getSTWorker(), nullptr);
        EXPECT_EQ(STOrder::getSTOrder(), nullptr);
    }
    // Nothing is open now, so saving must fail before it touches the file, which would otherwise
    // lose its text.
    EXPECT_NE(SaveProject(cases[0].first), B_OK);
    EXPECT_EQ(FileContents(cases[0].first), "Dear Sir,\n");
}

TEST_F(ProjectFileTest, AMissingFileStartsANewProject)
{
    const FixedClock clock("2010/04/06");
    const LoadReport report = LoadProject(SandboxPath("new.hvn"), "Fresh");
    EXPECT_TRUE(report.IsClean());
    // A missing file is no problem to report; the flag alone tells it apart from a project that
    // was read.
    EXPECT_TRUE(report.missing);
    EXPECT_EQ(FirstWorker().id, 20506);
    ASSERT_EQ(Orders().GetOMax(), 0);
    // The new project has one worker and one order, and the order's first subjob must point to
    // that worker's actual ID.
    EXPECT_EQ(FirstOrder().subjobs[0]->workerID, 20506);
}

TEST_F(ProjectFileTest, LoadingRestoresTheViewAndKeepsRefIDsUnique)
{
    // The application has to run before the file is opened, as loading itself posts the messages
    // checked here.
    StartApp();
    Open(kAnn + kOrder
        + "[PB][2][12][2][6][7][0][8][0][t][900000000]\n[NetM]host\n[USE_OWN_COLORS]\n[KALENDAR_SKAL:12]\n");
    EXPECT_EQ(Posts().WaitFor('CVPR').GetInt32("H:value"), 12);
    EXPECT_EQ(Posts().WaitFor('EPTR').GetPointer("_ptrTo"), &FirstOrder());
    EXPECT_TRUE(Order::UseLiveCol);
    EXPECT_EQ(Orders().netAddress, "host");
    // The stored edges 2, 12, 2 and 6 are multiplied by ten on loading, the reverse of what
    // writing does.
    EXPECT_EQ(FirstOrder().subjobs[0]->storedFrame, BRect(20, 20, 120, 60));
    // New refIDs have to go on above the highest one in the file, or a new subjob could share the
    // ID of a loaded one.
    EXPECT_GT(Order(true).subjobs[0]->refID, 900000000);
}

TEST_F(ProjectFileTest, ContentChangesWithTheRecordsOnly)
{
    Open(FileContents(SampleProjectPath()), kSampleProjectDay);
    const std::string content = ProjectContent();
    Orders().Sort2DeadDatum();
    Orders().SetLiveColors();
    // Of the three changes this one alters the plan dates and with them the records.
    Orders().OptimiertToLeftDay(kGapBetweenOrders);
    EXPECT_NE(ProjectContent(), content);
    Orders().RestorePDL();
    // With the plan dates restored the content is the same again, although the list was sorted and
    // the color switch turned in between. Neither may make a project look changed.
    EXPECT_EQ(ProjectContent(), content);
}

TEST_F(ProjectFileTest, SectionsChooseTheirTagsByThePath)
{
    Open(kAnn + OrderText("A", "2010/05/03", { { 0, 7 } }));
    const std::string path = SandboxPath("sections.hvn");
    // The workers go first and begin the file; the orders are added behind them. Both sections
    // together equal the text of the whole project.
    ASSERT_EQ(Workers().SaveWorker(path), B_OK);
    ASSERT_EQ(Orders().SaveOrders(path), B_OK);
    EXPECT_EQ(FileContents(path), ProjectText());

    // The text is the same, but the ending .wqo makes the loader look for other tags, so no order
    // is found.
    Orders().LoadOrder(PutFile(SandboxPath("sections.wqo"), FileContents(path)));
    EXPECT_EQ(OrderNames(), "A");
    // Under its own ending the same text is read, and the order is added to the list instead of
    // replacing what is there.
    Orders().LoadOrder(path);
    EXPECT_EQ(OrderNames(), "A A");

    EXPECT_NE(Orders().SaveOrders(SandboxPath("no/folder.hvn")), B_OK);
    EXPECT_THAT(fAlerts.Texts(), ElementsAre(".. can't save the project!\n"));
}

} // namespace
