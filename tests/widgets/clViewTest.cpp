/*
 * Checks a clView by the messages its window receives, the colour of its ground and the font it
 * picks. One hover button serves most tests and is switched between modes and states inside
 * window->Do; the box test adds a view of its own.
 */
#include "widgets/clView.h"

#include "base/Drawing.h"
#include "settings/Colors.h"
#include "tests/support/WidgetFixture.h"

namespace {

class clViewTest : public WidgetFixture {
protected:
    // One pixel stands for the whole ground: row 12 is the middle of the 25 rows, near the right
    // end.
    rgb_color Ground() const { return PixelOf(cell, 90, 12); }

    clView* cell = window->Add(
        new clView(BRect(10, 10, 110, 34), "to ", "2010", clView::kHoverButton, B_FOLLOW_NONE, BMessage('CELL')));
    const rgb_color plain = ui_color(B_MENU_BACKGROUND_COLOR);
    // Must stay declared after plain, from which it is initialised.
    const rgb_color lit = tint_color(plain, kTintDark2);
};

TEST_F(clViewTest, AClickSendsToTheOwnWindowExceptFromALabelOrADisabledCell)
{
    for (int32 mode = clView::kFlashButton; mode <= clView::kFlat; mode++) {
        window->Do([&] { cell->SetModus(mode, true); });
        // Cleared in each round, so that the count belongs to one mode alone.
        window->received.Clear();
        kit::driver::Click(cell);
        EXPECT_EQ(window->received.With('CELL').size(), mode == clView::kLabel ? 0u : 1u) << mode;
    }
    // The loop ends in kFlat, a mode that has just sent, so the silence now comes from the
    // disabling.
    window->Do([&] { cell->SetEnabled(false); });
    window->received.Clear();
    kit::driver::Click(cell);
    EXPECT_TRUE(window->received.With('CELL').empty());
    EXPECT_EQ(app.Posts().Codes(), "");
}

TEST_F(clViewTest, TheGroundShowsHoverTroubleSpotAndDisabling)
{
    kit::driver::MoveMouse(cell);
    EXPECT_EQ(Ground(), lit);
    kit::driver::MoveMouse({ window, BPoint(300, 150) });
    EXPECT_EQ(Ground(), plain);

    // The states pile up from here, so the order matters: the spot covers the trouble colour, and
    // disabling covers the spot.
    window->Do([&] { cell->SetTrouble(true); });
    EXPECT_EQ(Ground(), Opaque(uc_KNA));
    window->Do([&] { cell->SetSpot(true, true); });
    EXPECT_EQ(Ground(), lit);
    window->Do([&] { cell->SetEnabled(false); });
    EXPECT_EQ(Ground(), Opaque(tint_color(uc_KNA, kTintLight)));
    window->Do([&] { cell->SetTrouble(false); });
    EXPECT_EQ(Ground(), Opaque(backcolor));
}

TEST_F(clViewTest, ALongTextGetsTheSmallerFont)
{
    EXPECT_EQ(cell->Font().Size(), 11);
    window->Do([&] { cell->SetText("the end of the year 2010", true); });
    EXPECT_EQ(cell->Font().Size(), 10);
}

// The order window's caption in German, in the frame the window gives it.
TEST_F(clViewTest, ABoxKeepsItsCaptionBesideItsArrowStrip)
{
    auto* box = window->Add(
        new clView(BRect(4, 50, 76, 67), "Auftragsnr.", "", clView::kBox, B_FOLLOW_NONE, BMessage('SAOx')));
    const BRect room = box->TextRoom();
    EXPECT_EQ(room.left, 10);
    EXPECT_EQ(box->Font().Size(), 9);
    EXPECT_LE(box->StringWidth("Auftragsnr."), room.Width());
    EXPECT_EQ(cell->TextRoom(), cell->Bounds());
}

}
