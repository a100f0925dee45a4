/*
 * Drags in the order layout with simulated mouse input and checks what comes of it: the request
 * for a new subjob, the stored frames of moved bars, the scroll ranges and the text in the lower
 * right corner. Each test opens the sample, then the window, and then shows an order by name,
 * because the helpers look at the layout and the order that these steps set up. Results are read
 * from the posted messages, from the project under its lock or from a picture of the window.
 */
#include "editors/ProzView.h"
#include "kit/interface/ScrollBar.h"
#include "kit/interface/ScrollView.h"
#include "tests/editors/OrderWindowFixture.h"

#include <gmock/gmock.h>

namespace {

std::string Describe(BRect rect)
{
    return "(" + std::to_string(int(rect.left)) + ", " + std::to_string(int(rect.top)) + ", "
        + std::to_string(int(rect.right)) + ", " + std::to_string(int(rect.bottom)) + ")";
}

class ProzviewTest : public OrderWindowFixture {
protected:
    void Show(std::string_view name)
    {
        BMessage show('OUIx');
        show.AddInt32("order", OrderNamed(name).id);
        Post(show);
    }

    std::vector<std::string> Frames(std::string_view name)
    {
        // The lock is held over the whole walk, so that the frames belong to one moment.
        const ProjectLock lock;
        std::vector<std::string> frames;
        for (const auto& subjob : OrderNamed(name).subjobs)
            frames.push_back(Describe(subjob->storedFrame));
        return frames;
    }

    std::string LastBand()
    {
        const std::vector<BMessage> requests = posted.With('OADW');
        // Without a request there is no last element to read, so "none" stands in and makes the
        // comparison fail legibly.
        return requests.empty() ? "none" : Describe(requests.back().GetRect("a_rect"));
    }

    // The pixels of the layout view's lower right corner that are not its background, in the row of a text.
    int InkInInfoLine(int line)
    {
        const BRect area = Locked([&] {
            const BRect frame = Layout()->Frame();
            const float base = frame.bottom - 17 * line;
            return Layout()->ConvertToWindow(BRect(frame.right - 160, base - 10, frame.right - 18, base + 1));
        });
        const rgb_color background = Locked([&] { return Layout()->ViewColor(); });
        const std::unique_ptr<BBitmap> screen = kit::driver::Screenshot(Window());
        int ink = 0;
        for (int y = int(area.top); y <= int(area.bottom); ++y) {
            for (int x = int(area.left); x <= int(area.right); ++x) {
                const rgb_color pixel = screen->PixelAt(x, y);
                // The comparison is a truth value, so a pixel adds at most one, even if both
                // colours differ.
                ink += pixel.red != background.red || pixel.green != background.green;
            }
        }
        return ink;
    }
};

TEST_F(ProzviewTest, TheRubberBandAsksForASubjobOnTheGrid)
{
    OpenSample();
    OpenWindow();
    Show("Wardrobe");

    // Each band gives a subjob, so that every press is beside the bars made before.
    kit::driver::Drag(InLayout(BPoint(25, 85)), BPoint(58, 32));
    // The mouse ends at (83, 117), and the far sides are rounded up to the next grid lines, 90 and
    // 120.
    EXPECT_EQ(LastBand(), "(20, 80, 90, 120)");
    kit::driver::Drag(InLayout(BPoint(225, 85)), BPoint(-260, -120), B_PRIMARY_MOUSE_BUTTON, 0, 3);
    // Holding still first shrinks the band to the one cell from (220, 80) to (230, 90). Its far
    // sides then stay at 230 and 90 while the near ones follow the mouse to (-35, -35) and stop at
    // 0.
    EXPECT_EQ(LastBand(), "(0, 0, 230, 90)") << "held still first, then dragged";

    // Held still for a poll, a press on a grid line anchors one cell before it.
    kit::driver::Press(InLayout(BPoint(330, 90)));
    kit::driver::Release();
    kit::driver::Settle();
    EXPECT_EQ(LastBand(), "(320, 80, 330, 90)");
}

TEST_F(ProzviewTest, ControlOrTheTertiaryButtonMovesAllBars)
{
    OpenSample();
    OpenWindow();
    Show("Wardrobe");
    kit::driver::Drag(InLayout(BPoint(200, 100)), BPoint(33, 41), B_PRIMARY_MOUSE_BUTTON, B_CONTROL_KEY);
    EXPECT_THAT(
        Frames("Wardrobe"), testing::ElementsAre("(60, 70, 150, 110)", "(160, 70, 250, 110)", "(260, 70, 350, 110)"));
    // The same gesture must not also be taken for a rubber band, which would ask for a subjob.
    EXPECT_TRUE(posted.With('OADW').empty());
    EXPECT_FALSE(Locked([&] { return Layout()->LinkedOrder()->barsMoving || Layout()->IsMoving(); }));

    // Each step is taken only while every bar stays inside the view.
    kit::driver::Drag(InLayout(BPoint(200, 150)), BPoint(-80, 0), B_TERTIARY_MOUSE_BUTTON, 0, 8);
    // The mouse goes 80 to the left but the bars only 50: the first one stops at 10, and the
    // others stop with it, so the gaps between them are kept.
    EXPECT_THAT(
        Frames("Wardrobe"), testing::ElementsAre("(10, 70, 100, 110)", "(110, 70, 200, 110)", "(210, 70, 300, 110)"));

    // Dragging a bar with Control held moves them all as well.
    kit::driver::Drag(InLayout(BPoint(40, 90)), BPoint(0, -50), B_PRIMARY_MOUSE_BUTTON, B_CONTROL_KEY);
    EXPECT_THAT(
        Frames("Wardrobe"), testing::ElementsAre("(10, 20, 100, 60)", "(110, 20, 200, 60)", "(210, 20, 300, 60)"));
}

TEST_F(ProzviewTest, TheScrollBarsReachPastTheLowestAndTheRightmostBar)
{
    OpenSample();
    OpenWindow();
    Show("Wardrobe");
    // The last bar is moved directly in the project, so 'OSAM' follows before the ranges are read.
    Locked([&] { OrderNamed("Wardrobe").subjobs.back()->storedFrame = BRect(220, 360, 610, 400); });
    Post('OSAM');
    const auto [vertical, horizontal, height, width] = Locked([&] {
        const auto* scroller = dynamic_cast<BScrollView*>(Layout()->Parent());
        float min, verticalMax, horizontalMax;
        scroller->ScrollBar(B_VERTICAL)->GetRange(&min, &verticalMax);
        scroller->ScrollBar(B_HORIZONTAL)->GetRange(&min, &horizontalMax);
        return std::tuple(verticalMax, horizontalMax, Layout()->Bounds().Height(), Layout()->Bounds().Width());
    });
    // The lowest side is 400 and gets a margin of 100, the rightmost is 610 and gets 50. The range
    // is that content less the view's size, which itself counts 50 less.
    EXPECT_EQ(vertical, 500 - (height - 50));
    EXPECT_EQ(horizontal, 660 - (width - 50));
}

TEST_F(ProzviewTest, TheTotalsStandInTheLowerRightCornerAndTheMemosOnlyWhenThereAreAny)
{
    OpenSample();
    OpenWindow();
    Show("Hotel doors");
    EXPECT_GT(InkInInfoLine(1), 0);
    EXPECT_GT(InkInInfoLine(2), 0);
    // Both orders are measured in the same strip, so the third line being empty here and inked for
    // the next order shows that it depends on the order.
    EXPECT_EQ(InkInInfoLine(3), 0);
    Show("Machine service");
    EXPECT_GT(InkInInfoLine(3), 0);
}

} // namespace
