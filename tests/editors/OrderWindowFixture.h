#pragma once

#include "app/WQApp.h"
#include "base/ProjectLock.h"
#include "editors/OrderWindow.h"
#include "kit/support/Autolock.h"
#include "kit/testing/AlertDriver.h"
#include "kit/testing/InputDriver.h"
#include "model/STOrder.h"
#include "tests/support/FixedClock.h"
#include "tests/support/MessageLog.h"
#include "tests/support/TestProject.h"

#include <functional>
#include <future>
#include <gtest/gtest.h>

class ProzBalken;
class ProzView;

// The whole program, headless, with its application object in a thread of its own and the clock on
// kSampleProjectDay, and the order window opened as the calendar opens it. The application records what
// is posted to it and what it routes to the windows.
//
// Use the driver with nothing locked, and read views and records inside Locked().
class OrderWindowFixture : public testing::Test {
protected:
    // The preparation runs before the program starts.
    explicit OrderWindowFixture(const std::function<void()>& prepare = {});
    ~OrderWindowFixture() override;

    // Opens a copy of the sample project, or a project of this text, and answers its path.
    std::string OpenSample();
    std::string OpenProject(std::string_view text);
    // Opens the order window, expanded unless told otherwise, and waits until it has come to rest.
    OrderWindow* OpenWindow(bool expanded = true);
    OrderWindow* Window() const { return fWindow; }

    // Both return when the program has come to rest.
    void Post(uint32 what) { Post(BMessage(what)); }
    void Post(const BMessage& message);
    // To the order window itself, as its controls send.
    void Send(uint32 what) { Send(BMessage(what)); }
    void Send(const BMessage& message);

    // Runs with the window and the project locked.
    template <typename Function> auto Locked(Function&& function)
    {
        const BAutolock windowLock(fWindow);
        const ProjectLock projectLock;
        return function();
    }

    template <typename View> View* Find(const char* name)
    {
        return Locked([&] { return dynamic_cast<View*>(fWindow->FindView(name)); });
    }
    ProzView* Layout();
    // The bar of the shown order with this text, which fails the test when there is none.
    ProzBalken* Bar(std::string_view text);
    // The texts of the bars that the layout view shows, first child first.
    std::vector<std::string> BarTexts();
    Order& OrderNamed(std::string_view name);
    // The name of the order that the window shows.
    std::string ShownName();
    // A place on the screen in the layout view's coordinates.
    kit::driver::Spot InLayout(BPoint where);

    // Everything posted to the application, and what it routed to a window (with its class in "class").
    MessageLog posted;
    MessageLog routed;
    kit::AlertDriver alerts;

private:
    FixedClock fClock;
    std::future<void> fRun;
    OrderWindow* fWindow = nullptr;
};

// An order of the sample project by its list index.
constexpr int32 kShopCounter = 0;
