// Where a window appears when the frame it was made with is not on the screen, as a frame kept from a larger screen.

#include "kit/interface/Screen.h"
#include "kit/interface/Window.h"
#include "kit/testing/InputDriver.h"

#include <gtest/gtest.h>

namespace {

constexpr BRect kScreen(0, 0, 1023, 767);
constexpr float kTitle = 24;

struct Placement {
    BRect frame;
    BRect expected;
};

TEST(WindowPlacement, AFrameOffTheScreenMovesJustOntoIt)
{
    const Placement placements[] = {
        { { 100, 100, 500, 400 }, { 100, 100, 500, 400 } },
        // A frame on the screen stays, also without room for a title bar above it.
        { { 0, 5, 1023, 200 }, { 0, 5, 1023, 200 } },
        { { 900, 100, 1300, 400 }, { 623, 100, 1023, 400 } },
        { { 1300, 800, 1600, 900 }, { 723, 667, 1023, 767 } },
        { { -200, -50, 100, 150 }, { 0, kTitle, 300, kTitle + 200 } },
        { { 300, 700, 500, 1000 }, { 300, 467, 500, 767 } },
        // A window larger than the screen shows its left and top edges.
        { { 500, 100, 1700, 600 }, { 0, 100, 1200, 600 } },
        { { 100, 300, 400, 1300 }, { 100, kTitle, 400, kTitle + 1000 } },
    };
    for (const auto& [frame, expected] : placements)
        EXPECT_EQ(kit::FrameOnScreen(frame, kScreen, kTitle), expected) << "from " << frame.left << ", " << frame.top;
}

TEST(WindowPlacement, AWindowAppearsOnTheScreenAndHearsThatItMoved)
{
    class Window : public BWindow {
    public:
        Window()
            : BWindow(BRect(2500, 1500, 2899, 1699), "far", B_TITLED_WINDOW, 0)
        {
        }
        void FrameMoved(BPoint to) override { moved = to; }
        BPoint moved { -1, -1 };
    };

    auto* window = new Window;
    window->Show();
    kit::driver::Settle();
    const BRect screen = BScreen().Frame();
    EXPECT_TRUE(screen.Contains(window->Frame()));
    EXPECT_EQ(window->Frame().RightBottom(), screen.RightBottom());
    EXPECT_EQ(window->moved, window->Frame().LeftTop());
    window->Lock();
    window->Quit();
}

}
