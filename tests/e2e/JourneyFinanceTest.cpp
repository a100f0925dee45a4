// The finances of the sample project: the dollar's rate comes in a table dropped on the finance window, an order
// gets a memo with an amount in dollars in the order window, and the finance window's cost text of that order gives
// the amount in euros at the dropped rate.

#include "kit/support/Spawn.h"
#include "tests/e2e/JourneyFixture.h"
#include "tests/support/Sandbox.h"
#include "tests/support/TestProject.h"
#include "tests/support/Wait.h"

#include <gmock/gmock.h>

namespace {

using testing::HasSubstr;

// The calendar window's buttons of the order window and the finance window.
constexpr BPoint kOrderButton(85, 38);
constexpr BPoint kFinanceButton(525, 38);

// The finance window's list: the import page, and the fourth order, Oak stairs.
constexpr BPoint kImportEntry(90, 62);
constexpr BPoint kOakStairsEntry(70, 148);
constexpr BPoint kDropPlace(450, 150);
constexpr BPoint kCostText(400, 200);

// The order window, unfolded in memo mode: New, the amount field and the currency field.
constexpr BPoint kOrderFlipper(9, 72);
constexpr BPoint kModeButton(32, 202);
constexpr BPoint kNewMemo(100, 203);
constexpr BPoint kAmountField(218, 358);
constexpr BPoint kCurrencyField(470, 355);

// A memo's amount stands in a line of its own.
constexpr const char* kMemoInEuros = "\t80.00 EUR\n";

class FinanceJourney : public Journey {
protected:
    void Answer(const Process& program, std::string_view trace)
    {
        ASSERT_TRUE(XSession::WaitForOutput(program, trace)) << trace;
        ASSERT_NO_FATAL_FAILURE(AnswerAlert());
    }

    std::string CopiedCostText()
    {
        session.Focus(fFinance);
        Click(fFinance, kCostText);
        session.Key("alt+a");
        session.Key("alt+c");
        std::string text;
        EXPECT_TRUE(WaitUntil([&] {
            return kit::RunProgram({ "xclip", "-o", "-selection", "clipboard" }, {}, &text) == B_OK
                && text.find("Oak stairs") != std::string::npos;
        })) << text;
        return text;
    }

    WindowId fCalendar = 0;
    WindowId fOrder = 0;
    WindowId fFinance = 0;
};

TEST_F(FinanceJourney, AMemoInDollarsCostsInEurosAsTheDroppedRateSays)
{
    const std::string project = PutFile(HomePath("Joinery.hvn"), FileContents(SampleProjectPath()));
    Process& program = Start("harvetone", kSampleProjectDay, { project });
    fCalendar = Open("Joinery.hvn");
    session.Xdotool({ "windowmove", "--sync", std::to_string(fCalendar), "0", "0" });

    // The windows stand side by side: the finance window right of the calendar, the order window below it.
    Click(fCalendar, kFinanceButton);
    fFinance = session.WaitForWindow("Finances: Joinery");
    session.Xdotool({ "windowmove", "--sync", std::to_string(fFinance), "640", "0" });
    session.Xdotool({ "windowsize", "--sync", std::to_string(fFinance), "700", "600" });
    session.Focus(fFinance);

    // A dollar is worth 0.80 euros from now on.
    Click(fFinance, kImportEntry);
    const std::string table = PutFile(HomePath("rates.txt"), "EUR/USD\t1,25\tUS-Dollar\n");
    const BPoint drop = session.FrameOf(fFinance).LeftTop() + kDropPlace;
    EXPECT_EQ(Process({ ProgramPath("drop_source"), std::to_string(fFinance), std::to_string(int(drop.x)),
                          std::to_string(int(drop.y)), "text/uri-list", "file://" + table })
                  .Wait(),
        0);
    ASSERT_NO_FATAL_FAILURE(Answer(program, "USD new: '1.250000'"));
    Look("finance-import", fFinance);

    // The order window shows the order that the finance window's list chooses.
    session.Focus(fCalendar);
    Click(fCalendar, kOrderButton);
    fOrder = session.WaitForWindow("Order: Joinery");
    session.Xdotool({ "windowmove", "--sync", std::to_string(fOrder), "0", "260" });
    session.Focus(fOrder);
    Click(fOrder, kOrderFlipper);
    ASSERT_TRUE(WaitUntil([&] { return session.FrameOf(fOrder).Height() > 300; }));
    const size_t shown = Count(program, "[OrderWindow]: 'OUIx'");
    session.Focus(fFinance);
    Click(fFinance, kOakStairsEntry);
    ASSERT_TRUE(WaitForMore(program, "[OrderWindow]: 'OUIx'", shown));
    const std::string before = CopiedCostText();

    // A memo of 100 dollars.
    session.Focus(fOrder);
    Click(fOrder, kModeButton);
    ASSERT_TRUE(XSession::WaitForOutput(program, "[OrderWindow]: 'O2dt'"));
    const size_t written = Count(program, "[OrderWindow]: 'MTbe'");
    Click(fOrder, kNewMemo);
    Enter(fOrder, kAmountField, "100");
    ASSERT_TRUE(WaitForMore(program, "[OrderWindow]: 'MTbe'", written));
    Click(fOrder, kCurrencyField);
    ASSERT_NO_FATAL_FAILURE(ChooseFromPopUp({ "Down", "Down" }));
    Look("finance-memo", fOrder);

    // The finance window follows with the memo in euros.
    std::string after;
    ASSERT_TRUE(WaitUntil([&] {
        after = CopiedCostText();
        return after.find(kMemoInEuros) != std::string::npos;
    })) << "before:\n"
        << before << "\nafter:\n"
        << after;
    Look("finance-costs", fFinance);
    EXPECT_THAT(before, testing::Not(HasSubstr(kMemoInEuros)));
    ASSERT_NO_FATAL_FAILURE(SaveAndQuit(program, fCalendar, project, "|USD}"));
    EXPECT_THAT(FileContents(project), HasSubstr("[MT]3) -tnew_memo {100.000|USD}\n"));
}

} // namespace
