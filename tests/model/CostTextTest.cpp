/*
 * Checks the cost text that orders and workers write into a text view, mostly for one small
 * project. The amounts are hours times wage, converted into a target currency, plus the costs
 * written in memos. The templates in fPrefs choose the fields, and fAlerts answers where a
 * currency is unknown.
 */
#include "base/ProjectLock.h"
#include "kit/interface/TextView.h"
#include "model/Cost.h"
#include "model/FormatLine.h"
#include "tests/model/ReportFixture.h"

#include <thread>

namespace {

using testing::EndsWith;
using testing::HasSubstr;

class CostText : public ReportFixture {
protected:
    // Returns a copy of the view's text, so the results of several calls can be joined.
    template <typename Record> std::string TextOf(const Record& record)
    {
        record.CalcCostInfo(&fView);
        return fView.Text();
    }

    BTextView fView { BRect(0, 0, 400, 300), "costs", BRect(0, 0, 400, 300), B_FOLLOW_NONE, B_WILL_DRAW };
};

TEST_F(CostText, OfAnOrderAddsSubjobsAndMemosInTheTargetCurrency)
{
    const TestProject project(kSmallProject);
    // 10 hours cost 200 EUR; 4 hours cost 100 USD, which at 1.25 USD to the euro is 80 EUR. With
    // the memo's 12.50 that makes 292.50.
    EXPECT_EQ(TextOf(project.OrderNamed("Table")),
        " \tOrderNrTable\nStatus: Progress \n\tSum Hours:   14:00 hours \nOpen Hours:    4:00 hours   \n"
        "\n\t\t-- 2 Subjobs --\n"
        "\nready\tsaw\n\t  10:00 hours \tAnn\t  200.000 EUR \t\t200.00 EUR\n"
        "\nopen\tglue\n\t   4:00 hours \tBob\t  100.000 USD \t\t80.00 EUR\n"
        " \n\t\t-- 1 MemoText --\n"
        "\nPaint \n\t\t\t\t\t\t\t\t\t\t12.50 EUR"
        "\n\t\t\t\t\t\t\t\t---------------\n\t\t\t\t\t\t\t\t292.50 EUR");

    // 292.50 * 1.25 = 365.625, printed as 365.62.
    cdTarget = "USD";
    EXPECT_THAT(TextOf(project.OrderNamed("Table")), EndsWith("\t365.62 USD"));
}

TEST_F(CostText, OfAnEmptyOrderIsJustItsFields)
{
    const TestProject project(kSmallProject);
    Order order(false);
    order.name = "Door : left";
    fPrefs.templ_order = "0";
    EXPECT_EQ(TextOf(order),
        " OrderNrDoor\t: left  \n\n\t\t-- 0 Subjobs --\n \n\n\t\t\t\t\t\t\t\t---------------\n\t\t\t\t\t\t\t\t0.00 "
        "EUR");
}

TEST_F(CostText, OfAWorkerCoversAllOrdersAndConvertsAForeignCurrency)
{
    const TestProject project(kSmallProject);
    fPrefs.templ_subjob = "73B";
    // Table's glue gives 100 USD and Chair's turn 150, and 250 / 1.25 = 200 EUR.
    EXPECT_EQ(TextOf(project.WorkerNamed("Bob")),
        "\n\tName: Bob\nAliasname: bob@example.org\nCostCenter: Yard\nhourly wage:  25.00  USD "
        "\n\n\t\t-- Subjobs --\nTable glue\nChair turn\n"
        "\n\n\t\t\t\t\t\t------------\n\t\t\t\t\t\t\t\t250.00 USD\n\n\t\t\t\t\t\t\t200.00 EUR\n");
    // Ann is paid in euros already, so no converted sum follows.
    EXPECT_THAT(TextOf(project.WorkerNamed("Ann")), EndsWith("-\n\t\t\t\t\t\t\t\t200.00 EUR\n"));
}

TEST_F(CostText, FormatLinesChooseTheFields)
{
    const TestProject project(kSmallProject);
    const Order& order = project.OrderNamed("Table");
    // Each character picks a piece: T is a tab, B a line break, and an unknown one leaves a
    // marker, as X leaves [o?X].
    EXPECT_EQ(FormatOrder("12T34B560X", order),
        "Info A:oakInfo B:oiled\tDeadline 2027/02/26Forecast date 2027/02/19\n hae5 hae6 OrderNrTable[o?X]");
    EXPECT_EQ(
        FormatWorker("36T9", project.WorkerNamed("Ann")), "Workingweek:  40:00 hours monthly salary: 3200.000\t[w?9]");
    EXPECT_EQ(FormatSubjob("78", ProzBalken(BRect(), 1, kSubjobOpen, 100, 0, "stray")), " *ORDER-ERROR  [pb?8]");
    // Only the braces with a bar are taken as the cost; {b} stays in the text.
    EXPECT_EQ(FormatMemo("321m", "a {b} {12.5|EUR}"), "12.5 EUR a {b} [m?m]");
    EXPECT_EQ(FormatMemo("321", "note"), "  note ");
}

TEST_F(CostText, MemosCountWithAnyTextAndNeverWithoutACostPart)
{
    // A cost needs an opening brace and a bar. Blanks inside the number are skipped, so 1 200.5 is
    // 1200.5, and the closing brace may be absent.
    const std::pair<const char*, float> cases[] = {
        { "1) \tPaint { 1 200.5 | EUR }", 1200.5f },
        { "Oil{10|USD}", 8 },
        { "Nails {5|EUR}", 5 },
        { "Refund {-2.5|EUR", -2.5f },
        { "new_memo {0,000|EUR}", 0 },
        { "12 screws | brass", 0 },
        { "see {drawing}", 0 },
        { "", 0 },
    };
    for (const auto& [memo, euros] : cases)
        EXPECT_FLOAT_EQ(ConvertCost(CostOfMemo(memo), "EUR"), euros) << memo;
    EXPECT_EQ(fAlerts.Count(), 0u);
}

TEST_F(CostText, AnInfoFieldIsListedButNotCharged)
{
    const TestProject project(std::string(kSmallProject) + "[PB][6][9][1][3][9999][0][   8:00][1][call first][14]\n");
    const std::string text = TextOf(project.OrderNamed("Chair"));
    EXPECT_THAT(text, HasSubstr("call first"));
    // Still the 150 USD of turn, converted; the 8:00 hours of the new record add nothing.
    EXPECT_THAT(text, EndsWith("\t120.00 EUR"));
}

TEST_F(CostText, SurvivesTheOrderBeingDeletedDuringACurrencyAlert)
{
    const TestProject project(kSmallProject);
    project.WorkerNamed("Ann").currency = "ABC";
    fAlerts.LeaveOpen();
    // This thread can take the project lock only if CalcCostInfo gives it up while the alert is
    // open; otherwise both would wait for ever, since the alert is pressed after the deletion.
    std::jthread otherWindow([&] {
        ASSERT_TRUE(fAlerts.WaitForAlert());
        const ProjectLock lock;
        project.Orders().DeleteSingleOrder(0);
        fAlerts.Press(0);
    });

    const ProjectLock lock;
    // Ann's amount in the unknown currency drops out, leaving 80.00 + 12.50.
    EXPECT_THAT(TextOf(project.OrderNamed("Table")), EndsWith("\t92.50 EUR"));
    EXPECT_EQ(project.Orders().GetOrder(0)->name, "Chair");
}

TEST_F(CostText, AHiddenViewIsLeftAlone)
{
    const TestProject project(kSmallProject);
    fView.SetText("before");
    fView.Hide();
    EXPECT_EQ(TextOf(project.OrderNamed("Table")), "before");
    EXPECT_EQ(TextOf(project.WorkerNamed("Ann")), "before");
}

TEST_F(CostText, MailLinesNameTheOrderAndTheSubjob)
{
    const TestProject project(kSmallProject);
    const Order& order = project.OrderNamed("Table");
    EXPECT_EQ(order.MailInfo(), "\nfor Order: Table  Status: Progress \n");
    EXPECT_EQ(order.subjobs[0]->MailInfo(), "[R:11][S:READY][T:  10:00][I:saw] \n");
    // This status has no name in mail lines and gives [n/a].
    order.subjobs[1]->status = kSubjobDelete;
    EXPECT_EQ(order.subjobs[1]->MailInfo(), "[R:12][S:[n/a]][T:   4:00][I:glue] \n");
}

TEST_F(CostText, OfTheSampleProject)
{
    const TestProject project;
    std::string text = TextOf(*project.Orders().GetOrder(2)) + "\n" + TextOf(*project.Workers().GetWorker(0));
    // The same two records are written again under other templates; both passes go into one
    // expected file, so their order counts.
    fPrefs.templ_order = "0B1B3T4";
    fPrefs.templ_subjob = "7T3T56B";
    fPrefs.templ_memo = "B1T32";
    fPrefs.templ_worker = "0B3B65";
    text += TextOf(*project.Orders().GetOrder(2)) + "\n" + TextOf(*project.Workers().GetWorker(0));
    EXPECT_EQ(text, Expected("Joinery-costs.txt"));
}

}
