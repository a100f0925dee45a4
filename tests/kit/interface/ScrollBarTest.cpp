/*
 * Works a vertical scroll bar by mouse and by direct calls, and checks through Scrolled() that its
 * value and the top of its target still agree. The arrow, the track, the wheel and the thumb are
 * tried in one run, each from the value the last one left.
 */
#include "kit/interface/ScrollBar.h"
#include "tests/kit/interface/ControlsTest.h"

namespace {

class ScrollBarTest : public ControlsTest {
protected:
    ScrollBarTest()
    {
        Locked([&] {
            bar->SetSteps(10, 100);
            bar->SetProportion(0.25f);
        });
    }

    float Scrolled()
    {
        return Read([&] {
            EXPECT_EQ(target->Bounds().top, bar->Value());
            return bar->Value();
        });
    }

    // Has to stay in front of bar, whose initializer reads it.
    BView* target = Add(new BView(BRect(0, 0, 200, 200), "target", B_FOLLOW_NONE, B_WILL_DRAW));
    BScrollBar* bar
        = Add(Read([&] { return new BScrollBar(BRect(201, 0, 215, 200), "bar", target, 0, 600, B_VERTICAL); }));
};

}

TEST_F(ScrollBarTest, ArrowsTrackThumbAndWheelScrollTheTarget)
{
    kit::driver::QuickClick({ bar, BPoint(7, 195) });
    EXPECT_EQ(Scrolled(), 10);
    // At value 10 the thumb is still near the top, so this click hits the track below it and adds
    // the large step: 10 + 100 = 110.
    kit::driver::QuickClick({ bar, BPoint(7, 170) });
    EXPECT_EQ(Scrolled(), 110);
    kit::driver::Wheel(target, -1);
    EXPECT_LT(Scrolled(), 110);

    const BRect thumb = Read([&] { return bar->ThumbFrame(); });
    kit::driver::Drag({ bar, thumb.LeftTop() + BPoint(7, 5) }, BPoint(60, 400));
    EXPECT_EQ(Scrolled(), 600);
}

TEST_F(ScrollBarTest, ShrinkingTheRangeScrollsBackAndEitherSideMayGoFirst)
{
    Locked([&] { target->ScrollTo(0, 500); });
    EXPECT_EQ(Scrolled(), 500);
    Locked([&] { bar->SetRange(0, 40); });
    EXPECT_EQ(Scrolled(), 40);

    Locked([&] {
        delete new BScrollBar(BRect(0, 0, 100, 14), "other", target, 0, 9, B_HORIZONTAL);
        EXPECT_EQ(target->ScrollBar(B_HORIZONTAL), nullptr);
        delete target;
        EXPECT_EQ(bar->Target(), nullptr);
        bar->SetValue(0);
    });
}
