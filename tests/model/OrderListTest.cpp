/*
 * Drives the order list through its calls and checks names, dates, deadlines, alerts and the codes
 * of the messages posted to the application. Many tests start from OpenThree, whose three orders
 * stand in a different sequence by plan date than by deadline, so an index used after the wrong
 * sort shows up as a wrong name. StartApp comes after the setup where posted codes are compared,
 * which keeps the messages of the setup out of the comparison.
 */
#include "tests/model/ModelFixture.h"

#include "base/ColorGenerator.h"
#include "base/Paths.h"
#include "kit/interface/InterfaceDefs.h"
#include "kit/interface/MenuItem.h"
#include "kit/interface/PopUpMenu.h"
#include "tests/support/Sandbox.h"

#include <set>

using testing::ElementsAre;
using testing::EndsWith;
using testing::StartsWith;

namespace {

class OrderListTest : public ModelFixture {
protected:
    // By plan date: b C A. By deadline: A b C.
    void OpenThree(const char* today = kMonday)
    {
        Open(WorkerText("Ann", 1) + OrderText("A", "2010/06/15", { {} }) + OrderText("b", "2010/05/20", { {} })
                + OrderText("C", "2010/06/01", { {} }),
            today);
        // A was loaded with 2010/06/15 for both dates. Moving its deadline alone makes it last by
        // plan date but first by deadline.
        OrderNamed("A").NewODli("2009/12/01", true);
    }

    // The index counts in the sequence the list has at this moment, so index 1 is C after
    // OpenThree. STOrder::kUnmarkAll in its place takes the mark away.
    void Mark(int32 index)
    {
        BMessage mark('OMRK');
        mark.AddInt32("order", index);
        Orders().MarkOrderX(&mark);
    }
};

TEST_F(OrderListTest, Lookups)
{
    OpenThree();
    // An index past the end gives the first order and one below zero the last, so with b C A index
    // 5 is b and -1 is A.
    EXPECT_EQ(Orders().GetOrder(5)->name, "b");
    EXPECT_EQ(Orders().GetOrder(-1)->name, "A");
    EXPECT_EQ(Orders().FindOrderNrOverNr(OrderNamed("C").id), 1);
    // An unknown ID gives 999, not a negative number, so callers can't test the result for being
    // below zero.
    EXPECT_EQ(Orders().FindOrderNrOverNr(-7), 999);
    Orders().Sort2DeadDatum();
    EXPECT_EQ(Orders().FindOrderNrOverNr(OrderNamed("C").id), 2);
    Orders().Sort2PlanDatum();

    int32 year = 0, month = 0;
    Orders().FindEarliestJob(kDeadlines, year, month);
    EXPECT_EQ(std::pair(year, month), std::pair(2009, 12));
    Orders().FindLatestJob(kPlanDates, year, month);
    EXPECT_EQ(std::pair(year, month), std::pair(2010, 6));

    // With the same refID in two orders, C is still found for its own subjob: the search goes by
    // the object, not by the refID.
    OrderNamed("C").subjobs[0]->refID = OrderNamed("b").subjobs[0]->refID;
    EXPECT_EQ(Orders().OrderDesPB(OrderNamed("C").subjobs[0].get())->name, "C");
    // This subjob belongs to no order. FindOrderOf reports that with a null pointer, while
    // OrderDesPB falls back to A, the last order in the list, so its result does not prove
    // ownership.
    const ProzBalken stray(BRect(0, 0, 9, 9), 1, kSubjobOpen, 800, 0, nullptr);
    EXPECT_EQ(Orders().FindOrderOf(&stray), nullptr);
    EXPECT_EQ(Orders().OrderDesPB(&stray)->name, "A");
}

TEST_F(OrderListTest, AnEmptyListSurvivesEveryCommand)
{
    Open(WorkerText("Ann", 1));
    EXPECT_EQ(Orders().GetOrder(0), nullptr);
    Orders().AllSameDeadline(kDeadlineForAll);
    Orders().DeleteSingleOrder(0);
    Orders().MarkedMoveDay(kMoveLater);
    Orders().Sort2DeadDatum();
    Orders().ScanOrderTimes();
    Orders().OptimiertToLeftDay(kGapBetweenOrders);
    // With orders in the list the first call turns the own colors on; with none the switch has to
    // stay off.
    Orders().SetLiveColors();
    EXPECT_FALSE(Order::UseLiveCol);
}

TEST_F(OrderListTest, NewOrdersGetAFirstSubjobByOption)
{
    Open(WorkerText("Ann", 4));
    StartApp();
    Orders().AddOrder();
    EXPECT_EQ(FirstOrder().status, kOrderPreview);
    EXPECT_EQ(FirstOrder().planDate, kMonday);
    EXPECT_EQ(Posts().Codes(), "OUIx WB_A OUPU");
    EXPECT_EQ(Posts().WaitFor('OUIx').GetInt32("order"), FirstOrder().id);

    // Without this option a new order has nothing to do and stays a preview. With it the order
    // gets a subjob for the first worker, here ID 4, and is active at once.
    prefsdata |= kOptionAddFirstSubjob;
    Orders().AddOrder();
    EXPECT_EQ(Orders().GetOrder(1)->status, kOrderActive);
    EXPECT_EQ(Orders().GetOrder(1)->subjobs[0]->workerID, 4);
}

TEST_F(OrderListTest, TextsAreCutToEightyCharacters)
{
    std::string umlauts;
    for (int32 i = 0; i < 100; ++i)
        umlauts += "ä";
    Order order(false);
    order.NewOAuft(std::string(100, 'x'));
    order.NewOZnr(umlauts);
    EXPECT_EQ(order.name, std::string(80, 'x'));
    // The limit counts characters, not bytes. Each umlaut takes two bytes in UTF-8, so 80 of them
    // fill 160 bytes.
    EXPECT_EQ(order.infoA, umlauts.substr(0, 160));
}

TEST_F(OrderListTest, DeletingTakesTheOrderAskedForThoughTheListIsSortedFirst)
{
    OpenThree();
    Orders().Sort2DeadDatum();
    EXPECT_EQ(OrderNames(), "A b C");
    // The reference turns false once its order is destroyed, which shows that A itself went and
    // not just its name.
    const RecordRef<Order> deleted = &OrderNamed("A");

    StartApp();
    DaStMode = DSM_ORBA;
    // Index 0 means A in the deadline sequence the caller sees. The list goes back to plan dates
    // on the way, where index 0 is b, so the order has to be settled before that sort.
    Orders().DeleteSingleOrder(0);
    EXPECT_EQ(OrderNames(), "b C");
    EXPECT_FALSE(deleted);
    EXPECT_EQ(Posts().Codes(), "OSRT LMOD WBRO OBWD WBRA OUPU");

    Orders().DeleteSingleOrder(kIndexNotFound);
    EXPECT_EQ(OrderNames(), "b C");
    Orders().DeleteSingleOrder(0);
    // The first of these two calls removes b. The second leaves C alone, because the last
    // remaining order is kept.
    Orders().DeleteSingleOrder(0);
    EXPECT_EQ(OrderNames(), "C");
}

TEST_F(OrderListTest, OnlyTheMarkedOrderMoves)
{
    OpenThree();
    Mark(1);
    StartApp();
    Orders().MarkedMoveDay(kMoveEarlier);
    EXPECT_EQ(PlanDates(), "05/20 05/31 06/15");
    EXPECT_EQ(Posts().Codes(), "OSAM WBSO");
    Orders().MarkedMoveDay(kMoveLater);
    // Each call moves by one day: C went from 06/01 to 05/31 and now reaches 06/02, one day past
    // its deadline of 06/01.
    Orders().MarkedMoveDay(kMoveLater);
    EXPECT_TRUE(OrderNamed("C").late);

    Mark(STOrder::kUnmarkAll);
    Orders().MarkedMoveDay(kMoveLater);
    EXPECT_EQ(PlanDates(), "05/20 06/02 06/15");
}

TEST_F(OrderListTest, CommonDeadlinesComeFromTheMarkedOrderEvenAfterASort)
{
    const std::pair<DeadlineMode, const char*> cases[] = {
        { kDeadlineForAll, "2010/05/20 2010/05/20" },
        { kDeadlineAsMinimum, "2010/05/20 2010/06/01" },
        { kDeadlineAsMaximum, "2009/12/01 2010/05/20" },
    };
    for (const auto& [mode, deadlines] : cases) {
        // AllSameDeadline rewrites the deadlines, so each mode needs a freshly opened project.
        OpenThree();
        Mark(0);
        // The mark was set on b at index 0. After this sort b stands at index 1, and its deadline
        // 2010/05/20 must still be the one handed to the others.
        Orders().Sort2DeadDatum();
        Orders().AllSameDeadline(mode);
        EXPECT_EQ(OrderNamed("A").deadline + " " + OrderNamed("C").deadline, deadlines);
        // C is planned for 06/01. As a minimum, 05/20 leaves its deadline at 06/01 and it is on
        // time; in the other two modes the deadline drops to 05/20 and C is late.
        EXPECT_EQ(OrderNamed("C").late, mode != kDeadlineAsMinimum);
    }
}

TEST_F(OrderListTest, APlanWhollyInThePastIsPointedOut)
{
    OpenThree("2010/06/14");
    EXPECT_EQ(fAlerts.Count(), 0u);
    // The latest plan date is 06/15. A plan whose last day is today already counts as past, while
    // the day before it did not.
    OpenThree("2010/06/15");
    EXPECT_THAT(fAlerts.Texts(), ElementsAre(StartsWith("unkempt data..")));

    // The remaining orders still end on 06/15, yet neither the deletion nor the new check may
    // raise a second alert.
    Orders().DeleteSingleOrder(0);
    Orders().CheckAllOrders();
    EXPECT_EQ(fAlerts.Count(), 1u);
}

TEST_F(OrderListTest, OwnColorsToggleAndRepeat)
{
    OpenThree();
    srand(1);
    // The draws are taken in the sequence red, blue, green, as the list does. Swapping two names
    // here would mix up the channels of the expected color.
    const uint8 red = rand(), blue = rand(), green = rand();
    for (bool on : { true, false }) {
        Orders().SetLiveColors();
        EXPECT_EQ(Order::UseLiveCol, on);
        // The same color is expected after both calls, so the random sequence has to start anew
        // with each SetLiveColors. A tint below 1 lightens the color.
        EXPECT_EQ(FirstOrder().ownColor, tint_color({ red, green, blue, 0 }, 0.59f));
        EXPECT_NE(OrderNamed("C").ownColor, FirstOrder().ownColor);
    }
}

TEST(ColorGeneratorTest, PaletteStepsThroughHuesAndShades)
{
    rgb_color color { 216, 216, 216, 0 };
    getXcolor(color, 0, 0, 0, kResetColors);
    // With 0 as the third argument the color comes back as it was passed in.
    getXcolor(color, 0, 0, kPalettePale, kNextColor);
    EXPECT_EQ(color, (rgb_color { 216, 216, 216, 0 }));

    int32 index = 0;
    for (rgb_color plain : { rgb_color { 254, 254, 1, 0 }, { 128, 127, 127, 0 }, { 0, 255, 0, 0 } }) {
        getXcolor(color, index++, 2, kPalettePale, kNextColor);
        EXPECT_EQ(color, tint_color(plain, 0.59f)) << index;
    }
}

TEST_F(OrderListTest, MenuIsSortedByName)
{
    OpenThree();
    BPopUpMenu menu("orders");
    Orders().SortedMOrderList(&menu);
    std::string labels;
    for (int32 i = 0; i < menu.CountItems(); ++i)
        labels += menu.ItemAt(i)->Label();
    // Compared byte by byte, C would come before b, so this sequence shows that case is ignored.
    // Each label starts with two spaces.
    EXPECT_EQ(labels, "  A  b  C");
    EXPECT_EQ(menu.ItemAt(2)->Message()->GetInt32("order"), OrderNamed("C").id);
}

TEST_F(OrderListTest, TemplatesAddAnOrderForTodayAndLeaveTheProjectAlone)
{
    OpenThree();
    FirstOrder().memos = { "private" };
    FirstOrder().status = kOrderBreak;
    MakeProgramFolders();
    const entry_ref file(PathBesideProgram("templates", "chair", ".otp"));
    ASSERT_EQ(FirstOrder().SaveAsTempl(file.Path()), 0);
    // The order's name and infos are replaced by placeholders, while its dates go into the
    // template as they are.
    EXPECT_THAT(FileContents(file.Path()),
        StartsWith("; ---\n[IT][TEMPLATE][xxx][xxx][2010/05/20][2010/05/20][0][1][2]\n[PB]"));

    Orders().SetLiveColors();
    Orders().minimumGap = 5;
    BMessage request('O+TF');
    request.AddRef("refs", &file);
    StartApp();
    Orders().AddOrderTemplate(&request);
    Orders().AddOrderTemplate(&request);

    EXPECT_EQ(OrderNames(), "b C A TEMPLATE TEMPLATE");
    const Order& added = *Orders().GetOrder(4);
    EXPECT_EQ(added.deadline, kMonday);
    // Planned for today, Monday 03/01, the eight hours fill that day, so the subjob begins at the
    // close of Sunday 02/28.
    EXPECT_EQ(Span(*added.subjobs[0]), "02/28 - 03/01");
    EXPECT_TRUE(added.memos.empty());
    EXPECT_NE(added.ownColor, Order(false).ownColor) << "its knobs would be black";
    EXPECT_THAT(Posts().Codes(), EndsWith("OUIx WB_A OUPU"));
    EXPECT_EQ(Posts().With('OUIx').back().GetInt32("order"), added.id);
    // Reading a template must not touch the settings of the open project, neither the color switch
    // nor the gap set above.
    EXPECT_TRUE(Order::UseLiveCol);
    EXPECT_EQ(Orders().minimumGap, 5);

    std::vector<ProzBalken*> subjobs;
    Orders().SammlePpInList(subjobs);
    std::set<int32> refIDs;
    for (const ProzBalken* subjob : subjobs)
        refIDs.insert(subjob->refID);
    // Three subjobs of the project and two from adding the same template twice: a refID copied
    // from the template would make the set smaller.
    EXPECT_EQ(refIDs.size(), 5u);

    PutFile(file.Path(), "a shopping list");
    Orders().AddOrderTemplate(&request);
    // GetOMax is the highest index, so 4 means five orders and nothing was added.
    EXPECT_EQ(Orders().GetOMax(), 4);
    EXPECT_THAT(fAlerts.Texts(), ElementsAre("not a otp-file"));
}

TEST_F(OrderListTest, AClientCopyRestrictsEditingToItsWorker)
{
    // The third worker has an empty name, which is contained in any text and must not be taken for
    // the one in the project name.
    Open(WorkerText("Ann", 1) + WorkerText("Bob", 2) + WorkerText("", 3));
    Orders().SetNewProjectName("Bob's shop");
    EXPECT_EQ(Orders().restrictedWorkerID, -1);
    // The worker's name has to stand in parentheses; its mere presence, as in the name before,
    // restricts nothing.
    Orders().SetNewProjectName("Shop(Bob)");
    EXPECT_EQ(Orders().restrictedWorkerID, 2);
    EXPECT_THAT(fAlerts.Texts(), ElementsAre("\tNetSERVICE \n\tnot available !\n"));
}

TEST_F(OrderListTest, ClosingTellsTheWindows)
{
    Open(WorkerText("Ann", 1) + OrderText("A", "2010/06/15", {}));
    StartApp();
    CloseProject();
    EXPECT_EQ(Posts().Codes(), "O_no TUPD EPTR SW_U W_no Hres");
    EXPECT_STREQ(Posts().WaitFor('EPTR').GetString("_ptrTyp"), "unload");
}

} // namespace
