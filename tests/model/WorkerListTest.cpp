/*
 * Tests the list of workers: lookups, adding, moving and deleting rows, cost centers, templates
 * and the short work report. Workers are written as project text, opened through the fixture and
 * then reached by row or by ID, two numbers that often differ here. A change of rows has to reach
 * the subjobs, which keep a pointer to their worker and its row. Tests that write into the
 * program's folders make those folders first.
 */
#include "tests/model/ModelFixture.h"

#include "base/Paths.h"
#include "base/ProjectGlobals.h"
#include "kit/interface/MenuItem.h"
#include "kit/interface/PopUpMenu.h"
#include "tests/support/FakeProgram.h"
#include "tests/support/Sandbox.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

class WorkerListTest : public ModelFixture {
protected:
    void OpenThree(const std::string& orders = "")
    {
        Open(WorkerText("cy", 3) + WorkerText("Ann", 7) + WorkerText("Di", 5) + orders);
    }
};

TEST_F(WorkerListTest, LookupsClampOrSayNotFound)
{
    OpenThree();
    // A row out of range is clamped to the first or last worker. An unknown ID gives 999 instead,
    // so a caller has to check for it before using the result as a row.
    EXPECT_EQ(Workers().GetWorker(-5)->name, "cy");
    EXPECT_EQ(Workers().GetWorker(100)->name, "Di");
    EXPECT_EQ(Workers().MarkSelWorker(100)->name, "Di");
    EXPECT_EQ(Workers().FindWorkerNrOverID(7), 1);
    EXPECT_EQ(Workers().FindWorkerNrOverID(4), 999);
    EXPECT_EQ(Workers().GetWorkerWithName("ann"), nullptr);
    EXPECT_EQ(Workers().ExistWorker("Ann", "Ann@example.org"), 2);
    EXPECT_EQ(Workers().ExistWorker("Ann", "Di@example.org"), 0);
}

TEST_F(WorkerListTest, NewWorkersGetAnUnusedID)
{
    // The next ID is the largest plus one, but 9999 is passed over. After 2147483647 the sum would
    // overflow, so an unused number is taken: 1 is Bob's, hence 2.
    const std::pair<int32, int32> cases[] = { { 7, 8 }, { 9998, 10000 }, { 2147483647, 2 } };
    for (const auto& [largest, expected] : cases) {
        Open(WorkerText("Ann", largest) + WorkerText("Bob", 1));
        Workers().AddWorker();
        EXPECT_EQ(Workers().GetWorker(Workers().lastAdded)->id, expected);
        EXPECT_EQ(Workers().GetWorker(2)->DayCodeAt(0), '0');
    }
}

TEST_F(WorkerListTest, MovingARowTakesItsSubjobsAlong)
{
    const struct {
        int32 id;
        int32 rowsUp;
        const char* names;
        int32 annsRow;
    } cases[] = { { 7, 1, "Ann cy Di", 0 }, { 5, 9, "Di cy Ann", 2 }, { 3, -1, "Ann cy Di", 0 },
        { 7, -9, "cy Di Ann", 2 }, { 4, 1, "cy Ann Di", 1 } };
    for (const auto& c : cases) {
        OpenThree(OrderText("A", "2010/03/12", { { 0, 7 } }));
        BMessage move('WM2O');
        // Despite its name this field carries an ID, and an unknown one such as 4 moves nothing.
        // The other field counts rows upwards, or downwards if negative, and stops at the ends: Di
        // going up 9 lands in row 0.
        move.AddInt32("f_index", c.id);
        move.AddInt32("t_index", c.rowsUp);
        Workers().MoveToOtherPlace(&move);
        EXPECT_EQ(WorkerNames(), c.names);
        EXPECT_EQ(FirstOrder().subjobs[0]->workerIndex, c.annsRow) << c.names;
    }
}

TEST_F(WorkerListTest, DeletingLeavesNoPointerBehindAndKeepsTheLastWorker)
{
    OpenThree(OrderText("A", "2010/03/12", { { 0, kInfoFieldID }, { 1, 5, "8:00", kSubjobReady } }));
    EXPECT_FALSE(FirstWorker().HasOpenJobs());
    EXPECT_TRUE(Workers().GetWorkerWithID(5)->HasOpenJobs());
    // The worker deleted below is the selected one, so the selection must end up empty and the
    // first subjob must point to Ann, who is then in row 0.
    Workers().MarkSelWorker(0);

    StartApp();
    Workers().DeleteSingleWorker(0);
    EXPECT_EQ(Posts().Codes(), "Hres WB_A WUIz OCHA");
    EXPECT_FALSE(Workers().selected);
    EXPECT_EQ(FirstOrder().subjobs[0]->worker->name, "Ann");

    // Row 2 no longer exists and removes nobody, the first 0 removes Ann, and the second is
    // refused because Di is the last.
    for (int32 index : { 2, 0, 0 })
        Workers().DeleteSingleWorker(index);
    EXPECT_EQ(WorkerNames(), "Di");
}

TEST_F(WorkerListTest, OnlyOneWorkerIsTheMaintainer)
{
    // The first marked worker wins, and the number behind the tag need not be the worker's ID: Bob
    // has ID 2 and a 9.
    Open(WorkerText("Ann", 1) + WorkerText("Bob", 2, "[MAINTAINER]9\n") + WorkerText("Cy", 3, "[MAINTAINER]3\n"));
    EXPECT_EQ(Workers().maintainerID, 2);
    EXPECT_FALSE(Workers().GetWorkerWithID(3)->maintainer);

    Workers().FindMaintainerID(3);
    EXPECT_FALSE(Workers().GetWorkerWithID(2)->maintainer);
    // A new order gives its first subjob to the maintainer, with 3200 hundredths, that is 32
    // hours.
    const Order order(true);
    EXPECT_EQ(order.subjobs[0]->workerID, 3);
    EXPECT_EQ(order.subjobs[0]->hours, 3200);
    EXPECT_EQ(order.subjobs[0]->text, "-");
}

TEST_F(WorkerListTest, FSPointIsTheFirstWorkingDay)
{
    // 2010/03/06 is a Saturday. Ann can start on Monday; Bob is on vacation then and ill on
    // Tuesday, which leaves Wednesday.
    Open(WorkerText("Ann", 1) + WorkerText("Bob", 2, "[UD][2010/03/08]\n[IL][2010/03/09]\n"), "2010/03/06");
    EXPECT_EQ(ShortDay(FirstWorker().fsPoint), "03/08");
    EXPECT_EQ(ShortDay(Workers().GetWorker(1)->fsPoint), "03/10");

    // The tables still begin in March when the program has run into April.
    const FixedClock saturday("2010/04/03");
    Workers().ClearAllFSPoint(false);
    EXPECT_EQ(ShortDay(FirstWorker().fsPoint), "04/05");
}

TEST_F(WorkerListTest, CostCentersAreListedOnceAndToggle)
{
    std::string text;
    for (const char* center : { "Omega", "alphabet", "Beta", "alpha", "", "Beta" })
        text += "[ITW][W][w][" + std::string(center) + "][0]\n";
    Open(text);
    EXPECT_THAT(Workers().CostCenters(), ElementsAre("alphabet", "alpha", "Beta", "Omega"));

    Workers().CostCenterList(kCostCenterToggle, "Beta");
    // Row 5 is the second Beta, so one toggle reaches beyond the first worker of a cost center.
    EXPECT_TRUE(Workers().GetWorker(5)->ccHidden);
    EXPECT_EQ(Workers().CostCenterList(kCostCenterIsHidden, "Omega"), 0);
    EXPECT_EQ(Workers().CostCenterList(kCostCentersAnyHidden), 1);
    Workers().CostCenterList(kCostCenterToggle, "Beta");
    EXPECT_EQ(Workers().CostCenterList(kCostCentersAnyHidden), 0);

    // The centers follow from the workers: nobody else had Omega, so it is gone after this.
    FirstWorker().NewWKstl("Gamma", true);
    EXPECT_EQ(Workers().CostCenterList(kCostCenterExists, "Gamma"), 1);
    EXPECT_EQ(Workers().CostCenterList(kCostCenterExists, "Omega"), 0);
}

TEST_F(WorkerListTest, MenuIsSortedByName)
{
    OpenThree();
    BPopUpMenu menu("workers");
    // With true the message carries the ID, with false the row. The second call appends to the
    // same menu. Sorting ignores case, or cy would come after Di.
    Workers().SortedMWorkerList(&menu, 'PB02', "myID", true);
    Workers().SortedMWorkerList(&menu, 'PB02', "myID", false);
    std::string items;
    for (int32 i = 0; i < menu.CountItems(); ++i)
        items += menu.ItemAt(i)->Label() + std::to_string(menu.ItemAt(i)->Message()->GetInt32("myID")) + " ";
    EXPECT_EQ(items, "Ann7 cy3 Di5 Ann1 cy0 Di2 ");
}

TEST_F(WorkerListTest, TemplatesKeepWeekAndPayButNotThePerson)
{
    Open(WorkerText("Ann", 4, "[CW][2400 M][EUR]\n[MAINTAINER]4\n[UD][2010/03/03]\n" + WeekText("6:00")));
    MakeProgramFolders();
    const std::string path = PathBesideProgram("templates", "part-time", ".wtp");
    ASSERT_EQ(FirstWorker().SaveAsTempl(path), 0);
    // Saving again appends a second entry, so loading the file below adds two workers, with IDs 5
    // and 6.
    ASSERT_EQ(FirstWorker().SaveAsTempl(path), 0);
    // 30 hours a week make 120 in four weeks, and 2400 / 120 gives the stored 20.000 an hour.
    EXPECT_THAT(
        FileContents(path), StartsWith("; --\n[IT][Template][XXXX][XXXX][0][0][deDE][30]\n[CW][ 20.000][EUR]\n"));
    EXPECT_EQ(FirstWorker().SaveAsTempl(SandboxPath("no/folder.wtp")), 1);

    BMessage request('W+TF');
    request.AddString("fname", "part-time");
    Workers().AddWorkerTemplate(&request);
    EXPECT_EQ(WorkerNames(), "Ann Template Template");
    const Worker& added = *Workers().GetWorker(2);
    EXPECT_EQ(added.id, 6);
    EXPECT_EQ(added.weekHours, 3000);
    EXPECT_FLOAT_EQ(added.GetLohnGehalt(true), 2400);
    EXPECT_TRUE(added.uDays.empty());
    EXPECT_EQ(Workers().maintainerID, 4);

    const BMessage nameless('W+TF');
    Workers().AddWorkerTemplate(&nameless);
    // This is the last row, not the count: three workers give 2.
    EXPECT_EQ(Workers().GetWMax(), 2);
    EXPECT_THAT(fAlerts.Texts(), ElementsAre("not a wtp-file"));
}

TEST_F(WorkerListTest, ShortWorkReport)
{
    UseHolidays("[HD][ever/01/01][New Year][deDE]\n");
    Open(WorkerText("Ann", 1, "[SD][2010/02/01][2010/02/02][2009/02/02]\n[UD][2010/02/03]\n"));
    MakeProgramFolders();
    const FakeProgram opener("xdg-open");
    ASSERT_EQ(Workers().PrintKurzarbeitAsc(), 0);

    const std::string path = PathBesideProgram("defs", "KaList_20100301.txt");
    EXPECT_THAT(opener.WaitForCall(), ElementsAre(path));
    const std::string report = FileContents(path);
    // January 2010 has 21 weekdays less New Year, so 20 * 8 = 160 hours. February has 160 too, of
    // which two short days take 16, or 10 percent. The short day of 2009 and the vacation day do
    // not count.
    EXPECT_THAT(report, HasSubstr("December\t\tSum\n\nAnn\nMon.H\t  160:00\t  160:00\t  184:00\t"));
    EXPECT_THAT(report, HasSubstr("\t\t2080:00\t\nKurz.H\t     0:00\t    16:00\t"));
    EXPECT_THAT(report, HasSubstr("\t\t  16:00\t\nPerc.\t    0.00\t   10.00\t"));
    EXPECT_THAT(FirstWorker().kuArText, StartsWith("   0:00= 0.00|  16:00=10.00|"));
}

TEST_F(WorkerListTest, ListsMadeUnderANameLoadTheirListFiles)
{
    Open(WorkerText("Ann", 1) + OrderText("A", "2010/03/12", { {} }));
    MakeProgramFolders();
    ASSERT_EQ(Workers().SaveWorker(PathBesideProgram("defs", "Lists", ".wqw")), B_OK);
    ASSERT_EQ(Orders().SaveOrders(PathBesideProgram("defs", "Lists", ".wqo")), B_OK);
    CloseProject();
    EXPECT_EQ(STWorker::getSTWorker(), nullptr);
    EXPECT_EQ(STOrder::getSTOrder(), nullptr);

    // The names have to be set before the next access, which loads the lists from these files.
    DEFS_WKO_IO = DEFS_ORD_IO = "Lists";
    EXPECT_EQ(WorkerNames(), "Ann");
    EXPECT_EQ(Span(*FirstOrder().subjobs[0]), "03/11 - 03/12");
}

} // namespace
