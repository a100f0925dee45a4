/*
 * Checks the drawing helpers by painting into a small view and reading pixels back, along with
 * tool tips, colour helpers and cursors. Paint gives every case the same grey ground, so a pixel
 * that differs from it was drawn by the helper. Expected shades are worked out from that ground
 * with the same tints, not written down as numbers.
 */
#include "base/Drawing.h"

#include "base/Cursors.h"
#include "base/Edition.h"
#include "kit/interface/Cursor.h"
#include "tests/support/WidgetFixture.h"

#include <set>

namespace {

constexpr rgb_color kGround = { 200, 200, 200, 255 };

rgb_color Tinted(float tint)
{
    return tint_color(kGround, tint);
}

class DrawingTest : public WidgetFixture {
protected:
    // Paints into an empty view of 60 x 24 pixels.
    void Paint(const std::function<void()>& paint)
    {
        // The view is touched only inside Do. The ground is filled first and the pen then set to
        // black, so nothing remains from an earlier paint, and Flush brings the drawing out before
        // pixels are read.
        window->Do([&] {
            view->SetViewColor(kGround);
            SetPenColors(view, kGround);
            view->FillRect(view->Bounds());
            view->SetHighColor(0, 0, 0);
            paint();
            view->Flush();
        });
    }

    // Both ends of a BRect count, so 10 to 69 are 60 columns and 10 to 33 are 24 rows. The last
    // column is 59 and the last row 23, which the pixel positions below rely on.
    BView* view = window->Add(new BView(BRect(10, 10, 69, 33), "canvas", B_FOLLOW_NONE, B_WILL_DRAW));
};

TEST_F(DrawingTest, FramesShadeTheirEdgesFromTheViewColourAndKeepTheDrawingMode)
{
    const rgb_color light = Tinted(kTintLightest);
    const rgb_color darkest = Tinted(kTintDarkest);
    // Starts as the ground colour because ColorBetween leaves the alpha of its result as it finds
    // it.
    rgb_color halfway = kGround;
    ColorBetween(darkest, kGround, halfway);
    const struct {
        const char* name;
        std::function<void()> paint;
        std::vector<rgb_color> leftTopRightBottom;
        rgb_color innerRight, innerBottom;
    } cases[] = {
        { "raised", [&] { BorderMe(view); }, { light, light, darkest, darkest }, kGround, kGround },
        { "sunken", [&] { BorderMe(view, nullptr, nullptr, B_OP_OVER, true); }, { darkest, darkest, light, light },
            kGround, kGround },
        { "LB", [&] { BorderLB(view); }, { Tinted(kTintDark3), Tinted(kTintDark3), light, light }, light, kGround },
        { "button", [&] { BorderAsBut(view); }, { light, light, Tinted(kTintDark2), Tinted(kTintDark2) },
            Tinted(kTintDark1), Tinted(kTintDark1) },
        { "MX", [&] { BorderMX(view); }, { Tinted(kTintEdge), light, darkest, darkest }, kGround, halfway },
    };
    for (const auto& frame : cases) {
        SCOPED_TRACE(frame.name);
        Paint([&] {
            // Set to a known mode and checked within the same paint, so a frame that changes the
            // mode and does not restore it is caught.
            view->SetDrawingMode(B_OP_OVER);
            frame.paint();
            EXPECT_EQ(view->DrawingMode(), B_OP_OVER);
        });
        // Taken near the middle of each edge, away from the corners where two edges meet. The two
        // checks after it look one pixel further in, at column 58 and row 22.
        const std::vector edges
            = { PixelOf(view, 0, 12), PixelOf(view, 30, 0), PixelOf(view, 59, 12), PixelOf(view, 30, 23) };
        EXPECT_EQ(edges, frame.leftTopRightBottom);
        EXPECT_EQ(PixelOf(view, 58, 12), frame.innerRight);
        EXPECT_EQ(PixelOf(view, 30, 22), frame.innerBottom);
    }
}

TEST_F(DrawingTest, BoxFrameHasItsStripOnlyWhileEnabled)
{
    Paint([&] { BorderAsZeta(view, true); });
    EXPECT_EQ(PixelOf(view, 4, 4), ui_color(B_MENU_SELECTED_BACKGROUND_COLOR));
    EXPECT_EQ(PixelOf(view, 4, 11), make_color(240, 240, 246));
    EXPECT_EQ(PixelOf(view, 30, 0), kWidgetTextColor);

    Paint([&] { BorderAsZeta(view, false, B_OP_OVER, true); });
    EXPECT_EQ(PixelOf(view, 4, 4), kGround);
    EXPECT_EQ(PixelOf(view, 30, 0), kGround);
    // With the last argument true, the top line lies on row 1 and row 0 keeps the ground. Being
    // disabled, the frame has no strip and a paler line.
    EXPECT_EQ(PixelOf(view, 30, 1), tint_color(kWidgetTextColor, kTintLightest));
}

TEST_F(DrawingTest, DotterAddsTheGripAndTheSpotOnRequest)
{
    Paint([&] { Dotter(view, nullptr, nullptr, kDotterCorner, false); });
    EXPECT_EQ(PixelOf(view, 6, 2), Tinted(kTintDark3));
    // The grip's pixel, four in from the right and bottom edges, stays empty until the grip is
    // asked for.
    EXPECT_EQ(PixelOf(view, 55, 19), kGround);

    Paint([&] { Dotter(view, nullptr, nullptr, kDotterCornerAndGrip, true); });
    EXPECT_EQ(PixelOf(view, 4, 4), make_color(250, 250, 100));
    EXPECT_EQ(PixelOf(view, 55, 19), Tinted(kTintDark3));
}

TEST_F(DrawingTest, CroppedTextIsCutBetweenCharactersAndEndsInAnUnderscore)
{
    BFont font(be_bold_font);
    font.SetSize(10);
    // The view is 59 wide by its bounds, so text may reach to 54.
    const float room = view->Bounds().Width() - 5;
    // The first text just fits, and half a pixel more costs it its last letter. The third has room
    // for three letters and one pixel, so the underscore is not counted in the room. Its letters
    // take two bytes each in UTF-8, which shows that the cut falls between characters and not
    // between bytes.
    const struct {
        std::string text;
        float x;
        std::string shown;
    } cases[] = {
        { "Jörg", room - font.StringWidth("Jörg"), "Jörg" },
        { "Jörg", room - font.StringWidth("Jörg") + 0.5f, "Jör_" },
        { "öööööööööööö", room - font.StringWidth("ööö") - 1, "ööö_" },
        { "Wide", room - 2, "" },
        { "outside", room + 1, "" },
    };
    for (const auto& [text, x, shown] : cases) {
        SCOPED_TRACE(text + " as " + shown);
        Paint([&] { gCropDrawString(view, text, BPoint(x, 15)); });
        // Copied before the second paint, which covers the view with the plain text that should
        // look the same.
        const std::vector<rgb_color> cropped = PixelsOf(view);
        Paint([&] {
            view->SetFont(&font);
            view->DrawString(shown, BPoint(x, 15));
        });
        EXPECT_TRUE(cropped == PixelsOf(view));
    }
}

TEST_F(DrawingTest, FlashLeavesTheViewAsItWas)
{
    Paint([&] { FlashView(view, 1); });
    EXPECT_THAT(PixelsOf(view), testing::Each(kGround));
}

TEST_F(DrawingTest, OnlyHarveztoneShowsToolTips)
{
    window->Do([&] {
        AddToolTip(view, "Help");
        EXPECT_EQ(view->ToolTipText(), nullptr);
        SetEdition(Edition::Harveztone);
        AddToolTip(view, "Help");
        EXPECT_STREQ(view->ToolTipText(), " > Help ");
        // An empty text takes away the tip set before.
        AddToolTip(view, "");
        EXPECT_EQ(view->ToolTipText(), nullptr);
    });
}

TEST(Colors, MixAndPrint)
{
    // The alpha of 9 must survive, while the other channels are halved downwards: (0 + 255) / 2
    // gives 127.
    rgb_color middle = { 0, 0, 0, 9 };
    ColorBetween({ 0, 255, 30, 0 }, { 255, 0, 30, 255 }, middle);
    EXPECT_EQ(middle, make_color(127, 127, 30, 9));
    EXPECT_EQ(rgb2str(make_color(1, 171, 255)), "01ABFF");
}

TEST(Cursors, EachNumberHasItsOwnAndOthersGiveTheHand)
{
    // Equal masks would fall together in the set, so five entries prove five different shapes.
    std::set<BCursor::Plane> masks;
    for (int32 number : { kCursorIBeam, kCursorDevice, kCursorHoldHand, kCursorFourWayMover, kCursorHorizontalMover }) {
        SetCursorTo(number);
        EXPECT_FALSE(kit::application_cursor().IsSystemDefault()) << number;
        masks.insert(kit::application_cursor().Mask());
    }
    EXPECT_EQ(masks.size(), 5u);
    // No cursor has this number. The one set last was not the default, so finding the hand shows
    // that the call changed it.
    SetCursorTo(2);
    EXPECT_EQ(kit::application_cursor(), *B_HAND_CURSOR);
}

}
