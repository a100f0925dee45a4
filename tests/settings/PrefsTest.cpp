/*
 * The preferences are kept as typed attributes of one file, and the tests look at both sides: the
 * fields of a Prefs object and the attributes themselves. Constructing a Prefs reads the file and
 * writes back what is missing or damaged, so a temporary Prefs stands for one start of the
 * program.
 */
#include "settings/Prefs.h"

#include "settings/Settings.h"
#include "tests/settings/SettingsFixture.h"

#include <cmath>

namespace {

class Preferences : public SettingsFixture {
protected:
    static BNode File() { return BNode(SettingsFile("HWQH_preferences").c_str()); }

    // Reads past Prefs, so that a value corrected only in memory can be told from one corrected in
    // the file. The attribute must have exactly the size of Value.
    template <typename Value> static Value Stored(const char* key)
    {
        Value value {};
        EXPECT_EQ(File().ReadAttr(key, 0, 0, &value, sizeof value), ssize_t { sizeof value }) << key;
        return value;
    }
};

TEST_F(Preferences, TheFirstStartWritesEveryKeyWithItsType)
{
    Prefs {};

    std::map<type_code, int> keysByType;
    BNode file = File();
    for (char name[B_ATTR_NAME_LENGTH]; file.GetNextAttrName(name) == B_OK;) {
        attr_info info;
        file.GetAttrInfo(name, &info);
        ++keysByType[info.type];
    }
    // That makes 9 + 5 + 9 + 9 = 32 keys.
    EXPECT_EQ(keysByType, (std::map<type_code, int> { { 'RECT', 9 }, { 'CSTR', 5 }, { 'BOOL', 9 }, { 'LONG', 9 } }));
    EXPECT_EQ(Stored<BRect>("o_win_rect"), BRect(90, 50, 630, 448));
    EXPECT_EQ(file.ReadAttrString("templ_html"), "90134isc");
    // The values are attributes, so the file itself is still empty after the first start; the
    // second one puts the mark into it.
    EXPECT_EQ(FileContents(file.Path()), "");

    Prefs {};
    EXPECT_EQ(FileContents(file.Path()), "HVN_prefs");
}

TEST_F(Preferences, AMissingKeyIsWrittenBack)
{
    Prefs().PutInt("bar_height", 30);
    Prefs {};
    EXPECT_EQ(WBAR_H, 30);

    // Here 30 is lost with its key, and the default 24 must turn up in memory and in the file.
    File().RemoveAttr("bar_height");
    Prefs {};
    EXPECT_EQ(WBAR_H, 24);
    EXPECT_EQ(Stored<int32>("bar_height"), 24);
}

TEST_F(Preferences, SaveWinWritesLessThanSave)
{
    Prefs prefs;
    prefs.h_win_rect = prefs.c_win_rect = BRect(1, 2, 700, 400);
    prefs.order_hide = 10;
    prefs.moonphases = false;
    prefs.templ_memo = "321";
    prefs.Cal_Names_Left = 200;
    prefs.use_SmallSnapShot = false;
    prefs.font_size = 18;
    const auto values = [](const Prefs& p) {
        return std::tuple(p.order_hide, p.moonphases, p.templ_memo, p.Cal_Names_Left, p.use_SmallSnapShot, p.font_size);
    };

    ASSERT_TRUE(prefs.SaveWin());
    // A new Prefs shows what reached the file. SaveWin stores order_hide and moonphases but not
    // the next three values, which come back as defaults. The font size is stored by neither
    // method and stays 10.
    EXPECT_EQ(values(Prefs()), std::tuple(10, false, "B1BTTTTT", 125, true, 10));
    EXPECT_EQ(Prefs().h_win_rect, BRect(1, 2, 700, 400));
    EXPECT_EQ(Stored<BRect>("c_win_rect"), BRect(110, 125, 660, 328));
    // SaveWin does not store this frame and also drops the changed one from memory.
    EXPECT_EQ(prefs.c_win_rect, Prefs().c_win_rect) << "the window opened next has the frame that the file gives";

    ASSERT_TRUE(prefs.Save());
    EXPECT_EQ(values(Prefs()), std::tuple(10, false, "321", 200, false, 10));
}

TEST_F(Preferences, SomeValuesAreAdjustedInMemoryOnly)
{
    Prefs writer;
    writer.PutRect("c_win_rect", BRect(10, 10, 300, 200));
    writer.PutStr("templ_order", "12345678901234567890");
    writer.PutBool("use_pivotrix", true);

    const Prefs prefs;
    // The right edge grows from 300 to 580 in memory, while the file keeps 300. The template of 20
    // characters is cut to 15 in the same way.
    EXPECT_EQ(prefs.c_win_rect, BRect(10, 10, 580, 200));
    EXPECT_EQ(Stored<BRect>("c_win_rect"), BRect(10, 10, 300, 200));
    EXPECT_EQ(prefs.templ_order, "123456789012345");
    EXPECT_FALSE(prefs.use_pivotrix) << "the companion is not installed";
}

TEST_F(Preferences, GarbledKeysAreRepairedAndTheOthersKept)
{
    Prefs writer;
    writer.PutInt("subjob_duration", 1600);
    writer.PutInt("bar_height", 0);
    // The value has the wrong type here: this key belongs to the whole numbers, so it counts as
    // damaged and is replaced. Unlike an adjusted value, the repair is also written to the file.
    writer.PutBool("Cal_HolidayMap", true);
    writer.PutRect("d_win_rect", BRect(0, 0, NAN, 10));

    const Prefs prefs;
    EXPECT_EQ(prefs.subjob_duration, 1600);
    EXPECT_EQ(WBAR_H, 24);
    EXPECT_EQ(Stored<int32>("Cal_HolidayMap"), 'enUS');
    EXPECT_EQ(Stored<BRect>("d_win_rect"), BRect(100, 100, 560, 310));
}

TEST_F(Preferences, WithoutAFileTheDefaultsServeAndSavingFails)
{
    // A plain file under this name means that the settings folder cannot be made, so reading falls
    // back to defaults and Save has to report failure.
    PutFile(HomePath(".config"), "a file in the folder's place");
    Prefs prefs;
    EXPECT_EQ(prefs.min_ord_offset, 2);
    EXPECT_FALSE(prefs.Save());
}

TEST_F(Preferences, HarveztoneHasItsOwnFile)
{
    SetEdition(Edition::Harveztone);
    // The edition must be set first, since the constructor already writes to the file of the
    // current edition.
    Prefs {};
    EXPECT_TRUE(BNode(HomePath(".config/HVN/HVNH_preferences").c_str()).ReadAttrString("templ_html"));
}

}
