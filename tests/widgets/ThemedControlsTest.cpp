/*
 * Checks how the themed controls look and behave inside a real window: a strip that folds its
 * window, a box with a background picture, a menu field and a list row. The tests click or change
 * a control, then read back sizes, window flags, single pixels and the messages posted. Many
 * expected numbers come from the rectangles given at the top of the same test, so the two have to
 * be changed together.
 */
#include "base/Icons.h"
#include "kit/interface/ListView.h"
#include "kit/interface/PopUpMenu.h"
#include "kit/testing/MenuDriver.h"
#include "settings/Colors.h"
#include "settings/Prefs.h"
#include "tests/support/WidgetFixture.h"
#include "widgets/EBox.h"
#include "widgets/EMenuField.h"
#include "widgets/EStringItem.h"
#include "widgets/FlipView.h"

#include <filesystem>

namespace {

using ThemedControlsTest = WidgetFixture;

TEST_F(ThemedControlsTest, TheStripFoldsAndUnfoldsItsWindow)
{
    // The unfolded size comes from this rectangle: 520 - 90 = 430 wide and 282 - 50 = 232 high.
    // The folded height of 60 equals the lower limit set on the next line.
    Prefs::getSTPrefs()->o_win_rect = BRect(90, 50, 520, 282);
    window->SetSizeLimits(100, 900, 60, 900);
    auto* strip = window->Add(new FlipView(BRect(0, 0, 60, 99), "strip", BMessage('GrOW')));
    const rgb_color triangle = make_color(102, 203, 255);
    EXPECT_NE(PixelOf(strip, 10, 7), triangle);

    // y = 13 is just below the part that reacts and y = 12 is its last row, so this pair of clicks
    // pins the edge.
    kit::driver::Click({ strip, BPoint(8, 13) });
    EXPECT_EQ(app.Posts().Codes(), "");

    kit::driver::Click({ strip, BPoint(8, 12) });
    EXPECT_EQ(strip->Frame().Height(), 308);
    EXPECT_EQ(window->Bounds(), BRect(0, 0, 430, 232));
    EXPECT_EQ(window->Flags(), B_NOT_ZOOMABLE);
    EXPECT_EQ(PixelOf(strip, 8, 7), triangle);
    EXPECT_EQ(app.Posts().Codes(), "GrOW");

    // Remote() folds the open strip again and posts twice, which makes three with the post from
    // the click.
    window->Do([&] { strip->Remote(); });
    EXPECT_EQ(strip->Frame().Height(), 15);
    EXPECT_EQ(window->Bounds(), BRect(0, 0, 430, 60));
    EXPECT_EQ(window->Flags(), B_NOT_ZOOMABLE | B_NOT_V_RESIZABLE);
    EXPECT_EQ(app.Posts().Codes(), "GrOW GrOW GrOW");
}

TEST_F(ThemedControlsTest, TheStripPassesTheKeysOnToItsWindowAfterAClick)
{
    auto* strip = window->Add(new FlipView(BRect(0, 0, 60, 99), "strip", BMessage('GrOW')));
    // This spot does not fold the strip but still gives it the focus, without which the keys below
    // would not pass through it.
    kit::driver::Click({ strip, BPoint(8, 13) });
    bool focused = false;
    window->Do([&] { focused = strip->IsFocus(); });
    ASSERT_TRUE(focused);

    kit::driver::PressKey(window, B_ESCAPE_KEY);
    kit::driver::PressKey(window, B_F11_KEY);
    const std::vector<BMessage> keys = window->received.With(B_KEY_DOWN);
    // An assertion that ends the test, since the next lines index both entries.
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_EQ(keys[0].GetInt32("key"), B_ESCAPE_KEY);
    EXPECT_EQ(keys[1].GetInt32("key"), B_F11_KEY);
}

TEST_F(ThemedControlsTest, ABoxTriesItsPictureAgainAtEachAttachment)
{
    auto* box = new EBox(BRect(10, 10, 200, 100), "box", B_FOLLOW_NONE, B_WILL_DRAW, B_FANCY_BORDER);
    // The file does not exist yet, so the first attachment draws the border and leaves the inside
    // in the plain background colour.
    box->SetThemaImage("late.png");
    window->Add(box);
    EXPECT_EQ(PixelOf(box, 100, 1), make_color(177, 181, 176));
    EXPECT_EQ(PixelOf(box, 27, 30), Opaque(backcolor));

    std::filesystem::copy(IconPath("settings.png"), IconPath("late.png"));
    // RemoveSelf only detaches the box, so the same object can be added again, now that its
    // picture exists. The pixel at (4, 9) lies outside the picture and keeps the background.
    window->Do([&] { box->RemoveSelf(); });
    window->Add(box);
    EXPECT_NE(PixelOf(box, 27, 30), Opaque(backcolor));
    EXPECT_EQ(PixelOf(box, 4, 9), Opaque(backcolor));
}

TEST_F(ThemedControlsTest, AMenuFieldLeavesItsButtonRoomForTheWidestItem)
{
    EMenuField empty(BRect(0, 0, 300, 50), "empty", "Status", new BPopUpMenu("none"), false);
    EXPECT_EQ(empty.Divider(), 190);
    empty.ResizeTo(320, 80);
    // The height of 80 is not taken over; the field keeps its own height of 19 and follows the
    // width alone.
    EXPECT_EQ(empty.Bounds(), BRect(0, 0, 320, 19));

    auto* menu = new BPopUpMenu("status");
    menu->AddItem(new BMenuItem("In progress", new BMessage('STAT')));
    auto* field = window->Add(new EMenuField(BRect(10, 10, 390, 50), "field", "Status", menu, false));
    // The field is 390 - 10 = 380 wide. If the text took 70, the divider would be at 380 - 90 - 70
    // = 220, leaving 160 for the button.
    EXPECT_NEAR(field->Divider(), 380 - 90 - field->StringWidth("In progress"), 1);
    EXPECT_GT(field->MenuBar()->Frame().Width(), field->StringWidth("In progress"));
    EXPECT_LE(field->MenuBar()->Frame().right, 380);

    ASSERT_TRUE(kit::MenuDriver::Choose(field, { "In progress" }));
    window->received.WaitFor('STAT');
}

TEST_F(ThemedControlsTest, AListRowPostsWhenItIsDrawnSelected)
{
    // The rows live on the stack and the list holds just pointers to them, so MakeEmpty at the end
    // has to take them out before they are destroyed.
    EStringItem first("General", BMessage('SW_1'));
    EStringItem second("Colours", BMessage('SW_2'));
    auto* list = new BListView(BRect(10, 10, 200, 100), "pages");
    list->AddItem(&first);
    list->AddItem(&second);
    window->Add(list);
    // Being drawn unselected posts nothing; the message comes once a row is drawn as the selected
    // one.
    EXPECT_EQ(app.Posts().Codes(), "");

    window->Do([&] { list->Select(1); });
    EXPECT_EQ(app.Posts().Codes(), "SW_2");
    window->Do([&] { list->MakeEmpty(); });
}

}
