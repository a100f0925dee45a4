/*
 * Runs the built programs on a display and judges them by their exit status and the files they
 * leave behind. The tests cover a normal save and close, the loss of the display with unsaved
 * changes, and a termination signal. Each works on files in the sandbox and waits for the
 * program's window before it sends keys.
 */
#include "tests/support/Sandbox.h"
#include "tests/support/TestProject.h"
#include "tests/support/Wait.h"
#include "tests/support/XSession.h"

#include <csignal>
#include <gtest/gtest.h>

namespace {

TEST(Application, OpensTheFileItIsGivenAndSavesWhatTheOptimiserDid)
{
    const std::string sample = FileContents(SampleProjectPath());
    // The apostrophe, spaces and semicolon show that the path reaches the program whole.
    const std::string path = PutFile(HomePath("it's a plan; really.hvn"), sample);
    XSession session;
    Process& program = session.Start({ ProgramPath("harvetone"), path });
    const auto window = session.WaitForWindow("it's a plan; really");
    session.Focus(window);

    // Alt+S is ignored until the menus have heard of the project.
    session.Key("F2");
    ASSERT_TRUE(WaitUntil([&] {
        session.Key("alt+s");
        return FileContents(path) != sample;
    }));
    session.Close(window);

    EXPECT_EQ(program.Wait(), 0) << program.Output();
    // The same number of dates with different values means that the plan was moved and no entry
    // was lost.
    const auto saved = PlanDatesIn(path), before = PlanDatesIn(SampleProjectPath());
    EXPECT_EQ(saved.size(), before.size());
    EXPECT_NE(saved, before);
}

TEST(Application, LosingTheDisplayKeepsTheUnsavedChanges)
{
    const std::string sample = FileContents(SampleProjectPath());
    const std::string path = PutFile(HomePath("Plan.hvn"), sample);
    XSession session;
    Process& program = session.Start({ ProgramPath("harvetone"), path });
    const auto window = session.WaitForWindow("Plan.hvn");
    session.Focus(window);

    // Commands are carried out in order: once the details window is there, the pass has run.
    session.Key("F2");
    session.Key("F11");
    session.WaitForWindow("EasterEggs are wunderfull");
    // windowkill cuts the program's connection to the X server instead of asking the window to
    // close.
    session.Xdotool({ "windowkill", std::to_string(window) });

    EXPECT_EQ(program.Wait(), 1) << program.Output();
    EXPECT_EQ(FileContents(path), sample);
    // An empty copy would also differ from the project's dates, so its content is checked first.
    ASSERT_NE(FileContents(HomePath("Plan_unsaved.hvn")), "");
    EXPECT_NE(PlanDatesIn(HomePath("Plan_unsaved.hvn")), PlanDatesIn(path));
}

TEST(Application, EachEditionEndsInOrderOnASignalAndKeepsItsOwnSettings)
{
    const std::pair<const char*, const char*> editions[]
        = { { "harvetone", ".config/HHarvetone/HWQH_settings" }, { "harveztone", ".config/HVN/HVNH_settings" } };
    XSession session;
    for (const auto& [name, settings] : editions) {
        Process& program = session.Start({ ProgramPath(name), SampleProjectPath() });
        session.WaitForWindow("Joinery");
        // The start has already written the settings. With them removed, the file found below can
        // only come from the shutdown.
        ASSERT_EQ(std::remove(HomePath(settings).c_str()), 0);
        program.Signal(SIGTERM);

        EXPECT_EQ(program.Wait(), 128 + SIGTERM) << program.Output();
        EXPECT_NE(FileContents(HomePath(settings)), "");
        // Both editions show the same title, so the first window has to be gone before the next is
        // awaited.
        ASSERT_TRUE(session.WaitUntilGone("Joinery"));
    }
}

}
