// Cards and alerts under a real window manager: a click on the calendar must not hide them behind it.

#include "tests/support/FakeProgram.h"
#include "tests/support/Sandbox.h"
#include "tests/support/TestProject.h"
#include "tests/support/Wait.h"
#include "tests/support/XSession.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

constexpr const char* kCalendarTitle = "Haiku.Harvetone";
constexpr const char* kCardTitle = "Modal-Window";
constexpr const char* kAlertTitle = "-----aA-----";
constexpr BPoint kHelpButton(629, 38);

// The windows that a property lists, as xprop prints them.
std::vector<XSession::WindowId> WindowsIn(const kit::Arguments& xprop)
{
    const std::string output = OutputOf(xprop);
    std::vector<XSession::WindowId> windows;
    // Collects the ids in the order printed: "0x1a00003, 0x2200001" gives two. For an id at the
    // very end, find_first_not_of returns npos and substr takes the rest. A property that is not
    // set prints no id and gives an empty list.
    for (size_t start = output.find("0x"); start != std::string::npos; start = output.find("0x", start + 2)) {
        const size_t end = output.find_first_not_of("0123456789abcdef", start + 2);
        if (end != start + 2)
            windows.push_back(std::stoul(output.substr(start, end - start), nullptr, 16));
    }
    return windows;
}

// Start fills in the calendar's id, which stays 0 until then, so each test calls it before it
// compares owners, checks the stacking or clicks the calendar.
class Dialogs : public testing::Test {
protected:
    Process& Start(const kit::Arguments& options = {})
    {
        // env sets the day for this one process and leaves the test's own environment as it is.
        // The options follow the program's path, so they reach the program and not env.
        kit::Arguments arguments { "env", std::string("HARVETONE_TODAY=") + kSampleProjectDay,
            ProgramPath("harvetone") };
        arguments.insert(arguments.end(), options.begin(), options.end());
        Process& program = x.Start(arguments);
        calendar = x.WaitForWindow(kCalendarTitle);
        return program;
    }

    // Empty when the window names no owner, so a comparison with the calendar's id then fails.
    std::vector<XSession::WindowId> OwnerOf(XSession::WindowId window) const
    {
        return WindowsIn({ "xprop", "-id", std::to_string(window), "WM_TRANSIENT_FOR" });
    }
    std::string TypeOf(XSession::WindowId window) const
    {
        return OutputOf({ "xprop", "-id", std::to_string(window), "-notype", "_NET_WM_WINDOW_TYPE" });
    }

    // Whether the window lies above the calendar and has the keyboard or leaves it to the calendar.
    bool IsInFront(XSession::WindowId window) const
    {
        // The window manager lists the windows from bottom to top. The window is in front when the
        // calendar does not come after it: calendar, card gives true and card, calendar gives
        // false. A window that is not listed is not in front.
        const std::vector<XSession::WindowId> stacking = WindowsIn({ "xprop", "-root", "_NET_CLIENT_LIST_STACKING" });
        const auto above = std::ranges::find(stacking, window);
        return above != stacking.end() && std::find(above, stacking.end(), calendar) == stacking.end();
    }

    // Beside the card's place and the alert's, on the timeline.
    void ClickTheCalendar() const { x.Click(calendar, BPoint(560, 120)); }

    XSession x;
    XSession::WindowId calendar = 0;
};

TEST_F(Dialogs, TheCardStaysInFrontOfTheCalendarWhichStaysUsable)
{
    Process& program = Start();
    x.Focus(calendar);
    x.Key("alt+n");
    const XSession::WindowId card = x.WaitForWindow(kCardTitle);
    EXPECT_THAT(OwnerOf(card), ElementsAre(calendar));
    EXPECT_THAT(TypeOf(card), HasSubstr("_NET_WM_WINDOW_TYPE_DIALOG"));

    ClickTheCalendar();
    // The click opens the calendar's scale menu, so the calendar has taken it.
    ASSERT_TRUE(WaitUntil([&] { return !x.PopUps().empty(); }));
    x.Key("Escape");
    EXPECT_TRUE(WaitUntil([&] { return IsInFront(card); }));
    EXPECT_TRUE(IsInFront(card));

    // The card is still open here; closing the calendar must end the program all the same.
    x.Close(calendar);
    EXPECT_EQ(program.Wait(), 0) << program.Output();
}

TEST_F(Dialogs, AnAlertBelongsToTheActiveWindowAndComesBackToTheFront)
{
    // With no program for the help page, the program says where it lies.
    const FakeProgram noBrowser("xdg-open", 3);
    Process& program = Start();
    x.Focus(calendar);
    x.Click(calendar, kHelpButton);
    const XSession::WindowId alert = x.WaitForWindow(kAlertTitle);
    EXPECT_TRUE(XSession::WaitForOutput(program, "Error opening"));
    EXPECT_THAT(OwnerOf(alert), ElementsAre(calendar));
    EXPECT_THAT(TypeOf(alert), HasSubstr("_NET_WM_WINDOW_TYPE_DIALOG"));
    EXPECT_TRUE(WaitUntil([&] { return IsInFront(alert); }));

    ClickTheCalendar();
    EXPECT_TRUE(WaitUntil([&] { return IsInFront(alert); }));
    // The same click opens the scale menu while a card is up. With an alert, no menu may appear.
    EXPECT_TRUE(x.PopUps().empty()) << "the calendar is blocked";
    // No call to Focus comes before this, so the key closes the alert only if the alert has the
    // keyboard.
    x.Key("Return");
    ASSERT_TRUE(x.WaitUntilGone(kAlertTitle));

    x.Close(calendar);
    EXPECT_EQ(program.Wait(), 0) << program.Output();
}

TEST_F(Dialogs, BirthdaysWithoutPeopleShowsItsAlertInFrontAndFails)
{
    Process& program = Start({ "-birthdays" });
    const XSession::WindowId alert = x.WaitForWindow(kAlertTitle);
    EXPECT_THAT(OwnerOf(alert), ElementsAre(calendar));
    EXPECT_TRUE(WaitUntil([&] { return IsInFront(alert); }));

    ClickTheCalendar();
    EXPECT_TRUE(WaitUntil([&] { return IsInFront(alert); }));
    x.Key("Return");
    // The test does not close the calendar: answering the alert ends the program, and the status
    // of 1 tells a calling script that no page was written.
    EXPECT_EQ(program.Wait(), 1) << program.Output();
    EXPECT_THAT(program.Output(), HasSubstr("No birthday page was written: " + HomePath("people/Birthday.html")));
}

}
