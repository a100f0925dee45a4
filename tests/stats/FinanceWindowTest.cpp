/*
 * Drives the finance window from outside, with clicks, keys, drops and posted messages, and checks
 * what it shows, what it posts to the application, the rates in memory and the currency list on
 * disk. The base fixture puts its own list in place of the shipped one, and its recording
 * application passes a fixed set of codes back to the window. A test opens the window with or
 * without a project, acts, lets the messages settle and then reads views through Locked. The
 * download tests add a loopback server and a fake ping. Teardown closes the window before the
 * project goes, and puts the shipped list back.
 */
#include "stats/MnyWin.h"

#include "base/Paths.h"
#include "base/ProjectLock.h"
#include "base/Text.h"
#include "kit/app/Clipboard.h"
#include "kit/interface/Button.h"
#include "kit/interface/CheckBox.h"
#include "kit/interface/KeyCodes.h"
#include "kit/interface/MenuField.h"
#include "kit/interface/OutlineListView.h"
#include "kit/interface/StringItem.h"
#include "kit/interface/StringView.h"
#include "kit/interface/TextView.h"
#include "kit/support/Autolock.h"
#include "kit/testing/AlertDriver.h"
#include "kit/testing/InputDriver.h"
#include "kit/testing/MenuDriver.h"
#include "model/STMoney.h"
#include "settings/Prefs.h"
#include "settings/Settings.h"
#include "tests/support/FakeProgram.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/RecordingApp.h"
#include "tests/support/Sandbox.h"
#include "tests/support/TestProject.h"
#include "widgets/TIOView.h"

#include <filesystem>
#include <gmock/gmock.h>
#include <mutex>

namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

// A dollar is worth 80 cents.
constexpr const char* kCurrencies = "+EUR/EUR \t\t\t1.00000 \t\tEuroland\n"
                                    "+EUR/USD \t\t\t1.25000 \t\tUS-Dollar\n"
                                    "+EUR/GBP \t\t\t0.80000 \t\tBritish Pounds\n"
                                    "EUR/CHF \t\t\t1.50000 \t\tSwiss Franc\n";

// Ann earns 20 euros an hour, Bob 4000 dollars a month for 40 hours a week: 25 dollars an hour. So the table costs
// 10 hours of Ann's (200 euros), 4 of Bob's (100 dollars, 80 euros) and the paint (12.50 euros): 292.50 euros.
constexpr const char* kSmallProject = "[ITW][Ann][ann@example.org][Shop][1][0][deDE][30]\n"
                                      "[CW][20.000][EUR]\n"
                                      "[ITW][Bob][bob@example.org][Yard][2][0][deDE][30]\n"
                                      "[CW][4000.000 M][USD]\n"
                                      "[ITO][Table][oak][oiled][2027/02/26][2027/02/19][0][2][2]\n"
                                      "[PB][1][5][1][3][1][1][  10:00][0][saw][11]\n"
                                      "[PB][6][9][1][3][2][0][   4:00][1][glue][12]\n"
                                      "[MT]Paint {12.5|EUR}\n"
                                      "[ITO][Chair][ash][raw][2027/03/01][2027/03/05][0][1][0]\n"
                                      "[PB][1][5][1][3][2][0][   6:00][0][turn][13]\n";

// The download button has to return to this label both after a finished download and after a host
// that gives no answer.
constexpr const char* kIdleDownloadLabel = "get Wechselkurse (Internet)";

// Orders are named O1, O2 and so on, with one job of 2 hours apiece. The job's last field is a 1
// followed by the order's number, so order 3 gets 13 and no two jobs share it.
std::string ProjectWithOrders(int count)
{
    std::string text = "[ITW][Ann][ann@example.org][Shop][1][0][deDE][30]\n[CW][20.000][EUR]\n";
    for (int order = 1; order <= count; ++order)
        text += StringPrintf("[ITO][O%d][-][-][2027/02/26][2027/02/19][0][1][2]\n"
                             "[PB][1][5][1][3][1][0][   2:00][0][work][1%d]\n",
            order, order);
    return text;
}

// Members are set up before the constructor body runs, so the shipped list has been read into
// memory by the time the body overwrites the file.
class FinanceWindowTest : public testing::Test {
protected:
    FinanceWindowTest()
    {
        // The file has to be written first: DeleteMe drops the list already loaded, and the next
        // getSTMoney reads it anew from this path.
        PutFile(fListPath, kCurrencies);
        STMoney::getSTMoney()->DeleteMe();
        STMoney::getSTMoney();
        const ProjectLock lock;
        // These globals outlive a test, and some tests change them, so both the constructor and
        // the destructor set them to the euro.
        cdWorker = cdMaterial = cdTarget = "EUR";
        // This frame is 580 wide, less than the window accepts. EscapeClosesTheWindow relies on
        // that when it expects a width of 680.
        Prefs::getSTPrefs()->m_win_rect = BRect(140, 120, 720, 320);
        Prefs::getSTPrefs()->use_infopopper = true;
    }

    // The order matters: an open menu goes first, then the window, then the project whose orders
    // and workers the window lists. The shipped file is back before DeleteMe, so whatever loads
    // the list next reads the shipped one.
    ~FinanceWindowTest() override
    {
        if (kit::MenuDriver::IsOpen())
            kit::MenuDriver::Dismiss();
        CloseWindow();
        fProject.reset();
        kit::driver::Settle();
        PutFile(fListPath, fShippedList);
        const ProjectLock lock;
        STMoney::getSTMoney()->DeleteMe();
        cdWorker = cdMaterial = cdTarget = "EUR";
    }

    void Open()
    {
        // While a window is open, getMnyWin returns that same one instead of a second.
        fWindow = MnyWin::getMnyWin({});
        {
            // Route reads fTarget when a message arrives at the application, so the target is
            // replaced under the same mutex.
            const std::lock_guard lock(fRouteMutex);
            fTarget = BMessenger(fWindow);
        }
        kit::driver::Settle();
    }

    void OpenWith(std::string_view project)
    {
        // The project must exist before the window is made, as the window fills its list from it.
        // An earlier project is destroyed by emplace, so close the window on it first.
        fProject.emplace(project);
        Open();
    }

    void CloseWindow()
    {
        // Tests that end with the window closed get here again from the destructor. A null pointer
        // or a messenger without a living window then means there is nothing to do.
        if (fWindow == nullptr || !BMessenger(fWindow).IsValid())
            return;
        fWindow->PostMessage('5000');
        // PostMessage returns at once. Waiting for this code keeps the project and the list from
        // being taken away while the window is still closing.
        fApp.Posts().WaitFor('WQMC');
        fWindow = nullptr;
    }

    // The application hands the window's own codes back to it.
    void Route(BMessage* message)
    {
        // Other codes are recorded by the application but not passed on, so tests can look them up
        // in Posts().
        constexpr uint32 kWindowCodes[] = { 'MN_x', 'MNwk', 'MNwi', 'MT__', 'Oyes', 'O_no', '5000' };
        if (std::ranges::find(kWindowCodes, message->what) == std::end(kWindowCodes))
            return;
        const std::lock_guard lock(fRouteMutex);
        fTarget.SendMessage(message);
    }

    // Takes the window's lock first and the project's second; keep that order to avoid a deadlock.
    // Calls nest, as when ListLabels calls List inside its own function, so one thread must be
    // able to take both locks repeatedly. The plain auto return type hands back a copy and no
    // reference, so strings and numbers can be used after the locks are gone.
    template <typename Function> auto Locked(Function&& function)
    {
        const BAutolock windowLock(fWindow);
        const ProjectLock projectLock;
        return function();
    }

    // The page has to exist, since its pointer is used unchecked. A missing view inside the page,
    // or one of another type, gives null. The returned pointer is valid only as long as the window
    // is open.
    template <typename View = BView> View* Find(const char* page, const char* name)
    {
        return Locked([&] { return dynamic_cast<View*>(fWindow->FindView(page)->FindView(name)); });
    }
    BOutlineListView* List() { return Find<BOutlineListView>("bview", "money_list"); }

    std::vector<std::string> ListLabels()
    {
        return Locked([&] {
            std::vector<std::string> labels;
            // The cast is unchecked, so every entry of the list must be a string item, headings
            // included.
            for (int32 index = 0; index < List()->CountItems(); ++index)
                labels.push_back(static_cast<BStringItem*>(List()->ItemAt(index))->Text());
            return labels;
        });
    }

    // Finds the first entry with exactly this label and clicks it at half its height, 30 to the
    // right of its left edge. "Prepare" is at index 1, so the frame of item 1 is used. A missing
    // label ends this helper only; the test itself goes on after the recorded failure.
    void Select(const std::string& label)
    {
        const std::vector<std::string> labels = ListLabels();
        const auto found = std::ranges::find(labels, label);
        ASSERT_NE(found, labels.end()) << label;
        const BRect frame = Locked([&] { return List()->ItemFrame(found - labels.begin()); });
        kit::driver::Click({ List(), BPoint(frame.left + 30, (frame.top + frame.bottom) / 2) });
        kit::driver::Settle();
    }

    std::string Info()
    {
        return Locked([&] { return std::string(Find<BStringView>("bview", "infview")->Text()); });
    }
    std::string CostText()
    {
        return Locked([&] { return std::string(Find<BTextView>("bview", "text_view")->Text()); });
    }
    bool Shows(const char* page)
    {
        return Locked([&] { return !fWindow->FindView(page)->IsHidden(); });
    }

    // Into the editor that a click opens, which has its text selected.
    void Type(const char* field, const std::string& text)
    {
        // The click opens the editor with its old text selected, so typing replaces it, and the
        // line break at the end enters the value.
        kit::driver::Click({ Find("wBox", field), BPoint(120, 10) });
        kit::driver::Type(fWindow, text + "\n");
        kit::driver::Settle();
    }
    std::string FieldText(const char* field)
    {
        return Locked([&] { return Find<TIOView>("wBox", field)->Text(); });
    }
    bool IsEnabled(const char* page, const char* button)
    {
        return Locked([&] { return Find<BButton>(page, button)->IsEnabled(); });
    }
    void ChooseCurrency(const char* page, const std::string& label)
    {
        // The exchange-rate page keeps its currency menu under "tMF"; for another page this takes
        // "wMF". Making one side a std::string compares the texts and not the pointers.
        ASSERT_TRUE(
            kit::MenuDriver::Choose(Find<BMenuField>(page, page == std::string("wBox") ? "tMF" : "wMF"), { label }));
        kit::driver::Settle();
    }

    // The labels of a currency menu, which is then closed again.
    std::vector<std::string> MenuLabels(const char* page, const char* field)
    {
        // The menu bar is looked up under the locks, but the click comes after they are released,
        // because the window needs its own lock to handle it.
        kit::driver::Click({ Locked([&] { return static_cast<BView*>(Find<BMenuField>(page, field)->MenuBar()); }) });
        std::vector<std::string> labels = kit::MenuDriver::Labels();
        kit::MenuDriver::Dismiss();
        return labels;
    }

    // The code must be in the list, as the entry is used unchecked. If the list has been dropped,
    // getSTMoney loads it from the file first, which lets a test check what was saved.
    static float RateOf(const char* code)
    {
        const ProjectLock lock;
        return STMoney::getSTMoney()->GetWkZgr(code)->rate;
    }

    // Somewhere on the import page, away from its button.
    void DropFile(const std::string& path) { kit::driver::DropFiles({ fWindow, BPoint(400, 150) }, { path }); }
    void DropText(std::string_view text) { kit::driver::DropText({ fWindow, BPoint(400, 150) }, text); }

    // Must stay above fShippedList, which is initialised from it.
    const std::string fListPath = PathBesideProgram("Language", "money.list");
    const std::string fShippedList = FileContents(fListPath);
    std::mutex fRouteMutex;
    BMessenger fTarget;
    // Declared after the mutex and the messenger that its handler uses, so it is made after them
    // and destroyed before them.
    RecordingApp fApp { [this](BMessage* message) { Route(message); } };
    kit::AlertDriver fAlerts;
    // Optional, so that it can be dropped or replaced in mid-test, once the window is closed.
    std::optional<TestProject> fProject;
    // Not owned: the window goes away through its own quitting, and the pointer is cleared
    // afterwards.
    MnyWin* fWindow = nullptr;
};

TEST_F(FinanceWindowTest, TheListOffersThePagesTheOrdersAndTheWorkers)
{
    OpenWith(kSmallProject);
    EXPECT_THAT(ListLabels(),
        ElementsAre("Preferences", "Prepare", "Exchange rate", "Drag/Paste/Updater", "Order: ", "Table", "Chair",
            "Capacity: ", "Ann", "Bob"));
    EXPECT_EQ(fWindow->Title(), "Finances: Test");
    EXPECT_EQ(Info(), "Please select..");
    // With a project the window waits for a choice; without one it would open on this page.
    EXPECT_FALSE(Shows("wBox"));

    Select("Prepare");
    EXPECT_TRUE(Shows("sBox"));
    EXPECT_EQ(Info(), "Prepare");
    Select("Drag/Paste/Updater");
    EXPECT_FALSE(Shows("sBox"));
    EXPECT_TRUE(Shows("dBox"));
}

// Six orders are still listed in full. With seven, the first five are followed by "....", which
// stands for the fifth order and not for the sixth.
TEST_F(FinanceWindowTest, ALongListOfOrdersEndsInAnEntryForTheFifth)
{
    OpenWith(ProjectWithOrders(6));
    EXPECT_THAT(ListLabels(), testing::IsSupersetOf({ "O1", "O2", "O3", "O4", "O5", "O6" }));
    // The first window has to be gone before its project is, and getMnyWin would otherwise return
    // it again.
    CloseWindow();
    fProject.reset();

    OpenWith(ProjectWithOrders(7));
    const std::vector<std::string> labels = ListLabels();
    const auto orders = std::ranges::find(labels, "Order: ");
    // The range covers the seven entries after the heading: five orders, the dots and the next
    // heading.
    EXPECT_THAT(std::vector(orders + 1, orders + 8), ElementsAre("O1", "O2", "O3", "O4", "O5", "....", "Capacity: "));

    Select("....");
    EXPECT_EQ(Info(), "Order: O5");
    EXPECT_EQ(fApp.Posts().WaitFor('OUIx').GetInt32("order"), Locked([&] { return fProject->OrderNamed("O5").id; }));
}

// The page starts with the euro, whose rate field is disabled because the other rates are given
// per euro.
TEST_F(FinanceWindowTest, WithoutAProjectTheWindowOpensOnTheExchangeRates)
{
    Open();
    EXPECT_THAT(ListLabels(),
        ElementsAre("Preferences", "Prepare", "Exchange rate", "Drag/Paste/Updater", "Order: ", "empty",
            "Capacity: ", "empty"));
    EXPECT_TRUE(Shows("wBox"));
    EXPECT_EQ(FieldText("MNwk"), "1.00000");
    EXPECT_FALSE(Locked([&] { return Find<TIOView>("wBox", "MNwk")->IsEnabled(); })) << "the euro is fixed";
}

TEST_F(FinanceWindowTest, AnEntryShowsItsCostTextAndTheRecordInTheEditors)
{
    OpenWith(kSmallProject);
    Select("Table");
    EXPECT_EQ(Info(), "Order: Table");
    EXPECT_TRUE(Shows("scroll_view"));
    EXPECT_THAT(CostText(), HasSubstr("\t\t200.00 EUR\n"));
    EXPECT_THAT(CostText(), HasSubstr("\t\t80.00 EUR\n"));
    EXPECT_THAT(CostText(), EndsWith("\t\t292.50 EUR"));
    EXPECT_EQ(fApp.Posts().WaitFor('OUIx').GetInt32("order"), Locked([&] { return fProject->OrderNamed("Table").id; }));

    // The order window has changed the memos.
    Locked([&] { fProject->OrderNamed("Table").memos = { "Paint {12.5|EUR}", "Wax {10|USD}" }; });
    // Tells the window that material has changed. The wax costs 10 dollars, at 1.25 to the euro 8
    // euros, so the total rises from 292.50 to 300.50.
    fWindow->PostMessage('MT__');
    kit::driver::Settle();
    EXPECT_THAT(CostText(), EndsWith("\t\t300.50 EUR"));
    EXPECT_EQ(Info(), "..needs update");

    // Bob has 4 open hours on the table and 6 on the chair: 10 hours at 25 dollars are 250
    // dollars, or 200 euros at 1.25.
    Select("Bob");
    EXPECT_EQ(Info(), "Capacity: Bob");
    EXPECT_THAT(CostText(), HasSubstr("250.00 USD\n"));
    EXPECT_THAT(CostText(), EndsWith("\t200.00 EUR\n"));
    // Workers are reported by position counted from 0, so Bob, the second, is 1.
    EXPECT_EQ(fApp.Posts().WaitFor('WUIx').GetInt32("worker"), 1);

    Select("Prepare");
    EXPECT_FALSE(Shows("scroll_view"));
}

TEST_F(FinanceWindowTest, AnEntryWhoseOrderHasGoneRebuildsTheList)
{
    OpenWith(kSmallProject);
    Select("Table");
    // Table is the order at position 0. The join makes sure that it is gone before the window
    // hears of a change.
    std::thread([&] {
        const ProjectLock lock;
        fProject->Orders().DeleteSingleOrder(0);
    }).join();
    fWindow->PostMessage('MT__');
    kit::driver::Settle();

    // The old entry is still listed at this point, or Select would fail. Clicking it makes the
    // window notice that the order is missing and build the list again.
    Select("Table");
    EXPECT_THAT(ListLabels(), testing::Not(testing::Contains("Table")));
    EXPECT_THAT(ListLabels(), testing::Contains("Chair"));
}

TEST_F(FinanceWindowTest, TheDefaultCurrenciesComeFromTheFavourites)
{
    Open();
    Select("Prepare");
    ASSERT_TRUE(kit::MenuDriver::Choose(Find<BMenuField>("sBox", "wMF"), { "USD - US-Dollar" }));
    kit::driver::Settle();
    EXPECT_EQ(Locked([] { return cdWorker; }), "USD");

    // Swiss Franc is left out: its line in the list has no leading plus, which marks a favourite.
    EXPECT_THAT(MenuLabels("sBox", "tMF"), ElementsAre("EUR - Euroland", "USD - US-Dollar", "GBP - British Pounds"));
    ASSERT_TRUE(kit::MenuDriver::Choose(Find<BMenuField>("sBox", "tMF"), { "GBP - British Pounds" }));
    kit::driver::Settle();
    EXPECT_EQ(Locked([] { return cdTarget; }), "GBP");
    // The two menus set separate globals, so choosing a target currency must leave the workers'
    // currency alone.
    EXPECT_EQ(Locked([] { return cdWorker; }), "USD");
}

TEST_F(FinanceWindowTest, TheExchangeRatePageEditsACurrencyAndSaveKeepsIt)
{
    OpenWith(kSmallProject);
    Select("Exchange rate");
    ChooseCurrency("wBox", "USD - US-Dollar");
    EXPECT_EQ(FieldText("MNwk"), "1.25000");
    EXPECT_EQ(FieldText("MNwi"), "US-Dollar");
    EXPECT_FALSE(IsEnabled("wBox", "Bsav"));

    // The rows build on one another. A comma counts as the decimal point, and reading stops at a
    // second one, so "1,234,5" gives 1.234. Zero, a word and a negative number are refused, which
    // leaves the 1.234 of the row before.
    const std::pair<const char*, float> typed[]
        = { { "1,2345", 1.2345f }, { "1,234,5", 1.234f }, { "0", 1.234f }, { "none", 1.234f }, { "-2", 1.234f } };
    for (const auto& [text, rate] : typed) {
        Type("MNwk", text);
        EXPECT_FLOAT_EQ(RateOf("USD"), rate) << text;
    }
    EXPECT_EQ(FieldText("MNwk"), "1.23400") << "a refused rate shows the rate that stays";
    EXPECT_TRUE(IsEnabled("wBox", "Bsav"));

    Type("MNwi", "Greenback");
    // Takes the dollar out of the favourites. In the menu it then moves below the separator, which
    // appears as an empty label, and joins the franc there.
    kit::driver::Click({ Find("wBox", "MNws") });
    kit::driver::Settle();
    EXPECT_THAT(MenuLabels("wBox", "tMF"),
        ElementsAre("EUR - Euroland", "GBP - British Pounds", "", "USD - Greenback", "CHF - Swiss Franc"));

    kit::driver::Click({ Find("wBox", "Bsav") });
    kit::driver::Settle();
    EXPECT_FALSE(IsEnabled("wBox", "Bsav"));
    // The line break right before EUR proves that the saved line has lost its plus.
    EXPECT_THAT(FileContents(fListPath), HasSubstr("\nEUR/USD \t\t\t1.23400 \t\tGreenback\n"));

    CloseWindow();
    {
        const ProjectLock lock;
        // Drops the list in memory, so the rate and name checked from here on can only come from
        // the saved file.
        STMoney::getSTMoney()->DeleteMe();
    }
    EXPECT_FLOAT_EQ(RateOf("USD"), 1.234f);
    Open();
    Select("Exchange rate");
    ChooseCurrency("wBox", "USD - Greenback");
    EXPECT_FALSE(Locked([&] { return Find<BCheckBox>("wBox", "MNws")->Value(); }));
    EXPECT_EQ(fAlerts.Count(), 0u);
}

TEST_F(FinanceWindowTest, AValueStaysWithTheCurrencyForWhichItWasTyped)
{
    Open();
    ChooseCurrency("wBox", "USD - US-Dollar");
    kit::driver::Click({ Find("wBox", "MNwk"), BPoint(120, 10) });
    // No line break follows, so the 3 is still in the open editor when the currency changes. It
    // has to be entered for the dollar, not for the pound chosen next.
    kit::driver::Type(fWindow, "3");
    ChooseCurrency("wBox", "GBP - British Pounds");
    kit::driver::Settle();

    EXPECT_FLOAT_EQ(RateOf("USD"), 3);
    EXPECT_FLOAT_EQ(RateOf("GBP"), 0.8f);
    EXPECT_EQ(FieldText("MNwk"), "0.80000");

    // Choosing the same entry again keeps the currency chosen last.
    Select("Prepare");
    Select("Exchange rate");
    EXPECT_EQ(FieldText("MNwk"), "0.80000");
}

TEST_F(FinanceWindowTest, AFailedSaveSaysSoAndLeavesSaveOn)
{
    Open();
    ChooseCurrency("wBox", "USD - US-Dollar");
    Type("MNwk", "2");
    // A directory at the file's path makes writing fail whatever the user's rights are.
    fs::remove(fListPath);
    fs::create_directory(fListPath);

    kit::driver::Click({ Find("wBox", "Bsav") });
    kit::driver::Settle();
    ASSERT_EQ(fAlerts.Count(), 1u);
    EXPECT_THAT(fAlerts.Texts()[0], HasSubstr("unable"));
    // Save stays available because the changed rate is still not on disk.
    EXPECT_TRUE(IsEnabled("wBox", "Bsav"));
    // The directory has to go, or the destructor could not write the shipped list back.
    fs::remove(fListPath);
}

TEST_F(FinanceWindowTest, RateTablesAreTakenOnlyOnTheImportPage)
{
    OpenWith(kSmallProject);
    Select("Exchange rate");
    // The same kind of text would set the dollar to 2.0 on the import page; here the rate stays
    // 1.25 and no alert comes up.
    DropText("US-Dollar,USD,0.5,2.0\n");
    EXPECT_EQ(fAlerts.Count(), 0u);
    EXPECT_FLOAT_EQ(RateOf("USD"), 1.25f);

    // The file ends without a line break, right after the last digit.
    Select("Drag/Paste/Updater");
    DropFile(PutFile(HomePath("rates.txt"), "[DATA FROM Test Bank]\nEUR/USD\t2,0000\tUS-Dollar\nEUR/GBP\t0,9"));
    // A source line in brackets is shown in an alert of its own, ahead of the summary.
    EXPECT_THAT(fAlerts.Texts(), ElementsAre("[DATA FROM Test Bank]", "Updated ISO:\n\nUSD GBP \n\n\t\t2 Updates "));
    EXPECT_EQ(fAlerts.Alerts()[0].buttons, std::vector<std::string> { " Aha " });
    EXPECT_FLOAT_EQ(RateOf("USD"), 2);
    EXPECT_FLOAT_EQ(RateOf("GBP"), 0.9f);

    // The exchange-rate page has turned to the euro, and the list is written only by Save.
    EXPECT_TRUE(Shows("dBox"));
    EXPECT_EQ(FieldText("MNwi"), "Euroland");
    EXPECT_TRUE(IsEnabled("wBox", "Bsav"));
    EXPECT_EQ(FileContents(fListPath), kCurrencies);

    // The cost texts convert by the new rate: Bob's 100 dollars are 50 euros now.
    Select("Table");
    EXPECT_THAT(CostText(), EndsWith("\t\t262.50 EUR"));
}

TEST_F(FinanceWindowTest, ADroppedTextStandsForItselfAndAPasteTakesTheClipboard)
{
    const auto offer = [](const std::string& text) {
        // The clipboard must be locked while it is cleared and filled, and the new data reaches
        // other readers with Commit.
        be_clipboard->Lock();
        be_clipboard->Clear();
        be_clipboard->Data()->AddData("text/plain", B_MIME_TYPE, text.data(), text.size());
        be_clipboard->Commit();
        be_clipboard->Unlock();
    };
    Open();
    Select("Drag/Paste/Updater");
    // Offers 1.8 while the drop below carries 1.6543, so the rate shows which of the two texts was
    // read.
    offer("Swiss Franc,CHF,0.6,1.8 Realtime Kurs\n");

    DropText("Swiss Franc,CHF,0.6,1.6543");
    EXPECT_FLOAT_EQ(RateOf("CHF"), 1.6543f);

    Select("Drag/Paste/Updater");
    kit::driver::PressChar(fWindow, 'v', B_COMMAND_KEY);
    kit::driver::Settle();
    // The words after the last number do not spoil it: "1.8 Realtime Kurs" is read as 1.8.
    EXPECT_FLOAT_EQ(RateOf("CHF"), 1.8f);
    EXPECT_EQ(fAlerts.Count(), 2u);
}

// Only the first 16384 bytes of a file are read. Here they end inside the dollar's rate, which is not read cut short.
TEST_F(FinanceWindowTest, ALongFileIsReadWithoutACutRate)
{
    // The 27 are the 11 letters of the name and the 16 bytes from ",CHF" to the line break. The
    // line thus fills 16364 bytes and leaves 20, which end after "US-Dollar,USD,0.8,1.".
    const std::string first = "Swiss Franc" + std::string(16364 - 27, '.') + ",CHF,0.6,1.6543\n";
    ASSERT_EQ(first.size(), 16364u);
    const std::string path = PutFile(HomePath("long.csv"), first + "US-Dollar,USD,0.8,1.2345\nPound,GBP,1.1,0.9\n");

    Open();
    Select("Drag/Paste/Updater");
    DropFile(path);
    EXPECT_FLOAT_EQ(RateOf("CHF"), 1.6543f);
    // Reading the cut rate would have given 1. The pound's line lies wholly beyond the limit, so
    // its rate stays too.
    EXPECT_FLOAT_EQ(RateOf("USD"), 1.25f);
    EXPECT_FLOAT_EQ(RateOf("GBP"), 0.8f);
}

class FinanceDownloadTest : public FinanceWindowTest {
protected:
    FinanceDownloadTest()
    {
        // The host is what gets pinged and the address is where the page is fetched, so both lead
        // to the local server. The setting is written before the window opens.
        PutFile(HomePath(".config/HHarvetone/rate_service"), "host=127.0.0.1\naddress=" + fServer.Address() + "\n");
        Open();
        Select("Drag/Paste/Updater");
    }

    // The tests read alerts and files right after this, so they count on the download having ended
    // when Settle returns.
    void Download()
    {
        kit::driver::Click({ Find("dBox", "Bcur") });
        kit::driver::Settle();
    }

    std::string DownloadLabel()
    {
        return Locked([&] { return std::string(Find<BButton>("dBox", "Bcur")->Label()); });
    }

    // Made before the constructor body, which writes its address into the setting.
    LoopbackHttpServer fServer;
};

TEST_F(FinanceDownloadTest, TheServicesPageIsReadAndSavedAtOnce)
{
    const FakeProgram ping("ping");
    fServer.Serve("/service/exchange.html", "<html><pre>\nEUR/USD\t1,1820\tUS-Dollar\nEUR/GBP\t0,8650\tPound\n</pre>");
    Download();

    EXPECT_THAT(ping.WaitForCall(), ElementsAre("-c1", "127.0.0.1"));
    EXPECT_EQ(fServer.Requests(), 1);
    EXPECT_THAT(fAlerts.Texts(), ElementsAre("Check host..", "Updated ISO:\n\nUSD GBP \n\n\t\t2 Updates "));
    // Unlike a dropped table, a download is saved without a click on Save. The entries keep their
    // plus and their own names, so "Pound" from the page does not replace "British Pounds", and a
    // stamp is added.
    EXPECT_THAT(FileContents(fListPath), HasSubstr("+EUR/USD \t\t\t1.18200 \t\tUS-Dollar*["));
    EXPECT_THAT(FileContents(fListPath), HasSubstr("+EUR/GBP \t\t\t0.86500 \t\tBritish Pounds*["));
    EXPECT_EQ(DownloadLabel(), kIdleDownloadLabel);
    // The downloaded page must not stay behind in the temporary folder.
    for (const auto& entry : fs::directory_iterator(fs::path(TemporaryFilePath("x")).parent_path()))
        EXPECT_FALSE(entry.path().filename().string().starts_with("get_this_")) << entry.path();
}

TEST_F(FinanceDownloadTest, AHostThatDoesNotAnswerIsNotAskedForThePage)
{
    // The 1 makes the fake ping fail, so the download has to stop before it asks the server.
    const FakeProgram ping("ping", 1);
    Download();
    EXPECT_THAT(fAlerts.Texts(), ElementsAre("Check host..", "no Host / no connect.."));
    EXPECT_EQ(fServer.Requests(), 0);
    EXPECT_EQ(DownloadLabel(), kIdleDownloadLabel);
    EXPECT_EQ(FileContents(fListPath), kCurrencies);
}

TEST_F(FinanceDownloadTest, AMissingPageChangesNothing)
{
    const FakeProgram ping("ping");
    // Nothing has been served, so the host answers but the one request finds no page.
    Download();
    EXPECT_THAT(fAlerts.Texts(), ElementsAre("Check host..", "exchange fail.."));
    EXPECT_EQ(fServer.Requests(), 1);
    EXPECT_EQ(FileContents(fListPath), kCurrencies);
}

TEST_F(FinanceDownloadTest, AServiceSettingThatWouldBeAnOptionIsRefused)
{
    const FakeProgram ping("ping");
    // A host that begins with a dash would reach ping as an option. It must be turned down before
    // ping is started, with the same message as for a silent host.
    PutFile(HomePath(".config/HHarvetone/rate_service"), "host=-f\naddress=" + fServer.Address() + "\n");
    Download();
    EXPECT_TRUE(ping.Calls().empty());
    EXPECT_THAT(fAlerts.Texts(), ElementsAre("Check host..", "no Host / no connect.."));
}

TEST_F(FinanceWindowTest, EscapeClosesTheWindowWhichComesBackAtItsPlaceAndSize)
{
    OpenWith(kSmallProject);
    EXPECT_EQ(MnyWin::getMnyWin({}), fWindow);
    EXPECT_EQ(fWindow->Bounds().Width(), 680) << "the narrowest the window may be";

    Select("Table");
    kit::driver::PressKey(fWindow, B_F1_KEY);
    // The key is pressed after a click on an entry, when the list and not the window's page has
    // the focus.
    EXPECT_EQ(fApp.Posts().With('OPTO').size(), 1u) << "the function keys work while the list has the focus";

    kit::driver::ResizeWindow(fWindow, 900, 600);
    kit::driver::MoveWindow(fWindow, BPoint(321, 123));
    kit::driver::PressKey(fWindow, B_ESCAPE_KEY);
    // Escape posts the code to the application, and Route hands it back to the window, which then
    // closes.
    EXPECT_THAT(fApp.Posts().Codes(), HasSubstr("5000"));
    fApp.Posts().WaitFor('WQMC');
    // This test closes the window without CloseWindow, so it clears the pointer itself.
    fWindow = nullptr;

    Open();
    // The corner is the one the window was moved to. The size is 1001 - 321 = 680 by 363 - 123 =
    // 240, not the 900 by 600 asked for.
    EXPECT_EQ(fWindow->Frame(), BRect(321, 123, 1001, 363));
}

} // namespace
