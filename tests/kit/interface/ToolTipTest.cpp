#include "kit/interface/ToolTip.h"
#include "kit/interface/Screen.h"
#include "tests/kit/interface/ControlsTest.h"

using ToolTipTest = ControlsTest;

TEST_F(ToolTipTest, OneTipShowsOnTheScreenAndOffThePointer)
{
    const BPoint corner = BScreen().Frame().RightBottom() - BPoint(2, 2);
    show_tool_tip("First", BPoint(10, 10));
    show_tool_tip("Second\nwith two lines", corner);
    driver::Settle();
    ASSERT_EQ(driver::VisibleWindows().size(), 2u);
    const BRect frame = driver::FindWindow("tool tip")->Frame();
    EXPECT_TRUE(BScreen().Frame().Contains(frame));
    EXPECT_FALSE(frame.Contains(corner));

    hide_tool_tip();
    driver::Settle();
    EXPECT_EQ(driver::FindWindow("tool tip"), nullptr);
}
