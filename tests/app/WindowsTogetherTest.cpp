// Faults that showed only where the windows meet, each as the journeys of the end-to-end tests met it.

#include "base/ProjectLock.h"
#include "kit/interface/Menu.h"
#include "kit/interface/MenuField.h"
#include "kit/interface/MenuItem.h"
#include "kit/interface/TextControl.h"
#include "kit/support/Autolock.h"
#include "kit/testing/InputDriver.h"
#include "kit/testing/MenuDriver.h"
#include "model/Order.h"
#include "model/STOrder.h"
#include "model/STWorker.h"
#include "tests/app/RunningProgram.h"
#include "tests/support/Sandbox.h"

#include <gtest/gtest.h>

namespace {

class WindowsTogether : public RunningProgram {
protected:
    static std::string TextOf(BWindow* window, const char* view)
    {
        const BAutolock lock(window);
        const auto* control = dynamic_cast<BTextControl*>(window->FindView(view));
        return control ? control->Text() : "";
    }

    static BWindow* Titled(const std::string& start)
    {
        for (BWindow* window : kit::driver::VisibleWindows()) {
            if (std::string(window->Title()).starts_with(start))
                return window;
        }
        return nullptr;
    }

    static bool OwnColours()
    {
        ProjectLock lock;
        return Order::UseLiveCol;
    }

    static std::string LastOrderName()
    {
        ProjectLock lock;
        return STOrder::getSTOrder()->Orders().back()->name;
    }
};

// The order window that Add Order opens shows the order added, whether it was open before or not.
TEST_F(WindowsTogether, AnOrderAddedFromTheCalendarIsTheOneTheOrderWindowShows)
{
    OpenSample();
    for (const bool open : { false, true }) {
        Post('OADD');
        BWindow* window = kit::driver::FindWindow("Order: Joinery");
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(TextOf(window, "onam"), LastOrderName()) << (open ? "open" : "closed");
    }
}

// A new order has no subjobs yet, and an order without subjobs is a preview whatever the user chooses.
TEST_F(WindowsTogether, TheStatusFieldOfANewOrderShowsTheStatusItKeeps)
{
    OpenSample();
    Post('OADD');
    BWindow* window = kit::driver::FindWindow("Order: Joinery");
    ASSERT_NE(window, nullptr);
    BMenuField* field = nullptr;
    {
        const BAutolock lock(window);
        field = dynamic_cast<BMenuField*>(window->FindView("O_Stat"));
    }
    ASSERT_NE(field, nullptr);
    ASSERT_TRUE(kit::MenuDriver::Choose(field, { "Activ" }));
    kit::driver::Settle();

    const BAutolock lock(window);
    EXPECT_STREQ(field->Menu()->FindMarked()->Label(), " Preview ");
    const ProjectLock projectLock;
    EXPECT_EQ(STOrder::getSTOrder()->Orders().back()->status, kOrderPreview);
}

// Wherever the user is, F8 gives the orders their own colours, and Escape closes the tool window.
TEST_F(WindowsTogether, EveryToolWindowHandsOnItsFunctionKeysAndClosesOnEscape)
{
    OpenSample();
    const std::pair<uint32, const char*> windows[]
        = { { 'WQWO', "Capacity: " }, { 'WQOO', "Order: " }, { 'TART', "Statistic: " }, { 'WQMO', "Finances: " },
              { 'PREF', "Preferences" }, { 'E000', "  EasterEggs" }, { 'H000', "Hide/Mask" } };
    for (const auto& [open, title] : windows) {
        Post(open);
        BWindow* window = Titled(title);
        ASSERT_NE(window, nullptr) << title;
        const bool colours = OwnColours();
        kit::driver::PressKey(window, B_F8_KEY);
        kit::driver::Settle();
        EXPECT_NE(OwnColours(), colours) << title;
        kit::driver::PressKey(window, B_ESCAPE_KEY);
        kit::driver::Settle();
        EXPECT_EQ(Titled(title), nullptr) << title;
    }
}

// The order window's bars name their workers, and follow when the worker window renames one.
TEST_F(WindowsTogether, ABarShowsTheNameThatItsWorkerIsGivenInTheWorkerWindow)
{
    OpenSample();
    // The first order, the shop counter, has a bar of Martin's, the first worker, whom the worker window shows next.
    Post('WQOO');
    Post('GROW');
    Post('WQWO');
    BMessage martin('WUIx');
    martin.AddInt32("worker", 0);
    Post(martin);
    BWindow* order = Titled("Order: ");
    BWindow* worker = Titled("Capacity: ");
    ASSERT_TRUE(order && worker);
    const auto bars = [&] {
        const auto screen = kit::driver::Screenshot(order);
        return std::string(static_cast<const char*>(screen->Bits()), screen->BitsLength());
    };
    const std::string before = bars();

    BView* name = nullptr;
    {
        const BAutolock lock(worker);
        name = worker->FindView("wnam");
    }
    ASSERT_NE(name, nullptr);
    kit::driver::Click(kit::driver::Spot(name));
    kit::driver::PressChar(worker, 'a', B_COMMAND_KEY);
    kit::driver::Type(worker, "Martin H.\n");
    kit::driver::Settle();
    {
        const ProjectLock lock;
        ASSERT_EQ(STWorker::getSTWorker()->GetWorker(0)->name, "Martin H.");
    }
    EXPECT_TRUE(bars() != before) << "the bar still shows the old name";
}

// The windows that name the project follow it to its new name.
TEST_F(WindowsTogether, SavedUnderANewNameTheProjectIsCalledSoInEveryWindow)
{
    OpenSample();
    for (const uint32 open : { 'WQWO', 'WQOO', 'TART', 'WQMO' })
        Post(open);
    const entry_ref folder(HomePath("work").c_str());
    BMessage saveAs('SAS_');
    saveAs.AddRef("directory", &folder);
    saveAs.AddString("name", "Workshop.hvn");
    Post(saveAs);

    for (const char* title : { "Capacity: ", "Order: ", "Statistic: ", "Finances: " }) {
        const BWindow* window = Titled(title);
        ASSERT_NE(window, nullptr) << title;
        EXPECT_EQ(window->Title(), title + std::string("Workshop"));
    }
}

} // namespace
