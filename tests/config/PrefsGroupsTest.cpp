// Undo, Save and Default, each for the group of settings of the page shown.

#include "kit/interface/CheckBox.h"
#include "kit/storage/Node.h"
#include "settings/Colors.h"
#include "settings/Prefs.h"
#include "settings/Settings.h"
#include "tests/config/PrefsWindowFixture.h"
#include "tests/support/Sandbox.h"
#include "tests/support/TestProject.h"

#include <optional>

namespace {

class PrefsGroupsTest : public PrefsWindowFixture {
protected:
    static int32 StoredInt(const char* key)
    {
        // Stays -1 if the attribute is missing, which matches none of the values expected here.
        int32 value = -1;
        BNode(SettingsFile("HWQH_preferences").c_str()).ReadAttr(key, B_INT32_TYPE, 0, &value, sizeof value);
        return value;
    }

    int32 Options()
    {
        return Locked([] { return prefsdata; });
    }
};

// The option word that a new user's settings start with. Expected values are built from it by
// adding the bits a test has switched on.
constexpr int32 kFirstStartOptions = 0x22A0;

TEST_F(PrefsGroupsTest, DefaultBeforeAnyPageSetsTheOptionWord)
{
    // Both settings are first put opposite to what Default should leave, so the check below cannot
    // pass by chance.
    Locked([] {
        Prefs::getSTPrefs()->use_pivotrix = true;
        Prefs::getSTPrefs()->use_SmallSnapShot = false;
    });
    Open();
    Click("Default");
    // Default is not the first-start word: 0x22A0 with the bit 0x8000 added gives 0xA2A0.
    EXPECT_EQ(Options(), 0xA2A0);
    EXPECT_TRUE(Locked([] { return !Prefs::getSTPrefs()->use_pivotrix && Prefs::getSTPrefs()->use_SmallSnapShot; }));

    // Both copies took it: Undo has nothing to go back to.
    ShowPage(kGeneralPage);
    EXPECT_TRUE(IsOn("Use *User* Path..."));
    Click("Border for IconButtons");
    Click("Undo");
    EXPECT_EQ(Options(), 0xA2A0);
    EXPECT_FALSE(IsOn("Border for IconButtons"));
}

TEST_F(PrefsGroupsTest, TheOptionPagesShareOneWorkingCopy)
{
    Open();
    ShowPage(kGeneralPage);
    Click("Save Datas by Close-Window");
    ShowPage(kOrderPage);
    // The box changed on the general page is still pending after the page switch, so Undo is
    // enabled, while Save waits for a change on this page.
    EXPECT_EQ(EnabledButtons(), "Undo");
    Click("hierarchy to be maintained");
    EXPECT_EQ(Options(), kFirstStartOptions);
    Click("Save");
    // One Save commits the boxes of both pages, because they were collected in the same copy.
    EXPECT_EQ(Options(), kFirstStartOptions | kOptionSaveOnWindowClose | kOptionKeepHierarchy);

    ShowPage(kGeneralPage);
    EXPECT_TRUE(IsOn("Save Datas by Close-Window"));
    Click("Save Datas by Close-Window");
    Click("Undo");
    // Undo returns to the last saved word, not to the one the window was opened with.
    EXPECT_EQ(Options(), kFirstStartOptions | kOptionSaveOnWindowClose | kOptionKeepHierarchy);
    EXPECT_TRUE(IsOn("Save Datas by Close-Window"));
}

TEST_F(PrefsGroupsTest, SaveDropsTheBitsThatAreNeverCommitted)
{
    // The extra bits make the word 0x13AA0 and are set before Open, so that the window starts from
    // them. Save must write the new box without bringing them back.
    Locked([] { prefsdata = kFirstStartOptions | 0x800 | 0x1000 | 0x10000; });
    Open();
    ShowPage(kOrderPage);
    Click("Add first Subjob by 'New Order' ");
    Click("Save");
    EXPECT_EQ(Options(), kFirstStartOptions | kOptionAddFirstSubjob);
}

TEST_F(PrefsGroupsTest, TheSnapshotNameIsKeptBySaveAndRestoredByUndo)
{
    Open();
    ShowPage(kSnapshotPage);
    Click("GIF");
    Click("Save");
    ShowPage(kGeneralPage);
    Click("Border for IconButtons");
    Click("Undo");
    // The GIF was chosen and saved on the snapshot page, so an Undo on the general page must not
    // bring back the name from before that Save.
    EXPECT_EQ(Locked([] { return UserSNAP_IMG; }), "wqsnap.gif");

    ShowPage(kSnapshotPage);
    // The name changes as soon as the button is clicked. Without a Save it can still be taken back
    // by Undo on the calendar page, since Undo there restores the name along with the option word.
    Click("TGA");
    ShowPage(kCalendarPage);
    Click("ProzessInfo instead Ordername");
    Click("Undo");
    EXPECT_EQ(Locked([] { return UserSNAP_IMG; }), "wqsnap.gif");

    ShowPage(kSnapshotPage);
    Click("Default");
    EXPECT_EQ(Locked([] { return UserSNAP_IMG; }), "wqsnap.png");
    EXPECT_TRUE(IsOn("PNG"));
    EXPECT_EQ(Options(), kFirstStartOptions) << "the snapshot's Default leaves the option word";
}

TEST_F(PrefsGroupsTest, BirthdaysUndoGoesBackToWhatWasSaved)
{
    Open();
    ShowPage(kBirthdaysPage);
    Enter("inclusive next Days: ", "10");
    Enter("inclusive last Days: ", "-5");
    Click("Undo");
    // Undo puts back both the value and its text. The fields show a number with a blank behind it,
    // so the expected strings need that blank.
    EXPECT_EQ(FieldText("inclusive last Days: "), "-3 ");
    Enter("inclusive next Days: ", "80");
    Click("Save");
    EXPECT_EQ(Locked([] { return std::pair(bday_pre, bday_suf); }), std::pair(-3, 80));

    Enter("inclusive last Days: ", "-20");
    // Default must replace the pending -20 in the working copy and not only in the text. Otherwise
    // the Save below, after only the other field is changed, would commit -20 instead of -3.
    Click("Default");
    EXPECT_EQ(FieldText("inclusive last Days: "), "-3 ");
    EXPECT_EQ(FieldText("inclusive next Days: "), "60 ");
    Enter("inclusive next Days: ", "90");
    Click("Save");
    EXPECT_EQ(Locked([] { return std::pair(bday_pre, bday_suf); }), std::pair(-3, 90));
}

TEST_F(PrefsGroupsTest, ZipOptionsHaveTheirOwnCopies)
{
    Open();
    ShowPage(kZipPage);
    Click("add Bookmarks");
    Click("Undo");
    EXPECT_EQ(Locked([] { return prefs_zip; }), 12);
    EXPECT_FALSE(IsOn("add Bookmarks"));

    // The word starts at 12, which is 0x4 | 0x8. The first click adds 0x2 and gives 14, and the
    // second switches 0x8 off and leaves 6.
    Click("add PeopleFiles");
    Click("add HolidayFile");
    Click("Save");
    EXPECT_EQ(Locked([] { return prefs_zip; }), 0x2 | 0x4);
    Click("Default");
    EXPECT_EQ(Locked([] { return prefs_zip; }), 12);
    EXPECT_TRUE(IsOn("add HolidayFile"));
    EXPECT_EQ(Options(), kFirstStartOptions);

    // A zip box of a page that is not shown changes nothing.
    ShowPage(kGeneralPage);
    // Carries the bit of "add Bookmarks" straight to the window, as no zip box can be clicked
    // while the general page is shown.
    BMessage stray('SW_z');
    stray.AddInt32("_val", 0x1);
    Send(stray);
    EXPECT_EQ(EnabledButtons(), "");
}

TEST_F(PrefsGroupsTest, ParametersAreSavedAndDefaultedInThePreferences)
{
    const TestProject project;
    Open();
    ShowPage(kParameterPage);
    EXPECT_EQ(FieldText("min. Offset between Orders: "), " 2 ");
    EXPECT_EQ(FieldText("default Subjobduration: "), "   32:00 (prefs)");
    EXPECT_EQ(FieldText("Bar Height: "), " 24 (prefs)");

    Enter("min. Offset between Orders: ", "5");
    // The stored height is a whole number, so 28.6 is kept as 28.
    Enter("Bar Height: ", "28.6");
    Click("Save");
    EXPECT_EQ(FieldText("min. Offset between Orders: "), "5 ");
    EXPECT_EQ(FieldText("default Subjobduration: "), "  32:00 ");
    Locked([] {
        EXPECT_EQ(Prefs::getSTPrefs()->min_ord_offset, 5);
        EXPECT_EQ(Prefs::getSTPrefs()->bar_height, 28);
    });

    // Empties the notices collected so far, so that the check after Default sees only what Default
    // posts.
    Notices();
    Click("Default");
    EXPECT_EQ(FieldText("min. Offset between Orders: "), " 2 (default)");
    EXPECT_EQ(FieldText("Bar Height: "), " 23.0 (default)");
    EXPECT_EQ(FieldText("default Subjobduration: "), "   24:00 (default)");
    EXPECT_EQ(Notices(), "WB_A");
    // Default reaches the open project and the live row height as well as the preferences.
    // Durations are held as hours times 100 plus minutes, so 24:00 is 2400.
    Locked([&] {
        EXPECT_EQ(project.Orders().minimumGap, 2);
        EXPECT_EQ(project.Workers().subjobHours, 2400);
        EXPECT_EQ(WBAR_H, 23);
    });
    // Default writes the window settings at once.
    EXPECT_EQ(StoredInt("min_ord_offset"), 2);
    EXPECT_EQ(StoredInt("bar_height"), 23);
    EXPECT_EQ(StoredInt("subjob_duration"), 2400);
}

TEST_F(PrefsGroupsTest, TheOutsideUpdateRefreshesTheGapOnlyOnTheParameterPage)
{
    const TestProject project;
    Open();
    ShowPage(kColorsPage);
    const rgb_color background = Locked([] { return uc_CBK; });
    // The project's gap changes behind the window's back. On the colours page the update must
    // neither announce anything nor touch the options, the zip word or the colours.
    Locked([&] { project.Orders().minimumGap = 6; });
    Notices();
    Send(BMessage('SW_U'));
    EXPECT_EQ(Notices(), "");
    EXPECT_EQ(Options(), kFirstStartOptions);
    EXPECT_EQ(Locked([] { return prefs_zip; }), 12);
    EXPECT_EQ(Locked([] { return uc_CBK.red; }), background.red);

    ShowPage(kParameterPage);
    Locked([&] { project.Orders().minimumGap = 7; });
    Send(BMessage('SW_U'));
    // The mark "(ord)" goes with a gap taken over from the project. Only Save is enabled, since
    // the new value did not come from an entry in this window.
    EXPECT_EQ(FieldText("min. Offset between Orders: "), " 7 (ord)");
    EXPECT_EQ(EnabledButtons(), "Save");
    EXPECT_EQ(Notices(), "WB_A");
}

TEST_F(PrefsGroupsTest, AProjectClosedMeanwhileIsLookedUpAgain)
{
    // Held in an optional so that the project can be destroyed while the window is still open.
    std::optional<TestProject> project(std::in_place);
    Open();
    ShowPage(kParameterPage);
    EXPECT_EQ(FieldText("min. Offset between Orders: "), " 2 ");
    project.reset();

    // The update makes the window look for the project again. From then on the gap is only the
    // window's own value, marked "(No Project)", and entries must work without a project.
    Send(BMessage('SW_U'));
    EXPECT_EQ(FieldText("min. Offset between Orders: "), " 2 (No Project)");
    Enter("min. Offset between Orders: ", "4");
    Enter("default Subjobduration: ", "6:00");
    EXPECT_EQ(FieldText("min. Offset between Orders: "), " 4 (No Project)");
    // 6:00 is held as 600, and the entry reaches the preferences without a Save.
    EXPECT_EQ(Locked([] { return Prefs::getSTPrefs()->subjob_duration; }), 600);
    Click("Default");
    EXPECT_EQ(FieldText("min. Offset between Orders: "), " 2 (default)");
}

TEST_F(PrefsGroupsTest, DefaultColoursAreWrittenAndAnnounced)
{
    // Two colours are moved away from their defaults before the window opens, so that the file
    // shows whether Default really replaced them.
    Locked([] {
        uc_PRE = { 1, 2, 3, 4 };
        uc_KAD = { 120, 95, 150, 0 };
    });
    Open();
    ShowPage(kColorsPage);
    Notices();
    Click("Default");
    EXPECT_EQ(Notices(), "CBUP CCCU WBRA OSAM WSAM");
    const std::string bytes = FileContents(SettingsFile("hvn.colors"));
    // The file holds 22 records of four bytes each, so the offsets 0, 24 and 84 below are the
    // records 0, 6 and 21, the last one.
    ASSERT_EQ(bytes.size(), 88u);
    EXPECT_EQ(bytes.substr(0, 4), std::string("\xd1\xd1\xfd\x0a"));
    // The length is given because the text ends in a zero byte. Without it the string would stop
    // after three bytes and never match.
    EXPECT_EQ(bytes.substr(24, 4), std::string("\x7f\xc5\xc5\x00", 4)) << "open subjobs lose their alpha";
    EXPECT_EQ(bytes.substr(84, 4), std::string("\x6e\x82\x78\x00", 4));
    EXPECT_EQ(EnabledButtons(), "");
}

} // namespace
