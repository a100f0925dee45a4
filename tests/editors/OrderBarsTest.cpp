/*
 * Drives the bars of an order's layout with mouse, keys and context menu, and checks the frame,
 * status, worker and hours kept in a bar together with the notices sent to the rest of the
 * program. The order is shown first, bars are then found by their text, and points are given in a
 * bar's own coordinates. What was sent is read from posted and routed, so these are cleared before
 * the step whose messages count. Frames lie on a grid of ten pixels, and hours are numbers such as
 * 3200 for 32:00.
 */
#include "editors/ProzView.h"
#include "kit/testing/MenuDriver.h"
#include "model/STWorker.h"
#include "settings/Colors.h"
#include "tests/editors/OrderWindowFixture.h"
#include "tests/support/Sandbox.h"
#include "widgets/TIOView.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

// The casts drop fractions, so frames compare as whole pixels.
std::string Describe(BRect rect)
{
    return "(" + std::to_string(int(rect.left)) + ", " + std::to_string(int(rect.top)) + ", "
        + std::to_string(int(rect.right)) + ", " + std::to_string(int(rect.bottom)) + ")";
}

class OrderBarsTest : public OrderWindowFixture {
protected:
    // The sample project's wardrobe: Cut panels (Jonas, ready), Assemble (Anna, open) and Lacquer (Lea, open)
    // side by side, each 90 x 40 pixels.
    void ShowWardrobe(bool restricted = false)
    {
        // Opened under a file name with a worker in brackets, the same project comes up restricted
        // to that worker: restrictedWorkerID is then 2.
        if (restricted)
            OpenProjectNamed("Joinery (Anna Keller)");
        else
            OpenSample();
        OpenWindow();
        Show("Wardrobe");
    }

    void OpenProjectNamed(const std::string& name)
    {
        const std::string path = PutFile(HomePath("work/" + name + ".hvn"), FileContents(SampleProjectPath()));
        const entry_ref ref(path);
        BMessage open(B_REFS_RECEIVED);
        open.AddRef("refs", &ref);
        Post(open);
    }

    void Show(std::string_view name)
    {
        BMessage show('OUIx');
        show.AddInt32("order", OrderNamed(name).id);
        Post(show);
    }

    // A point of the bar, in its own coordinates.
    kit::driver::Spot OnBar(std::string_view text, BPoint where)
    {
        ProzBalken* bar = Bar(text);
        // A bar's frame is in the layout's coordinates: with Assemble at (120, 20), the point (40,
        // 20) becomes (160, 40). Worked out anew for each call, it follows a bar that has moved.
        return InLayout(Locked([&] { return bar->Frame().LeftTop() + where; }));
    }

    BRect StoredFrame(std::string_view text)
    {
        ProzBalken* bar = Bar(text);
        return Locked([&] { return bar->storedFrame; });
    }

    template <typename Value> Value Of(std::string_view text, Value ProzBalken::*field)
    {
        ProzBalken* bar = Bar(text);
        return Locked([&] { return bar->*field; });
    }

    // Goes straight to the bar, without the menu, so a test can send choices that no menu item
    // offers.
    void SendToBar(std::string_view text, const BMessage& message)
    {
        BMessenger(Bar(text)).SendMessage(&message);
        kit::driver::Settle();
    }

    std::vector<std::string> Informers()
    {
        std::vector<std::string> informers;
        for (const BMessage& notice : routed.With('WBRO')) {
            const char* informer = nullptr;
            // One notice may hold several informers; the search fails behind the last one, which
            // ends the loop.
            for (int32 index = 0; notice.FindString("informer", index, &informer) == B_OK; ++index)
                informers.push_back(informer);
        }
        return informers;
    }
};

TEST_F(OrderBarsTest, AClickSelectsTheBarAndOpensItsEditors)
{
    ShowWardrobe();
    posted.Clear();
    kit::driver::QuickClick(OnBar("Assemble", BPoint(40, 20)));
    EXPECT_TRUE(Of("Assemble", &ProzBalken::selected));
    EXPECT_FALSE(Of("Lacquer", &ProzBalken::selected));
    EXPECT_EQ(Describe(StoredFrame("Assemble")), "(120, 20, 210, 60)") << "a short press never moves";

    const BMessage editors = posted.WaitFor('OSUM');
    EXPECT_EQ(editors.GetInt32("pbRef", 0), Of("Assemble", &ProzBalken::refID));
    EXPECT_EQ(editors.GetInt32("pb_std", 0), 3200);
    EXPECT_EQ(posted.WaitFor('W_ID').GetInt32("worker_id", 0), 2);
    EXPECT_STREQ(posted.WaitFor('EPTR').GetString("_ptrTyp", ""), "ProzBalken");
    EXPECT_EQ(Locked([&] { return Find<TIOView>("pbtim")->DisplayText(); }), "Job Hours:    32:00");
    EXPECT_EQ(Locked([&] { return Find<TIOView>("pbinf")->DisplayText(); }), "rem:  Assemble");

    kit::driver::QuickClick(OnBar("Lacquer", BPoint(40, 20)));
    EXPECT_FALSE(Of("Assemble", &ProzBalken::selected));
    EXPECT_TRUE(Of("Lacquer", &ProzBalken::selected));
}

TEST_F(OrderBarsTest, AMovedBarSnapsToTheGridAndReplansTheOrder)
{
    ShowWardrobe();
    const struct {
        BPoint distance;
        const char* frame;
    } moves[] = {
        { { 3, 21 }, "(130, 50, 220, 90)" }, // left 123, top 41
        { { -10, -30 }, "(120, 20, 210, 60)" }, // left 120, top 20 stay
        { { 7, 0 }, "(130, 20, 220, 60)" },
    };
    // The rows go on from each other. A left or top off the grid goes up to the next ten: 123 and
    // 41 give 130 and 50; then 130 - 10 and 50 - 30 are on the grid already; at last 127 gives
    // 130. The size stays 90 x 40.
    for (const auto& [distance, frame] : moves) {
        posted.Clear();
        routed.Clear();
        kit::driver::Drag(OnBar("Assemble", BPoint(40, 20)), distance);
        EXPECT_EQ(Describe(StoredFrame("Assemble")), frame);
        EXPECT_FALSE(posted.With('OSAM').empty());
        EXPECT_FALSE(routed.With('WBRO').empty()) << "the calendar's rows";
    }

    // A step that would leave the view ends the drag where the bar still was inside.
    kit::driver::Drag(OnBar("Cut panels", BPoint(40, 20)), BPoint(-30, 0), B_PRIMARY_MOUSE_BUTTON, 0, 3);
    EXPECT_EQ(Describe(StoredFrame("Cut panels")), "(10, 20, 100, 60)");
    EXPECT_EQ(Describe(OrderNamed("Wardrobe").subjobs[0]->storedFrame), "(10, 20, 100, 60)");
}

TEST_F(OrderBarsTest, TheLowerRightCornerResizesInCellsDownToTheLeastSize)
{
    ShowWardrobe();
    posted.Clear();
    // The point is in the corner that resizes, which at this size begins at x = 80. The right edge
    // goes to 235 and the bottom to 73, and both are taken down to the grid, 230 and 70.
    kit::driver::Drag(OnBar("Assemble", BPoint(80, 30)), BPoint(25, 13));
    EXPECT_EQ(Describe(StoredFrame("Assemble")), "(120, 20, 230, 70)");
    EXPECT_FALSE(posted.With('OCHK').empty());
    EXPECT_EQ(Of("Assemble", &ProzBalken::hours), 3200) << "only the place changes";

    // The bar is 110 x 50 by now, so its corner is at another point. A drag far beyond the upper
    // left stops at 30 x 20.
    kit::driver::Drag(OnBar("Assemble", BPoint(109, 49)), BPoint(-200, -200), B_PRIMARY_MOUSE_BUTTON, 0, 20);
    EXPECT_EQ(Describe(StoredFrame("Assemble")), "(120, 20, 150, 40)");

    // Just outside the corner the bar moves instead.
    kit::driver::Drag(OnBar("Lacquer", BPoint(79, 30)), BPoint(20, 0));
    EXPECT_EQ(Describe(StoredFrame("Lacquer")), "(240, 20, 330, 60)");
}

TEST_F(OrderBarsTest, TheContextMenuSetsTheStatusAndTheWorker)
{
    ShowWardrobe();
    kit::driver::Click(OnBar("Assemble", BPoint(40, 20)), B_SECONDARY_MOUSE_BUTTON);
    ASSERT_TRUE(kit::MenuDriver::WaitUntilOpen());
    const std::vector<kit::MenuDriver::Item> items = kit::MenuDriver::Items();
    // The separator counts as an item with an empty label. This is asserted because items[2] is
    // read below.
    ASSERT_EQ(items.size(), 5u);
    EXPECT_THAT(kit::MenuDriver::Labels(), ElementsAre("open", "ready", "to assign", "", "Delete"));
    EXPECT_TRUE(items[0].marked);
    EXPECT_FALSE(items[1].marked);
    ASSERT_EQ(items[2].submenu.size(), 8u);
    EXPECT_EQ(items[2].submenu[0].label, "Anna Keller");
    EXPECT_TRUE(items[2].submenu[0].marked);

    routed.Clear();
    posted.Clear();
    ASSERT_TRUE(kit::MenuDriver::Choose({ "ready" }));
    kit::driver::Settle();
    EXPECT_EQ(Of("Assemble", &ProzBalken::status), kSubjobReady);
    EXPECT_FALSE(posted.With('OCHK').empty());
    EXPECT_THAT(Informers(), testing::Contains("ProzBalken status"));

    routed.Clear();
    kit::driver::Click(OnBar("Lacquer", BPoint(40, 20)), B_SECONDARY_MOUSE_BUTTON);
    ASSERT_TRUE(kit::MenuDriver::Choose({ "to assign", "Tom Berger" }));
    kit::driver::Settle();
    EXPECT_EQ(Of("Lacquer", &ProzBalken::workerID), 7);
    // The worker who loses the subjob and the one who gets it both have their notice; other
    // informers may be among them.
    EXPECT_THAT(Informers(), testing::IsSupersetOf({ "ProzBalken old wko", "ProzBalken new wko" }));
    EXPECT_EQ(Locked([&] { return Bar("Lacquer")->worker->name; }), "Tom Berger");
}

TEST_F(OrderBarsTest, AnInfoFieldsMenuOffersNoStatusButItsDeleteDeletes)
{
    OpenSample();
    OpenWindow();
    Show("Bookshelves");
    ASSERT_EQ(BarTexts().size(), 3u);
    kit::driver::Click(OnBar("Deliver before 9:00", BPoint(40, 20)), B_SECONDARY_MOUSE_BUTTON);
    ASSERT_TRUE(kit::MenuDriver::WaitUntilOpen());
    EXPECT_THAT(kit::MenuDriver::Labels(), ElementsAre("to assign", "", "Delete"));
    ASSERT_TRUE(kit::MenuDriver::Choose({ "Delete" }));
    kit::driver::Settle();
    EXPECT_THAT(BarTexts(), ElementsAre("Build", "Drawings"));
    // Checked in the order too, as a bar could go while its subjob stayed.
    EXPECT_EQ(OrderNamed("Bookshelves").subjobs.size(), 2u);
}

TEST_F(OrderBarsTest, KeysOfASelectedBar)
{
    ShowWardrobe();
    kit::driver::QuickClick(OnBar("Lacquer", BPoint(40, 20)));
    kit::driver::PressKey(Window(), B_HOME_KEY);
    EXPECT_EQ(BarTexts().size(), 3u);
    posted.Clear();
    kit::driver::PressKey(Window(), B_F6_KEY);
    EXPECT_FALSE(posted.With('OPTS').empty());

    kit::driver::QuickClick(OnBar("Lacquer", BPoint(40, 20)));
    kit::driver::PressKey(Window(), B_DELETE_KEY);
    // BarTexts gives the wardrobe's bars from the last subjob to the first: Cut panels is
    // subjobs[0] but stands at the end here.
    EXPECT_THAT(BarTexts(), ElementsAre("Assemble", "Cut panels"));
    EXPECT_EQ(OrderNamed("Wardrobe").subjobs.size(), 2u);
}

TEST_F(OrderBarsTest, StrangeChoicesChangeNothing)
{
    ShowWardrobe();
    routed.Clear();
    posted.Clear();
    BMessage noStatus('PB01');
    // The menu has its statuses at 0 and 1. With 2 the status stays as it was, yet the notices are
    // sent as for a real change.
    noStatus.AddInt32("index", 2);
    SendToBar("Assemble", noStatus);
    EXPECT_EQ(Of("Assemble", &ProzBalken::status), kSubjobOpen);
    EXPECT_FALSE(posted.With('OCHK').empty());
    EXPECT_THAT(Informers(), testing::Contains("ProzBalken status"));

    // A worker that went while the menu was open leaves the subjob with its own.
    BMessage gone('PB02');
    gone.AddInt32("myID", 4711);
    routed.Clear();
    SendToBar("Assemble", gone);
    EXPECT_EQ(Of("Assemble", &ProzBalken::workerID), 2);
    // Unlike the status above, a choice whose worker is not found sends the calendar nothing.
    EXPECT_TRUE(routed.With('WBRO').empty());
}

TEST_F(OrderBarsTest, ARestrictedUserEditsOnlyHisOwnBars)
{
    ShowWardrobe(true);
    ASSERT_EQ(Locked([] { return STOrder::getSTOrder()->restrictedWorkerID; }), 2);
    // The point lies near the bar's lower left corner. It is worked out under the lock, and the
    // pixel is read after that.
    const auto squareColour = [&](std::string_view text) {
        const BPoint corner = Locked([&] {
            const ProzBalken* bar = Bar(text);
            return bar->ConvertToWindow(BPoint(4, bar->Bounds().bottom - 3));
        });
        return kit::driver::PixelAt(Window(), corner);
    };
    EXPECT_EQ(squareColour("Assemble"), make_color(250, 250, 100));
    EXPECT_EQ(squareColour("Lacquer"), make_color(250, 100, 100));

    posted.Clear();
    kit::driver::QuickClick(OnBar("Lacquer", BPoint(40, 20)));
    EXPECT_TRUE(Of("Lacquer", &ProzBalken::selected));
    // The bar of another worker can be selected, but its editors are not asked for.
    EXPECT_TRUE(posted.With('OSUM').empty());

    kit::driver::Click(OnBar("Assemble", BPoint(40, 20)), B_SECONDARY_MOUSE_BUTTON);
    ASSERT_TRUE(kit::MenuDriver::WaitUntilOpen());
    EXPECT_THAT(kit::MenuDriver::Labels(), ElementsAre("open", "ready"));
    kit::MenuDriver::Dismiss();
    kit::driver::Drag(OnBar("Assemble", BPoint(40, 20)), BPoint(30, 30));
    // The restricted worker may set the status of his own bar, but a drag leaves it where it is.
    EXPECT_EQ(Describe(StoredFrame("Assemble")), "(120, 20, 210, 60)");

    kit::driver::QuickClick(OnBar("Assemble", BPoint(40, 20)));
    kit::driver::PressKey(Window(), B_DELETE_KEY);
    EXPECT_THAT(BarTexts(), ElementsAre("Lacquer", "Cut panels"));
}

} // namespace
