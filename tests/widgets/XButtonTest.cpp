/*
 * Checks XButton from outside, by the pixels it draws and the messages that reach the application.
 * The tests put buttons into the fixture's window, drive them with mouse or keys and compare
 * pictures or posted codes. Changes to a button already in the window run inside window->Do.
 * AddButton gives the buttons one size, on which the pixel arithmetic relies.
 */
#include "widgets/XButton.h"

#include "base/Drawing.h"
#include "base/Icons.h"
#include "tests/support/WidgetFixture.h"

#include <filesystem>

namespace {

class XButtonTest : public WidgetFixture {
protected:
    XButton* AddButton(float left, int icon)
    {
        auto* button = new XButton(
            BRect(left, 10, left + 48, 99), "button", "Job", BMessage('WQWO'), B_FOLLOW_NONE, B_WILL_DRAW);
        // The frame passed in is 89 high, but the constructor is expected to make it 12, so the
        // real height has to be set afterwards. Frames count inclusively: 48 by 34 means 49 by 35
        // pixels.
        EXPECT_EQ(button->Frame().Height(), 12);
        button->ResizeTo(48, 34);
        button->SetBitmap(icon);
        return window->Add(button);
    }

    // Right of the rightmost button, which ends at 248.
    const BPoint elsewhere { 300, 150 };
};

TEST_F(XButtonTest, AClickPostsToTheApplicationUnlessDisabled)
{
    XButton* button = AddButton(10, XButton::kIconWorker);
    kit::driver::Click(button);
    kit::driver::QuickClick(button);
    EXPECT_EQ(app.Posts().Codes(), "WQWO WQWO");

    // The mouse leaves first, so that the two pictures differ by the disabling and not by the
    // hover.
    kit::driver::MoveMouse({ window, elsewhere });
    const std::vector<rgb_color> enabled = PixelsOf(button);
    window->Do([&] { button->SetEnabled(false); });
    EXPECT_FALSE(PixelsOf(button) == enabled);
    kit::driver::Click(button);
    EXPECT_EQ(app.Posts().Codes(), "WQWO WQWO");
    EXPECT_TRUE(window->received.With('WQWO').empty());
}

TEST_F(XButtonTest, TheIconRisesTwoPixelsUnderTheMouseWhateverOtherButtonsDo)
{
    XButton* button = AddButton(10, XButton::kIconHelp);
    XButton* other = AddButton(100, XButton::kIconMask);
    window->Do([&] { other->SetSpot(true, true); });
    const std::vector<rgb_color> resting = PixelsOf(button);

    kit::driver::MoveMouse(button);
    const std::vector<rgb_color> lifted = PixelsOf(button);
    EXPECT_FALSE(lifted == resting);
    // A row has 49 pixels, so the resting picture from its third row on must equal the lifted one
    // from its first. The two bottom rows of the lifted picture are not compared.
    EXPECT_TRUE(std::equal(resting.begin() + 2 * 49, resting.end(), lifted.begin()));

    kit::driver::MoveMouse({ window, elsewhere });
    EXPECT_TRUE(PixelsOf(button) == resting);
}

TEST_F(XButtonTest, ThePillMovesWithTheSpot)
{
    XButton* first = AddButton(10, XButton::kIconByDeadline);
    XButton* second = AddButton(100, XButton::kIconByDeadline);
    const rgb_color pill = make_color(210, 210, 210);
    window->Do([&] {
        first->pill = second->pill = true;
        first->SetSpot(true, true);
    });
    EXPECT_EQ(PixelOf(first, 32, 27), pill);

    // A button made in between, as when another window opens, does not make the spot forgotten.
    AddButton(200, XButton::kIconHelp);
    window->Do([&] {
        second->SetSpot(true, true);
        // Has the first button drawn again once the spot is gone, so that old pixels do not decide
        // the check.
        first->Invalidate();
    });
    EXPECT_NE(PixelOf(first, 32, 27), pill);
    EXPECT_EQ(PixelOf(second, 32, 27), pill);
}

TEST_F(XButtonTest, EveryIconHasItsFileAndAMissingOneGivesATextButton)
{
    XButton* button = AddButton(10, XButton::kIconWorker);
    window->Do([&] {
        for (int icon = 0; icon < XButton::kIconCount; icon++) {
            button->SetBitmap(icon);
            EXPECT_EQ(button->ShownIcon(), icon);
        }
        // The file has to go before SetBitmap asks for the icon again.
        std::filesystem::remove(IconPath("Wko.png"));
        button->SetBitmap(XButton::kIconWorker);
    });
    EXPECT_EQ(PixelOf(button, 48, 10), Opaque(tint_color(button->ViewColor(), kTintDarkest)));
    const std::vector<rgb_color> labelOnly = PixelsOf(button);
    window->Do([&] { button->SetText("s", true); });
    // A changed label must change the picture, which shows that the text is really drawn.
    EXPECT_FALSE(PixelsOf(button) == labelOnly);

    kit::driver::Click(button);
    EXPECT_EQ(app.Posts().Codes(), "WQWO");
}

TEST_F(XButtonTest, KeysGoToTheHotkeys)
{
    XButton* button = AddButton(10, XButton::kIconWorker);
    window->Do([&] { button->MakeFocus(); });
    kit::driver::PressKey(window, B_F5_KEY);
    EXPECT_EQ(app.Posts().Codes(), "RPDL");
}

}
