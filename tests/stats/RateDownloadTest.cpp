/*
 * Checks the download helpers: fetching a page into a temporary file, asking a host with ping, and
 * finding out whether wget is installed. A loopback server answers real fetches, while fake
 * programs record the arguments and set the outcome where no network may be used. A failed fetch
 * returns an empty path and must leave no file behind.
 */
#include "stats/RateDownload.h"

#include "base/Paths.h"

#include "tests/support/FakeProgram.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/Sandbox.h"

#include <filesystem>
#include <gmock/gmock.h>

namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

// The user's own temporary folder, where downloads go.
fs::path TemporaryFolder()
{
    // The name is arbitrary, as just the folder of the path is used.
    return fs::path(TemporaryFilePath("x")).parent_path();
}

int DownloadsLeft()
{
    int count = 0;
    // The comparison adds 1 for a matching name and 0 for another.
    for (const auto& entry : fs::directory_iterator(TemporaryFolder()))
        count += entry.path().filename().string().starts_with("get_this_");
    return count;
}

TEST(RateDownload, FetchesThePageIntoAPrivateFile)
{
    LoopbackHttpServer server;
    server.Serve("/service/exchange.html", "EUR/USD\t1,1820\tUS-Dollar\n");

    const std::string path = RateDownload::FetchPage(server.Address() + "service/exchange.html");
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(fs::path(path).parent_path(), TemporaryFolder());
    EXPECT_EQ(FileContents(path), "EUR/USD\t1,1820\tUS-Dollar\n");
    // Nobody but the owner may read or write the file.
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);

    // A second download has a name of its own.
    const std::string second = RateDownload::FetchPage(server.Address() + "service/exchange.html");
    EXPECT_NE(second, path);
    fs::remove(path);
    fs::remove(second);
}

TEST(RateDownload, LeavesNothingBehindWhenThePageIsMissing)
{
    LoopbackHttpServer server;
    EXPECT_EQ(RateDownload::FetchPage(server.Address() + "service/exchange.html"), "");
    EXPECT_EQ(server.Requests(), 1);
    EXPECT_EQ(DownloadsLeft(), 0);
}

TEST(RateDownload, AsksPingAndWgetWithArgumentsOfTheirOwn)
{
    const FakeProgram ping("ping");
    // The blanks and the semicolon must arrive within a single argument, which shows that no shell
    // takes the text apart.
    EXPECT_TRUE(RateDownload::HostAnswers("rates.example.org; rm -rf ~"));
    EXPECT_THAT(ping.WaitForCall(), ElementsAre("-c1", "rates.example.org; rm -rf ~"));

    // The fake wget fails with 4, so the result is empty even though the call was well formed.
    const FakeProgram wget("wget", 4);
    EXPECT_EQ(RateDownload::FetchPage("http://rates.example.org/service/exchange.html"), "");
    const std::vector<std::string> call = wget.WaitForCall();
    // The asserted size guards the indexing below. The second argument is the output file, whose
    // name differs from call to call, so it is not compared.
    ASSERT_EQ(call.size(), 4u);
    EXPECT_EQ(call[0], "-O");
    EXPECT_EQ(call[2], "-T4");
    EXPECT_EQ(call[3], "http://rates.example.org/service/exchange.html");
    EXPECT_EQ(DownloadsLeft(), 0);

    const FakeProgram silentHost("ping", 1);
    EXPECT_FALSE(RateDownload::HostAnswers("rates.example.org"));
}

TEST(RateDownload, KnowsWhetherWgetIsInstalled)
{
    EXPECT_TRUE(RateDownload::ToolIsInstalled());
    // Copied into a string, because setenv may invalidate the pointer that getenv returns.
    const std::string path = getenv("PATH");
    setenv("PATH", SandboxPath("bin").c_str(), 1);
    EXPECT_FALSE(RateDownload::ToolIsInstalled());
    // Put back, since later tests in the same process look up programs through it.
    setenv("PATH", path.c_str(), 1);
}

} // namespace
