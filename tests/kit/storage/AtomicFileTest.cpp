#include "kit/storage/AtomicFile.h"

#include "kit/storage/Node.h"
#include "tests/kit/storage/StorageTest.h"

#include <csignal>
#include <sys/resource.h>

namespace fs = std::filesystem;
using AtomicFile = StorageTest;
using testing::ElementsAre;

TEST_F(AtomicFile, ReplacingKeepsPermissionsAttributesAndLinks)
{
    ASSERT_EQ(kit::WriteFileAtomically(In("plan"), "old", 0600), B_OK);
    EXPECT_EQ(fs::status(In("plan")).permissions(), fs::perms(0600));
    fs::permissions(In("plan"), fs::perms(0664));
    BNode(In("plan").c_str()).WriteAttrString("note", "kept");
    fs::create_symlink("plan", In("link"));

    const std::string bytes("new\0bytes", 9);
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
    const rlimit small { 1000, usual.rlim_max };
    std::signal(SIGXFSZ, SIG_IGN);

    setrlimit(RLIMIT_FSIZE, &small);
    const status_t status = kit::WriteFileAtomically(In("plan"), std::string(5000, 'x'));
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_NE(status, B_OK);
    EXPECT_EQ(FileContents(In("plan")), "old");
    EXPECT_THAT(Listing(), ElementsAre("plan"));
}

TEST_F(AtomicFile, RefusesWhatIsNoRegularFile)
{
    mkfifo(In("pipe").c_str(), 0600);
    const std::pair<std::string, status_t> cases[]
        = { { In("missing/plan"), B_ENTRY_NOT_FOUND }, { Folder(), B_IS_A_DIRECTORY }, { In("pipe"), B_BAD_VALUE } };
    for (const auto& [path, status] : cases) {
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
    EXPECT_EQ(kit::ReadWholeFile(PutFile(In("big"), bytes), contents, bytes.size()), B_OK);
    EXPECT_EQ(contents, bytes);
    EXPECT_EQ(kit::ReadWholeFile(In("big"), contents, bytes.size() - 1), B_FILE_TOO_LARGE);
}

TEST_F(AtomicFile, RefusesALinkThatAnotherUserPlantedInASharedFolder)
{
    fs::permissions(Folder(), fs::perms::all | fs::perms::sticky_bit);
    fs::create_symlink(PutFile(In("private/key"), "secret"), In("report"));
    if (lchown(In("report").c_str(), geteuid() + 1, getegid()) != 0)
        GTEST_SKIP() << "only root can make another user's link";

    EXPECT_EQ(kit::WriteFileAtomically(In("report"), "text"), B_PERMISSION_DENIED);
    EXPECT_EQ(FileContents(In("private/key")), "secret");
}

TEST_F(AtomicFile, LeavesAWriteProtectedFileAlone)
{
    fs::permissions(PutFile(In("plan"), "old"), fs::perms(0444));
    if (geteuid() == 0)
        GTEST_SKIP() << "nothing is write-protected against root";

    EXPECT_EQ(kit::WriteFileAtomically(In("plan"), "new"), B_PERMISSION_DENIED);
    EXPECT_EQ(FileContents(In("plan")), "old");
}
