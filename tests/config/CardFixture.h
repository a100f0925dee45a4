#pragma once

#include "base/ProjectLock.h"
#include "config/ConfigCard.h"
#include "kit/support/Autolock.h"
#include "kit/testing/AlertDriver.h"
#include "kit/testing/InputDriver.h"
#include "tests/support/FixedClock.h"
#include "tests/support/RecordingApp.h"
#include "tests/support/TestProject.h"

#include <gmock/gmock.h>

#include <optional>

// Ann works Monday to Friday in Germany and has one order of 40 hours planned to 2027/01/29; Bob works Monday to
// Saturday in Austria. The clock stands on Monday 2027/01/04.
extern const char* const kCardProject;
constexpr const char* kCardToday = "2027/01/04";

// The card window on the headless display, with a program folder of its own and the clock stopped. The application
// records what is posted to it and, as the real one does, makes the holiday list anew on 'Hrel'. Alerts are answered
// and recorded.
//
// Use the driver with nothing locked, and read views and records inside Locked().
class CardFixture : public testing::Test {
protected:
    CardFixture();
    ~CardFixture() override;

    // Opens a project of the given text; the calendar's and the application's posts are then cleared.
    void OpenProject(std::string_view text = kCardProject);
    const TestProject& Project() const { return *fProject; }
    Worker& WorkerNamed(std::string_view name) const { return fProject->WorkerNamed(name); }

    // Opens the card as the calendar window (and for the name page the application) does, and waits until it shows.
    ConfigCard* OpenCard(int32 kind, uint32 requestCode = 0);
    // The card that is open, or null.
    static ConfigCard* Card();

    // The holiday file beside the program; the holiday list is read again from it.
    static void PutHolidays(std::string_view lines);

    // Hands a message to the card as a control or the date card would, and waits for what follows.
    static void SendToCard(const BMessage& message);
    static void SendDay(uint32 answer, const char* day);

    // Runs with the card and the project locked.
    template <typename Function> auto Locked(Function&& function)
    {
        const BAutolock cardLock(Card());
        const ProjectLock projectLock;
        return function();
    }

    MessageLog& Posts() { return fApp.Posts(); }
    kit::AlertDriver& Alerts() { return fAlerts; }

private:
    void Route(BMessage* message);

    FixedClock fClock { kCardToday };
    kit::AlertDriver fAlerts;
    RecordingApp fApp;
    std::optional<TestProject> fProject;
};
