/*
 * Drives the controls_probe program in an X session with simulated mouse and keys, and judges it
 * by the lines it prints, its open pop-up windows and its pixels. The fixture brings up session,
 * probe and window in that order, then focuses the window. Its helpers wait for the effect of one
 * input before the next is sent, since a click sent too early would find no menu.
 */
#include "kit/interface/Theme.h"
#include "tests/support/Sandbox.h"
#include "tests/support/Wait.h"
#include "tests/support/XSession.h"

#include <gtest/gtest.h>

namespace {

class X11ControlsTest : public testing::Test {
protected:
    X11ControlsTest() { x.Focus(window); }

    // Waits until exactly so many menus are open, and answers the topmost.
    XSession::WindowId Menus(size_t count)
    {
        // Every poll overwrites the list, so the answer comes from the poll that matched; with no
        // menu open it is 0.
        std::vector<XSession::WindowId> open;
        EXPECT_TRUE(WaitUntil([&] { return (open = x.PopUps()).size() == count; }));
        return open.empty() ? 0 : open.back();
    }

    // Moves onto the last item of a menu and waits until that is highlighted.
    void PointAtLastItem(XSession::WindowId menu)
    {
        const float y = x.FrameOf(menu).Height() - 10;
        x.MoveMouse(menu, BPoint(30, y));
        EXPECT_TRUE(x.WaitForPixel(menu, BPoint(3, y), kit::theme::kSelection));
    }

    testing::AssertionResult Says(const std::string& line)
    {
        return testing::AssertionResult(XSession::WaitForOutput(probe, line + "\n")) << probe.Output();
    }

    XSession x;
    Process& probe = x.Start({ ProgramPath("controls_probe") });
    XSession::WindowId window = x.WaitForWindow("Controls");
};

}

TEST_F(X11ControlsTest, MenuBarOpensByClickAndByKeysAndTakesShortcuts)
{
    x.Click(window, BPoint(15, 8));
    PointAtLastItem(Menus(1));
    x.Click(Menus(2), BPoint(30, 12));
    EXPECT_TRUE(Says("chose Last week"));
    Menus(0);

    x.Key("alt+o");
    EXPECT_TRUE(Says("chose Open"));

    x.Key("F10");
    // F10 alone has to highlight the first item, so the Down after it moves on from there.
    EXPECT_TRUE(x.WaitForPixel(Menus(1), BPoint(3, 10), kit::theme::kSelection));
    x.Key("Down");
    x.Key("Return");
    x.Focus(x.WaitForWindow("Question"));
    x.Key("Return");
    EXPECT_TRUE(Says("answered 1"));
}

TEST_F(X11ControlsTest, PopUpTracksAHeldButtonAndClosesOnAClickOutsideTheProgram)
{
    x.MoveMouse(window, BPoint(100, 150));
    x.Press(XSession::kRight);
    PointAtLastItem(Menus(1));
    x.Release(XSession::kRight);
    EXPECT_TRUE(Says("chose Bottom"));
    Menus(0);

    x.Click(window, BPoint(100, 150), XSession::kRight);
    PointAtLastItem(Menus(1));
    x.Click(window, BPoint(700, 500));
    Menus(0);
    // The whole output is compared, so the click outside must not have chosen anything more.
    EXPECT_EQ(probe.Output(), "chose Bottom\n");
}

TEST_F(X11ControlsTest, TypedUmlautsArriveIntact)
{
    x.Click(window, BPoint(100, 50));
    // Without keys for them xdotool maps each umlaut for a moment only, which a busy program may miss.
    x.Key("shift");
    OutputOf({ "setxkbmap", "de" });
    x.Type("Größe Ärger");
    x.Key("Return");
    EXPECT_TRUE(Says("entered Größe Ärger"));
}
