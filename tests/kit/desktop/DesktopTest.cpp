/*
 * Tests how files, addresses and notices are handed to the desktop, with fake xdg-open and
 * notify-send programs that record their arguments and exit with a chosen status. AlertDriver
 * catches the alert into which a notice falls back when the service fails.
 */
#include "kit/desktop/Beep.h"
#include "kit/desktop/Notification.h"
#include "kit/desktop/Opener.h"
#include "kit/support/Spawn.h"
#include "kit/testing/AlertDriver.h"
#include "tests/support/FakeProgram.h"
#include "tests/support/Sandbox.h"

#include <future>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

using testing::ElementsAre;

TEST(Desktop, ANameReachesTheOpenerAsOneArgumentAndNeverAsAnOption)
{
    const FakeProgram opener("xdg-open");
    const std::string hostile = HomePath("it's \"a\"; touch $(x) `y`.txt");
    // A name with a leading dash gets ./ in front, so --manual cannot be read as an option; the
    // other two must pass unchanged.
    const std::pair<std::string, std::string> cases[] = { { hostile, hostile },
        { "https://example.org/?a=1&b=2", "https://example.org/?a=1&b=2" }, { "--manual", "./--manual" } };
    size_t call = 0;
    for (const auto& [given, passed] : cases) {
        ASSERT_EQ(kit::OpenWithDesktop(given), B_OK);
        EXPECT_THAT(opener.WaitForCall(call++), ElementsAre(passed));
    }
    EXPECT_EQ(kit::OpenWithDesktop(""), B_BAD_VALUE);
}

TEST(Desktop, AnOpenerThatGivesUpIsHeardOfAndOneThatSucceedsIsNot)
{
    for (const int status : { 0, 3 }) {
        const FakeProgram opener("xdg-open", status);
        std::promise<bool> ended;
        ASSERT_EQ(kit::StartProgram({ "xdg-open", "page.html" }, nullptr,
                      [&](bool exitedCleanly) { ended.set_value(exitedCleanly); }),
            B_OK);
        EXPECT_EQ(ended.get_future().get(), status == 0);

        std::promise<void> failed;
        ASSERT_EQ(kit::OpenWithDesktop("page.html", [&] { failed.set_value(); }), B_OK);
        // Call 0 came from StartProgram() above, so this waits for the second one.
        opener.WaitForCall(1);
        // Silence can only be shown by waiting it out, hence 300 ms for status 0; on failure the
        // ten seconds are just a ceiling.
        const auto heard = failed.get_future().wait_for(std::chrono::milliseconds(status == 0 ? 300 : 10'000));
        EXPECT_EQ(heard == std::future_status::ready, status != 0) << status;
    }
}

TEST(Desktop, ANoticeGoesToTheServiceElseIntoAnAlert)
{
    const kit::AlertDriver alerts;
    const kit::DesktopNotification notice { "Planner", "-Rates", "<b> & C:\\new", "" };
    {
        const FakeProgram service("notify-send");
        notice.SendOrAlert();
        // The service gets escaped markup and doubled backslashes, and the -- keeps -Rates from
        // being read as an option; the alert further down shows the plain text.
        EXPECT_THAT(service.Calls(),
            ElementsAre(ElementsAre("--app-name=Planner", "--", "-Rates", "&lt;b&gt; &amp; C:\\\\new")));
        EXPECT_EQ(alerts.Count(), 0u);
    }
    const FakeProgram noService("notify-send", 1);
    notice.SendOrAlert();
    EXPECT_THAT(alerts.Texts(), ElementsAre("-Rates\n<b> & C:\\new"));
}

TEST(Desktop, OnlyAddedEventsBeep)
{
    EXPECT_EQ(system_beep("Done"), B_NAME_NOT_FOUND);
    add_system_beep_event("Done");
    EXPECT_EQ(system_beep("Done"), B_OK);
}
