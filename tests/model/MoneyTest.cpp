/*
 * Checks the list of exchange rates from its text lines up to the currency menus: parsing, writing
 * back, conversion and the alerts for missing files and unknown codes. The tests work on the
 * money.list beside the program and on the one STMoney object of the process. The fixture
 * therefore drops that object before and after each test and puts the shipped file back.
 */
#include "model/STMoney.h"

#include "base/Paths.h"
#include "kit/app/Message.h"
#include "kit/interface/MenuItem.h"
#include "kit/interface/PopUpMenu.h"
#include "kit/testing/AlertDriver.h"
#include "model/MoneyList.h"
#include "tests/support/Sandbox.h"

#include <filesystem>
#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

class Money : public testing::Test {
protected:
    // With the object dropped, the first getSTMoney() in a test loads the file as that test has
    // prepared it.
    Money() { STMoney::getSTMoney()->DeleteMe(); }

    ~Money() override
    {
        // A test may leave no file or even a directory at this path, and a directory would keep
        // the file from being written.
        std::filesystem::remove_all(fPath);
        PutFile(fPath, fShippedList);
        STMoney::getSTMoney()->DeleteMe();
    }

    // Must come before anything else in a test asks for STMoney. It writes the file but doesn't
    // drop an object that is already loaded.
    STMoney& Load(std::string_view text)
    {
        PutFile(fPath, text);
        return *STMoney::getSTMoney();
    }

    kit::AlertDriver fAlerts;
    const std::string fPath = PathBesideProgram("Language", "money.list");
    // Reads from fPath, so it has to be declared after it.
    const std::string fShippedList = FileContents(fPath);
};

// The first three letters of each label.
std::vector<std::string> Codes(const BMenu& menu)
{
    std::vector<std::string> codes;
    // An empty label gives an empty code, which is how a gap between groups shows in the expected
    // lists.
    for (int32 index = 0; index < menu.CountItems(); ++index)
        codes.push_back(std::string(menu.ItemAt(index)->Label()).substr(0, 3));
    return codes;
}

TEST_F(Money, ReadsWrittenAndHandWrittenLines)
{
    // The lines vary the decimal sign, the blanks, the line end and the missing parts. A name
    // keeps what follows its '*', while the display text stops before it: "Yen*old" is shown as
    // "JPY - Yen". A line without a rate gets 0.
    const struct {
        const char* line;
        Wechselkurs::Kind kind;
        float rate;
        const char* name;
        const char* display;
        bool update;
    } cases[] = {
        { "+EUR/USD \t\t\t1,35000 \t\tUS-Dollar\n", Wechselkurs::kFavourite, 1.35f, "US-Dollar", "USD - US-Dollar",
            true },
        { "EUR/JPY 125 Yen*old\r\n", Wechselkurs::kCurrency, 125, "Yen*old", "JPY - Yen", true },
        { "EUR/EUR\t1.0\tEuro, + more", Wechselkurs::kCurrency, 1, "Euro, + more", "EUR - Euro, + more", false },
        { "EUR/xAU", Wechselkurs::kCurrency, 0, "", "xAU - ", false },
    };
    for (const auto& [line, kind, rate, name, display, update] : cases) {
        const std::vector<Wechselkurs> entries = ParseMoneyList(line);
        ASSERT_EQ(entries.size(), 1u) << line;
        const Wechselkurs& entry = entries[0];
        EXPECT_EQ(std::tie(entry.kind, entry.rate, entry.name, entry.display, entry.update),
            std::tie(kind, rate, name, display, update));
    }
}

TEST_F(Money, SavingKeepsRemarksStrayLinesFavouritesAndTheOrder)
{
    // The two lines with a rate count as quotes. On saving, "x" and the empty line are dropped,
    // whereas the remark, "no currency here" and "EUR/U" stay in place. Rates are written with
    // five decimals, so 0.123456 becomes 0.12346.
    STMoney& money = Load("; rates\nEUR/CHF 0.9 Franc\nx\n\nno currency here\nEUR/U\n+EUR/USD 1.1 Dollar\n");
    EXPECT_EQ(money.CountValidQuotes(), 2);
    money.GetWkZgr("CHF - Franc")->rate = 0.123456f;

    ASSERT_TRUE(money.SaveToFile());
    EXPECT_EQ(FileContents(fPath),
        "; rates\nEUR/CHF \t\t\t0.12346 \t\tFranc\nno currency here\nEUR/U\n+EUR/USD \t\t\t1.10000 \t\tDollar\n");
}

TEST_F(Money, TheShippedListIsInTheWritersForm)
{
    STMoney& money = *STMoney::getSTMoney();
    for (const char* code : { "EUR", "USD", "GBP", "JPY", "CNY", "ATS" })
        EXPECT_GT(money.GetUWFactor(code, "USD"), 0) << code;
    // Reading and writing must give the same bytes, so a hand edit of the shipped file in another
    // layout fails here.
    EXPECT_EQ(MoneyListText(ParseMoneyList(fShippedList)), fShippedList);
    EXPECT_EQ(fAlerts.Count(), 0u);
}

TEST_F(Money, AMissingFileGivesTheBuiltInTableAfterAnAlert)
{
    std::filesystem::remove(fPath);
    STMoney& money = *STMoney::getSTMoney();

    EXPECT_THAT(fAlerts.Texts(), ElementsAre(" missing File: \n" + fPath));
    EXPECT_FALSE(std::filesystem::exists(fPath));
    // Rates are units per euro. A conversion divides by the rate of the source and multiplies by
    // that of the target: dollars to yen give 125 / 1.35, about 92.6.
    EXPECT_FLOAT_EQ(money.GetUWFactor("EUR", "USD"), 1.35f);
    EXPECT_FLOAT_EQ(money.GetUWFactor("GBP", "EUR"), 1 / 0.879f);
    EXPECT_FLOAT_EQ(money.GetUWFactor("USD", "JPY"), 125 / 1.35f);
    EXPECT_EQ(money.GetWkZgr("---"), nullptr);
}

TEST_F(Money, EachUnknownCodeIsReportedOnceAndConvertsToNothing)
{
    STMoney& money = Load("EUR/USD 1.25 Dollar\nEUR/NIL 0 Worthless\n");
    // Equal codes give 1 without an alert, even for an unknown code. A known currency with the
    // rate 0 gives 0, also without an alert.
    EXPECT_EQ(money.GetUWFactor("ABC", "ABC"), 1);
    EXPECT_EQ(money.GetUWFactor("NIL", "USD"), 0);
    EXPECT_EQ(fAlerts.Count(), 0u);

    // The second call with ABC adds no alert. The alert for XYZ lists ABC as the code that was
    // already unknown.
    EXPECT_EQ(money.GetUWFactor("ABC", "USD"), 0);
    EXPECT_EQ(money.GetUWFactor("USD", "ABC"), 0);
    EXPECT_EQ(money.IsoHasWIndex("XYZ"), -1);
    EXPECT_THAT(fAlerts.Texts(),
        ElementsAre(" New unknown ISO: ABC\n Unknown ISO: ", " New unknown ISO: XYZ\n Unknown ISO:  ABC"));
}

TEST_F(Money, AFailedSaveIsReported)
{
    STMoney& money = *STMoney::getSTMoney();
    // The list is loaded before the file goes, or the alert for a missing file would come first. A
    // directory of the same name then makes opening for writing fail.
    std::filesystem::remove(fPath);
    std::filesystem::create_directory(fPath);

    EXPECT_FALSE(money.SaveToFile());
    EXPECT_THAT(fAlerts.Texts(), ElementsAre("\t...missing InfoServer\nExchange Info -  ... unable to open\n"));
}

TEST_F(Money, MenusPutFavouritesFirstAndKeepTheMark)
{
    const STMoney& money = Load("EUR/AAA 1 a\n+EUR/BBB 1 b\n; remark\n+EUR/CCC 1 c\nEUR/DDD 1 d\n+EUR/EEE 1 e\n"
                                "+EUR/FFF 1 f\n+EUR/GGG 1 Gulden*[2010]\n");
    BPopUpMenu menu("currencies");
    money.FillMoneyPopUp(&menu, 'WD_4', false);
    // With false the menu holds favourites alone, with a gap after the fourth. With true all
    // favourites come first and the gap parts them from the rest.
    ASSERT_THAT(Codes(menu), ElementsAre("BBB", "CCC", "EEE", "FFF", "", "GGG"));

    // The gap counts as an item, so index 5 is GGG. After the refill GGG stands at index 4, and
    // the mark must have followed the currency, not the place.
    menu.ItemAt(5)->SetMarked(true);
    money.FillMoneyPopUp(&menu, 'MN_d', true);
    EXPECT_THAT(Codes(menu), ElementsAre("BBB", "CCC", "EEE", "FFF", "GGG", "", "AAA", "DDD"));
    ASSERT_NE(menu.FindMarked(), nullptr);
    const BMessage& message = *menu.FindMarked()->Message();
    EXPECT_EQ(message.what, 'MN_d');
    for (const auto& [field, expected] : { std::pair { "_isoID", "GGG" }, { "_name", "GGG" },
             { "_isoInf", "Gulden*[2010]" }, { "_isoExt", "GGG - Gulden" } })
        EXPECT_EQ(std::string(message.GetString(field, "")), expected);
}

TEST_F(Money, AMenuIsNeverLeftEmpty)
{
    BPopUpMenu menu("currencies");
    // Without a favourite the short menu falls back to four fixed currencies, although none of
    // them is in the loaded list.
    Load("EUR/AAA 1 no favourite\n").FillMoneyPopUp(&menu, 'WD_4', false);
    ASSERT_THAT(Codes(menu), ElementsAre("EUR", "GBP", "JPY", "USD"));
    EXPECT_EQ(std::string(menu.ItemAt(1)->Message()->GetString("_name", "")), "GBP");
}

}
