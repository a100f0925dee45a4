/*
 * Feeds rate tables in five text formats to the import and checks which format took effect, which
 * rates changed and how the entries are named afterwards. The fixture writes a small currency list
 * and reloads the shared STMoney from it; Read changes that object in place, and Changes reports
 * the difference from the starting rates. Tables of cases therefore load the list afresh for each
 * case. The destructor restores the shipped list.
 */
#include "stats/RateTable.h"

#include "base/Paths.h"
#include "base/Text.h"
#include "kit/testing/AlertDriver.h"
#include "model/STMoney.h"
#include "tests/support/FixedClock.h"
#include "tests/support/Sandbox.h"

#include <gmock/gmock.h>

namespace {

// Handed to the import as a fixed text, so the expected names do not depend on the day.
constexpr const char* kStamp = "*[2027/01/02]";

// Two of the entries carry a stamp of an earlier import.
constexpr const char* kCurrencies = "; rates per euro\n"
                                    "+EUR/EUR \t\t\t1.00000 \t\tEuroland\n"
                                    "+EUR/USD \t\t\t1.35000 \t\tUS-Dollar\n"
                                    "+EUR/GBP \t\t\t0.80000 \t\tBritish Pounds*[2009/01/01]\n"
                                    "EUR/JPY \t\t\t120.00000 \t\tJapanese_Yen*[2009/01/01]\n"
                                    "EUR/BEF \t\t\t40.00000 \t\tBelgian Franc\n"
                                    "EUR/CHF \t\t\t1.50000 \t\tSwiss Franc\n";

class RateTableTest : public testing::Test {
protected:
    RateTableTest() { Load(kCurrencies); }

    ~RateTableTest() override
    {
        // The file comes first, so that the list loaded after DeleteMe is the shipped one.
        PutFile(fPath, fShippedList);
        STMoney::getSTMoney()->DeleteMe();
    }

    // The list in memory has to be dropped and loaded again after the file is written, or the old
    // rates would stay in use.
    void Load(std::string_view list)
    {
        STMoney::getSTMoney()->DeleteMe();
        PutFile(fPath, list);
        STMoney::getSTMoney();
    }

    RateImport Read(std::string_view text) { return RateTable(*STMoney::getSTMoney(), kStamp).Read(text); }

    static float RateOf(const char* code) { return STMoney::getSTMoney()->GetWkZgr(code)->rate; }
    // The reference ends with the list it belongs to, so fetch it again after a Load.
    static const Wechselkurs& Entry(const char* code) { return *STMoney::getSTMoney()->GetWkZgr(code); }

    // The rates of the currencies that the list began with, as "BEF=40.3399 CHF=1.5 ...", for those that changed.
    static std::string Changes()
    {
        // The values repeat the rates of kCurrencies and must be changed along with them. The euro
        // is left out, as an import sets it to 1 anyway.
        const std::pair<const char*, float> before[]
            = { { "USD", 1.35f }, { "GBP", 0.8f }, { "JPY", 120 }, { "BEF", 40 }, { "CHF", 1.5f } };
        std::string changes;
        for (const auto& [code, rate] : before) {
            // The result follows the order of this table and not that of the text read, so a text
            // with CHF before BEF still gives BEF first.
            if (RateOf(code) != rate)
                changes += StringPrintf("%s=%g ", code, RateOf(code));
        }
        return changes;
    }

    kit::AlertDriver fAlerts;
    const std::string fPath = PathBesideProgram("Language", "money.list");
    const std::string fShippedList = FileContents(fPath);
};

TEST_F(RateTableTest, EachFormatReadsItsKindOfTable)
{
    // Format 0 means that no format took a rate. With two numbers in a row, as in formats 1 to 3,
    // the second is the rate: 40.3399 and not 0.02479. In the pairs of format 4 a point groups
    // thousands and a comma marks decimals, so "1.234,56" is 1234.56.
    const struct {
        const char* what;
        const char* text;
        int32 format;
        const char* changes;
    } cases[] = {
        { "comma-separated", "Belgian Franc,BEF,0.02479,40.3399\nSwiss Franc,CHF,0.6045,1.6543\n", 1,
            "BEF=40.3399 CHF=1.6543 " },
        { "code first, by tabs and blanks", "BEF\t0,02479\t40,33990  Belgian\tFranc\nCHF 0,6045 1,6543 Swiss\n", 2,
            "BEF=40.3399 CHF=1.6543 " },
        { "indented lines under a heading",
            "Rates of the day\n\tBEF\t0,02479\t40,33990\tBelgian\tFranc\n\tCHF\t0,6045\t1,6543\tSwiss\tFranc\n", 3,
            "BEF=40.3399 CHF=1.6543 " },
        { "EUR/ pairs, with a point between thousands", "EUR/GBP\t0,8790\tBritish Pound\nEUR/JPY\t1.234,56\tYen\n", 4,
            "GBP=0.879 JPY=1234.56 " },
        { "tab-led fields", "\tBEF\t40,33990\tBelgian\tFranc\n\tCHF\t1,6543\tSwiss\n", 5, "BEF=40.3399 CHF=1.6543 " },
        { "lines that end in CR LF", "Belgian Franc,BEF,0.02479,40.3399\r\nSwiss Franc,CHF,0.6045,1.6543\r\n", 1,
            "BEF=40.3399 CHF=1.6543 " },
        { "a title line without a comma stops format 1, and no other finds a code",
            "Rates of the day\nBelgian Franc,BEF,0.02479,40.3399\n", 0, "" },
        { "the first format that takes a rate ends the reading",
            "Swiss Franc,CHF,0.6045,1.6543\nEUR/GBP\t0,8790\tBritish Pound\n", 1, "CHF=1.6543 " },
        { "a later line that another format would read is left", "GBP 0,8 0,8790\nEUR/JPY\t1.234,56\tYen\n", 2,
            "GBP=0.879 " },
        { "codes that the list lacks are passed over", "Dollar,XYZ,1,2\nBelgian Franc,BEF,0.02479,40.3399\n", 1,
            "BEF=40.3399 " },
        { "twelve bytes are too few", "A,BEF,1,40.3", 0, "" },
    };
    for (const auto& test : cases) {
        // Without a fresh list, the rates taken in one case would show up as changes in the next.
        Load(kCurrencies);
        const RateImport import = Read(test.text);
        EXPECT_EQ(import.format, test.format) << test.what;
        EXPECT_EQ(Changes(), test.changes) << test.what;
    }
}

TEST_F(RateTableTest, OnlyPositiveNumbersAboveTheThresholdAreTaken)
{
    // A rate of 0.0004 is too small and 0.0009 is enough, except in format 5. The value 1e39 is
    // refused because it exceeds the largest float, about 3.4e38. Blanks before a number and words
    // after it do no harm.
    const struct {
        const char* text;
        const char* changes;
    } cases[] = {
        { "Tiny,BEF,1,0.0004\n", "" },
        { "Tiny,BEF,1,0.0009\n", "BEF=0.0009 " },
        { "EUR/BEF\t0,0009\tBelgian Franc\n", "BEF=0.0009 " },
        { "\tBEF\t0,0009\tBelgian\n", "" }, // format 5 wants 0.001
        { "\tBEF\t0,0011\tBelgian\n", "BEF=0.0011 " },
        { "Belgian Franc,BEF,0.02479,n/a\n", "" },
        { "Belgian Franc,BEF,0.02479,-40.3399\n", "" },
        { "Belgian Franc,BEF,0.02479,0\n", "" },
        { "Belgian Franc,BEF,0.02479,nan\n", "" },
        { "Belgian Franc,BEF,0.02479,1e39\n", "" },
        { "Belgian Franc,BEF,0.02479,  40.3399 francs\n", "BEF=40.3399 " },
    };
    for (const auto& test : cases) {
        Load(kCurrencies);
        Read(test.text);
        EXPECT_EQ(Changes(), test.changes) << test.text;
    }
}

// The last entry of each text is cut short. Formats 4 and 5 look a fixed way past each mark, but never past the end.
TEST_F(RateTableTest, ATextCutShortIsReadUpToItsEnd)
{
    // A number that breaks off is taken as far as it goes: "1.23" becomes 123 in format 4, where
    // the point groups thousands, and "40,3" becomes 40.3 in format 5. If the rate's field is
    // missing altogether, the currency keeps its rate, and the entries before it still count.
    const struct {
        const char* text;
        const char* changes;
    } cases[] = {
        { "Swiss Franc,CHF,0.6045,1.6543\nBelgian Franc,BEF,0.02", "CHF=1.6543 " },
        { "EUR/GBP\t0,8790\tBritish Pound\nEUR/JPY\t1.23", "GBP=0.879 JPY=123 " },
        { "EUR/GBP\t0,8790\tBritish Pound\nEUR/JP", "GBP=0.879 " },
        { "EUR/GBP\t0,8790\tBritish Pound\nEUR/", "GBP=0.879 " },
        { "\tCHF\t1,6543\tSwiss\n\tBEF\t40,3", "BEF=40.3 CHF=1.6543 " },
        { "\tCHF\t1,6543\tSwiss\n\tBE", "CHF=1.6543 " },
        { "\tCHF\t1,6543\tSwiss,\t", "CHF=1.6543 " },
    };
    for (const auto& test : cases) {
        Load(kCurrencies);
        Read(test.text);
        EXPECT_EQ(Changes(), test.changes) << test.text;
    }
}

TEST_F(RateTableTest, TakenRatesAreStampedMarkedAndSummed)
{
    const RateImport import = Read("British Pound,GBP,1.1,0.8790\nBelgian Franc,BEF,0.02479,40.3399\n");
    EXPECT_EQ(import.updates, 2);
    EXPECT_EQ(import.Summary(), "Updated ISO:\n\nGBP BEF \n\n\t\t2 Updates ");

    // The name stays the list's own "British Pounds", not the "British Pound" of the text, and
    // carries one stamp instead of two.
    EXPECT_EQ(Entry("GBP").name, "British Pounds*[2027/01/02]") << "the older stamp is replaced";
    EXPECT_EQ(Entry("BEF").name, "Belgian Franc*[2027/01/02]");
    // The menu text is kept free of the stamp.
    EXPECT_EQ(Entry("BEF").display, "BEF - Belgian Franc");
    EXPECT_TRUE(Entry("GBP").imported);
    EXPECT_FALSE(Entry("JPY").imported);
    // A currency that the text does not mention keeps its old stamp.
    EXPECT_EQ(Entry("JPY").name, "Japanese_Yen*[2009/01/01]");

    EXPECT_EQ(Read("nothing to be read here").Summary(), "Updated ISO:\n\n\n\n\t\t0 Updates ");
}

TEST_F(RateTableTest, TheEuroIsSetBackToOneByEveryImport)
{
    // Starts with a wrong rate for the euro, to show that even an empty text, which updates
    // nothing, puts it right.
    Load(ReplaceAll(kCurrencies, "1.00000 \t\tEuroland", "1.20000 \t\tEuroland"));
    Read("");
    EXPECT_EQ(RateOf("EUR"), 1);

    // The text's own rate of 1.5 for the euro must not last either.
    Read("Euro,EUR,1,1.5\nBelgian Franc,BEF,0.02479,40.3399\n");
    EXPECT_EQ(RateOf("EUR"), 1);
    EXPECT_EQ(RateOf("BEF"), 40.3399f);

    // A list without a euro entry has nothing to set back, and the import has to work all the
    // same.
    Load("EUR/USD \t\t\t1.35000 \t\tUS-Dollar\n");
    EXPECT_EQ(Read("US-Dollar,USD,0.7,1.4\n").updates, 1);
    EXPECT_EQ(RateOf("USD"), 1.4f);
}

TEST_F(RateTableTest, StampAndSourceTag)
{
    // TodaysStamp goes by the current day, so the clock is held for this test.
    const FixedClock clock("2010/04/06");
    EXPECT_EQ(RateTable::TodaysStamp(), "*[2010/04/06]");

    EXPECT_EQ(RateTable::SourceTag("[DATA FROM Central Bank]\nEUR/USD\t1,3"), "[DATA FROM Central Bank]");
    // The tag may stand anywhere in the text and ends at the first closing bracket, so " y]" is
    // left off. Without a closing bracket there is no tag.
    EXPECT_EQ(RateTable::SourceTag("<p>[DATA FROM x] y]</p>"), "[DATA FROM x]");
    EXPECT_EQ(RateTable::SourceTag("[DATA FROM nowhere"), "");
    EXPECT_EQ(RateTable::SourceTag("EUR/USD\t1,3"), "");
}

} // namespace
