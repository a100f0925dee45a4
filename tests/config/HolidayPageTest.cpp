/*
 * Follows the holidays page from its controls to the stored list, the holiday file and the
 * exported XML. The fixture puts a known set of holidays in place before a test opens the page;
 * the test then works the controls and compares the list lines with the model, the posted messages
 * and the alerts. A change that is accepted posts 'Hrel' and rewrites the holiday file, while a
 * refused one posts nothing. The region chosen in the menu governs what is listed, added and
 * exported.
 */
#include "config/FeiertagView.h"

#include "base/Edition.h"
#include "base/FourCharCode.h"
#include "exchange/ExchangeFile.h"
#include "kit/interface/Button.h"
#include "kit/interface/CheckBox.h"
#include "kit/interface/ListView.h"
#include "kit/interface/StringItem.h"
#include "kit/testing/MenuDriver.h"
#include "model/STHolidays.h"
#include "settings/Settings.h"
#include "tests/config/CardFixture.h"
#include "tests/support/Sandbox.h"
#include "widgets/EMenuField.h"
#include "widgets/TIOView.h"
#include "widgets/clView.h"

#include <filesystem>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// Three German holidays and one Austrian, with the two dated ones out of order, so that a sorted
// list shows that sorting took place. Days of every year come before dated ones, although "2027"
// would sort before "ever" as plain text.
constexpr const char* kHolidayFile = "[HD][ever/01/01][Neujahr][deDE]\n[HD][ever/12/25][Weihnachten][deDE]\n"
                                     "[HD][2027/04/05][Ostermontag][deDE]\n[HD][2027/01/06][Dreikoenig][atAT]\n";

class HolidayPageTest : public CardFixture {
protected:
    HolidayPageTest() { PutHolidays(kHolidayFile); }

    // The environment, the edition and the option bits belong to the whole process, so they are
    // put back here, where it also happens after a failed assertion. Otherwise the next test would
    // start with another region or without holidays.
    ~HolidayPageTest() override
    {
        unsetenv("LC_ALL");
        SetEdition(Edition::Harvetone);
        prefsdata |= kOptionUseHolidays;
    }

    // Null when the card shows a page of another type.
    static FeiertagView* Page() { return dynamic_cast<FeiertagView*>(Card()->CurrentPage()); }

    // Without a region the page keeps the one it starts with. The posts are cleared last, after
    // the window has settled, so that a test sees only what its own steps send.
    void Open(const char* region = nullptr)
    {
        OpenCard(ConfigCard::kHolidaysPage);
        if (region) {
            ASSERT_TRUE(kit::MenuDriver::Choose(Page()->RegionField(), { region }));
        }
        kit::driver::Settle();
        Posts().Clear();
    }

    std::vector<std::string> Lines()
    {
        return Locked([] {
            std::vector<std::string> lines;
            const BListView* list = Page()->List();
            for (int32 index = 0; index < list->CountItems(); index++)
                lines.push_back(static_cast<const BStringItem*>(list->ItemAt(index))->Text());
            return lines;
        });
    }

    // The holidays as the list keeps them: "date name region", sorted as the list sorts them.
    static std::vector<std::string> Stored()
    {
        // The model is read directly, so the project lock is held until the copy is complete.
        const ProjectLock lock;
        std::vector<std::string> holidays;
        for (const Holiday& holiday : STHolidays::getSTHolidays()->Holidays())
            holidays.push_back(holiday.date + " " + holiday.name + " " + long2asc(holiday.region));
        return holidays;
    }

    // Sends the day as the answer to a date choice, fills in the other two controls and clicks
    // Add. The year in the date is dropped for an every-year holiday: "2027/10/03" is stored as
    // "ever/10/03".
    void Add(const char* date, const char* name, bool everyYear = false)
    {
        SendDay('Yone', date);
        Locked([&] {
            Page()->NameField()->SetText(name);
            Page()->EveryYearBox()->SetValue(everyYear);
        });
        kit::driver::Click(Page()->AddButton());
    }

    void Select(std::initializer_list<int32> lines)
    {
        Locked([&] {
            Page()->List()->DeselectAll();
            // The second argument extends the selection; without it each line would replace the
            // one before.
            for (int32 line : lines)
                Page()->List()->Select(line, true);
        });
        kit::driver::Settle();
    }

    // Takes the accessor as a member pointer, and the control's type as a template parameter,
    // because the box and the buttons are of different classes.
    template <typename View> bool IsShown(View* (FeiertagView::*control)() const)
    {
        return Locked([&] { return !(Page()->*control)()->IsHidden(); });
    }
};

constexpr auto DeleteButton = &FeiertagView::DeleteButton;
constexpr auto ExportButton = &FeiertagView::ExportButton;
constexpr auto EveryYearBox = &FeiertagView::EveryYearBox;

TEST_F(HolidayPageTest, ARegionListsItsHolidaysAndAllRegionsListEveryOne)
{
    Open();
    EXPECT_EQ(Locked([] { return Page()->Region(); }), 'enUS');
    // No holiday belongs to the starting region, so only the count line is left: none shown of the
    // four stored.
    EXPECT_THAT(Lines(), ElementsAre(" 0 from 4 'enUS'"));

    ASSERT_TRUE(kit::MenuDriver::Choose(Page()->RegionField(), { "Deutsch" }));
    kit::driver::Settle();
    EXPECT_THAT(Lines(),
        ElementsAre(
            "ever/01/01 | Neujahr ", "ever/12/25 | Weihnachten ", "2027/04/05 | Ostermontag ", " 3 from 4 'deDE'"));
    EXPECT_TRUE(Locked([] { return Page()->AddButton()->IsEnabled(); }));

    ASSERT_TRUE(kit::MenuDriver::Choose(Page()->RegionField(), { "_all" }));
    kit::driver::Settle();
    // With all regions shown, each line names its region, and the Austrian day takes its place by
    // date among the German ones.
    EXPECT_THAT(Lines(),
        ElementsAre("ever/01/01 | deDE | Neujahr", "ever/12/25 | deDE | Weihnachten", "2027/01/06 | atAT | Dreikoenig",
            "2027/04/05 | deDE | Ostermontag", " 4 from 4 '_all'"));
    EXPECT_FALSE(Locked([] { return Page()->AddButton()->IsEnabled(); }));
    Select({ 1 });
    EXPECT_FALSE(IsShown(DeleteButton)) << "nothing is deleted for all regions";
}

TEST_F(HolidayPageTest, WithoutTheHolidayOptionThePageSaysWhereToTurnItOn)
{
    prefsdata &= ~kOptionUseHolidays;
    // The constructor put the file in place before the bit was cleared, so it is put there again.
    PutHolidays(kHolidayFile);
    Open("Deutsch");
    EXPECT_THAT(Lines(), ElementsAre(" using Holidays not selected ", " go to Preferences "));
}

TEST_F(HolidayPageTest, AddTakesADatedOrAnEveryYearHolidayOnce)
{
    Open("Deutsch");
    // The rows build on each other, so their order matters. The first makes the second a
    // duplicate, the fourth does the same for the fifth, and the third meets the yearly 12/25 of
    // the fixture's file.
    const struct {
        const char* date;
        const char* name;
        bool everyYear;
        const char* stored; // empty when refused
    } cases[] = {
        { "2027/05/01", "Maifeiertag", false, "2027/05/01 Maifeiertag deDE" },
        { "2027/05/01", "Again", false, "" },
        { "2027/12/25", "Christmas", false, "" }, // a day of every year
        { "2027/10/03", "Einheit", true, "ever/10/03 Einheit deDE" },
        { "2028/10/03", "Einheit", true, "" },
        { "2028/04/05", "Tag", true, "ever/04/05 context deDE" }, // a dated holiday of another year does not count
        { "2027/11/01", "", false, "2027/11/01 context deDE" },
    };
    for (const auto& [date, name, everyYear, stored] : cases) {
        // The list is sorted, so a new holiday can land anywhere; comparing with the earlier state
        // finds it.
        const std::vector<std::string> before = Stored();
        Posts().Clear();
        Add(date, name, everyYear);
        std::vector<std::string> added;
        for (const std::string& holiday : Stored()) {
            if (std::ranges::find(before, holiday) == before.end())
                added.push_back(holiday);
        }
        if (*stored) {
            EXPECT_THAT(added, ElementsAre(stored)) << date;
            EXPECT_EQ(Posts().Codes(), "Hrel") << date;
            // Skipping four characters leaves "/10/03" of "2027/10/03", which matches whether the
            // file has the year or "ever".
            EXPECT_THAT(FileContents(SandboxPath("program/Language/holiday.wqh")), HasSubstr(date + 4)) << date;
        } else {
            EXPECT_THAT(added, IsEmpty()) << date;
            EXPECT_EQ(Posts().Codes(), "") << date;
        }
    }
    // Four of the seven rows were stored, so 3 from 4 has become 7 from 8.
    EXPECT_EQ(Lines().back(), " 7 from 8 'deDE'");
}

TEST_F(HolidayPageTest, AHolidayNeedsADayOfTheCalendar)
{
    Open("Deutsch");
    SendToCard(BMessage('Yone'));
    EXPECT_EQ(Locked([] { return Page()->DateField()->Text(); }), kCardToday) << "an answer without a day";

    // Each entry breaks another rule: no text, month 13, 30 February, a short year, the wrong
    // separators, 30 February of every year and the year 0000. Each must raise one alert and leave
    // the four stored holidays as they are.
    for (const char* date : { "", "2027/13/01", "2027/02/30", "27/01/01", "2027-01-01", "ever/02/30", "0000/01/02" }) {
        Alerts().Clear();
        Locked([&] { Page()->DateField()->SetText(date, true); });
        kit::driver::Click(Page()->AddButton());
        EXPECT_EQ(Alerts().Count(), 1u) << date;
        EXPECT_EQ(Stored().size(), 4u) << date;
    }
    EXPECT_EQ(Posts().Codes(), "");

    // 29 February exists in leap years, so it is accepted for every year, unlike the 30th above.
    Add("ever/02/29", "Schalttag");
    EXPECT_THAT(Stored(), testing::Contains("ever/02/29 Schalttag deDE"));
}

TEST_F(HolidayPageTest, ASelectedLineFillsTheFieldsAndCanBeDeleted)
{
    // Add refuses a second holiday on the same day of a region, so the pair has to come from the
    // file.
    PutHolidays(std::string(kHolidayFile) + "[HD][2027/04/05][Second][deDE]\n");
    Open("Deutsch");
    EXPECT_FALSE(IsShown(DeleteButton));

    Select({ 1 });
    EXPECT_TRUE(IsShown(DeleteButton));
    Locked([] {
        EXPECT_EQ(Page()->DateField()->Text(), "ever/12/25");
        EXPECT_EQ(Page()->NameField()->Text(), "Weihnachten");
        EXPECT_EQ(Page()->EveryYearBox()->Value(), B_CONTROL_ON);
    });

    Select({ 4 });
    Locked([] { EXPECT_EQ(Page()->DateField()->Text(), "ever/12/25") << "the count line fills nothing"; });

    // Of two holidays on one day the first goes.
    Select({ 0, 2 });
    Locked([] { EXPECT_EQ(Page()->NameField()->Text(), "Neujahr") << "the topmost line decides"; });
    // One click deletes both selected lines, Neujahr and Ostermontag, and still posts a single
    // 'Hrel'.
    kit::driver::Click(Page()->DeleteButton());
    EXPECT_THAT(
        Stored(), ElementsAre("ever/12/25 Weihnachten deDE", "2027/01/06 Dreikoenig atAT", "2027/04/05 Second deDE"));
    EXPECT_FALSE(IsShown(DeleteButton));
    EXPECT_EQ(Posts().Codes(), "Hrel");
    EXPECT_THAT(FileContents(SandboxPath("program/Language/holiday.wqh")), Not(HasSubstr("Neujahr")));
}

TEST_F(HolidayPageTest, TheWindowsKeysSwapTheEveryYearBoxForExport)
{
    Open();
    // A shift key arrives as the same kind of message, so the page has to look at the key code
    // before it swaps the controls.
    const BMessage other = [] {
        BMessage key(B_UNMAPPED_KEY_DOWN);
        key.AddInt32("key", B_LEFT_SHIFT_RAW_KEY);
        return key;
    }();
    SendToCard(other);
    EXPECT_TRUE(IsShown(EveryYearBox));
    EXPECT_FALSE(IsShown(ExportButton));

    kit::driver::PressKey(Card(), B_LEFT_WINDOWS_RAW_KEY);
    EXPECT_FALSE(IsShown(EveryYearBox));
    EXPECT_TRUE(IsShown(ExportButton));
    // The right key undoes what the left one did.
    kit::driver::PressKey(Card(), B_RIGHT_WINDOWS_RAW_KEY);
    EXPECT_TRUE(IsShown(EveryYearBox));
    EXPECT_FALSE(IsShown(ExportButton));
}

TEST_F(HolidayPageTest, TheExportIsReadBackByTheImport)
{
    Open("Deutsch");
    // The export button is hidden until this key press, so it has to come before the click.
    kit::driver::PressKey(Card(), B_LEFT_WINDOWS_RAW_KEY);
    kit::driver::Click(Page()->ExportButton());
    const std::string path = HomePath("hly_Deutsch.xml");
    EXPECT_THAT(Alerts().Texts(), ElementsAre(path + " \n created "));

    const ExchangeFile file = ExchangeFile::Parse(FileContents(path));
    EXPECT_EQ(file.missingTag, "");
    std::vector<std::string> exported;
    for (const Holiday& holiday : file.holidays)
        exported.push_back(holiday.date + " " + holiday.name + " " + long2asc(holiday.region));
    // Only the region on show is exported; the Austrian holiday stays out.
    EXPECT_THAT(
        exported, ElementsAre("ever/01/01 Neujahr deDE", "ever/12/25 Weihnachten deDE", "2027/04/05 Ostermontag deDE"));

    // Dropped back on the page, the file brings a deleted holiday back.
    Select({ 2 });
    kit::driver::Click(Page()->DeleteButton());
    ASSERT_EQ(Stored().size(), 3u);
    kit::driver::DropFiles(Page()->List(), { path });
    // The file holds three holidays, two of which are still stored. Those are not doubled: the
    // count goes from 3 to 4, not to 6.
    EXPECT_EQ(Stored().size(), 4u);
}

TEST_F(HolidayPageTest, TheExportOfAllRegionsAndAFailedExport)
{
    Open("_all");
    kit::driver::PressKey(Card(), B_LEFT_WINDOWS_RAW_KEY);
    kit::driver::Click(Page()->ExportButton());
    // The name is "hly_" and the menu label, and "_all" brings its own underscore, hence two in a
    // row.
    EXPECT_EQ(ExchangeFile::Parse(FileContents(HomePath("hly__all.xml"))).holidays.size(), 4u);

    // A folder in the file's place cannot be replaced.
    std::filesystem::create_directories(HomePath("hly_Deutsch.xml"));
    ASSERT_TRUE(kit::MenuDriver::Choose(Page()->RegionField(), { "Deutsch" }));
    kit::driver::Settle();
    // The first export has raised an alert of its own, which would spoil the count.
    Alerts().Clear();
    kit::driver::Click(Page()->ExportButton());
    ASSERT_EQ(Alerts().Count(), 1u);
    EXPECT_THAT(Alerts().Texts().front(), HasSubstr("The file could not be written:"));
    EXPECT_TRUE(std::filesystem::is_directory(HomePath("hly_Deutsch.xml")));
    // A failed export must leave no partly written file beside the folder.
    for (const auto& entry : std::filesystem::directory_iterator(HomePath()))
        EXPECT_THAT(entry.path().filename().string(), Not(HasSubstr(".part")));
}

TEST_F(HolidayPageTest, TheSecondEditionStartsWithTheSystemsRegion)
{
    // Edition and locale are set before the page opens, because the starting region is picked
    // then: "de_DE.UTF-8" becomes 'deDE'.
    SetEdition(Edition::Harveztone);
    setenv("LC_ALL", "de_DE.UTF-8", 1);
    Open();
    EXPECT_EQ(Lines().back(), " 3 from 4 'deDE'");
    // The item's own label has leading blanks, though the driver finds it as "Deutsch".
    Locked([] { EXPECT_STREQ(Page()->RegionField()->MenuItem()->Label(), "      Deutsch"); });
    // Ends the first card, so that the next Open starts from the changed locale.
    kit::driver::Click(Card()->FindView("_ok"));

    // A region that the menu does not offer has no item, and the export is named after its code.
    setenv("LC_ALL", "xx_XX.UTF-8", 1);
    Open();
    EXPECT_EQ(Lines().back(), " 0 from 4 'xxXX'");
    EXPECT_EQ(Locked([] { return Page()->ExportPath(); }), HomePath("hly_xxXX.xml"));
}

} // namespace
