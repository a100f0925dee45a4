/*
 * The settings file is a row of binary records without names, so its meaning lies in the order
 * alone. The tests build such files byte by byte with File, have them read, and compare the
 * globals or the records written from them. ForgetSettings puts the starting values back between
 * writing and reading, so that a value found afterwards must have come from the file.
 */
#include "settings/Settings.h"

#include "kit/interface/InterfaceDefs.h"
#include "tests/settings/SettingsFixture.h"

#include <cmath>

namespace {

using Settings = SettingsFixture;

// The four bytes are copied as they lie in memory; the assertion keeps out a type of another size,
// which would shift all later records.
template <typename Number> std::string Record(Number value)
{
    static_assert(sizeof value == 4);
    return std::string(reinterpret_cast<const char*>(&value), sizeof value);
}

// The length comes first and no zero byte follows, so "EUR" takes 4 + 3 = 7 bytes.
std::string Text(const std::string& text)
{
    return Record(static_cast<int32>(text.size())) + text;
}

// A settings file put together by hand, record by record.
struct File {
    // The values are the program's defaults, so a test names only the fields in which its file
    // differs.
    std::string version = Text("20100406");
    std::string htmlForm = Text("012734");
    std::vector<float> frames { 50, 70, 90, 50, 120, 100, 140, 120, 30, 80, 700, 180 };
    // The length must be given, because the text would otherwise end before its zero byte.
    std::string background { "\xE2\xE2\xE2\0", 4 };
    int32 months = 3;
    int32 mode = 1;
    int32 options = 0x22A0;
    std::string snapshot = Text("wqsnap.png");
    float rowHeight = 21;
    int32 daysAhead = 60;

    std::string Bytes() const
    {
        // This order is the file format. A record moved here no longer matches what the program
        // reads and writes.
        std::string bytes = version + htmlForm;
        for (const float value : frames)
            bytes += Record(value);
        bytes += background + Record(months) + Record(mode) + Record(options) + snapshot + Record(rowHeight);
        for (const char* text : { "EUR", "EUR", "EUR", "0123467TBO", "68TBS", "0124TBW", "23TBm" })
            bytes += Text(text);
        return bytes + Record(12) + Record(-3) + Record(daysAhead);
    }
};

TEST_F(Settings, TheFirstStartWritesTheDefaultsAndAColourFile)
{
    EXPECT_FALSE(Getsettings());
    Setsettings();
    EXPECT_TRUE(Getsettings());

    EXPECT_EQ(FileContents(SettingsFile("HWQH_settings")), File().Bytes());
    const std::string colors = FileContents(SettingsFile("hvn.colors"));
    // 88 bytes are 22 colours of four bytes, and the last one starts at 21 * 4 = 84.
    ASSERT_EQ(colors.size(), 88u);
    EXPECT_EQ(colors.substr(0, 4), "\xD1\xD1\xFF\x14");
    EXPECT_EQ(colors.substr(84, 3), "\x78\x5F\x96");
    // This colour is worked out from the system's menu colour, so it cannot be compared with fixed
    // bytes.
    EXPECT_EQ(uc_MOC, tint_color(ui_color(B_MENU_BACKGROUND_COLOR), 1.147f));
    EXPECT_EQ(fAlerts.Count(), 0u);
}

TEST_F(Settings, ARestartKeepsEverythingButOrderModesAndTheSharedFolder)
{
    CWin_W = 812.5f;
    PrevTime = 24;
    cdTarget = "USD";
    bday_suf = 14;
    DaStMode = DSM_ORBA;
    prefsdata = kOptionSharedProjectFolder | kOptionUseLanguageFile;
    Setsettings();
    ForgetSettings();

    ASSERT_TRUE(Getsettings());
    EXPECT_EQ(std::tuple(CWin_W, PrevTime, cdTarget, bday_suf), std::tuple(812.5f, 24, "USD", 14));
    // The two values set above are not kept: the mode returns to its default and the shared folder
    // bit is gone, while the other option survives.
    EXPECT_EQ(DaStMode, DSM_LATE);
    EXPECT_EQ(prefsdata, kOptionUseLanguageFile);
}

TEST_F(Settings, AFileOfAnotherVersionIsAnnouncedAndNotTakenOver)
{
    PutFile(SettingsFile("HWQH_settings"), File { .version = Text("20090101"), .months = 12 }.Bytes());

    EXPECT_FALSE(Getsettings());
    // The file says 12 months, but nothing of it may be used, so the default 3 stays.
    EXPECT_EQ(PrevTime, 3);
    EXPECT_THAT(fAlerts.Texts(), testing::ElementsAre("..convert up to 20100406"));
}

TEST_F(Settings, DamagedRecordsFallBackOneByOne)
{
    // The 5 is in the very last record. Finding it shows that reading went on behind the damaged
    // one.
    const File kept { .daysAhead = 5 };
    // A bad value costs only its own record, but a bad length hides where the next one begins, and
    // reading stops. With the huge length the 6 months before it are kept and the 5 days behind it
    // are lost. The negative length comes before the months, so all defaults remain.
    const struct {
        const char* damage;
        File stored;
        File expected;
    } cases[] = {
        { "no months", { .months = 0, .daysAhead = 5 }, kept },
        { "unknown mode", { .mode = -4, .daysAhead = 5 }, kept },
        { "row height", { .rowHeight = NAN, .daysAhead = 5 }, kept },
        { "frames", { .frames = { INFINITY, 70, 90, 50, 120, 100, 140, 120, 1e9f, 80, -1, 0 }, .daysAhead = 5 }, kept },
        { "background", { .background = "RGBA", .daysAhead = 5 }, kept },
        { "path as name", { .snapshot = Text("../.profile"), .daysAhead = 5 }, kept },
        { "long name", { .snapshot = Text("12345678901234567890"), .daysAhead = 5 },
            { .snapshot = Text("123456789012345"), .daysAhead = 5 } },
        { "huge length", { .months = 6, .snapshot = Record(INT32_MAX), .daysAhead = 5 }, { .months = 6 } },
        { "negative length", { .htmlForm = Record(-1), .months = 6 }, {} },
    };
    for (const auto& [damage, stored, expected] : cases) {
        // Otherwise the values of the case before could pass for defaults.
        ForgetSettings();
        EXPECT_TRUE(ReadSettingsRecords(stored.Bytes())) << damage;
        EXPECT_EQ(SettingsRecords(), expected.Bytes()) << damage;
    }
}

TEST_F(Settings, AFileCutAnywhereGivesOnlyItsWholeRecords)
{
    // The version takes 4 + 8 = 12 bytes and the form "99" another 4 + 2 = 6. From 12 bytes on the
    // file is accepted, and from 18 on the form counts. The changed days are the last record,
    // which is never whole here, so they must not show.
    const std::string bytes = File { .htmlForm = Text("99"), .daysAhead = 5 }.Bytes();
    for (size_t length = 0; length < bytes.size(); ++length) {
        ForgetSettings();
        EXPECT_EQ(ReadSettingsRecords(bytes.substr(0, length)), length >= 12);
        EXPECT_EQ(SettingsRecords(), length >= 18 ? File { .htmlForm = Text("99") }.Bytes() : File().Bytes()) << length;
    }
}

TEST_F(Settings, AShortColourFileLeavesTheOtherColours)
{
    // These 43 bytes hold ten whole colours and three bytes of the eleventh, which must keep its
    // old value.
    PutFile(SettingsFile("hvn.colors"), std::string(10 * 4 + 3, '\7'));
    GetColors();
    for (int32 index = 0; index < kColorCount; ++index)
        EXPECT_EQ(AskColor(index), (index < 10 ? rgb_color { 7, 7, 7, 7 } : fColors[index])) << index;
}

TEST_F(Settings, ColoursAreKeptAndStrayIndicesMeanTheReserve)
{
    constexpr rgb_color kFirst { 1, 2, 3, 4 };
    constexpr rgb_color kSecond { 5, 6, 7, 8 };
    PokeColor(kColorWeekend, kFirst);
    // The index is one past the last colour. It writes the reserve, and -1 reads the same one.
    PokeColor(kColorCount, kSecond);
    SetColors();
    ForgetSettings();

    GetColors();
    EXPECT_EQ(uc_CWE, kFirst);
    EXPECT_EQ(uc_R15, kSecond);
    EXPECT_EQ(AskColor(-1), kSecond);
}

TEST_F(Settings, HarveztoneHasItsOwnFilesAndNoLanguageFileOption)
{
    SetEdition(Edition::Harveztone);
    PutFile(HomePath(".config/HVN/HVNH_settings"), File { .options = 0x8301 }.Bytes());

    ASSERT_TRUE(Getsettings());
    // Of 0x8301 the bits 0x8000 and 0x100 are dropped, which leaves 0x201.
    EXPECT_EQ(prefsdata, 0x201);
    EXPECT_TRUE(std::filesystem::exists(HomePath(".config/HVN/hvn.colors")));
    // An empty name gives the settings folder of the other edition, which must not have been made.
    EXPECT_FALSE(std::filesystem::exists(SettingsFile("")));
}

TEST_F(Settings, WithoutASettingsFolderTheDefaultsServe)
{
    PutFile(HomePath(".config"), "a file in the folder's place");
    // Saving has no folder to write to here and must leave the values in memory as they were.
    Setsettings();
    EXPECT_FALSE(Getsettings());
    EXPECT_EQ(SettingsRecords(), fSettings);
}

}
