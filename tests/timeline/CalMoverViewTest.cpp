/*
 * Drives the two things that can be dragged beside and in the timeline's rows: the splitter at the
 * name column and the marker of an order's deadline. The helpers fetch views and values through
 * Locked(), and the tests then act with the mouse and compare. Tests of the marker send 'XMOD'
 * first, because the markers belong to the rows of orders.
 */
#include "tests/timeline/RowsFixture.h"

#include "timeline/CalMoverView.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class CalMoverViewTest : public RowsFixture {
protected:
    BView* Splitter()
    {
        return Locked([&] { return Timeline()->FindView("cmv"); });
    }
    float Border()
    {
        return Locked([&] { return Timeline()->GetLeftBorder(); });
    }
    CalMoverView* Marker(std::string_view order)
    {
        return Locked([&] { return Row(order)->DeadlineMarker(); });
    }
    std::string Deadline(std::string_view order)
    {
        return Locked([&] { return OrderNamed(order).deadline; });
    }
};

TEST_F(CalMoverViewTest, TheBorderGoesWhereTheSplitterIsDroppedWithinItsLimits)
{
    // A click without movement must leave the border at 125.
    kit::driver::Click(Splitter());
    EXPECT_EQ(Border(), 125);

    // The border stays within 105 and 250: 20 is raised to 105, 260 and 700 are cut to 250, and
    // 180 is taken as it is.
    for (const auto& [dropAt, border] : { std::pair { 180, 180 }, { 260, 250 }, { 20, 105 }, { 700, 250 } }) {
        // Found again in each round, since the last drop moved the splitter.
        const kit::driver::Spot grip(Splitter());
        kit::driver::Press(grip);
        kit::driver::MoveMouse({ Timeline(), BPoint(dropAt, 100) });
        kit::driver::Release();
        EXPECT_EQ(Border(), border) << dropAt;
        EXPECT_EQ(FrameOf(Splitter()).right, border) << dropAt;
    }
}

TEST_F(CalMoverViewTest, TheMarkerMovesTheDeadlineByWholeDays)
{
    Send('XMOD');
    kit::driver::Click(Marker("Table"));
    EXPECT_EQ(Deadline("Table"), "2027/01/20");

    const BRect before = FrameOf(Marker("Table"));
    // Six days before 2027/01/20 is 2027/01/14, early enough to make the order late.
    kit::driver::Drag(Marker("Table"), BPoint(Days(-6), 0));
    EXPECT_EQ(Deadline("Table"), "2027/01/14");
    EXPECT_NEAR(FrameOf(Marker("Table")).left, before.left - 6 * DayWidth(), 1);
    EXPECT_TRUE(Locked([&] { return OrderNamed("Table").late; }));
}

TEST_F(CalMoverViewTest, ADeadlineBeforeTheFirstDayHasNoMarker)
{
    Send('XMOD');
    EXPECT_FALSE(Marker("Sketch"));
}

TEST_F(CalMoverViewTest, TheMarkersMenuNeedsTheOrderWindow)
{
    Send('XMOD');
    kit::driver::Click(Marker("Table"), kSecondary);
    EXPECT_THAT(Alerts().Texts(), ElementsAre(HasSubstr("open OrderWin first..")));
    EXPECT_FALSE(kit::MenuDriver::IsOpen());

    // The menu goes by this setting, so no order window has to be opened here.
    Locked([] { Prefs::getSTPrefs()->orderWindowOpen = true; });
    for (const auto& [label, code] : { std::pair { "this Deadline to all", 'o_DL' },
             { "this is min. Deadline", 'o-DL' }, { "this is max. Deadline", 'o+DL' } }) {
        OpenMenu(Marker(code == 'o-DL' ? "Chair" : "Table"));
        Choose(label);
        // Each entry posts a code of its own, so earlier rounds do not add to the count.
        EXPECT_EQ(Posts().With(code).size(), 1u) << label;
    }
}

}
