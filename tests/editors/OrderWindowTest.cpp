/*
 * Drives the order window by posted codes, clicks and keys, and checks what it shows, what it
 * changes in the project and which messages result. A test opens a project and then the window;
 * the small helpers read views and linked order under the lock, while the fixture's logs hold the
 * message traffic. Post() goes through the application and Send() straight to the window, and both
 * wait for rest, so expectations can follow at once. Where messages are counted, the logs are
 * cleared just before the step that causes them.
 */
#include "base/FourCharCode.h"
#include "editors/ProzView.h"
#include "kit/interface/Box.h"
#include "kit/interface/MenuBar.h"
#include "kit/interface/MenuItem.h"
#include "kit/interface/TextControl.h"
#include "kit/testing/MenuDriver.h"
#include "settings/Colors.h"
#include "settings/Prefs.h"
#include "settings/Settings.h"
#include "tests/editors/OrderWindowFixture.h"
#include "tests/support/Sandbox.h"
#include "widgets/CalCard.h"
#include "widgets/EMenuField.h"
#include "widgets/clView.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class OrderWindowTest : public OrderWindowFixture {
protected:
    struct Fields {
        std::string name, infoA, infoB, deadline, planDate, status;
        bool late;
    };

    // Reads the texts from the controls, so it sees what is displayed and not what the order
    // holds; late alone comes from the linked order. The window must be open with an order linked.
    // The status is the marked item's label with its blanks, as in " Closed ", or empty when no
    // item is marked.
    Fields ShownFields()
    {
        return Locked([&] {
            const auto* status = dynamic_cast<EMenuField*>(Window()->FindView("O_Stat"));
            const BMenuItem* marked = status->Menu()->FindMarked();
            const auto text = [&](const char* name) {
                return std::string(dynamic_cast<BTextControl*>(Window()->FindView(name))->Text());
            };
            const auto* deadline = dynamic_cast<clView*>(Window()->FindView("deadline"));
            const auto* planDate = dynamic_cast<clView*>(Window()->FindView("plandate"));
            return Fields { text("onam"), text("InfoA"), text("infoB"), deadline->Text(), planDate->Text(),
                marked ? marked->Label() : "", Layout()->LinkedOrder()->late };
        });
    }

    int32 IdOf(std::string_view name) { return OrderNamed(name).id; }

    // The order is named by its id, not by its index. With the default of -1 the message has no
    // "subjob" field at all, which the window treats differently from a given subjob.
    BMessage Showing(std::string_view name, int32 subjob = -1)
    {
        BMessage message('OUIx');
        message.AddInt32("order", IdOf(name));
        if (subjob >= 0)
            message.AddInt32("subjob", subjob);
        return message;
    }

    // One entry for each subjob in the order's own sequence. This runs against BarTexts(), where
    // the first subjob comes last.
    std::vector<bool> Selection()
    {
        return Locked([&] {
            std::vector<bool> selected;
            for (const auto& subjob : Layout()->LinkedOrder()->subjobs)
                selected.push_back(subjob->selected);
            return selected;
        });
    }

    // Adds 1 for each notice about this order. A notice without "u_order" reads as -1 and so
    // matches no order with a real id.
    size_t WorkerRowNotices(int32 orderID)
    {
        size_t count = 0;
        for (const BMessage& notice : routed.With('WBRO'))
            count += notice.GetInt32("u_order", -1) == orderID;
        return count;
    }
};

TEST_F(OrderWindowTest, ShowsTheOrderCollapsedWithItsFieldsAndBars)
{
    OpenSample();
    OpenWindow(false);
    EXPECT_EQ(Window()->Title(), "Order: Joinery");
    // Collapsed height. The expanded one below is 398, the height of the fixture's kExpandedFrame:
    // 448 - 50. The second 'GROW' has to lead back to 106.
    EXPECT_EQ(Window()->Bounds().Height(), 106);
    const Fields fields = ShownFields();
    EXPECT_EQ(fields.name, "Shop counter");
    EXPECT_EQ(fields.infoA, "Bakery Meier");
    EXPECT_EQ(fields.infoB, "Oak, oiled");
    EXPECT_EQ(fields.deadline, "2026/12/04");
    EXPECT_EQ(fields.planDate, "2026/12/01");
    EXPECT_EQ(fields.status, " Closed ");
    // The first subjob is attached last, so that it lies on top.
    EXPECT_THAT(BarTexts(), ElementsAre("Fit on site", "Build", "Drawings"));

    Post('GROW');
    EXPECT_EQ(Window()->Bounds().Height(), 398);
    EXPECT_TRUE(Locked([&] { return Window()->FindView("o2c")->Window() != nullptr; }));
    Post('GROW');
    EXPECT_EQ(Window()->Bounds().Height(), 106);
}

TEST_F(OrderWindowTest, StepsThroughTheOrdersAndWrapsAround)
{
    OpenSample();
    OpenWindow();
    const std::string last = Locked([] { return STOrder::getSTOrder()->Orders().back()->name; });

    // The walk starts at index 0: back wraps to the last order, forward wraps to 0, then come 1
    // and 2, back to 1, and 'OSAM' stays there. That is why markedIndex is 1 at the end.
    const std::pair<uint32, std::string> steps[] = { { 'OBWD', last }, { 'OFWD', "Shop counter" },
        { 'OFWD', "Cellar door" }, { 'OFWD', "Wardrobe" }, { 'OBWD', "Cellar door" }, { 'OSAM', "Cellar door" } };
    for (const auto& [code, name] : steps) {
        Post(code);
        EXPECT_EQ(ShownName(), name) << long2asc(code);
        EXPECT_EQ(ShownFields().name, name);
    }
    EXPECT_EQ(Locked([] { return STOrder::getSTOrder()->markedIndex; }), 1);

    // A window opened later shows the order shown last.
    Send('2000');
    Post('WQOO');
    // Needed although 'WQOO' was just posted: only OpenWindow() renews fWindow, through which
    // ShownName() locks and reads.
    OpenWindow();
    EXPECT_EQ(ShownName(), "Cellar door");
}

TEST_F(OrderWindowTest, AMessageAboutTheShownOrderOnlyMarksOneOfItsBars)
{
    OpenSample();
    OpenWindow();
    Post(Showing("Oak stairs"));
    EXPECT_EQ(ShownName(), "Oak stairs");
    // Changing to another order without naming a subjob marks none of its five bars.
    EXPECT_THAT(Selection(), ElementsAre(false, false, false, false, false));

    // An edit that was not committed shows that nothing was displayed again.
    Locked([&] { Find<BTextControl>("InfoA")->SetText("typed"); });
    // The subjob is an index from 0, so 3 marks the fourth entry.
    Post(Showing("Oak stairs", 3));
    EXPECT_THAT(Selection(), ElementsAre(false, false, false, true, false));
    // The same message that marked nothing on the change of order now marks the first bar, since
    // the order is already shown.
    Post(Showing("Oak stairs"));
    EXPECT_THAT(Selection(), ElementsAre(true, false, false, false, false));
    EXPECT_EQ(ShownFields().infoA, "typed");

    // An id that no order has leads to the first order. This is a real change of display, so the
    // uncommitted "typed" gives way to the order's own text.
    BMessage unknown('OUIx');
    unknown.AddInt32("order", 123456);
    Post(unknown);
    EXPECT_EQ(ShownName(), "Shop counter");
    EXPECT_EQ(ShownFields().infoA, "Bakery Meier");
}

TEST_F(OrderWindowTest, ThePopUpListsTheOrdersByNameAndShowsTheOneChosen)
{
    OpenSample();
    OpenWindow();
    Send('SAOx');
    ASSERT_TRUE(kit::MenuDriver::WaitUntilOpen());
    const std::vector<kit::MenuDriver::Item> items = kit::MenuDriver::Items();
    // An assertion, because front() below must not be called on an empty list.
    ASSERT_EQ(items.size(), 20u);
    EXPECT_EQ(items.front().label, "Bookshelves");
    // The order ignores case, so the comparison has to do so too; a plain string comparison would
    // put capitals before small letters.
    EXPECT_TRUE(std::ranges::is_sorted(
        items, [](const auto& a, const auto& b) { return strcasecmp(a.label.c_str(), b.label.c_str()) < 0; }));
    EXPECT_EQ(std::ranges::count_if(items, &kit::MenuDriver::Item::marked), 1);
    EXPECT_TRUE(std::ranges::find(items, "Shop counter", &kit::MenuDriver::Item::label)->marked);

    ASSERT_TRUE(kit::MenuDriver::Choose({ "Kitchen" }));
    kit::driver::Settle();
    EXPECT_EQ(ShownName(), "Kitchen");

    // A click with the secondary button on the layout view closes the editors and opens the pop-up.
    posted.Clear();
    kit::driver::Click(InLayout(BPoint(300, 120)), B_SECONDARY_MOUSE_BUTTON);
    EXPECT_TRUE(kit::MenuDriver::WaitUntilOpen());
    EXPECT_EQ(posted.Codes().find("OxSS") != std::string::npos, true);
    kit::MenuDriver::Dismiss();
}

TEST_F(OrderWindowTest, AStatusChoiceReplansTheOrderAndRecoloursTheLayout)
{
    OpenSample();
    OpenWindow();
    Post(Showing("Oak stairs"));
    const int32 id = IdOf("Oak stairs");
    // Both logs are emptied after the change to "Oak stairs", so that only messages caused by the
    // status choice are counted.
    routed.Clear();
    posted.Clear();

    ASSERT_TRUE(kit::MenuDriver::Choose(Find<EMenuField>("O_Stat"), { "Break" }));
    kit::driver::Settle();
    EXPECT_EQ(Locked([&] { return Layout()->LinkedOrder()->status; }), kOrderBreak);
    EXPECT_EQ(Locked([&] { return Layout()->ViewColor(); }), uc_BRE);
    // At least one notice is asked for, which leaves open how often replanning reports the same
    // order.
    EXPECT_GE(WorkerRowNotices(id), 1u);
    EXPECT_FALSE(posted.With('OSAM').empty());
    EXPECT_FALSE(posted.With('TUPD').empty());
    EXPECT_EQ(ShownFields().status, " Break ");
}

TEST_F(OrderWindowTest, DatesComeFromTheDateCardAndReplanTheOrder)
{
    OpenSample();
    OpenWindow();
    Post(Showing("Oak stairs"));
    const int32 id = IdOf("Oak stairs");
    // Marks the list as sorted by deadline, so that the expectation further down can see the new
    // deadline withdraw that state.
    Locked([] { STOrder::getSTOrder()->lastSort = kSortedByDeadline; });
    EXPECT_FALSE(ShownFields().late);

    // The card opens on the field's day; one year back, and OK.
    routed.Clear();
    kit::driver::Click(Find<clView>("deadline"));
    BWindow* card = kit::driver::FindWindow("cc_Zgr");
    // The keys below are sent to this window, so the test cannot go on without it.
    ASSERT_NE(card, nullptr);
    kit::driver::PressKey(card, B_KEYPAD_MINUS_KEY);
    kit::driver::PressKey(card, B_ENTER_KEY);
    const Fields fields = ShownFields();
    // One year back from 2027/01/15. With this deadline the order counts as late.
    EXPECT_EQ(fields.deadline, "2026/01/15");
    EXPECT_TRUE(fields.late);
    EXPECT_TRUE(Locked([&] { return Find<clView>("deadline")->IsEnabled(); }));
    EXPECT_EQ(OrderNamed("Oak stairs").deadline, "2026/01/15");
    EXPECT_EQ(Locked([] { return STOrder::getSTOrder()->lastSort; }), kNotSorted);
    EXPECT_GE(WorkerRowNotices(id), 1u);

    // Goes to the window directly, without a card, with the day as text in the form that the field
    // shows.
    BMessage planDate('OTIW');
    planDate.AddString("cday", "2025/12/11");
    Send(planDate);
    EXPECT_EQ(OrderNamed("Oak stairs").planDate, "2025/12/11");
    // The deadline is still 2026/01/15; the earlier plan date alone clears the flag, so late must
    // be worked out again when either date changes.
    EXPECT_FALSE(ShownFields().late);
}

TEST_F(OrderWindowTest, TypedNamesGoToTheShownOrder)
{
    OpenSample();
    OpenWindow();
    Post(Showing("Garden gate"));
    kit::driver::Click(Find<BTextControl>("onam"));
    // The backspaces remove the eleven characters of "Garden gate", since typing adds to the text
    // that is there. The newline commits the name.
    kit::driver::Type(Window(), "\b\b\b\b\b\b\b\b\b\b\b\bFront gate\n");
    EXPECT_EQ(Locked([&] { return Layout()->LinkedOrder()->name; }), "Front gate");
    Send('SAOx');
    ASSERT_TRUE(kit::MenuDriver::WaitUntilOpen());
    EXPECT_THAT(kit::MenuDriver::Labels(), testing::Contains("Front gate"));
    kit::MenuDriver::Dismiss();
}

TEST_F(OrderWindowTest, AClientCopyOfTheProjectCannotBeEdited)
{
    // The content is that of the sample project and only the file name differs, so the name with
    // its bracketed part is what makes this a client copy. OpenProject() cannot be used, because
    // it writes to a fixed path.
    PutFile(HomePath("work/Joinery (Anna Keller).hvn"), FileContents(SampleProjectPath()));
    const entry_ref ref(HomePath("work/Joinery (Anna Keller).hvn"));
    BMessage open(B_REFS_RECEIVED);
    open.AddRef("refs", &ref);
    Post(open);
    OpenWindow();

    EXPECT_FALSE(Locked([&] { return Find<BMenuBar>("xMenu")->IsEnabled(); }));
    EXPECT_FALSE(Locked([&] { return Find<BTextControl>("onam")->IsEnabled(); }));
    kit::driver::Click(Find<clView>("deadline"));
    EXPECT_EQ(kit::driver::FindWindow("cc_Zgr"), nullptr);
    Post('O2dt');
    EXPECT_FALSE(Locked([&] { return Layout()->IsHidden(); })) << "it stays in chart mode";
}

TEST_F(OrderWindowTest, ClosingSavesTheProjectOnlyWhenTheOptionSaysSo)
{
    OpenSample();
    // Each pass opens a new window, because the one before was closed. The options persist between
    // passes, so the bit is set or cleared explicitly.
    for (bool save : { false, true }) {
        {
            const ProjectLock lock;
            // Touches the one bit and leaves the other options as they are.
            prefsdata = save ? prefsdata | kOptionSaveOnWindowClose : prefsdata & ~kOptionSaveOnWindowClose;
        }
        OpenWindow(false);
        kit::driver::MoveWindow(Window(), BPoint(123, 45));
        // Emptied after the move, so that the counts below belong to the closing alone.
        posted.Clear();
        kit::driver::CloseWindow(Window());
        kit::driver::Settle();
        EXPECT_EQ(posted.With('S_DA').size(), save ? 1u : 0u);
        EXPECT_EQ(posted.With('WQOC').size(), 1u);
        EXPECT_FALSE(Locked([] { return Prefs::getSTPrefs()->orderWindowOpen; }));
    }
    OpenWindow(false);
    // OpenWindow() has just set o_win_rect back to a corner of (90, 50), so the position of the
    // last close must reach the new window by another way than that rectangle.
    EXPECT_EQ(Window()->Frame().LeftTop(), BPoint(123, 45));
    EXPECT_EQ(Window()->Bounds().Height(), 106);
}

TEST_F(OrderWindowTest, AnOrderDeletedElsewhereIsNeverReadAgain)
{
    OpenSample();
    OpenWindow();
    Post(Showing("Wardrobe"));
    // Bar() locks again inside Locked(), so both locks must allow the same thread to take them
    // twice. They are released before the click, since the arguments are evaluated first.
    kit::driver::Click(InLayout(Locked([&] { return Bar("Assemble")->Frame().LeftTop() + BPoint(30, 15); })));
    // Read while the bar still exists, for use in the messages that arrive after the deletion.
    const int32 refID = Locked([&] { return Bar("Assemble")->refID; });

    // Another window deletes the order and the window draws before it hears of it.
    {
        const ProjectLock lock;
        STOrder* orders = STOrder::getSTOrder();
        // Deletion takes a list index, so the id is turned into one first. IdOf() has to find the
        // order by name and therefore runs before it is gone.
        orders->DeleteSingleOrder(orders->FindOrderNrOverNr(IdOf("Wardrobe")));
        // Two messages about a bar of the deleted order are queued ahead of 'OCHK', so the window
        // meets them before it is told to check its order.
        for (uint32 code : { 'PBRU', 'PBIF' }) {
            BMessage late(code);
            late.AddInt32("pbRef", refID);
            late.AddString("_value", "99");
            Window()->PostMessage(&late);
        }
        Window()->PostMessage('OCHK');
    }
    kit::driver::Settle();
    EXPECT_NE(ShownName(), "Wardrobe");
    EXPECT_THAT(BarTexts(), testing::Not(testing::Contains("Assemble")));
}

} // namespace
