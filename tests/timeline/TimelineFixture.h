#pragma once

#include "base/ProjectLock.h"
#include "kit/support/Autolock.h"
#include "kit/testing/AlertDriver.h"
#include "kit/testing/InputDriver.h"
#include "kit/testing/MenuDriver.h"
#include "tests/support/RecordingApp.h"
#include "tests/support/TestProject.h"
#include "timeline/CalView.h"
#include "timeline/CalenderWin.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>

class Oknopf;

// The real main window on the headless display, without a project at first and with the clock stopped
// on kSampleProjectDay. The application records every post and hands the timeline's own codes back to
// the window; it carries out no command but 'OMRK'. Alerts are answered and recorded.
//
// Use the driver with nothing locked, and read views and records inside Locked().
class TimelineFixture : public testing::Test {
protected:
    static constexpr BRect kWindowFrame { 40, 60, 1040, 560 };

    TimelineFixture();
    ~TimelineFixture() override;

    // Open the sample project, or a project file's text, as the application does. The posts are then cleared.
    void OpenSample();
    void Open(std::string_view text);
    void Close();
    const TestProject& Project() const { return *fProject; }

    // Both hand a message to the window and wait for all that follows from it.
    void Send(uint32 code);
    void Send(const BMessage& message);
    void ShowMonths(int32 months);
    void ShowOnlyOrder(std::string_view name);

    // Runs with the window and the project locked.
    template <typename Function> auto Locked(Function&& function)
    {
        const BAutolock windowLock(fWindow);
        const ProjectLock projectLock;
        return function();
    }

    CalenderWin* Window() const { return fWindow; }
    CalView* Timeline() const { return fWindow->Timeline(); }
    // The titles of the rows from top to bottom; the info row's is empty.
    std::vector<std::string> RowTitles();
    // Null when there is none. Rows last until the next build, knobs until their row's next layout.
    WBalken* Row(std::string_view title);
    Oknopf* Knob(std::string_view rowTitle, std::string_view label);
    float DayWidth();

    // From now on the application hands this code to another window.
    void RouteTo(BWindow* window, uint32 code);

    // What has been posted to the application.
    MessageLog& Posts() { return fApp.Posts(); }
    kit::AlertDriver& Alerts() { return fAlerts; }

private:
    void Route(BMessage* message);
    void ShowOpenedProject();

    FixedClock fClock { kSampleProjectDay };
    kit::AlertDriver fAlerts;
    std::map<uint32, BMessenger> fRoutes; // guarded by the project lock
    RecordingApp fApp;
    std::optional<TestProject> fProject;
    CalenderWin* fWindow = nullptr;
};
