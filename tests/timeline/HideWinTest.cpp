/*
 * Checks the window that filters rows, by clicking its check boxes and comparing both the ticks
 * and the row titles left in the timeline. The mask runs as a window of its own, so each look at
 * its views takes its lock. It offers one group of boxes for orders and one for workers, and the
 * tests address a box by its position among those currently shown, with position 0 showing
 * everything.
 */
#include "timeline/HideWin.h"

#include "kit/interface/CheckBox.h"
#include "settings/Prefs.h"
#include "tests/timeline/SmallProject.h"
#include "tests/timeline/TimelineFixture.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

class HideWinTest : public TimelineFixture {
protected:
    ~HideWinTest() override
    {
        // Quit needs the lock held and takes the window down with it, so there is no unlocking
        // afterwards. Every test has to call OpenMask, since fMask is used here without a null
        // check.
        if (fMask->Lock())
            fMask->Quit();
    }

    void OpenMask()
    {
        fMask = HideWin::getHideWin({});
        RouteTo(fMask, 'Hres');
        kit::driver::Settle();
    }

    std::vector<BCheckBox*> ShownBoxes()
    {
        const BAutolock lock(fMask);
        std::vector<BCheckBox*> boxes;
        // A hidden group adds nothing, so the indices start at the first box of the group in use.
        // The pointers outlive the lock and should be used at once, before the mask rebuilds its
        // boxes.
        for (const char* name : { "sBox", "wBox" }) {
            const BView* box = fMask->FindView(name);
            for (int32 index = 0; !box->IsHidden() && index < box->CountChildren(); ++index) {
                if (auto* checkBox = dynamic_cast<BCheckBox*>(box->ChildAt(index)))
                    boxes.push_back(checkBox);
            }
        }
        return boxes;
    }

    // One character for each check box shown: 'x' on, '-' off.
    std::string Ticks()
    {
        // ShownBoxes takes the same lock again. Holding it here as well keeps the boxes in place
        // until their values are read.
        const BAutolock lock(fMask);
        std::string ticks;
        for (const BCheckBox* box : ShownBoxes())
            ticks += box->Value() ? 'x' : '-';
        return ticks;
    }

    // The boxes are looked up afresh for each click, and at() throws if the index is not on show.
    void Click(size_t index) { kit::driver::Click({ ShownBoxes().at(index), BPoint(6, 11) }); }
    bool SaysNoProject()
    {
        const BAutolock lock(fMask);
        return !fMask->FindView("infview")->IsHidden();
    }

    HideWin* fMask = nullptr;
};

enum StatusBox { kShowAll, kPreview, kBreak, kClosed, kActive };

TEST_F(HideWinTest, OrdersAreHiddenByStatus)
{
    Open(kSmallProject);
    Send('XMOD');
    OpenMask();
    EXPECT_EQ(Ticks(), "--x---");
    EXPECT_EQ(fMask->Bounds().Height(), 212);

    Click(kClosed);
    Click(kPreview);
    Click(kActive);
    // A tick hides its status, so after these clicks preview, break and closed orders are gone.
    // The click on kActive leaves no tick, and the active order stays.
    EXPECT_THAT(RowTitles(), ElementsAre("Active", "Progress"));
    Click(kBreak);
    EXPECT_EQ(Ticks(), "-x-x--");
    EXPECT_THAT(RowTitles(), ElementsAre("Active", "Progress", "Break"));
    // A new Prefs object is read instead of the shared one, so the clicks must really have been
    // stored.
    EXPECT_EQ(Locked([] { return Prefs().order_hide; }), HIDE_PREVIEW | HIDE_CLOSED) << "as read from the file";

    Click(kShowAll);
    EXPECT_EQ(Ticks(), "x-----");
    EXPECT_EQ(RowTitles().size(), 5u);

    // A mask with a bit that means nothing hides nothing.
    Locked([] { Prefs::getSTPrefs()->order_hide = 32 | HIDE_PREVIEW; });
    Send('WB_A');
    // The box for preview is ticked because its bit is set, yet the unknown bit 32 switches the
    // filter off as a whole: the first box is ticked too and all five orders stay.
    EXPECT_EQ(Ticks(), "xx----");
    EXPECT_EQ(RowTitles().size(), 5u);
}

TEST_F(HideWinTest, WorkersAreHiddenByCostCentre)
{
    enum { kOffice = 1, kShop };
    Open(kSmallProject);
    OpenMask();
    EXPECT_EQ(Ticks(), "x--");

    Click(kShop);
    EXPECT_EQ(Ticks(), "--x");
    EXPECT_THAT(RowTitles(), ElementsAre("Bob"));
    Click(kShowAll);
    EXPECT_EQ(Ticks(), "x--");

    Click(kOffice);
    EXPECT_THAT(RowTitles(), ElementsAre("Ann", "Cy"));
    // One tick leaves Bob, the other leaves Ann and Cy, so no worker would pass both. The mask
    // warns once and goes back to showing everyone.
    Click(kShop);
    EXPECT_EQ(Alerts().Count(), 1u);
    EXPECT_EQ(Ticks(), "x--");
}

TEST_F(HideWinTest, TheBoxFollowsProjectAndDisplayMode)
{
    OpenMask();
    EXPECT_TRUE(SaysNoProject());
    EXPECT_EQ(Ticks(), "");

    Open(kSmallProject);
    EXPECT_FALSE(SaysNoProject());
    EXPECT_EQ(Ticks().size(), 3u);
    Send('XMOD');
    EXPECT_EQ(Ticks().size(), 6u);
    ShowOnlyOrder("Active");
    fMask->PostMessage('Hres');
    kit::driver::Settle();
    // While a single order is shown, the mask keeps the six boxes for orders.
    EXPECT_EQ(Ticks().size(), 6u);

    Close();
    EXPECT_TRUE(SaysNoProject());
    EXPECT_EQ(Ticks(), "");
}

TEST_F(HideWinTest, ThereIsOneWindowAndItComesBackWhereItWas)
{
    OpenMask();
    EXPECT_EQ(HideWin::getHideWin({}), fMask);
    kit::driver::MoveWindow(fMask, BPoint(321, 123));
    fMask->PostMessage('9000');
    // Reopening waits until the closing has been reported, so that the next window is a new one
    // and its position must have been remembered.
    Posts().WaitFor('WQHI');

    OpenMask();
    EXPECT_EQ(fMask->Frame().LeftTop(), BPoint(321, 123));
}

} // namespace
