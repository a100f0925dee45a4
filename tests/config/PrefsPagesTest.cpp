// What each control of the preference pages sets, what it posts, and what it refuses.

#include "base/Edition.h"
#include "kit/interface/ColorControl.h"
#include "kit/interface/MenuField.h"
#include "kit/storage/Node.h"
#include "kit/testing/MenuDriver.h"
#include "model/STHolidays.h"
#include "settings/Colors.h"
#include "settings/Prefs.h"
#include "settings/Settings.h"
#include "tests/config/PrefsWindowFixture.h"
#include "tests/support/Sandbox.h"
#include "tests/support/TestProject.h"

#include <functional>

namespace {

using testing::ElementsAre;

class PrefsPagesTest : public PrefsWindowFixture {
protected:
    static bool StoredBool(const char* key)
    {
        // A missing attribute reads as false, so only an expected true proves that the key was
        // written.
        bool value = false;
        BNode(SettingsFile("HWQH_preferences").c_str()).ReadAttr(key, B_BOOL_TYPE, 0, &value, sizeof value);
        return value;
    }

    // Reads the colour from the file rather than from the live variable, to show that a change was
    // really written.
    static rgb_color StoredColor(int32 index)
    {
        const std::string bytes = FileContents(SettingsFile("hvn.colors"));
        // The record must lie wholly within the file: index 17 needs 18 * 4 = 72 bytes. A shorter
        // file gives a colour of zeros instead of a read past its end.
        if (bytes.size() < (index + 1) * 4u)
            return {};
        const auto* record = reinterpret_cast<const uint8*>(bytes.data() + index * 4);
        return { record[0], record[1], record[2], record[3] };
    }

    void ChooseColor(const char* name)
    {
        auto* field = Locked([&] { return static_cast<BMenuField*>(Window()->FindView("colorField")); });
        // A failed ASSERT leaves only this helper. The test that called it goes on, with the
        // failure recorded.
        ASSERT_TRUE(kit::MenuDriver::Choose(field, { name }));
        kit::driver::Settle();
    }

    // Clicks a cell of the colour control's palette and answers the colour it stands for.
    rgb_color ClickPaletteCell(int32 cell)
    {
        auto* control = Locked([&] { return static_cast<BColorControl*>(Window()->FindView("colorControl")); });
        // The cell's frame is in the control's own coordinates, which is also what the click
        // takes. Two pixels in from the corner keeps the click off the cell's edge.
        const BRect frame = Locked([&] { return control->CellFrame(cell); });
        kit::driver::Click({ control, BPoint(frame.left + 2, frame.top + 2) });
        return Locked([&] { return control->ValueAsColor(); });
    }
};

// Leaves alpha out, because a colour read from the control carries none of its own and would
// differ from the stored one for that reason alone.
bool SameColor(rgb_color a, rgb_color b)
{
    return a.red == b.red && a.green == b.green && a.blue == b.blue;
}

TEST_F(PrefsPagesTest, EachBoxSetsItsSettingAtOnceOrOnSave)
{
    Prefs& prefs = *Prefs::getSTPrefs();
    // Captures the word by reference, so that each call reads the live setting. A copy would
    // freeze the value from when the table was built and hide every change.
    const auto bit = [](int32& word, int32 value) {
        return std::function<bool()>([&word, value] { return (word & value) != 0; });
    };
    const auto option = [&](int32 value) { return bit(prefsdata, value); };
    const auto zip = [&](int32 value) { return bit(prefs_zip, value); };
    // Takes a pointer to a member, so that one helper serves all the bool fields of the
    // preferences.
    const auto store
        = [&](bool Prefs::*field) { return std::function<bool()>([&prefs, field] { return prefs.*field; }); };

    // Kept boxes change the window's copy; Save commits it, and the option word's Save announces it.
    const struct {
        int32 page;
        const char* label;
        std::function<bool()> setting;
        bool atOnce;
        const char* notices;
        // Null for the rows whose stored attribute is not checked.
        const char* storedKey = nullptr;
    } cases[] = {
        { kGeneralPage, "Save Datas by Close-Window", option(kOptionSaveOnWindowClose), false, "WBRA OSAM WSAM" },
        { kGeneralPage, "Border for IconButtons", option(kOptionButtonBorders), false, "WBRA OSAM WSAM" },
        { kGeneralPage, "Mailscan by 'open project'", store(&Prefs::load_mailscan), true, "", "load_mailscan" },
        { kCalendarPage, "ProzessInfo instead Ordername", option(kOptionKnobShowsSubjobInfo), false, "WBRA OSAM WSAM" },
        { kCalendarPage, "Use Holidays (Restart)", option(kOptionUseHolidays), false, "WBRA OSAM WSAM" },
        { kOrderPage, "hierarchy to be maintained", option(kOptionKeepHierarchy), false, "WBRA OSAM WSAM" },
        { kOrderPage, "SubProzess: Name instead Aliase", option(kOptionBarShowsWorkerName), false, "WBRA OSAM WSAM" },
        { kOrderPage, "Add first Subjob by 'New Order' ", option(kOptionAddFirstSubjob), false, "WBRA OSAM WSAM" },
        { kOrderPage, "Last attached Worker goes to Maintainer", option(kOptionLastWorkerIsMaintainer), false,
            "WBRA OSAM WSAM" },
        { kSnapshotPage, "Small Snapshot-Width", store(&Prefs::use_SmallSnapShot), true, "" },
        { kZipPage, "add Bookmarks", zip(0x1), false, "" },
        { kZipPage, "add PeopleFiles", zip(0x2), false, "" },
        { kZipPage, "add CurrencyFile", zip(0x4), false, "" },
        { kZipPage, "add HolidayFile", zip(0x8), false, "" },
        { kZipPage, " Project-Mails ", zip(0x20), false, "" },
        { kInfoBarPage, "use Info-Bar", store(&Prefs::add_infobar), true, "WB_A", "add_infobar" },
        { kInfoBarPage, "Show Moonphases", store(&Prefs::moonphases), true, "WB_A", "moonphases" },
        { kInfoBarPage, "Show vEvents", store(&Prefs::check_vEvents), true, "WB_A", "check_vEvents" },
    };

    Open();
    for (const auto& [page, label, setting, atOnce, notices, storedKey] : cases) {
        SCOPED_TRACE(label);
        ShowPage(page);
        // Earlier rows leave their settings changed, so each row compares with the state found
        // here and not with a fixed value.
        const bool before = Locked(setting);
        ASSERT_EQ(IsOn(label), before);
        // Drops what the page switch and earlier rows posted, so that the checks below count only
        // this box.
        Notices();

        Click(label);
        EXPECT_TRUE(IsOn(label) != before);
        // A box that acts at once flips its setting here; a kept one shows the new state but
        // leaves the setting alone. "add Bookmarks" starts with bit 0x1 clear in 12, stays clear
        // after the click and is set only by Save.
        EXPECT_EQ(Locked(setting), atOnce ? !before : before);
        // With an at-once box nothing is pending, so neither button is enabled.
        EXPECT_EQ(EnabledButtons(), atOnce ? "" : "Undo Save");
        if (storedKey) {
            EXPECT_EQ(StoredBool(storedKey), !before);
        }
        if (atOnce) {
            EXPECT_EQ(Notices(), notices);
            continue;
        }

        // A kept box stays silent until Save, since nothing outside the window has changed yet.
        EXPECT_EQ(Notices(), "");
        Click("Save");
        EXPECT_EQ(Locked(setting), !before);
        EXPECT_EQ(Notices(), notices);
        EXPECT_EQ(EnabledButtons(), "");
    }
}

TEST_F(PrefsPagesTest, SomeBoxesOnlyShowTheirSetting)
{
    Open();
    for (const char* label :
        { "Use *User* Path...", "Use Backgroundimage (Restart)", "add UserSettings", "Use Pivotrix-App" })
        EXPECT_FALSE(IsEnabled(label)) << label;
    // These two boxes are not merely disabled in this edition: the window has no such view at all.
    EXPECT_EQ(Locked([&] { return Window()->FindView("Use Language-File (Restart)"); }), nullptr);
    EXPECT_EQ(Locked([&] { return Window()->FindView("Use InfoPopper"); }), nullptr);
}

TEST_F(PrefsPagesTest, TheSecondEditionShowsTwoMoreBoxesAndTips)
{
    // Set before Open, so that the window is built with this edition's boxes and tips.
    SetEdition(Edition::Harveztone);
    Open();
    ShowPage(kCalendarPage);
    Click("Use Language-File (Restart)");
    EXPECT_EQ(EnabledButtons(), "Undo Save");
    ShowPage(kInfoBarPage);
    const bool before = Locked([] { return Prefs::getSTPrefs()->use_infopopper; });
    Click("Use InfoPopper");
    EXPECT_EQ(Locked([] { return Prefs::getSTPrefs()->use_infopopper; }), !before);
    EXPECT_EQ(
        Locked([&] { return std::string(Window()->FindView("Bar Height: ")->ToolTipText()); }), " > Value: 20 - 37 ");
    // Put back by hand for the tests that follow. The checks above are EXPECTs, which go on after
    // a failure, so a failed one does not skip this line.
    SetEdition(Edition::Harvetone);
}

TEST_F(PrefsPagesTest, TheSnapshotFormatIsSetAtOnceAndOnlyEnablesSave)
{
    Open();
    ShowPage(kSnapshotPage);
    EXPECT_TRUE(IsOn("PNG"));
    const struct {
        const char* button;
        const char* name;
    } cases[] = { { "JPEG", "wqsnap.jpg" }, { "GIF", "wqsnap.gif" }, { "TGA", "wqsnap.tga" }, { "PNG", "wqsnap.png" } };
    // PNG is on at the start and so comes last, where clicking it is a real change.
    for (const auto& [button, name] : cases) {
        Click(button);
        EXPECT_EQ(Locked([] { return UserSNAP_IMG; }), name);
        // Undo stays off although the name has already changed; only Save is offered.
        EXPECT_EQ(EnabledButtons(), "Save");
    }
    EXPECT_EQ(Notices(), "");
}

TEST_F(PrefsPagesTest, ValueFieldsRefuseWhatIsOutOfRange)
{
    const TestProject project;
    // The rows run in order in one window and probe both ends of each range: -30 to 0 for the last
    // days, 7 to 120 for the next days and 1 to 14 for the gap. Two entries are chosen for
    // overflow: 4294967266 cut to 32 bits would be -30, and 4294967297 would be 1, both within
    // range. "nan" is there because every ordered comparison with it is false, so a test for too
    // small or too large alone would let it through.
    const struct {
        int32 page;
        const char* field;
        const char* typed;
        const char* shown;
    } cases[] = {
        { kBirthdaysPage, "inclusive last Days: ", "0", "0 " },
        { kBirthdaysPage, "inclusive last Days: ", "1", "-3 " },
        { kBirthdaysPage, "inclusive last Days: ", "-31", "-3 " },
        { kBirthdaysPage, "inclusive last Days: ", "4294967266", "-3 " },
        { kBirthdaysPage, "inclusive last Days: ", "-30", "-30 " },
        { kBirthdaysPage, "inclusive next Days: ", "6", "60 " },
        { kBirthdaysPage, "inclusive next Days: ", "121", "60 " },
        { kBirthdaysPage, "inclusive next Days: ", "many", "60 " },
        { kBirthdaysPage, "inclusive next Days: ", "7", "7 " },
        { kBirthdaysPage, "inclusive next Days: ", "120", "120 " },
        { kBirthdaysPage, "Save", nullptr, nullptr },
        { kParameterPage, "min. Offset between Orders: ", "15", " 2 (1-14)" },
        { kParameterPage, "min. Offset between Orders: ", "0", " 2 (1-14)" },
        { kParameterPage, "min. Offset between Orders: ", "4294967297", " 2 (1-14)" },
        { kParameterPage, "min. Offset between Orders: ", "14", "14 " },
        { kParameterPage, "default Subjobduration: ", "12:30", "   12:30 " },
        { kParameterPage, "Bar Height: ", "37", " 37.0 " },
        { kParameterPage, "Bar Height: ", "37.5", " 24 " },
        { kParameterPage, "Bar Height: ", "nan", " 24 " },
        { kParameterPage, "Bar Height: ", "20.9", " 20.9 " },
    };

    Open();
    for (const auto& [page, field, typed, shown] : cases) {
        SCOPED_TRACE(std::string(field) + (typed ? typed : ""));
        ShowPage(page);
        // A row without typed text is a button to click. The birthday values are saved this way
        // before the rows move on to the parameter page.
        if (typed == nullptr) {
            Click(field);
            continue;
        }
        Enter(field, typed);
        // A refused entry does not keep the value accepted before it: after "0" was taken, "1"
        // shows -3, and after 37 the height 37.5 shows 24.
        EXPECT_EQ(FieldText(field), shown);
        // Holds for refused entries too, as they also replace the text in the field.
        EXPECT_EQ(EnabledButtons(), "Undo Save");
    }

    // The last values accepted stood in the working copies, and Save committed them; the parameters act at once.
    EXPECT_EQ(Locked([] { return std::pair(bday_pre, bday_suf); }), std::pair(-30, 120));
    // These values arrived without a Save on the parameter page. The live row height keeps the
    // fraction of 20.9, while the preference holds the whole number 20.
    Locked([&] {
        EXPECT_EQ(project.Orders().minimumGap, 14);
        EXPECT_EQ(Prefs::getSTPrefs()->subjob_duration, 1230);
        EXPECT_EQ(project.Workers().subjobHours, 1230);
        EXPECT_FLOAT_EQ(WBAR_H, 20.9f);
        EXPECT_EQ(Prefs::getSTPrefs()->bar_height, 20);
    });
}

TEST_F(PrefsPagesTest, WithoutAProjectTheGapOnlyChangesTheWindowsCopy)
{
    Open();
    ShowPage(kParameterPage);
    // No TestProject is created here, so the gap comes from the preferences and is marked as
    // having no project.
    EXPECT_EQ(FieldText("min. Offset between Orders: "), " 2 (No Project)");
    Enter("min. Offset between Orders: ", "5");
    EXPECT_EQ(FieldText("min. Offset between Orders: "), " 5 (No Project)");
    Click("Save");
    // With no project to receive the gap, Save is what carries it from the window into the
    // preferences.
    EXPECT_EQ(Locked([] { return Prefs::getSTPrefs()->min_ord_offset; }), 5);
}

TEST_F(PrefsPagesTest, TheRowHeightAsksForNewRows)
{
    Open();
    ShowPage(kParameterPage);
    Notices();
    Enter("Bar Height: ", "30");
    EXPECT_EQ(Notices(), "WB_A");
    // The height is live straight after Enter, with no Save in between, and the notice checked
    // above goes with it.
    EXPECT_EQ(Locked([] { return WBAR_H; }), 30);
}

TEST_F(PrefsPagesTest, AColourChangeIsWrittenAndAnnouncedAtOnce)
{
    Open();
    ShowPage(kColorsPage);
    ChooseColor("CL Background");
    // Picking another entry in the menu already posts the whole series, before any colour has
    // changed. Reading the notices here keeps them apart from those of the palette click.
    EXPECT_EQ(Notices(), "CBUP CCCU WBRA OSAM WSAM");
    const rgb_color before = Locked([] { return uc_CBK; });

    const rgb_color chosen = ClickPaletteCell(37);
    // If the cell happened to hold the old colour, the checks below would pass without any change.
    EXPECT_FALSE(SameColor(chosen, before));
    EXPECT_TRUE(Locked([&] { return SameColor(uc_CBK, chosen); }));
    EXPECT_EQ(Locked([] { return uc_CBK.alpha; }), before.alpha) << "the control has no alpha";
    EXPECT_TRUE(SameColor(StoredColor(kColorCalendarBackground), chosen));
    EXPECT_EQ(Notices(), "CBUP CCCU WBRA OSAM WSAM");
    // The colour is already in the file, so there is nothing to save, only something to undo.
    EXPECT_EQ(EnabledButtons(), "Undo");

    // The colour file follows Undo, so the undone colour does not come back at the next start.
    Click("Undo");
    EXPECT_TRUE(Locked([&] { return SameColor(uc_CBK, before); }));
    EXPECT_TRUE(SameColor(StoredColor(kColorCalendarBackground), before));
    EXPECT_EQ(Notices(), "CBUP CCCU WBRA OSAM WSAM");
    EXPECT_EQ(EnabledButtons(), "");

    ChooseColor("PB Open");
    ClickPaletteCell(100);
    // The menu choice and the palette click each post three codes, and both series are read
    // together here. A bar colour leaves out CBUP and CCCU, which the calendar background posts as
    // well.
    EXPECT_EQ(Notices(), "WBRA OSAM WSAM WBRA OSAM WSAM");
}

TEST_F(PrefsPagesTest, TheColourMenuNamesEveryEntryButTheReserve)
{
    Open();
    ShowPage(kColorsPage);
    const std::vector<std::string> labels = Locked([&] {
        const BMenu* menu = static_cast<BMenuField*>(Window()->FindView("colorField"))->Menu();
        std::vector<std::string> labels;
        for (int32 index = 0; index < menu->CountItems(); ++index)
            labels.push_back(menu->ItemAt(index)->Label());
        return labels;
    });
    // One less than the 22 records of the colour file, because the reserve has no entry. The count
    // is asserted first, as labels[17] below would otherwise read past a shorter list.
    ASSERT_EQ(labels.size(), 21u);
    EXPECT_EQ(labels.front(), "OR Preview");
    EXPECT_EQ(labels[17], "CL Background");
    EXPECT_EQ(labels.back(), "CL ShortWork");
}

// Every window that closes has the preferences store write the window frames first.
TEST_F(PrefsPagesTest, TheColourControlAndItsPreviewFitTheirPageAfterAnotherWindowClosed)
{
    Prefs::getSTPrefs()->SaveWin();
    Open();
    ShowPage(kColorsPage);
    Locked([&] {
        const BView* control = Window()->FindView("colorControl");
        // Each frame is given in the coordinates of the view's parent, so the comparison relies on
        // all three views sharing the control's parent. The inset asks for a margin of two pixels
        // on every side.
        const BRect inside = control->Parent()->Bounds().InsetByCopy(2, 2);
        for (const char* name : { "colorControl", "colorField", "colorPreview" })
            EXPECT_TRUE(inside.Contains(Window()->FindView(name)->Frame())) << name;
    });
}

TEST_F(PrefsPagesTest, TheRegionFieldFollowsTheHolidayBox)
{
    Open();
    ShowPage(kCalendarPage);
    auto* field = Locked([&] { return static_cast<BMenuField*>(Window()->FindView("regionField")); });
    EXPECT_TRUE(Locked([&] { return field->IsEnabled(); }));
    // The leading blanks belong to the menu item's label and must match too.
    EXPECT_EQ(Locked([&] { return std::string(field->MenuItem()->Label()); }), "      English (US)");

    ASSERT_TRUE(kit::MenuDriver::Choose(field, { "Deutsch" }));
    kit::driver::Settle();
    EXPECT_EQ(Locked([] { return Prefs::getSTPrefs()->Cal_HolidayMap; }), 'deDE');
    // A literal such as 'deDE' is an int, so it is converted to compare with the unsigned region.
    // The choice reaches the holidays object as well as the preferences, without a Save.
    EXPECT_EQ(Locked([] { return STHolidays::getSTHolidays()->Region(); }), uint32 { 'deDE' });
    EXPECT_EQ(Notices(), "HUPD");

    Click("Use Holidays (Restart)");
    // The field follows the box as soon as it is clicked, although the option itself waits for
    // Save.
    EXPECT_FALSE(Locked([&] { return field->IsEnabled(); }));
    Click("Use Holidays (Restart)");
    EXPECT_TRUE(Locked([&] { return field->IsEnabled(); }));
}

} // namespace
