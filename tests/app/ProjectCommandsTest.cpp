/*
 * Runs the whole program and checks what its project commands do to files: opening, creating,
 * saving, saving under another name, closing, and ending by window or by signal. A test posts the
 * command code that a menu or panel would send, and Post returns once the program has come to
 * rest, so files, alerts and windows can be checked on the next line. Files hold the last saved
 * state and WorkerCount the state in memory, so a gap of one worker between them marks an unsaved
 * change. Answers to questions must be set in alerts before the command that raises them. The last
 * test stands apart and calls the panels' file filter directly, without a running program.
 */
#include "base/Paths.h"
#include "base/Post.h"
#include "base/ProjectLock.h"
#include "kit/interface/TextControl.h"
#include "kit/support/Autolock.h"
#include "kit/testing/InputDriver.h"
#include "model/ProjectDocument.h"
#include "settings/Settings.h"
#include "tests/app/RunningProgram.h"
#include "tests/support/Sandbox.h"
#include "tests/support/TestProject.h"
#include "tests/support/Wait.h"

#include <csignal>
#include <filesystem>
#include <gmock/gmock.h>

namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

// Button positions in the question asked on closing, counted from 0 and handed to
// alerts.AnswerNext.
enum { kCancel, kDiscard, kSave };

class ProjectCommands : public RunningProgram {
protected:
    // Posts the message that a save panel would send: the folder as a ref and the leaf name as
    // text. The save has succeeded, failed or raised its question by the time this returns.
    void SaveAs(const std::string& folder, const std::string& name)
    {
        const entry_ref ref(folder);
        BMessage message('SAS_');
        message.AddRef("directory", &ref);
        message.AddString("name", name);
        Post(message);
    }

    // Opens the sample project, adds a worker, and answers the number of workers in the file.
    size_t OpenAndChange()
    {
        // OpenSample writes a fresh copy each time, so a second call in one test starts from the
        // stored project again. The worker is added in memory only, which is why the count read
        // from the file is still the one before the addition.
        path = OpenSample();
        Post('WADD');
        return WorkerCountIn(path);
    }

    // Set by OpenAndChange. A test that calls OpenSample itself must store the path here before it
    // uses this field.
    std::string path;
};

TEST_F(ProjectCommands, AFileFromAnotherFolderIsSavedWhereItCameFrom)
{
    // A file of the same name waits in the projects folder. If saving went by the project's name
    // instead of the path it was opened from, this text would be overwritten.
    PutFile(Defs("Joinery.hvn"), "another project");
    const size_t stored = OpenAndChange();
    Post('S_DA');

    EXPECT_EQ(WorkerCountIn(path), stored + 1);
    EXPECT_EQ(FileContents(Defs("Joinery.hvn")), "another project");
    EXPECT_THAT(Calendar()->Title(), HasSubstr("Joinery"));
}

TEST_F(ProjectCommands, TheNameCardMakesANewProjectInTheProjectsFolder)
{
    Post('NewN');
    // Puts the calendar in front of the card, so the second 'NewN' has to raise the card that is
    // already open. Two windows, the calendar and one card, show that no second card was made.
    Post('WQCO');
    Post('NewN');
    ASSERT_EQ(kit::driver::VisibleWindows().size(), 2u);
    BWindow* card = kit::driver::FindWindow("Modal-Window");
    EXPECT_EQ(kit::driver::ActiveWindow(), card) << "a card behind the calendar comes to the front";
    // The newline confirms the card. The name already carries its extension, and the file checked
    // below is Q1.hvn, so the extension is not added twice.
    kit::driver::Type(card, "Q1.hvn\n");

    EXPECT_EQ(WorkerCount(), 1u);
    EXPECT_EQ(kit::driver::VisibleWindows().size(), 1u);
    Post('S_DA');
    EXPECT_EQ(WorkerCountIn(Defs("Q1.hvn")), 1u);
}

TEST_F(ProjectCommands, ANameCannotLeadOutOfTheFolder)
{
    // A step to the parent, an absolute path, a subfolder, the parent itself, no name, and an
    // extension without a name.
    const std::vector<std::string> names = { "../outside", "/tmp/outside", "a/b", "..", "", ".hvn" };
    for (const std::string& name : names)
        Post('OPEN', "open", name);
    EXPECT_EQ(WorkerCount(), 0u);

    OpenSample();
    for (const std::string& name : names)
        Post('SAS_', "save_as", name);
    // Each name is refused once on opening and once on saving, so six names give twelve alerts.
    // Opening the sample in between must not raise one.
    EXPECT_EQ(alerts.Count(), 2 * names.size());
    EXPECT_FALSE(fs::exists(Defs("../outside.hvn")));
    EXPECT_TRUE(fs::is_empty(Defs("")));
}

TEST_F(ProjectCommands, OtherFilesAndASecondProjectAreTurnedDown)
{
    OpenFile(PutFile(HomePath("letter.txt"), "Dear Sir"));
    EXPECT_EQ(WorkerCount(), 0u);
    const size_t stored = OpenAndChange();
    // Opening the very file that is open is refused like opening another one. The count at the end
    // shows that the refusals left the unsaved worker in place.
    OpenFile(path);
    Post('OPEN', "open", "Other");

    EXPECT_THAT(alerts.Texts(), ElementsAre("RR not a HVN-Project", "Close Project first..", "Close Project first.."));
    EXPECT_EQ(WorkerCount(), stored + 1);
}

TEST_F(ProjectCommands, SaveAsGoesWhereThePanelSaysAndSoDoLaterSaves)
{
    const size_t stored = OpenAndChange();
    SaveAs(HomePath(), "Copy");
    // The copy was written with stored + 1 workers. This one makes it stored + 2, and the plain
    // save that follows must go to the copy and leave the first file at stored.
    Post('WADD');
    Post('S_DA');

    EXPECT_EQ(WorkerCountIn(HomePath("Copy.hvn")), stored + 2);
    EXPECT_EQ(WorkerCountIn(path), stored);
    EXPECT_THAT(Calendar()->Title(), HasSubstr("Copy"));
    EXPECT_EQ(alerts.Count(), 0u);
}

TEST_F(ProjectCommands, SaveAsAsksBeforeItReplacesAnotherProject)
{
    const std::string other = PutFile(HomePath("Other.hvn"), "another project");
    OpenSample();
    // Enter and Escape must both decline, so a hasty key press replaces nothing. The question has
    // to be left open anew in each round, or there would be no alert to take the key.
    for (int32 key : { B_ENTER_KEY, B_ESCAPE_KEY }) {
        alerts.LeaveOpen();
        SaveAs(HomePath(), "Other");
        kit::driver::PressKey(kit::driver::ActiveWindow(), key);
        EXPECT_EQ(kit::driver::VisibleWindows().size(), 1u);
        EXPECT_EQ(FileContents(other), "another project") << key;
    }

    constexpr int32 kReplace = 0;
    alerts.AnswerNext(kReplace);
    SaveAs(HomePath(), "Other");
    EXPECT_EQ(WorkerCountIn(other), WorkerCount());
    // Two declined questions and one accepted; opening the sample adds none.
    EXPECT_EQ(alerts.Count(), 3u);
}

TEST_F(ProjectCommands, AFailedSaveIsReportedAndKeepsTheProjectAsItWas)
{
    const size_t stored = OpenAndChange();
    SaveAs(HomePath("no such folder"), "Copy");
    EXPECT_THAT(alerts.Texts(), ElementsAre(HasSubstr("could not be saved")));
    EXPECT_THAT(Calendar()->Title(), HasSubstr("Joinery"));

    // Takes away the project's own folder, so the save chosen in the closing question must fail.
    // Closing then has to stop, as the unsaved worker exists only in memory.
    fs::remove_all(HomePath("work"));
    alerts.AnswerNext(kSave);
    Post('X_OW');
    EXPECT_EQ(WorkerCount(), stored + 1) << "a project that could not be saved stays open";
}

TEST_F(ProjectCommands, SavingOverADamagedFileSetsItsContentsAsideAsPrivateAsTheyWere)
{
    // A section cut off in its header makes the file damaged: opening it raises one alert but
    // still gives a project that can be saved.
    const std::string damaged = FileContents(SampleProjectPath()) + "\n[ITO][cut off";
    fs::permissions(PutFile(HomePath("Plan.hvn"), damaged), fs::perms(0600));
    OpenFile(HomePath("Plan.hvn"));
    EXPECT_EQ(alerts.Count(), 1u);
    Post('S_DA');
    // The first save replaced the damaged file with a sound one, so the second has nothing to set
    // aside and Plan_damaged2.hvn must not appear.
    Post('S_DA');

    EXPECT_EQ(FileContents(HomePath("Plan_damaged.hvn")), damaged);
    EXPECT_EQ(fs::status(HomePath("Plan_damaged.hvn")).permissions(), fs::perms(0600));
    EXPECT_FALSE(fs::exists(HomePath("Plan_damaged2.hvn")));
}

// Another user replaces the project in a folder that both may write with a link to a file of the user's.
TEST_F(ProjectCommands, SavingRefusesALinkThatAnotherUserPutInTheProjectsPlace)
{
    const std::string secret = PutFile(HomePath("private/notes"), "secret");
    // The project is damaged so that saving would first set the old contents aside. Through the
    // link, that would copy the private notes into the shared folder, which the last check rules
    // out.
    const std::string project = PutFile(HomePath("shared/Plan.hvn"), FileContents(SampleProjectPath()) + "\n[ITO][cut");
    fs::permissions(HomePath("shared"), fs::perms(0777));
    OpenFile(project);
    Post('WADD');
    fs::remove(project);
    fs::create_symlink(secret, project);
    // lchown changes the owner of the link itself and not of the file it points to.
    if (lchown(project.c_str(), geteuid() + 1, getegid()) != 0)
        GTEST_SKIP() << "only root can make another user's link";

    // Drops the alert about the damaged file, so that the count below covers the save alone.
    alerts.Clear();
    Post('S_DA');
    ASSERT_EQ(alerts.Count(), 1u);
    EXPECT_THAT(alerts.Texts()[0], HasSubstr("It is a link that another user made"));
    EXPECT_EQ(FileContents(secret), "secret");
    EXPECT_TRUE(fs::is_symlink(project));
    EXPECT_FALSE(fs::exists(HomePath("shared/Plan_damaged.hvn")));
}

TEST_F(ProjectCommands, ClosingAsksOnlyWhenThereAreChanges)
{
    OpenSample();
    // This command must not count as a change, since the close after it asks nothing.
    Post('OsDD');
    Post('X_OW');
    EXPECT_EQ(alerts.Count(), 0u);
    EXPECT_EQ(WorkerCount(), 0u);

    const size_t stored = OpenAndChange();
    const auto close = [this](int32 answer) {
        alerts.AnswerNext(answer);
        kit::driver::PressChar(Calendar(), 'c', B_COMMAND_KEY);
    };
    // The order matters: cancelling keeps the changed project open for the next answer, while
    // discarding closes it, so the save case has to open it again.
    close(kCancel);
    EXPECT_EQ(WorkerCount(), stored + 1);
    close(kDiscard);
    EXPECT_EQ(WorkerCount(), 0u);
    EXPECT_EQ(WorkerCountIn(path), stored);

    OpenAndChange();
    close(kSave);
    EXPECT_EQ(WorkerCount(), 0u);
    EXPECT_EQ(WorkerCountIn(path), stored + 1);
    EXPECT_EQ(alerts.Count(), 3u);
}

TEST_F(ProjectCommands, WithTheSaveOptionClosingSavesWithoutAsking)
{
    {
        // The block gives the lock back before Post waits for the program's thread.
        ProjectLock lock;
        prefsdata |= kOptionSaveOnWindowClose;
    }
    const size_t stored = OpenAndChange();
    Post('WQOO');
    Post('X_OW');

    EXPECT_EQ(WorkerCountIn(path), stored + 1);
    EXPECT_EQ(alerts.Count(), 0u);
    EXPECT_EQ(kit::driver::VisibleWindows().size(), 1u);
}

TEST_F(ProjectCommands, AHalfClosedProjectIsNeverSaved)
{
    {
        ProjectLock lock;
        prefsdata |= kOptionSaveOnWindowClose;
    }
    path = OpenSample();
    const std::string stored = FileContents(path);

    // Closing pauses with the lists emptied. This is what the calendar does when it is closed just then.
    PostToApp('X_OW');
    // PostToApp does not wait for the program to rest, so this loop can catch the moment when the
    // worker list is gone. SettleUnsavedChanges stands first in the condition and therefore runs
    // on every poll; were it to save the emptied project, the file would differ.
    ASSERT_TRUE(WaitUntil([] {
        ProjectLock lock;
        return SettleUnsavedChanges() && !STWorker::getSTWorker();
    }));
    EXPECT_TRUE(FileContents(path) == stored);
}

TEST_F(ProjectCommands, ClosingTheCalendarEndsTheProgramAndWritesTheSettings)
{
    const size_t stored = OpenAndChange();
    Post('PREF');
    kit::driver::MoveWindow(Calendar(), BPoint(123, 145));
    // Cancelling must keep the calendar and the preferences window open, hence two windows.
    alerts.AnswerNext(kCancel);
    kit::driver::CloseWindow(Calendar());
    EXPECT_EQ(kit::driver::VisibleWindows().size(), 2u);

    alerts.AnswerNext(kSave);
    Calendar()->PostMessage(B_QUIT_REQUESTED);
    ASSERT_TRUE(WaitForExit());
    EXPECT_EQ(WorkerCountIn(path), stored + 1);
    EXPECT_EQ(WorkerCount(), 0u);
    EXPECT_TRUE(kit::driver::VisibleWindows().empty());

    // Clears the value in memory, so 123 can only come from the settings that Getsettings reads
    // back.
    CWin_X = 0;
    ASSERT_TRUE(Getsettings());
    EXPECT_EQ(CWin_X, 123);
}

TEST_F(ProjectCommands, ASignalKeepsUnsavedChangesInAFileOfTheirOwnAsPrivateAsTheProject)
{
    // Occupies the first name for unsaved changes, so the program must take Joinery_unsaved2.hvn
    // and leave this file alone.
    const std::string earlier = PutFile(HomePath("work/Joinery_unsaved.hvn"), "from an earlier logout");
    const size_t stored = OpenAndChange();
    fs::permissions(path, fs::perms(0640));
    std::raise(SIGTERM);
    ASSERT_TRUE(WaitForExit());

    EXPECT_EQ(alerts.Count(), 0u);
    EXPECT_EQ(WorkerCountIn(path), stored);
    EXPECT_EQ(WorkerCountIn(HomePath("work/Joinery_unsaved2.hvn")), stored + 1);
    EXPECT_EQ(fs::status(HomePath("work/Joinery_unsaved2.hvn")).permissions(), fs::perms(0640));
    EXPECT_EQ(FileContents(earlier), "from an earlier logout");
}

TEST_F(ProjectCommands, AnOpenQuestionDoesNotKeepASignalWaiting)
{
    const size_t stored = OpenAndChange();
    // Keeps the closing question unanswered while the signal arrives. The program must end all the
    // same and put the changes in a file of their own.
    alerts.LeaveOpen();
    Post('X_OW');
    ASSERT_EQ(alerts.Count(), 1u);
    std::raise(SIGTERM);

    ASSERT_TRUE(WaitForExit());
    EXPECT_EQ(WorkerCountIn(HomePath("work/Joinery_unsaved.hvn")), stored + 1);
}

TEST_F(ProjectCommands, TheSavePanelProposesANameAndItsAnswerSaves)
{
    OpenSample();
    Post('fSSA');
    // Enter accepts the proposed name unchanged. It contains a date, which the fixed clock of
    // RunningProgram keeps the same on every run.
    kit::driver::PressKey(kit::driver::FindWindow("Projectname:"), B_ENTER_KEY);
    EXPECT_EQ(WorkerCountIn(Defs("Proj_20261228.hvn")), WorkerCount());
}

TEST_F(ProjectCommands, TheTemplatePanelProposesTheWorkersNameAndHours)
{
    // No file of this name exists, so the command makes a new project, and its first worker is the
    // one selected below.
    Post('OPEN', "open", "Fresh");
    std::string name;
    {
        ProjectLock lock;
        name = STWorker::getSTWorker()->MarkSelWorker(0)->name;
    }
    Post('fwST');

    BWindow* panel = kit::driver::FindWindow("Workertemplate Name:");
    BAutolock lock(panel);
    ASSERT_TRUE(lock.IsLocked());
    EXPECT_EQ(static_cast<BTextControl*>(panel->FindView("name"))->Text(), name + "_4000h");
}

TEST(HvnFileFilter, PassesFoldersAndTextFilesWithTheExtension)
{
    // A file needs both the extension in its name, not necessarily at the end, and a text type. A
    // folder needs no extension but must be readable: 0700 and 01777 contain a read bit, 0111 has
    // none.
    const struct {
        const char* name;
        mode_t mode;
        const char* type;
        bool passes;
    } cases[] = {
        { "plan.hvn", S_IFREG | 0644, "text/x-WQ-File", true },
        { "plan.hvn.old", S_IFREG | 0644, "text/plain", true },
        { "plan.hvn", S_IFREG | 0644, "image/png", false },
        { "plan.hvn", S_IFREG | 0644, "", false },
        { "worker.wtp", S_IFREG | 0644, "text/plain", false },
        { "tmp", S_IFDIR | 01777, "", true },
        { "private", S_IFDIR | 0700, "", true },
        { "closed", S_IFDIR | 0111, "", false },
    };
    HvnFileFilter filter;
    filter.SetExtension(".hvn");
    for (const auto& entry : cases) {
        const entry_ref ref(entry.name);
        struct stat status = {};
        status.st_mode = entry.mode;
        EXPECT_EQ(filter.Filter(&ref, nullptr, &status, entry.type), entry.passes) << entry.name << " " << entry.type;
    }
}

}
