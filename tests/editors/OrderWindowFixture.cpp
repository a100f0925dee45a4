/*
 * Runs the application in a second thread, feeds it messages and reads its windows back. The
 * constructor returns once the application is running, then a test opens a project and after that
 * the order window, whose pointer OpenWindow() keeps in fWindow. The helpers that send to the
 * window or read its views go through that pointer, so they need OpenWindow() first. Post() and
 * Send() wait until the program has settled, and reading is done under the window and project
 * locks.
 */
#include "tests/editors/OrderWindowFixture.h"

#include "base/Post.h"
#include "editors/ProzView.h"
#include "kit/storage/EntryRef.h"
#include "settings/Prefs.h"
#include "tests/support/Sandbox.h"
#include "tests/support/WatchedApp.h"

namespace {

// The height that the window has after its first close.
const BRect kExpandedFrame(90, 50, 630, 448);

} // namespace

OrderWindowFixture::OrderWindowFixture(const std::function<void()>& prepare)
    : fClock(kSampleProjectDay)
{
    // o_ptr is static and outlives the fixture, so without this an index left by an earlier test
    // in the same process would choose the first order shown.
    OrderWindow::o_ptr = 0;
    if (prepare)
        prepare();
    // Shared with the thread, because the constructor can return while the thread is still inside
    // the call that fulfils the promise.
    auto ready = std::make_shared<std::promise<void>>();
    std::future<void> running = ready->get_future();
    fRun = std::async(std::launch::async, [this, ready] { WatchedApp(routed, *ready, &posted).Run(); });
    running.wait();
    Drain(be_app_messenger);
    kit::driver::Settle();
}

OrderWindowFixture::~OrderWindowFixture()
{
    BMessage request(B_QUIT_REQUESTED);
    request.AddInt32("signal", 0);
    PostToApp(request);
    // A slow shutdown fails the test but is not abandoned: the destructor of a future from
    // std::async waits for its task. fRun is declared after the two logs and so goes before them,
    // which keeps them alive for the thread.
    EXPECT_EQ(fRun.wait_for(std::chrono::seconds(30)), std::future_status::ready);
}

std::string OrderWindowFixture::OpenSample()
{
    return OpenProject(FileContents(SampleProjectPath()));
}

std::string OrderWindowFixture::OpenProject(std::string_view text)
{
    const std::string path = PutFile(HomePath("work/Joinery.hvn"), text);
    const entry_ref ref(path);
    BMessage message(B_REFS_RECEIVED);
    message.AddRef("refs", &ref);
    Post(message);
    return path;
}

OrderWindow* OrderWindowFixture::OpenWindow(bool expanded)
{
    {
        // The lock ends with this block, because Post() waits for the application, which may need
        // the project itself.
        const ProjectLock lock;
        Prefs::getSTPrefs()->o_win_rect = kExpandedFrame;
    }
    Post('WQOO');
    // Cleared first, so that the pointer of an earlier window cannot remain when no order window
    // is visible.
    fWindow = nullptr;
    for (BWindow* window : kit::driver::VisibleWindows()) {
        if (auto* order = dynamic_cast<OrderWindow*>(window))
            fWindow = order;
    }
    EXPECT_NE(fWindow, nullptr);
    if (fWindow && expanded)
        Post('GROW');
    return fWindow;
}

void OrderWindowFixture::Post(const BMessage& message)
{
    PostToApp(message);
    EXPECT_TRUE(kit::driver::Settle());
}

void OrderWindowFixture::Send(const BMessage& message)
{
    fWindow->PostMessage(&message);
    EXPECT_TRUE(kit::driver::Settle());
}

ProzView* OrderWindowFixture::Layout()
{
    return Find<ProzView>("prozv");
}

ProzBalken* OrderWindowFixture::Bar(std::string_view text)
{
    ProzView* layout = Layout();
    ProzBalken* found = Locked([&]() -> ProzBalken* {
        for (int32 index = 0; BView* child = layout->ChildAt(index); ++index) {
            auto* bar = dynamic_cast<ProzBalken*>(child);
            if (bar && bar->text == text)
                return bar;
        }
        return nullptr;
    });
    EXPECT_NE(found, nullptr) << "no bar '" << text << "'";
    return found;
}

std::vector<std::string> OrderWindowFixture::BarTexts()
{
    ProzView* layout = Layout();
    return Locked([&] {
        std::vector<std::string> texts;
        for (int32 index = 0; BView* child = layout->ChildAt(index); ++index) {
            if (auto* bar = dynamic_cast<ProzBalken*>(child))
                texts.push_back(bar->text);
        }
        return texts;
    });
}

Order& OrderWindowFixture::OrderNamed(std::string_view name)
{
    const ProjectLock lock;
    for (const auto& order : STOrder::getSTOrder()->Orders()) {
        if (order->name == name)
            return *order;
    }
    // The failure is recorded before the abort, which is there because a reference has to be
    // returned and no order exists to refer to.
    ADD_FAILURE() << "no order " << name;
    abort();
}

std::string OrderWindowFixture::ShownName()
{
    return Locked([&] {
        const Order* order = Layout()->LinkedOrder();
        const STOrder* orders = STOrder::getSTOrder();
        const Order* shown = orders ? orders->GetOrder(OrderWindow::o_ptr) : nullptr;
        // A linked order has to be the one at index o_ptr, while a layout view without a linked
        // order is accepted. The name comes from the list and is empty when the list or the index
        // yields no order.
        EXPECT_TRUE(!order || order == shown);
        return shown ? shown->name : std::string();
    });
}

kit::driver::Spot OrderWindowFixture::InLayout(BPoint where)
{
    return kit::driver::Spot(Layout(), where);
}
