/*
 * Works the knobs with mouse and menu and judges the result by the messages posted to the
 * application, the pixels in the window and the project's records. Knobs are looked up anew by row
 * title and label, because a layout may replace them and a kept pointer would then be stale.
 * Marking an order goes through the application: opening a knob's menu posts 'OMRK', the fixture
 * hands it to the orders, and the handle and the group drag depend on that mark.
 */
#include "tests/timeline/RowsFixture.h"

#include "timeline/MoverView.h"

using testing::HasSubstr;
using testing::IsEmpty;

namespace {

class OknopfTest : public RowsFixture {
protected:
    // Marks the order by opening a knob's menu and leaving it without a choice, since the opening
    // alone posts 'OMRK'. The posts are cleared at the end so that a test counts only what it
    // causes itself.
    void MarkTable()
    {
        OpenMenu(Knob("Ann", "Table"));
        kit::MenuDriver::Dismiss();
        kit::driver::Settle();
        Posts().Clear();
    }

    std::string PlanDate(std::string_view order)
    {
        return Locked([&] { return OrderNamed(order).planDate; });
    }
    TInt ChairHours()
    {
        return Locked([&] { return OrderNamed("Chair").subjobs[0]->hours; });
    }
    // Null when the knob has no handle, but the knob itself must exist. Knob() locks again inside
    // this lock, so both locks have to allow nesting.
    MoverView* HandleOf(std::string_view row, std::string_view label)
    {
        return Locked([&] { return Knob(row, label)->Mover(); });
    }
    // A pixel of the knob's face, below its label.
    rgb_color FaceOf(std::string_view row, std::string_view label) { return PixelOf(Knob(row, label), BPoint(6, 14)); }
};

TEST_F(OknopfTest, AClickShowsTheSubjobInTheOtherWindows)
{
    Oknopf* knob = Knob("Bob", "Table");
    kit::driver::Click(knob);

    EXPECT_EQ(Posts().With('OUIx').at(0).GetInt32("order"), OrderNamed("Table").id);
    // This is the subjob's place in its order, counted from 0, so Bob's is 1. The 'EPTR' message
    // below names the same subjob by its refID instead.
    EXPECT_EQ(Posts().With('OUIx').at(0).GetInt32("subjob"), 1);
    EXPECT_EQ(Posts().With('WUIx').at(0).GetInt32("worker"), 1);
    EXPECT_EQ(Posts().With('OMRK').at(0).GetInt32("order"), 999999);
    EXPECT_EQ(Posts().With('EPTR').at(0).GetPointer("_ptrTo"), knob);
    EXPECT_STREQ(Posts().With('EPTR').at(0).GetString("_ptrTyp"), "Oknopf");
    EXPECT_EQ(Posts().With('EPTR').at(0).GetInt32("_orderID"), OrderNamed("Table").id);
    EXPECT_EQ(Posts().With('EPTR').at(0).GetInt32("_subjobRef"), OrderNamed("Table").subjobs[1]->refID);
}

TEST_F(OknopfTest, OnlyTheKnobClickedLastIsHighlighted)
{
    // Taken before any click, as the colour to which the knob must return.
    const rgb_color plain = FaceOf("Ann", "Chair");
    const rgb_color marked = make_color(uc_KNM.red, uc_KNM.green, uc_KNM.blue);
    kit::driver::Click(Knob("Ann", "Chair"));
    EXPECT_EQ(FaceOf("Ann", "Chair"), marked);

    kit::driver::Click(Knob("Bob", "Table"));
    EXPECT_EQ(FaceOf("Ann", "Chair"), plain);
    EXPECT_EQ(FaceOf("Bob", "Table"), marked);

    // A second click on the highlighted knob takes the highlight away again.
    kit::driver::Click(Knob("Bob", "Table"));
    EXPECT_EQ(FaceOf("Bob", "Table"), plain);
}

TEST_F(OknopfTest, OverlappingOrdersRaiseTheAlarmUnlessTheWorkerIsStressless)
{
    const rgb_color plain = FaceOf("Ann", "Chair");
    // The plan date moves from 2027/01/29 to 2027/01/08, which brings the Chair into Ann's days on
    // the Table. The new colour shows after 'WBRA'.
    Locked([&] { OrderNamed("Chair").NewOPdl("2027/01/08", true); });
    Send('WBRA');
    EXPECT_GT(FaceOf("Ann", "Chair").red, plain.red);

    Locked([&] { Project().WorkerNamed("Ann").multiuse = true; });
    Send('WBRA');
    EXPECT_EQ(FaceOf("Ann", "Chair"), plain);
}

TEST_F(OknopfTest, TheMenuLeadsToTheOrdersWorkersAndBack)
{
    OpenMenu(Knob("Ann", "Chair"));
    EXPECT_EQ(Posts().With('OMRK').at(0).GetInt32("order"), 1);
    // The knob may be replaced while its menu is open.
    Send('WBRA');
    Choose("Only this Order");
    // The Chair has a single subjob, Ann's, so Bob's row goes until all orders are shown again.
    EXPECT_EQ(RowTitles(), std::vector<std::string> { "Ann" });

    OpenMenu(Knob("Ann", "Chair"));
    Choose("All Orders");
    EXPECT_EQ(RowTitles().size(), 2u);
}

TEST_F(OknopfTest, DoubleClicksOpenAndCloseTheWindowOfWhatTheRowIsNot)
{
    kit::driver::DoubleClick(Knob("Ann", "Chair"), kSecondary);
    EXPECT_THAT(Posts().Codes(), HasSubstr("WQOO GROW OUIx"));
    kit::driver::DoubleClick(Knob("Bob", "Table"), kTertiary);
    EXPECT_EQ(Posts().With('2000').size(), 1u);

    Send('XMOD');
    // In the order calendar the two names change places: the row is the order and the knob's label
    // the worker. The same buttons now concern the worker's window.
    kit::driver::DoubleClick(Knob("Chair", "Ann"), kSecondary);
    EXPECT_THAT(Posts().Codes(), HasSubstr("WQWO GRWW WUIx"));
    kit::driver::DoubleClick(Knob("Table", "Bob"), kTertiary);
    EXPECT_EQ(Posts().With('3000').size(), 1u);
}

TEST_F(OknopfTest, OnlyTheLastKnobOfTheMarkedOrderHasAHandle)
{
    MarkTable();
    // The Table's last subjob is Bob's, so Ann's knob has no handle although it belongs to the
    // marked order.
    EXPECT_FALSE(HandleOf("Ann", "Table"));
    EXPECT_TRUE(HandleOf("Bob", "Table"));

    // The capacity view takes the handle away but not the mark: back in the calendar the handle
    // returns without a new marking. A plain click on another knob does end it.
    Send('AMOD');
    EXPECT_FALSE(HandleOf("Bob", "Table"));
    Send('LMOD');
    EXPECT_TRUE(HandleOf("Bob", "Table"));
    kit::driver::Click(Knob("Ann", "Chair"));
    EXPECT_FALSE(HandleOf("Bob", "Table"));

    Locked([&] { Project().Orders().restrictedWorkerID = 1; });
    MarkTable();
    EXPECT_FALSE(HandleOf("Bob", "Table"));
}

TEST_F(OknopfTest, TheHandleMovesThePlanDate)
{
    MarkTable();
    // A press and release without movement must leave the date alone.
    kit::driver::Click(HandleOf("Bob", "Table"));
    EXPECT_EQ(PlanDate("Table"), "2027/01/15");
    // Days(4) is about 3.5 day widths, which rounds up to 4 days: the 15th becomes the 19th.
    // Days(-5) below is about -5.5 widths, which rounds up to -5, giving the 14th. The 30 pixels
    // downwards have no effect.
    kit::driver::Drag(HandleOf("Bob", "Table"), BPoint(Days(4), 30));
    EXPECT_EQ(PlanDate("Table"), "2027/01/19");
    kit::driver::Drag(HandleOf("Bob", "Table"), BPoint(Days(-5), 0), kTertiary);
    EXPECT_EQ(PlanDate("Table"), "2027/01/14");
}

TEST_F(OknopfTest, AGroupDragCarriesAllKnobsOfTheMarkedOrder)
{
    // The order is not marked yet, so this drag must post nothing.
    kit::driver::Drag(Knob("Ann", "Table"), BPoint(50, 0), kTertiary);
    EXPECT_THAT(Posts().With('MOVX'), IsEmpty());

    MarkTable();
    const BRect other = FrameOf(Knob("Bob", "Table"));
    const BRect chair = FrameOf(Knob("Ann", "Chair"));
    const kit::driver::Spot grip(Knob("Ann", "Table"));
    const BPoint distance(Days(7), 0);
    // Kept in window coordinates, because the knob itself moves away during the drag and its own
    // coordinates would move with it.
    const BPoint oldPlace = Locked([&] { return Knob("Bob", "Table")->ConvertToWindow(BPoint(20, 14)); });
    const rgb_color face = kit::driver::PixelAt(Window(), oldPlace);

    kit::driver::Press(grip, kTertiary);
    kit::driver::MoveMouse(grip.screen + distance);
    // Before the release the knobs follow the pointer by the pixel, about 6.5 day widths. On
    // release the distance becomes 7 whole days, so the 15th turns into the 22nd and the frame is
    // measured against 7 widths below.
    EXPECT_NE(kit::driver::PixelAt(Window(), oldPlace), face);
    EXPECT_EQ(kit::driver::PixelAt(Window(), oldPlace + distance), face);
    kit::driver::Release(kTertiary);

    EXPECT_EQ(PlanDate("Table"), "2027/01/22");
    EXPECT_NEAR(FrameOf(Knob("Bob", "Table")).left, other.left + 7 * DayWidth(), 1);
    EXPECT_EQ(FrameOf(Knob("Ann", "Chair")), chair);
}

TEST_F(OknopfTest, AGroupDragEndsAtTheLeftBorder)
{
    MarkTable();
    // The names take 125 pixels on the left, so this is how far Ann's knob can go before it
    // touches them.
    const float room = FrameOf(Knob("Ann", "Table")).left - 125;
    const kit::driver::Spot grip(Knob("Ann", "Table"));
    kit::driver::Press(grip, kTertiary);
    // Five pixels beyond the border put the left edge at 120, and that ends the drag. The way back
    // to the start must change nothing, so 120 is still the place that was posted.
    kit::driver::MoveMouse(grip.screen - BPoint(room + 5, 0));
    kit::driver::MoveMouse(grip.screen);
    kit::driver::Release(kTertiary);
    EXPECT_NEAR(Posts().With('MOVX').at(0).GetRect("NewPos").left, 120, 1);
}

TEST_F(OknopfTest, DraggingAnEdgeOfAMarkedKnobChangesItsHours)
{
    // Grips one pixel inside the chosen edge with Control held and pulls by a share of the knob's
    // present width. The knob is fetched on each call because a resize can replace it.
    const auto dragEdge = [&](bool left, float share) {
        Oknopf* knob = Knob("Ann", "Chair");
        const float width = FrameOf(knob).Width();
        kit::driver::Drag({ knob, BPoint(left ? 1 : width - 1, 8) }, BPoint(share * width, 0), kPrimary, B_CONTROL_KEY);
    };
    // Nothing has been clicked yet. Being marked means highlighted by a click here, not marked
    // through the menu.
    dragEdge(false, 0.5f);
    EXPECT_EQ(ChairHours(), 3200) << "not marked";

    kit::driver::Click(Knob("Ann", "Chair"));
    kit::driver::Click(Knob("Ann", "Chair"), kPrimary, B_CONTROL_KEY);
    EXPECT_EQ(ChairHours(), 3200) << "not moved";

    dragEdge(false, 0.5f);
    // Hours are kept in hundredths, so 32:00 is 3200. Half a width more makes 3200 * 1.5 = 4800,
    // give or take what whole pixels cost.
    EXPECT_NEAR(ChairHours(), 4800, 100);
    EXPECT_FALSE(Posts().With('OSAM').empty());
    // The other 4000 are Ann's 40:00 on the Table.
    EXPECT_EQ(Locked([&] { return Row("Ann")->HoursTotal(); }), ChairHours() + 4000);

    // The rows of one order follow too, and no drag takes all hours away.
    ShowOnlyOrder("Chair");
    kit::driver::Click(Knob("Ann", "Chair"));
    // The left edge is pulled two widths to the right, far past the right one. The hours stop at
    // 100, and with the Table's 4000 the row's total is 4100.
    dragEdge(true, 2);
    EXPECT_EQ(ChairHours(), 100);
    EXPECT_EQ(Locked([&] { return Row("Ann")->HoursTotal(); }), 4100);
}

TEST_F(OknopfTest, NothingIsDraggedInTheCapacityView)
{
    MarkTable();
    Send('AMOD');
    kit::driver::Drag(Knob("Ann", "Table"), BPoint(60, 0), kTertiary);
    kit::driver::Drag(Knob("Ann", "Table"), BPoint(60, 0), kPrimary, B_CONTROL_KEY);
    EXPECT_THAT(Posts().With('MOVX'), IsEmpty());
    // 40:00 for Ann and 32:00 for Bob, unchanged by both kinds of drag.
    EXPECT_EQ(Locked([&] { return OrderNamed("Table").allHours; }), 7200);
}

TEST_F(OknopfTest, AnOrderMayBeDeletedWhileItsKnobIsResized)
{
    kit::driver::Click(Knob("Ann", "Chair"));
    const kit::driver::Spot grip(Knob("Ann", "Chair"));
    kit::driver::HoldModifiers(B_CONTROL_KEY);
    // The button stays down while the order goes, so the knob's drag outlives its subjob.
    kit::driver::Press(grip);
    {
        // The lock ends with this block, since the driver must be used with nothing locked.
        const ProjectLock lock;
        Project().Orders().DeleteSingleOrder(1);
    }
    kit::driver::MoveMouse(grip.screen + BPoint(40, 0));
    kit::driver::Release();
    kit::driver::HoldModifiers(0);
    EXPECT_FALSE(Knob("Ann", "Chair"));
}

}
