// The real program's finance window, worked as a person would: rates typed, dropped, pasted and downloaded from a
// rate service on the loopback address, and found in the currency list after a restart.

#include "base/Text.h"
#include "kit/support/Spawn.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/Sandbox.h"
#include "tests/support/TestProject.h"
#include "tests/support/Wait.h"
#include "tests/support/XSession.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace {

using testing::HasSubstr;

constexpr const char* kCurrencies = "+EUR/EUR \t\t\t1.00000 \t\tEuroland\n"
                                    "+EUR/USD \t\t\t1.25000 \t\tUS-Dollar\n"
                                    "+EUR/GBP \t\t\t0.80000 \t\tBritish Pounds\n"
                                    "EUR/JPY \t\t\t160.00000 \t\tJapanese_Yen\n"
                                    "EUR/CHF \t\t\t1.50000 \t\tSwiss Franc\n"
                                    "EUR/NOK \t\t\t11.00000 \t\tNorwegian Krone\n";

// In the calendar window.
constexpr BPoint kFinanceButton(525, 38);
// In the finance window, 680 wide: the list's entries, and the pages' controls.
constexpr BPoint kExchangeRateEntry(70, 45);
constexpr BPoint kImportEntry(90, 62);
constexpr BPoint kExchangeMenu(555, 57);
constexpr BPoint kFactorField(350, 91);
constexpr BPoint kDownloadButton(450, 52);
constexpr BPoint kDropPlace(450, 150);
// In the open currency menu: the second item.
constexpr BPoint kSecondItem(60, 30);

class FinanceOnScreen : public testing::Test {
protected:
    FinanceOnScreen()
    {
        std::filesystem::copy_file(ProgramPath("harvetone"), fProgram, std::filesystem::copy_options::skip_existing);
        PutFile(fCurrencyList, kCurrencies);
        PutFile(HomePath(".config/HHarvetone/rate_service"), "host=127.0.0.1\naddress=" + fServer.Address() + "\n");
    }

    Process& Start()
    {
        Process& program = fSession.Start({ "env", std::string("HARVETONE_TODAY=") + kSampleProjectDay, fProgram,
            PutFile(HomePath("Joinery.hvn"), FileContents(SampleProjectPath())) });
        fCalendar = fSession.WaitForWindow("Joinery.hvn");
        return program;
    }

    void OpenFinances()
    {
        fSession.Focus(fCalendar);
        fSession.Click(fCalendar, kFinanceButton);
        fWindow = fSession.WaitForWindow("Finances: Joinery");
        fSession.Focus(fWindow);
    }

    // Answers the alerts that the program shows one after the other, each once it has written the trace line that
    // comes before it, which it writes only after the alert before has been answered.
    void AnswerAlerts(const Process& program, std::initializer_list<std::string_view> traces)
    {
        for (std::string_view trace : traces) {
            ASSERT_TRUE(XSession::WaitForOutput(program, trace)) << trace << "\n" << program.Output();
            fSession.Focus(fSession.WaitForWindow("-----aA-----"));
            fSession.Key("Return");
        }
        ASSERT_TRUE(fSession.WaitUntilGone("-----aA-----"));
        fSession.Focus(fWindow);
    }

    void Drop(const std::string& path)
    {
        const BPoint screen = fSession.FrameOf(fWindow).LeftTop() + kDropPlace;
        Process drop({ ProgramPath("drop_source"), std::to_string(fWindow), std::to_string(int(screen.x)),
            std::to_string(int(screen.y)), "text/uri-list", "file://" + path });
        ASSERT_EQ(drop.Wait(), 0);
    }

    void OfferOnClipboard(const std::string& text)
    {
        const Process& xclip
            = fSession.Start({ "xclip", "-quiet", "-selection", "clipboard", PutFile(SandboxPath("offer"), text) });
        ASSERT_TRUE(XSession::WaitForOutput(xclip, "Waiting"));
    }

    // It keeps to the bottom of its page.
    void ClickSave() { fSession.Click(fWindow, BPoint(530, fSession.FrameOf(fWindow).Height() - 30)); }

    const std::string fProgram = SandboxPath("harvetone");
    const std::string fCurrencyList = HomePath(".local/share/Harvetone/Language/money.list");
    LoopbackHttpServer fServer;
    XSession fSession;
    XSession::WindowId fCalendar = 0;
    XSession::WindowId fWindow = 0;
};

TEST_F(FinanceOnScreen, RatesTypedDroppedPastedAndFetchedStayInTheCurrencyList)
{
    fServer.Serve("/service/exchange.html", "<pre>[DATA FROM Loopback Bank]\nEUR/JPY\t162,5000\tYen\n</pre>\n");
    Process& program = Start();
    OpenFinances();

    // The dollar is typed in on the exchange-rate page and saved.
    fSession.Click(fWindow, kExchangeRateEntry);
    fSession.Click(fWindow, kExchangeMenu);
    ASSERT_TRUE(WaitUntil([&] { return !fSession.PopUps().empty(); }));
    fSession.Click(fSession.PopUps().back(), kSecondItem);
    ASSERT_TRUE(WaitUntil([&] { return fSession.PopUps().empty(); }));
    fSession.Click(fWindow, kFactorField);
    fSession.Type("1,5");
    fSession.Key("Return");
    ASSERT_TRUE(XSession::WaitForOutput(program, "WkInEdit USD: 1.50000"));
    ClickSave();
    ASSERT_TRUE(WaitUntil([&] { return Contains(FileContents(fCurrencyList), "+EUR/USD \t\t\t1.50000"); }));

    // The pound comes in a dropped file, the franc in a pasted text.
    fSession.Click(fWindow, kImportEntry);
    Drop(PutFile(HomePath("rates.txt"), "EUR/GBP\t0,8650\tBritish Pound\n"));
    ASSERT_NO_FATAL_FAILURE(AnswerAlerts(program, { "GBP new: '0.865000'" }));
    OfferOnClipboard("Swiss Franc,CHF,0.6,1.6543\n");
    fSession.Key("alt+v");
    ASSERT_NO_FATAL_FAILURE(AnswerAlerts(program, { "CHF new: '1.654300'" }));
    EXPECT_THAT(FileContents(fCurrencyList), HasSubstr("EUR/CHF \t\t\t1.50000 \t\tSwiss Franc\n")) << "not saved yet";

    // The yen comes from the rate service, and the download saves the list.
    fSession.Click(fWindow, kDownloadButton);
    ASSERT_NO_FATAL_FAILURE(AnswerAlerts(
        program, { "[Check host..]", "UPData from:  [DATA FROM Loopback Bank]", "JPY new: '162.500000'" }));
    ASSERT_TRUE(WaitUntil([&] { return Contains(FileContents(fCurrencyList), "EUR/JPY \t\t\t162.50000"); }));
    EXPECT_EQ(fServer.Requests(), 1);

    fSession.Focus(fCalendar);
    fSession.Key("alt+q");
    ASSERT_EQ(program.Wait(), 0) << program.Output();
    const std::string saved = FileContents(fCurrencyList);
    EXPECT_THAT(saved, HasSubstr("+EUR/USD \t\t\t1.50000 \t\tUS-Dollar\n"));
    EXPECT_THAT(saved, HasSubstr("+EUR/GBP \t\t\t0.86500 \t\tBritish Pounds*["));
    EXPECT_THAT(saved, HasSubstr("EUR/CHF \t\t\t1.65430 \t\tSwiss Franc*["));
    EXPECT_THAT(saved, HasSubstr("EUR/JPY \t\t\t162.50000 \t\tJapanese_Yen*["));

    // After a restart the program knows them: saving the list again with one more rate keeps them all.
    Process& again = Start();
    OpenFinances();
    fSession.Click(fWindow, kImportEntry);
    Drop(PutFile(HomePath("krone.txt"), "EUR/NOK\t11,5\tKrone\n"));
    ASSERT_NO_FATAL_FAILURE(AnswerAlerts(again, { "NOK new: '11.500000'" }));
    fSession.Click(fWindow, kExchangeRateEntry);
    ClickSave();
    ASSERT_TRUE(WaitUntil([&] { return Contains(FileContents(fCurrencyList), "EUR/NOK \t\t\t11.50000"); }));
    EXPECT_EQ(ReplaceAll(FileContents(fCurrencyList), "EUR/NOK \t\t\t11.50000", "EUR/NOK \t\t\t11.00000")
                  .substr(0, saved.find("EUR/NOK")),
        saved.substr(0, saved.find("EUR/NOK")));
}

} // namespace
