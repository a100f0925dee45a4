/*
 * These tests check how questions and notices reach the user, by reading the alerts that were
 * shown and the calls made to a fake notify-send. One test answers a question from a second thread
 * to show how the project lock behaves meanwhile.
 */
#include "settings/Notices.h"

#include "base/Alerts.h"
#include "base/Edition.h"
#include "base/ProjectLock.h"
#include "settings/Prefs.h"
#include "tests/support/FakeProgram.h"
#include "tests/support/WidgetFixture.h"

#include <future>

using namespace testing;

namespace {

using NoticesTest = WidgetFixture;

TEST_F(NoticesTest, OtherThreadsGetTheProjectLockWhileAQuestionIsOpen)
{
    alerts.LeaveOpen();
    std::future<int32> answer = std::async(std::launch::async, [] {
        ProjectLock lock;
        return AskQuestion("Save?", "Cancel", "No", "Yes");
    });
    const std::optional<kit::ShownAlert> alert = alerts.WaitForAlert();
    ASSERT_TRUE(alert);
    EXPECT_THAT(alert->buttons, ElementsAre("Cancel", "No", "Yes"));
    EXPECT_EQ(alert->type, B_WARNING_ALERT);

    {
        // The worker took this lock before it asked, so getting it here proves that the question
        // lets go of it while open. The block ends before answer.get(), because the worker may
        // need the lock again to finish.
        ProjectLock lock;
        alerts.Press(1);
    }
    // Buttons count from 0, so 1 is "No".
    EXPECT_EQ(answer.get(), 1);
}

TEST_F(NoticesTest, PopperFollowsItsOptionButServerNoticesAlwaysShow)
{
    ToInfoPopper("first", kNoticeParameter, false);
    Prefs::getSTPrefs()->use_infopopper = false;
    // The option outweighs the last argument: this true shows nothing, while "first" appeared with
    // false. For the server notices the argument alone decides.
    ToInfoPopper("switched off", kNoticeParameter, true);
    ToInfoServer("saved", kNoticeExchange, true);
    ToInfoServer("quiet", kNoticeExchange, false);
    EXPECT_THAT(alerts.Texts(), ElementsAre("first", "\t...missing InfoServer\nExchange Info - saved"));
}

TEST_F(NoticesTest, HarveztoneTellsTheDesktopAndFallsBackToAnAlert)
{
    SetEdition(Edition::Harveztone);
    {
        FakeProgram service("notify-send");
        ToInfoPopper("converted", kNoticeUpdate, true);
        EXPECT_THAT(service.WaitForCall(), IsSupersetOf({ "UPDATE-FUNCTION", "converted" }));
    }
    // With a failing service the last argument decides: true brings the alert, false drops the
    // notice.
    FakeProgram brokenService("notify-send", 1);
    ToInfoPopper("minor", kNoticePlain, false);
    ToInfoPopper("major", kNoticePlain, true);
    EXPECT_THAT(alerts.Texts(), ElementsAre("\t...missing InfoPopper\nmajor"));
}

}
