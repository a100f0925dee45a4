#pragma once

#include "app/WQApp.h"
#include "base/ProjectLock.h"
#include "editors/ZivuvivWindow.h"
#include "kit/support/Autolock.h"
#include "kit/testing/AlertDriver.h"
#include "kit/testing/InputDriver.h"
#include "kit/testing/MenuDriver.h"
#include "model/STWorker.h"
#include "tests/support/FixedClock.h"
#include "tests/support/MessageLog.h"

#include <future>
#include <gtest/gtest.h>

class TIOView;

// Three workers, Ann and Bob in the shop and Cy in the office, with the default week. Ann and Bob share the order
// "Table", Bob alone works on "Chair".
extern const std::string kWorkerProject;

// The whole program, headless, with its application object in a thread of its own, and the worker window opened on
// a project as the calendar opens it. What the router hands to a window is recorded.
//
// Use the driver and Post() with nothing locked, and read views and records inside Locked().
class WorkerWindowFixture : public testing::Test {
protected:
    WorkerWindowFixture();
    ~WorkerWindowFixture() override;

    // Writes the project into the home folder and opens it; answers its path.
    std::string OpenProject(const std::string& text, const std::string& name = "Workshop");
    // Asks the application for the worker window, and waits until it is shown, unfolded.
    ZivuvivWindow* OpenWindow();
    ZivuvivWindow* Window() const { return fWindow; }

    // Posts to the application and waits until the program has come to rest.
    void Post(uint32 what) { Post(BMessage(what)); }
    void Post(const BMessage& message);
    void ShowWorker(int32 row);

    // Runs with the window and the project locked.
    template <typename Function> auto Locked(Function&& function)
    {
        const BAutolock windowLock(fWindow);
        const ProjectLock projectLock;
        return function();
    }
    template <typename View = BView> View* Find(const char* name)
    {
        return Locked([&] { return dynamic_cast<View*>(fWindow->FindView(name)); });
    }

    std::string ShownName();
    Worker& WorkerNamed(const std::string& name);
    // What a value field shows after its label.
    std::string ValueOf(const char* field);
    // Opens the field's editor, types the text and presses Enter.
    void Enter(const char* field, const std::string& text);
    // Clicks the week graph in the middle of a weekday's column; with the secondary button anywhere.
    void ClickWeekday(int32 weekday, uint32 button = B_PRIMARY_MOUSE_BUTTON);
    void SwitchToDetails();
    // The messages with this code that were sent to the calendar window; other windows may get them too.
    std::vector<BMessage> ToCalendar(uint32 what) const;

    FixedClock clock;
    kit::AlertDriver alerts;
    // What reached SendToClass, with the window class in "class".
    MessageLog routed;

private:
    std::future<void> fRun;
    ZivuvivWindow* fWindow = nullptr;
};
