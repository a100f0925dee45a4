/*
 * Checks the bridge that asks a separate companion program for a date and passes its answer to a
 * window. Ask sends a question naming a target window and a message code; the reply arrives at the
 * application as '_QJT', and Answer hands it to FromPivotrix, which either forwards the date under
 * that code or drops it. The companion is a real process, so starting and stopping it both wait on
 * the roster.
 */
#include "base/Pivotrix.h"
#include "widgets/PivotrixRequest.h"

#include "base/Edition.h"
#include "settings/Prefs.h"
#include "tests/support/Process.h"
#include "tests/support/Sandbox.h"
#include "tests/support/Wait.h"
#include "tests/support/WidgetFixture.h"

#include <filesystem>

namespace {

constexpr const char* kCompanion = "application/x-vnd.QJ-Pivotrix";

// The stand-in answers the day after the one it is asked about, and cancels for the code 'Xone'.
class PivotrixTest : public WidgetFixture {
protected:
    PivotrixTest() { Prefs::getSTPrefs()->use_pivotrix = true; }

    // Runs after each test, so that no companion is still running when the next one begins.
    ~PivotrixTest() override { StopCompanion(); }

    static void StopCompanion()
    {
        const BMessage quit(B_QUIT_REQUESTED);
        be_roster->Broadcast(&quit);
        EXPECT_TRUE(WaitUntil([] { return !be_roster->IsRunning(kCompanion); }));
    }

    static std::unique_ptr<Process> Start(const char* signature)
    {
        auto process = std::make_unique<Process>(kit::Arguments { ProgramPath("DateCompanion"), signature });
        EXPECT_TRUE(WaitUntil([&] { return be_roster->IsRunning(signature); }));
        return process;
    }

    static void Ask(const void* target, uint32 code)
    {
        BMessage request;
        request.AddPointer("_TargetWin", target);
        request.AddInt32("_TargetMsg", code);
        AskPivotrix("Deadline", "2010/02/28", &request);
    }

    // Waits for the answer to a question and hands it to the bridge, as the application does.
    BMessage Answer()
    {
        const BMessage answer = app.Posts().WaitFor('_QJT');
        // Cleared before the bridge runs, so that whatever the bridge itself posts to the
        // application stays visible to the checks on Codes().
        app.Posts().Clear();
        FromPivotrix(&answer);
        kit::driver::Settle();
        return answer;
    }
};

TEST_F(PivotrixTest, AnInstalledCompanionIsStartedAndItsDateReachesTheWindow)
{
    // Unknown at first; one run makes the companion known, and it still counts as present after it
    // has quit. Ask then has to start it.
    EXPECT_EQ(ExistPivotrix(1), 0);
    Start(kCompanion);
    StopCompanion();
    EXPECT_EQ(ExistPivotrix(0), 1);
    EXPECT_FALSE(be_roster->IsRunning(kCompanion));

    Ask(window, 'OTID');
    const BMessage answer = Answer();
    EXPECT_EQ(answer.GetInt64("_presetTime"), 1267352100); // 2010/02/28 10:15 UTC
    EXPECT_STREQ(answer.GetString("_okName"), "Date to WQ");
    EXPECT_STREQ(window->received.WaitFor('OTID').GetString("cday"), "2010/03/01");

    StopCompanion();
    SetEdition(Edition::Harveztone);
    EXPECT_EQ(ExistPivotrix(0), 0);
}

TEST_F(PivotrixTest, CancelledAnswersAndThoseForAnythingButAnOpenWindowAreDropped)
{
    const auto companion = Start(kCompanion);
    // With the preference off no question may go out. If one did, its answer would arrive first
    // and the next check would read 'OTID' instead of 'Xone'.
    Prefs::getSTPrefs()->use_pivotrix = false;
    Ask(window, 'OTID');
    Prefs::getSTPrefs()->use_pivotrix = true;

    Ask(window, 'Xone');
    EXPECT_EQ(Answer().GetInt32("_TargetMsg"), 'Xone');

    auto* closed = new PanelWindow;
    // The question leaves while the window is open, and the window is gone before Answer gives the
    // reply to the bridge.
    Ask(closed, 'OTID');
    closed->Lock();
    closed->Quit();
    Answer();

    // One pointer is a live object that is no window, the other points at no object at all;
    // neither may be posted to.
    for (const void* forged : { static_cast<const void*>(be_app), reinterpret_cast<const void*>(0x1234) }) {
        Ask(forged, 'S_DA');
        Answer();
        EXPECT_EQ(app.Posts().Codes(), "");
    }
    EXPECT_TRUE(window->received.With('Xone').empty());
    EXPECT_TRUE(window->received.With('OTID').empty());
}

TEST_F(PivotrixTest, AnotherProgramsAnswerIsDropped)
{
    // Without this record the real companion cannot be started to answer in the other program's
    // place.
    std::filesystem::remove(SandboxPath("run/kit-roster/application+x-vnd.QJ-Pivotrix.program"));
    const auto impostor = Start("application/x-vnd.impostor");
    Ask(window, 'OTID');
    // Waiting here proves that an answer did arrive, so the empty list below means it was dropped,
    // not that nobody replied.
    EXPECT_GT(Answer().GetInt32(">stype"), 0);
    EXPECT_TRUE(window->received.With('OTID').empty());
}

}
