/*
 * Checks that a file is replaced as a whole or not at all, and which paths are refused before
 * anything is written. The tests work in the fixture's own folder and often compare its full
 * listing, because a forgotten scratch file shows up only there. The fixture is StorageTest under
 * another name, which gives these tests a suite of their own. Some tests change limits or the
 * umask of the whole process and put them back before they check anything.
 */
#include "kit/storage/AtomicFile.h"

#include "kit/storage/Node.h"
#include "tests/kit/storage/StorageTest.h"

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>

namespace fs = std::filesystem;
using AtomicFile = StorageTest;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

TEST_F(AtomicFile, ReplacingKeepsPermissionsAttributesAndLinks)
{
    ASSERT_EQ(kit::WriteFileAtomically(In("plan"), "old", 0600), B_OK);
    EXPECT_EQ(fs::status(In("plan")).permissions(), fs::perms(0600));
    fs::permissions(In("plan"), fs::perms(0664));
    BNode(In("plan").c_str()).WriteAttrString("note", "kept");
    fs::create_symlink("plan", In("link"));

    // The length is given because the string would otherwise end at the zero byte: 3 + 1 + 5 = 9.
    const std::string bytes("new\0bytes", 9);
    // The mode counts only for a new file: this 0600 does not replace the 0664 that plan has by
    // now. The write goes through the link to plan and leaves the link in place.
    ASSERT_EQ(kit::WriteFileAtomically(In("link"), bytes, 0600), B_OK);

    EXPECT_EQ(FileContents(In("plan")), bytes);
    EXPECT_TRUE(fs::is_symlink(In("link")));
    EXPECT_EQ(fs::status(In("plan")).permissions(), fs::perms(0664));
    EXPECT_EQ(BNode(In("plan").c_str()).ReadAttrString("note"), "kept");
    EXPECT_THAT(Listing(), ElementsAre(".plan.attr", "link", "plan"));
}

TEST_F(AtomicFile, AWriteThatRunsOutOfRoomLeavesTheOldFile)
{
    PutFile(In("plan"), "old");
    rlimit usual;
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit drops. Lowering the hard one could not be undone without root.
    const rlimit small { 1000, usual.rlim_max };
    // Passing the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets the
    // write fail with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);

    setrlimit(RLIMIT_FSIZE, &small);
    const status_t status = kit::WriteFileAtomically(In("plan"), std::string(5000, 'x'));
    // The limit holds for every file this process writes, so it is lifted before the expectations
    // can write a report.
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_NE(status, B_OK);
    EXPECT_EQ(FileContents(In("plan")), "old");
    EXPECT_THAT(Listing(), ElementsAre("plan"));
}

TEST_F(AtomicFile, RefusesWhatIsNoRegularFile)
{
    // Opening a pipe without a partner at the other end blocks, so code that simply opened it
    // would hang here.
    mkfifo(In("pipe").c_str(), 0600);
    const std::pair<std::string, status_t> cases[]
        = { { In("missing/plan"), B_ENTRY_NOT_FOUND }, { Folder(), B_IS_A_DIRECTORY }, { In("pipe"), B_BAD_VALUE } };
    for (const auto& [path, status] : cases) {
        // A failed read must empty the string, so that a caller who misses the status does not
        // take old contents for the file's.
        std::string contents = "stale";
        EXPECT_EQ(kit::ReadWholeFile(path, contents), status) << path;
        EXPECT_EQ(contents, "");
        EXPECT_EQ(kit::WriteFileAtomically(path, "text"), status) << path;
    }
    EXPECT_TRUE(fs::is_fifo(In("pipe")));
}

TEST_F(AtomicFile, ReadingStopsAtTheLimit)
{
    const std::string bytes(100'000, 'x');
    std::string contents;
    // The limit itself is still allowed: 100000 bytes pass with a limit of 100000 and fail with
    // 99999.
    EXPECT_EQ(kit::ReadWholeFile(PutFile(In("big"), bytes), contents, bytes.size()), B_OK);
    EXPECT_EQ(contents, bytes);
    EXPECT_EQ(kit::ReadWholeFile(In("big"), contents, bytes.size() - 1), B_FILE_TOO_LARGE);
}

// As the kernel's protected links: in a folder that others may write, only the user's own link is followed.
TEST_F(AtomicFile, FollowsALinkInASharedFolderOnlyWhenItIsTheUsersOwn)
{
    const struct {
        const char* folder;
        fs::perms mode;
        bool othersLink;
        status_t status;
    } cases[] = {
        { "private", fs::perms(0755), true, B_OK },
        { "sticky", fs::perms(01777), true, B_FOREIGN_LINK },
        { "world", fs::perms(0777), true, B_FOREIGN_LINK },
        { "group", fs::perms(0775), true, B_FOREIGN_LINK },
        { "group-own", fs::perms(0775), false, B_OK },
        { "sticky-own", fs::perms(01777), false, B_OK },
    };
    const std::string key = PutFile(In("home/key"), "secret");
    for (const auto& [folder, mode, othersLink, status] : cases) {
        fs::create_directory(In(folder));
        const std::string link = In(folder) + "/Plan.hvn";
        fs::create_symlink(key, link);
        // lchown changes the link and not the key behind it. The first case needs it already, so
        // without root the whole test is skipped.
        if (othersLink && lchown(link.c_str(), geteuid() + 1, getegid()) != 0)
            GTEST_SKIP() << "only root can make another user's link";
        // Set on its own, as the umask would take bits from the mode of a new folder.
        fs::permissions(In(folder), mode);

        EXPECT_EQ(kit::WriteFileAtomically(link, "records"), status) << folder;
        EXPECT_TRUE(fs::is_symlink(link)) << folder;
        EXPECT_EQ(FileContents(key), status == B_OK ? "records" : "secret") << folder;
        // The accepted cases have written "records" through the link, so the key is reset for the
        // next one.
        PutFile(key, "secret");
    }
}

// A link in the middle of the path counts as well, and so does each link of a chain.
TEST_F(AtomicFile, ChecksEveryLinkOnTheWay)
{
    // mine.hvn leads to shared/Plan.hvn, that to projects/key, and projects to home. Only projects
    // gets another owner, and all three paths pass through it.
    const std::string key = PutFile(In("home/key"), "secret");
    fs::create_directory(In("shared"));
    fs::create_directory_symlink(In("home"), In("shared/projects"));
    fs::create_symlink("projects/key", In("shared/Plan.hvn"));
    fs::create_symlink(In("shared/Plan.hvn"), In("mine.hvn"));
    if (lchown(In("shared/projects").c_str(), geteuid() + 1, getegid()) != 0)
        GTEST_SKIP() << "only root can make another user's link";
    fs::permissions(In("shared"), fs::perms(0777));

    for (const char* path : { "shared/projects/key", "shared/Plan.hvn", "mine.hvn" })
        EXPECT_EQ(kit::WriteFileAtomically(In(path), "records"), B_FOREIGN_LINK) << path;
    EXPECT_EQ(FileContents(key), "secret");

    std::string resolved;
    fs::create_symlink("./home/../home/key", In("relative.hvn"));
    // There is no folder none, so the kernel would not find this path. Here none/.. cancels out
    // and leaves relative.hvn, whose target ./home/../home/key is taken from the link's own folder
    // and shortens to home/key.
    EXPECT_EQ(kit::ResolveTrustedLinks(In("home/none/.././../relative.hvn"), resolved), B_OK);
    EXPECT_EQ(resolved, key);
}

TEST_F(AtomicFile, LeavesAWriteProtectedFileAlone)
{
    fs::permissions(PutFile(In("plan"), "old"), fs::perms(0444));
    // Renaming a new file onto the old one asks only for write permission on the folder, so the
    // refusal has to come from the file's own mode.
    EXPECT_EQ(kit::WriteFileAtomically(In("plan"), "new"), B_PERMISSION_DENIED);
    EXPECT_EQ(FileContents(In("plan")), "old");
}

TEST_F(AtomicFile, RemovesTheScratchFilesThatADeadSaveOfTheFileLeft)
{
    PutFile(In("plan"), "old");
    // The child yields a process number that is no longer in use. _exit skips the exit handlers
    // and buffers it shares with the test, and without waitpid the number would stay taken by a
    // zombie.
    pid_t dead = fork();
    if (dead == 0)
        _exit(0);
    waitpid(dead, nullptr, 0);
    const std::string pid = std::to_string(dead);
    const std::string own = std::to_string(getpid());
    const std::string running = std::to_string(getppid());
    // Only the first two go: they belong to plan and their process is dead. The others belong to
    // plan2, to this process, to its running parent, or have no number where the process should
    // stand. The folder made below stays as well, although its name fits.
    const std::vector<std::string> names
        = { ".kit-saving-" + pid + "-0-plan", ".kit-saving-" + pid + "-7-plan", ".kit-saving-" + pid + "-0-plan2",
              ".kit-saving-" + own + "-0-plan", ".kit-saving-" + running + "-0-plan", ".kit-saving-x-0-plan" };
    for (const std::string& name : names)
        PutFile(In(name), "half a plan");
    fs::create_directory(In(".kit-saving-" + pid + "-1-plan"));

    ASSERT_EQ(kit::WriteFileAtomically(In("plan"), "new"), B_OK);
    EXPECT_THAT(Listing(),
        UnorderedElementsAre(".kit-saving-" + own + "-0-plan", ".kit-saving-" + pid + "-0-plan2",
            ".kit-saving-" + pid + "-1-plan", ".kit-saving-" + running + "-0-plan", ".kit-saving-x-0-plan", "plan"));
}

TEST_F(AtomicFile, ACopyTakesThePermissionsOfTheOriginal)
{
    const std::string original = PutFile(In("plan"), "records");
    for (const fs::perms mode : { fs::perms(0600), fs::perms(0640), fs::perms(0664) }) {
        fs::permissions(original, mode);
        // The names carry the mode in decimal: 0600 gives copy384, 0640 copy416 and 0664 copy436.
        const std::string copy = In("copy" + std::to_string(static_cast<int>(mode)));
        ASSERT_EQ(kit::WriteCopyAtomically(copy, "records", original), B_OK);
        EXPECT_EQ(fs::status(copy).permissions(), mode);
    }
    // Without an original the umask decides: 0666 less 022 is 0644.
    const mode_t usual = umask(022);
    EXPECT_EQ(kit::WriteCopyAtomically(In("lonely"), "records", In("missing")), B_OK);
    umask(usual);
    EXPECT_EQ(fs::status(In("lonely")).permissions(), fs::perms(0644));
}
