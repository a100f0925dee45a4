/*
 * The exchange rate service is named by a small text file of key=value lines. The tests read it
 * through RateService::Read, which writes the file with defaults if there is none, and check which
 * host and address IsUsable accepts.
 */
#include "settings/RateService.h"

#include "tests/settings/SettingsFixture.h"

namespace {

class RateServiceTest : public SettingsFixture {
protected:
    // The base class has just removed .config, so the folder has to be made again here.
    RateServiceTest() { std::filesystem::create_directories(HomePath(".config/HHarvetone")); }
};

TEST_F(RateServiceTest, AMissingFileIsWrittenWithDefaultsThatReachNobody)
{
    const RateService service = RateService::Read();
    // Names under .invalid are reserved and never resolve, so the defaults pass IsUsable and yet
    // lead to no server.
    EXPECT_EQ(service.host, "rates.harvetone.invalid");
    EXPECT_EQ(service.PageAddress(), "https://rates.harvetone.invalid/service/exchange.html");
    EXPECT_TRUE(service.IsUsable());
    EXPECT_THAT(FileContents(SettingsFile("rate_service")),
        testing::HasSubstr("host=rates.harvetone.invalid\naddress=https://rates.harvetone.invalid/\n"));
}

TEST_F(RateServiceTest, TheUserNamesTheService)
{
    // Comments, Windows line ends and either order of the keys are accepted.
    PutFile(SettingsFile("rate_service"), "# mine\r\naddress=http://127.0.0.1:8080/rates/\r\nhost=127.0.0.1\r\n");
    const RateService service = RateService::Read();
    EXPECT_EQ(service.host, "127.0.0.1");
    EXPECT_EQ(service.PageAddress(), "http://127.0.0.1:8080/rates/service/exchange.html");

    PutFile(SettingsFile("rate_service"), "address=http://example.org/\n");
    // The keys stand alone: a missing host falls back to the default although the address is
    // given.
    EXPECT_EQ(RateService::Read().host, "rates.harvetone.invalid");
}

TEST_F(RateServiceTest, NothingThatPingOrWgetWouldTakeForAnOptionIsUsed)
{
    // A leading dash would be read as an option and a blank could split the argument, so both are
    // refused, as are a tab, an empty host and any scheme but http and https.
    const struct {
        const char* host;
        const char* address;
        bool usable;
    } cases[] = {
        { "rates.example.org", "https://rates.example.org/", true },
        { "10.0.0.1", "http://10.0.0.1:8080/x/", true },
        { "-f", "https://rates.example.org/", false },
        { "rates.example.org", "--execute=x", false },
        { "rates example.org", "https://rates.example.org/", false },
        { "rates.example.org", "https://rates.example.org/ -O /etc/passwd", false },
        { "rates.example.org", "ftp://rates.example.org/", false },
        { "rates.example.org", "file:///etc/", false },
        { "", "https://rates.example.org/", false },
        { "rates.example.org\t", "https://rates.example.org/", false },
    };
    for (const auto& test : cases)
        EXPECT_EQ((RateService { test.host, test.address }).IsUsable(), test.usable)
            << test.host << " " << test.address;
}

} // namespace
