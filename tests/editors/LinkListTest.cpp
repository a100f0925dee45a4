/*
 * Drives the link box of one order with drops and clicks, and checks the outcome in the order's
 * stored links, the pop-up's labels and the messages the program posts. A test shows the order
 * Hotel doors first, which sets fBox, and the helpers that drop files or open the pop-up rely on
 * that. A primary click offers the links for opening, a secondary click offers the same links for
 * removal.
 */
#include "editors/LinkTank.h"
#include "kit/testing/MenuDriver.h"
#include "tests/editors/OrderWindowFixture.h"
#include "tests/support/FakeProgram.h"
#include "tests/support/Sandbox.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace {

using testing::ElementsAre;

class LinkListTest : public OrderWindowFixture {
protected:
    void ShowHotelDoors()
    {
        OpenSample();
        OpenWindow();
        BMessage show('OUIx');
        show.AddInt32("order", OrderNamed("Hotel doors").id);
        Post(show);
        fBox = Find<LinkTank>("o2lt");
        ASSERT_NE(fBox, nullptr);
    }

    // Returns a copy made under the project lock, so the caller can compare it after the lock is
    // gone.
    std::vector<std::string> Links()
    {
        const ProjectLock lock;
        return OrderNamed("Hotel doors").links;
    }

    void Drop(const std::vector<std::string>& paths) { kit::driver::DropFiles(kit::driver::Spot(fBox), paths); }

    // Opens the box's pop-up with the button and answers its labels.
    std::vector<std::string> OpenPopUp(uint32 button)
    {
        kit::driver::Click(kit::driver::Spot(fBox), button);
        return kit::MenuDriver::WaitUntilOpen() ? kit::MenuDriver::Labels() : std::vector<std::string>();
    }

    // The spaces, the apostrophe and the quotes would split or end an argument if the path went
    // through a shell, so this name shows whether the opener gets it whole.
    const std::string fPlan = PutFile(HomePath("docs/plan one's \"draft\".pdf"), "%PDF");
    const std::string fOffer = PutFile(HomePath("docs/offer.txt"), "offer");
    const std::string fPhoto = PutFile(HomePath("docs/photo.png"), "png");
    LinkTank* fBox = nullptr;
};

TEST_F(LinkListTest, ADropLinksItsFirstFileAndEveryDropCounts)
{
    ShowHotelDoors();
    // Cleared so that the 'OSAM' awaited below stems from the drop and not from showing the order.
    posted.Clear();
    Drop({ fPlan, fOffer, fPhoto });
    EXPECT_THAT(Links(), ElementsAre(fPlan));
    EXPECT_EQ(Locked([&] { return fBox->CountLinks(); }), 1);
    EXPECT_EQ(posted.WaitFor('OSAM').GetInt32("order", 0), OrderNamed("Hotel doors").id);

    Drop({ fPlan });
    EXPECT_THAT(Links(), ElementsAre(fPlan, fPlan));

    // Removing that path takes the first of the two.
    Drop({ fOffer });
    EXPECT_THAT(OpenPopUp(B_SECONDARY_MOUSE_BUTTON), ElementsAre("== Remove ==", "", fPlan, fPlan, fOffer));
    ASSERT_TRUE(kit::MenuDriver::Choose({ fPlan }));
    kit::driver::Settle();
    EXPECT_THAT(Links(), ElementsAre(fPlan, fOffer));
}

TEST_F(LinkListTest, ALinkOpensWithTheDesktopsOpenerAsOneArgument)
{
    const FakeProgram opener("xdg-open");
    ShowHotelDoors();
    Drop({ fPlan });
    posted.Clear();
    EXPECT_THAT(OpenPopUp(B_PRIMARY_MOUSE_BUTTON), ElementsAre("== Open ==", "", fPlan));
    EXPECT_EQ(posted.WaitFor('OUIx').GetInt32("order", 0), OrderNamed("Hotel doors").id);
    ASSERT_TRUE(kit::MenuDriver::Choose({ fPlan }));
    EXPECT_THAT(opener.WaitForCall(), ElementsAre(fPlan));
    EXPECT_EQ(posted.WaitFor('WBRO').GetInt32("u_order", 0), OrderNamed("Hotel doors").id);
}

TEST_F(LinkListTest, ALinkWhoseFileHasGoneOpensNothingButCanBeRemoved)
{
    const FakeProgram opener("xdg-open");
    ShowHotelDoors();
    Drop({ fPhoto });
    // Removed only after the drop: the link stays in the order, and the label tells of the loss
    // when the pop-up opens.
    std::filesystem::remove(fPhoto);
    const std::vector<std::string> labels = OpenPopUp(B_PRIMARY_MOUSE_BUTTON);
    EXPECT_THAT(labels, ElementsAre("== Open ==", "", fPhoto + " (not found)"));
    // Choose answers false, as the item cannot be picked for opening; the same label can be picked
    // in the removal menu further down.
    EXPECT_FALSE(kit::MenuDriver::Choose({ fPhoto + " (not found)" }));
    kit::driver::Settle();
    EXPECT_TRUE(opener.Calls().empty());

    OpenPopUp(B_SECONDARY_MOUSE_BUTTON);
    ASSERT_TRUE(kit::MenuDriver::Choose({ fPhoto + " (not found)" }));
    kit::driver::Settle();
    EXPECT_TRUE(Links().empty());
    EXPECT_EQ(Locked([&] { return fBox->CountLinks(); }), 0);
}

TEST_F(LinkListTest, WithoutLinksAClickOnlyShowsTheOrder)
{
    ShowHotelDoors();
    posted.Clear();
    kit::driver::Click(kit::driver::Spot(fBox));
    EXPECT_FALSE(posted.With('OUIx').empty());
    EXPECT_FALSE(kit::MenuDriver::IsOpen());

    // Nor does a drop of something other than files change anything.
    kit::driver::DropText(kit::driver::Spot(fBox), "just text");
    EXPECT_TRUE(Links().empty());
}

} // namespace
