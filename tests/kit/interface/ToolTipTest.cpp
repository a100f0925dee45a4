/*
 * Shows one tool tip after another and checks that a single one is left, whole on the screen and
 * clear of the pointer, until it is hidden.
 */
#include "kit/interface/ToolTip.h"
#include "kit/interface/Screen.h"
#include "tests/kit/interface/ControlsTest.h"

using ToolTipTest = ControlsTest;

TEST_F(ToolTipTest, OneTipShowsOnTheScreenAndOffThePointer)
{
    const BPoint corner = BScreen().Frame().RightBottom() - BPoint(2, 2);
    kit::show_tool_tip("First", BPoint(10, 10));
    // So close to the corner, a tip placed below and to the right of the pointer would leave the
    // screen.
    kit::show_tool_tip("Second\nwith two lines", corner);
    kit::driver::Settle();
    ASSERT_EQ(kit::driver::VisibleWindows().size(), 2u);
    const BRect frame = kit::driver::FindWindow("tool tip")->Frame();
    EXPECT_TRUE(BScreen().Frame().Contains(frame));
    EXPECT_FALSE(frame.Contains(corner));

    kit::hide_tool_tip();
    kit::driver::Settle();
    EXPECT_EQ(kit::driver::FindWindow("tool tip"), nullptr);
}
