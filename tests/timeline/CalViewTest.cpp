/*
 * Sends messages and mouse input to the timeline and checks the rows, knobs, pixels, menus, alerts
 * and posts that result. Every test starts with the small project and the rows of its workers.
 * 'XMOD' changes to a row for each order, ShowOnlyOrder() to the workers of one order, and 'LMOD'
 * back to all workers. Locked() is for reading what the window's own thread also uses, while posts
 * are cleared first where a test checks only what comes next.
 */
#include "base/ProjectGlobals.h"
#include "settings/Prefs.h"
#include "settings/Settings.h"
#include "tests/timeline/SmallProject.h"
#include "tests/timeline/TimelineFixture.h"
#include "timeline/CalBack.h"
#include "timeline/CalMoverView.h"
#include "timeline/Oknopf.h"
#include "timeline/WBalken.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

class CalViewTest : public TimelineFixture {
protected:
    CalViewTest() { Open(kSmallProject); }

    Order& Active() { return Project().OrderNamed("Active"); }
    float KnobRight(const char* row, const char* label)
    {
        // The right edge follows the plan date: a later date moves it to the right.
        return Locked([&] { return Knob(row, label)->Frame().right; });
    }
    void SendInt(uint32 code, const char* field, int32 value)
    {
        BMessage message(code);
        message.AddInt32(field, value);
        Send(message);
    }
    BMessage Dragged(uint32 code, const char* newFrameField, float days)
    {
        BMessage message(code);
        // The two frames differ only at the right edge, so that difference is the distance
        // dragged. For -2.5 days the new edge is 220 minus two and a half day widths.
        message.AddRect("OldPos", BRect(200, 3, 220, 19));
        message.AddRect(newFrameField, BRect(200, 3, 220 + days * DayWidth(), 19));
        return message;
    }
    // The window's pixel below the rows, in the middle of a day.
    rgb_color BodyColor(const qj_calday& date, float offset = 5)
    {
        // DayOf() has to find the date, so it must lie within the months shown. The offset counts
        // pixels from the day's left edge.
        return kit::driver::PixelAt(Window(), Locked([&] {
            const TimelineGeometry geometry = Timeline()->Geometry();
            return Timeline()->ConvertToWindow(BPoint(geometry.DayX(*geometry.DayOf(date)) + offset, 300));
        }));
    }
    std::vector<std::string> MenuAt(BPoint where, uint32 button)
    {
        kit::driver::Click({ Timeline(), where }, button);
        std::vector<std::string> labels;
        for (const kit::MenuDriver::Item& item : kit::MenuDriver::Items()) {
            // Entries without a label are left out. The state is added to the text, so a disabled
            // entry reads "[F5] Undo off" and a checked one "3 Months marked".
            if (!item.label.empty())
                labels.push_back(item.label + (item.enabled ? "" : " off") + (item.marked ? " marked" : ""));
        }
        return labels;
    }
};

constexpr BPoint kEmptyBody(500, 300);

TEST_F(CalViewTest, EachDisplayModeHasItsRows)
{
    EXPECT_THAT(RowTitles(), ElementsAre("Ann", "Bob", "Cy"));
    Send('XMOD');
    EXPECT_THAT(RowTitles(), ElementsAre("Preview", "Active", "Progress", "Closed"));
    ShowOnlyOrder("Active");
    EXPECT_THAT(RowTitles(), ElementsAre("Bob", "Ann"));
    ShowOnlyOrder("Progress");
    EXPECT_THAT(RowTitles(), ElementsAre("Cy"));
    Send('LMOD');
    EXPECT_THAT(RowTitles(), ElementsAre("Ann", "Bob", "Cy"));

    // Without this the posts of the mode changes above would be counted too.
    Posts().Clear();
    Send('LMOD');
    EXPECT_EQ(Posts().Codes(), "") << "the mode already shown rebuilds nothing";
}

TEST_F(CalViewTest, AProjectNamedByOneLetterIsStillOpen)
{
    // A one-letter name has to count as an open project; if it were taken for none, the row below
    // would be missing.
    Locked([] { DEFS_WKO_IO = DEFS_ORD_IO = "J"; });
    ShowOnlyOrder("Progress");
    EXPECT_THAT(RowTitles(), ElementsAre("Cy"));
}

TEST_F(CalViewTest, HidingEveryRowIsTakenBackAfterOneAlert)
{
    // Hides both cost centers and, with 31, every order, so that neither mode has a row left to
    // show.
    Locked([&] {
        Project().Workers().CostCenterList(kCostCenterToggle, "Shop");
        Project().Workers().CostCenterList(kCostCenterToggle, "Office");
        Prefs::getSTPrefs()->order_hide = 31;
        Prefs::getSTPrefs()->add_infobar = true;
    });
    Send('WB_A');
    // All three workers are back. The empty title at the end is the row that add_infobar asks for.
    EXPECT_THAT(RowTitles(), ElementsAre("Ann", "Bob", "Cy", ""));
    EXPECT_THAT(Alerts().Texts(), ElementsAre("Oops - don't hide all!"));

    Send('XMOD');
    // Break is shown as well now that no order is hidden, so five orders and the info row make 6.
    EXPECT_EQ(RowTitles().size(), 6u);
    // One alert for each of the two modes.
    EXPECT_EQ(Alerts().Count(), 2u);
    EXPECT_EQ(Locked([] { return Prefs::getSTPrefs()->order_hide; }), 0);
}

TEST_F(CalViewTest, AProjectClosedDuringTheAlertLeavesNoRows)
{
    Locked([] { Prefs::getSTPrefs()->order_hide = 31; });
    Alerts().LeaveOpen();
    // Posted without waiting, because the window does not finish this message until the alert is
    // answered.
    Window()->PostMessage('XMOD');
    ASSERT_TRUE(Alerts().WaitForAlert());
    // This takes the project lock, so the timeline must not hold it while the alert is open. After
    // the alert it has to look for the lists again, as they are gone.
    CloseProject();
    Alerts().Press(0);
    kit::driver::Settle();
    EXPECT_THAT(RowTitles(), ElementsAre());
}

TEST_F(CalViewTest, AProjectWithoutOrdersComplainsOnlyOnce)
{
    Close();
    // The text has workers but no orders, so the order mode has nothing to show even with every
    // order unhidden. A second alert would mean that it tried again.
    Open(kSmallProjectWorkers);
    Send('XMOD');
    EXPECT_THAT(RowTitles(), ElementsAre());
    EXPECT_EQ(Alerts().Count(), 1u);
}

TEST_F(CalViewTest, ARowNoticeFindsItsWorkerAlsoBelowHiddenRows)
{
    // Takes Bob's row away, so that a worker's place in the list and the place of his row differ
    // for Cy.
    Locked([&] { Project().Workers().CostCenterList(kCostCenterToggle, "Office"); });
    Send('WB_A');
    const float cyBefore = KnobRight("Cy", "Progress");
    const float annBefore = KnobRight("Ann", "Active");
    // Changes the plan dates without telling the timeline. The knobs keep their old places until a
    // notice names their row.
    Locked([&] {
        for (const char* name : { "Active", "Progress" }) {
            Project().OrderNamed(name).NewOPdl("2027/02/24", false);
            Project().OrderNamed(name).PruefeOrder(false);
        }
    });

    // The number is a place in the full list: Ann 0, Bob 1, Cy 2. Bob has no row, and 3 and -1
    // name nobody, so no knob may move.
    for (int32 withoutRow : { 1, 3, -1 })
        SendInt('WBRO', "xworker", withoutRow);
    EXPECT_EQ(KnobRight("Cy", "Progress"), cyBefore);
    // Only Cy's row is renewed; Ann's knob still shows the old date.
    SendInt('WBRO', "xworker", 2);
    EXPECT_GT(KnobRight("Cy", "Progress"), cyBefore);
    EXPECT_EQ(KnobRight("Ann", "Active"), annBefore);
    // This notice names an order rather than a worker, and it reaches the knob in Ann's row.
    SendInt('WBSO', "OrdID", Active().id);
    EXPECT_GT(KnobRight("Ann", "Active"), annBefore);
}

TEST_F(CalViewTest, ARowNoticeAppendsAMissingRow)
{
    Send('XMOD');
    // Active has a row already and must not get a second, -7 is no order, and Break had no row, so
    // just Break is added, at the end.
    SendInt('WBRO', "u_order", Active().id);
    SendInt('WBRO', "u_order", -7);
    SendInt('WBRO', "u_order", Project().OrderNamed("Break").id);
    EXPECT_THAT(RowTitles(), ElementsAre("Preview", "Active", "Progress", "Closed", "Break"));
    EXPECT_NE(Knob("Break", "Cy"), nullptr);

    ShowOnlyOrder("Progress");
    // In the calendar of one order the notice adds a worker's row instead, again at the end.
    SendInt('WBRO', "pbID", 2);
    EXPECT_THAT(RowTitles(), ElementsAre("Cy", "Bob"));
}

TEST_F(CalViewTest, ADraggedOrderMovesByWholeDays)
{
    // Part days are rounded up: 0.3 counts as 1, -0.7 as 0 and -2.5 as -2. Starting from
    // 2027/01/20 that gives the 21st, the 21st again and the 19th.
    const std::pair<float, const char*> steps[]
        = { { 0.3f, "2027/01/21" }, { -0.7f, "2027/01/21" }, { -2.5f, "2027/01/19" } };
    const float before = KnobRight("Ann", "Active");
    for (const auto& [days, planDate] : steps) {
        BMessage message = Dragged('MOVX', "NewPos", days);
        message.AddInt32("Order", Active().id);
        Send(message);
        EXPECT_EQ(Locked([&] { return Active().planDate; }), planDate) << days;
    }
    // The three steps add up to one day back.
    EXPECT_NEAR(KnobRight("Ann", "Active"), before - DayWidth(), 1);
}

TEST_F(CalViewTest, AJobMovedIntoViewGetsItsKnobInEveryCalendar)
{
    const auto drag = [&](float days) {
        BMessage message = Dragged('MOVX', "NewPos", days);
        message.AddInt32("Order", Active().id);
        Send(message);
    };
    const auto moveInAndOut = [&](const char* row, const char* label) {
        // The same checks run in three calendars, so the trace tells which one failed.
        SCOPED_TRACE(testing::Message() << "mode " << DaStMode);
        ASSERT_EQ(Knob(row, label), nullptr);
        // Thirty days back bring the job into the single month shown. The opposite drag takes it
        // out again, so the next calendar starts from the same state.
        drag(-30);
        EXPECT_NE(Knob(row, label), nullptr);
        drag(30);
    };
    ShowMonths(1);
    moveInAndOut("Ann", "Active");
    Send('XMOD');
    moveInAndOut("Active", "Ann");
    ShowOnlyOrder("Active");
    moveInAndOut("Ann", "Active");
}

TEST_F(CalViewTest, ADraggedDeadlineMovesAndIsAnnounced)
{
    Send('XMOD');
    const auto markerX = [&] { return Locked([&] { return Row("Active")->DeadlineMarker()->Frame().left; }); };
    const float before = markerX();
    Posts().Clear();

    // Nine whole days back from 2027/01/27 give 2027/01/18, which is too early for the plan and
    // makes the order late.
    BMessage message = Dragged('DLMO', "_nPos", -9);
    message.AddPointer("OrdPtr", &Active());
    Send(message);
    EXPECT_EQ(Locked([&] { return Active().deadline; }), "2027/01/18");
    EXPECT_TRUE(Locked([&] { return Active().late; }));
    EXPECT_NEAR(markerX(), before - 9 * DayWidth(), 1);
    EXPECT_EQ(Posts().WaitFor('OUIx').GetInt32("order", 0), Active().id);
    EXPECT_THAT(Posts().Codes(), testing::EndsWith("OSAM"));
}

TEST_F(CalViewTest, MovesOfADeletedOrderAreDropped)
{
    // Both messages are built while the order exists, since Active() aborts afterwards. This one
    // carries a pointer and the other an id, so the timeline has to look for the pointer among the
    // present orders before it uses it.
    BMessage deadline = Dragged('DLMO', "_nPos", 3);
    deadline.AddPointer("OrdPtr", &Active());
    BMessage plan = Dragged('MOVX', "NewPos", 3);
    plan.AddInt32("Order", Active().id);
    // The place counts from 0, so 1 is Active, after Preview.
    Locked([&] { Project().Orders().DeleteSingleOrder(1); });
    // Lets the posts of the deletion itself arrive, so that Clear() removes them and only the two
    // moves are judged.
    kit::driver::Settle();
    Posts().Clear();

    Send(deadline);
    Send(plan);
    EXPECT_EQ(Posts().Codes(), "");
}

TEST_F(CalViewTest, ScaleAndNameColumnChangeWithoutAProjectAndKeepTheirLimits)
{
    Close();
    // The scale stays within 1 and 24 months, so 0 becomes 1 and 1000 becomes 24. The view and the
    // global PrevTime must agree.
    for (const auto& [asked, shown] : { std::pair { 12, 12 }, { 0, 1 }, { 1000, 24 } }) {
        ShowMonths(asked);
        EXPECT_EQ(Locked([&] { return std::pair(Timeline()->GetPrevTime(), PrevTime); }), std::pair(shown, shown));
    }
    // The fraction is cut off, not rounded: 180.6 gives 180. Beyond the limits, 20 gives 105 and
    // 400 gives 250.
    for (const auto& [asked, border] : { std::pair { 180.6f, 180 }, { 20.0f, 105 }, { 400.0f, 250 } }) {
        BMessage message('CMMO');
        message.AddFloat("_CLeftBorder", asked);
        Send(message);
        Locked([&] {
            EXPECT_EQ(Timeline()->GetLeftBorder(), border);
            EXPECT_EQ(Timeline()->FindView("cmv")->Frame().right, border);
            EXPECT_EQ(Prefs().Cal_Names_Left, border) << "as read from the file";
        });
    }
}

TEST_F(CalViewTest, AProjectDroppedOnTheEmptyTimelineIsOpened)
{
    Close();
    kit::driver::DropFiles({ Timeline(), kEmptyBody }, { SampleProjectPath() });
    EXPECT_EQ(std::string(Posts().WaitFor('OPEN').GetString("open_prefs", "")), SampleProjectPath());
}

TEST_F(CalViewTest, TheBodyShadesWeekendsHolidaysAndToday)
{
    // The 9th is a Wednesday and serves as the plain colour. The 12th is a Saturday, and the 25th
    // a holiday that falls on a Friday.
    const rgb_color weekday = BodyColor({ 2026, 12, 9 });
    EXPECT_EQ(weekday.red, uc_CBK.red);
    EXPECT_LT(BodyColor({ 2026, 12, 12 }).red, weekday.red);
    EXPECT_LT(BodyColor({ 2026, 12, 25 }).blue, 130);
    EXPECT_LT(BodyColor({ 2026, 12, 28 }, 2).green, 130);

    // Days are narrower at six months, so the pixel is taken 2 from the edge instead of 5.
    // Weekends are no longer shaded at this scale, but holidays are.
    ShowMonths(6);
    EXPECT_EQ(BodyColor({ 2026, 12, 12 }, 2).red, weekday.red);
    EXPECT_LT(BodyColor({ 2026, 12, 25 }, 2).blue, 130);
}

TEST_F(CalViewTest, TheScaleMenuChangesTheScale)
{
    EXPECT_THAT(MenuAt(kEmptyBody, B_PRIMARY_MOUSE_BUTTON),
        ElementsAre("1 Month", "2 Months", "3 Months marked", "6 Months", "1 Year", "2 Year"));
    ASSERT_TRUE(kit::MenuDriver::Choose({ "1 Year" }));
    kit::driver::Settle();
    EXPECT_EQ(Locked([&] { return Timeline()->GetPrevTage(); }), 365);
}

TEST_F(CalViewTest, TheFunctionMenuFollowsTheOptimiser)
{
    const auto labels = MenuAt(kEmptyBody, B_SECONDARY_MOUSE_BUTTON);
    // Before the optimiser has run there is nothing to undo, so the first entry is disabled.
    ASSERT_EQ(labels.size(), 7u);
    EXPECT_EQ(labels.front(), "[F5] Undo off");
    ASSERT_TRUE(kit::MenuDriver::Choose({ "[F2] check the best.." }));
    Posts().WaitFor('OPTE');

    // Choosing the entry only has to post 'OPTE', so the test runs the optimiser itself to get the
    // state in which the menu is shorter.
    Locked([&] {
        Project().Orders().OptimiertToLeftDay(kGapBetweenOrders);
        Project().Orders().SetLiveColors();
    });
    EXPECT_THAT(MenuAt(kEmptyBody, B_SECONDARY_MOUSE_BUTTON), ElementsAre("[F5] Undo", "[F8] own Order-Color marked"));
    ASSERT_TRUE(kit::MenuDriver::Choose({ "[F8] own Order-Color" }));
    Posts().WaitFor('OLCO');

    // Without a project the menu is reduced to one disabled hint.
    Close();
    EXPECT_THAT(MenuAt(kEmptyBody, B_SECONDARY_MOUSE_BUTTON), ElementsAre("..open project first off"));
}

TEST_F(CalViewTest, TheCornerUndoesAndAClickBesideTheSplitterDragsIt)
{
    kit::driver::Click({ Timeline(), BPoint(970, 8) });
    EXPECT_EQ(Posts().Codes(), "RPDL");

    // The drag starts at 119, a little left of the border at 125. Moving it by 60 gives 125 + 60 =
    // 185, and the tolerance of 6 also accepts a border that jumps to the pointer at 179.
    kit::driver::Drag({ Timeline(), BPoint(119, 300) }, BPoint(60, 0));
    // The press must count as a grip on the splitter and not as a click on the body, which would
    // open the scale menu.
    EXPECT_FALSE(kit::MenuDriver::IsOpen());
    EXPECT_NEAR(Locked([&] { return Timeline()->GetLeftBorder(); }), 185, 6);
}

} // namespace
