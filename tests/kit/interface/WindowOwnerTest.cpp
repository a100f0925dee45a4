// Which window another one belongs to: the window manager keeps it above that one, and so does the kit's own order.

#include "kit/backend/Desktop.h"
#include "kit/interface/Window.h"
#include "kit/testing/InputDriver.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

class WindowOwners : public testing::Test {
protected:
    ~WindowOwners() override
    {
        for (BWindow* window : fWindows) {
            if (window->Lock())
                window->Quit();
        }
    }

    BWindow* Open(
        const char* title, window_look look, window_feel feel, const std::function<void(BWindow&)>& prepare = nullptr)
    {
        auto* window = new BWindow(BRect(100, 100, 300, 200), title, look, feel, 0);
        if (prepare)
            prepare(*window);
        window->Show();
        kit::driver::Settle();
        fWindows.push_back(window);
        return window;
    }
    BWindow* Open(const char* title) { return Open(title, B_TITLED_WINDOW_LOOK, B_NORMAL_WINDOW_FEEL); }

    std::string OwnerOf(const BWindow* window) const
    {
        const kit::Desktop::Port owner = kit::Desktop::Get().OwnerOf(*PortOf(window));
        return owner ? TitleOf(*owner) : "none";
    }

    // From the bottom up.
    std::vector<std::string> Stacking() const
    {
        std::vector<std::string> titles;
        for (const kit::Desktop::Port& port : kit::Desktop::Get().Windows())
            titles.push_back(TitleOf(*port));
        return titles;
    }

private:
    kit::Desktop::Port PortOf(const BWindow* window) const
    {
        for (const kit::Desktop::Port& port : kit::Desktop::Get().Windows()) {
            if (port->Messenger() == BMessenger(window))
                return port;
        }
        ADD_FAILURE() << window->Title() << " does not show";
        return nullptr;
    }

    std::string TitleOf(const kit::WindowPort& port) const { return port.State().title; }

    std::vector<BWindow*> fWindows;
};

TEST_F(WindowOwners, DialogsBelongToTheActiveWindowCardsToTheMainOneAndStayAboveIt)
{
    BWindow* main = Open("main");
    BWindow* tool = Open("tool");
    ASSERT_EQ(kit::driver::ActiveWindow(), tool);

    const BWindow* floating = Open("floating", B_FLOATING_WINDOW_LOOK, B_FLOATING_APP_WINDOW_FEEL);
    const BWindow* card = Open(
        "card", B_MODAL_WINDOW_LOOK, B_NORMAL_WINDOW_FEEL, [](BWindow& window) { window.SetOwnerToMainWindow(); });
    const BWindow* named
        = Open("named", B_TITLED_WINDOW_LOOK, B_NORMAL_WINDOW_FEEL, [&](BWindow& window) { window.SetOwner(main); });
    const BWindow* plain = Open("plain");
    BWindow* alert = Open("alert", B_MODAL_WINDOW_LOOK, B_MODAL_APP_WINDOW_FEEL);

    EXPECT_EQ(OwnerOf(main), "none");
    EXPECT_EQ(OwnerOf(floating), "tool");
    EXPECT_EQ(OwnerOf(card), "main");
    EXPECT_EQ(OwnerOf(named), "main");
    EXPECT_EQ(OwnerOf(plain), "none");
    EXPECT_EQ(OwnerOf(alert), "plain");
    EXPECT_EQ(kit::driver::ActiveWindow(), alert);

    // The alert comes back to the front at a click on the window that it blocks.
    kit::driver::Click({ main, BPoint(10, 10) });
    EXPECT_EQ(kit::driver::ActiveWindow(), alert);
    EXPECT_EQ(Stacking().back(), "alert");

    // Without it, the main window comes to the front, with what belongs to it above it.
    ASSERT_TRUE(alert->Lock());
    alert->Quit();
    kit::driver::Click({ main, BPoint(10, 10) });
    EXPECT_THAT(Stacking(), ElementsAre("tool", "floating", "plain", "main", "card", "named"));
}

TEST_F(WindowOwners, ADialogNeverBelongsToOneOfItsOwn)
{
    Open("main");
    BWindow* first = Open("first", B_FLOATING_WINDOW_LOOK, B_FLOATING_APP_WINDOW_FEEL);
    Open("second", B_FLOATING_WINDOW_LOOK, B_FLOATING_APP_WINDOW_FEEL);
    EXPECT_EQ(OwnerOf(first), "main");

    // The first window shows again while the second, which belongs to it, is active.
    first->Hide();
    first->Show();
    kit::driver::Settle();
    EXPECT_EQ(OwnerOf(first), "main");
}

}
