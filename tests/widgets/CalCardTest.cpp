/*
 * Drives the calendar card by mouse and keyboard and checks the day it replies with, copies to the
 * clipboard or withholds. Open requests a card with the code 'OTID', Cell and Grid read its cells,
 * and ReplyAfterEnter closes it and reads the day the application was sent. While a card is open
 * getCalCard hands back that same card, so a test must close one before it can open another day.
 */
#include "widgets/CalCard.h"

#include "base/ProjectLock.h"
#include "kit/app/Clipboard.h"
#include "model/STHolidays.h"
#include "settings/Colors.h"
#include "settings/Prefs.h"
#include "tests/support/FixedClock.h"
#include "tests/support/WidgetFixture.h"
#include "widgets/MonView.h"
#include "widgets/clView.h"

using namespace testing;

namespace {

constexpr int32 kOkCell = 0;
constexpr int32 kCancelCell = 1;

std::string ClipboardText()
{
    // These starting values make an empty string if FindData leaves them untouched. The length
    // comes from size because clipboard data need not end in a zero byte, and the copy is made
    // before Unlock, while the data still belongs to the locked clipboard.
    const void* text = "";
    ssize_t size = 0;
    be_clipboard->Lock();
    be_clipboard->Data()->FindData("text/plain", B_MIME_TYPE, &text, &size);
    std::string copy(static_cast<const char*>(text), size);
    be_clipboard->Unlock();
    return copy;
}

class CalCardTest : public WidgetFixture {
protected:
    CalCardTest()
    {
        ProjectLock lock;
        STHolidays& holidays = *STHolidays::getSTHolidays();
        // The two days differ in region: the first is filed under the current one, the second
        // under another. That is why the February grid expects "17!" but a plain 18. The first is
        // entered for 2009 and is expected again on 2010/02/17 in the clipboard test.
        holidays.AddOneDay("2009/02/17", "Founders' Day", holidays.Region(), true);
        holidays.AddOneDay("2009/02/18", "Elsewhere", 'xxXX', true);
    }

    // With no target the reply goes to the application, where ReplyAfterEnter looks for it. The
    // target is set before Show, so the card cannot be answered without it.
    void Open(const std::string& day, BWindow* target = nullptr)
    {
        CalCard* opened = CalCard::getCalCard({}, "", day, BMessage('OTID'));
        opened->SetTarget(target);
        opened->Show();
        kit::driver::Settle();
    }

    // Looks the window up afresh on each call, so a null result is how the tests see that the card
    // has closed.
    static BWindow* Card() { return kit::driver::FindWindow("cc_Zgr"); }

    // Needs an open card, since Card() is used without a null check. The pointer outlives the lock
    // and is good only until the card closes. Grid calls this with the lock already held, which
    // works because a window's lock nests.
    static clView* Cell(int32 index)
    {
        BAutolock lock(Card());
        return &static_cast<MonView*>(Card()->FindView("month"))->Cell(index);
    }

    // Six rows of days; '*' marks the selected day and '!' a holiday.
    static std::vector<std::string> Grid()
    {
        BAutolock lock(Card());
        std::vector<std::string> rows(6);
        for (int32 position = 0; position < 42; position++) {
            const clView& cell = *Cell(MonView::kFirstDayCell + position);
            // Each cell's text is three characters wide, blank cells included, so an empty week is
            // 21 spaces. Position 23 lands in row 3, column 2.
            rows[position / 7] += cell.PrevText() + (cell.SpotStat() ? "*" : "") + (cell.holidayMark ? "!" : "");
        }
        return rows;
    }

    std::string ReplyAfterEnter()
    {
        // Clearing first keeps an 'OTID' from an earlier round of a loop from being taken for this
        // reply.
        app.Posts().Clear();
        kit::driver::PressKey(Card(), B_ENTER_KEY);
        return app.Posts().WaitFor('OTID').GetString("cday");
    }
};

TEST_F(CalCardTest, ChoosingAShorterMonthCutsTheDayAndTheReplyGoesToTheTarget)
{
    Open("2009/01/31", window);
    // Month cells count from January, so + 1 is February. The 31st does not exist there and the
    // selection falls to the 28th, while "rday" in the reply still carries the day the card was
    // opened with.
    kit::driver::Click(Cell(MonView::kFirstMonthCell + 1));
    // February 2009 begins on a Sunday.
    EXPECT_THAT(Grid(),
        ElementsAre("                     ", "  1  2  3  4  5  6  7", "  8  9 10 11 12 13 14", " 15 16 17! 18 19 20 21",
            " 22 23 24 25 26 27 28*", "                     "));
    EXPECT_FALSE(Cell(MonView::kFirstMonthCell)->SpotStat());
    EXPECT_TRUE(Cell(MonView::kFirstMonthCell + 1)->SpotStat());
    EXPECT_EQ(PixelOf(Cell(32), 14, 2), Opaque(uc_HDY));

    kit::driver::Click(Cell(kOkCell));
    const BMessage reply = window->received.WaitFor('OTID');
    EXPECT_STREQ(reply.GetString("cday"), "2009/02/28");
    EXPECT_STREQ(reply.GetString("rday"), "2009/01/31");
    // The reply went to the window alone; the application must not get a second copy.
    EXPECT_EQ(app.Posts().Codes(), "");
    EXPECT_EQ(Card(), nullptr);
}

TEST_F(CalCardTest, ClicksPickDayAndYearButNotABlankCell)
{
    Open("2009/04/10");
    // The year has to change first. April 2010 starts on a Thursday, so day cell 7 holds the 4th
    // and day cell 0 is blank; in April 2009 the same cell 7 would hold the 5th.
    kit::driver::Click(Cell(MonView::kYearCell + 1));
    kit::driver::Click(Cell(MonView::kFirstDayCell + 7));
    kit::driver::Click(Cell(MonView::kFirstDayCell));
    EXPECT_EQ(Grid()[1], "  4*  5  6  7  8  9 10");
    EXPECT_EQ(Cell(MonView::kYearCell)->Text(), "2010");
    EXPECT_EQ(ReplyAfterEnter(), "2010/04/04");
}

TEST_F(CalCardTest, KeysStepWithinTheirLimits)
{
    constexpr int32 kZeroKey = 27;
    // Days stop at the ends of the month, months at January and December, years at 1959 and 2040.
    // A day cut by a short month comes back: 10/31 passes through November and ends on 12/31.
    // Stepping by day starts from the cut day instead, so 01/31, down, left gives 02/27. In the
    // last row Insert is pressed twice because a single "down" would cancel the "up" before it and
    // hide a mix-up of key and character codes.
    const struct {
        const char* start;
        std::vector<int32> keys;
        const char* reply;
    } cases[] = {
        { "2009/04/29", { B_RIGHT_ARROW_KEY, B_RIGHT_ARROW_KEY }, "2009/04/30" },
        { "2009/04/02", { B_LEFT_ARROW_KEY, B_LEFT_ARROW_KEY }, "2009/04/01" },
        { "2009/02/10", { B_UP_ARROW_KEY, B_UP_ARROW_KEY }, "2009/01/10" },
        { "2009/10/31", { B_DOWN_ARROW_KEY, B_DOWN_ARROW_KEY, B_DOWN_ARROW_KEY }, "2009/12/31" },
        { "2009/01/31", { B_DOWN_ARROW_KEY, B_LEFT_ARROW_KEY }, "2009/02/27" },
        { "2008/02/29", { B_KEYPAD_PLUS_KEY }, "2009/02/28" },
        { "2039/05/05", { B_KEYPAD_PLUS_KEY, B_KEYPAD_PLUS_KEY }, "2040/05/05" },
        { "1960/05/05", { B_KEYPAD_MINUS_KEY, B_KEYPAD_MINUS_KEY }, "1959/05/05" },
        { "ever/02/17", { B_KEYPAD_PLUS_KEY }, "ever/02/17" },
        // Their numbers are the character codes of Escape, Enter, up and down.
        { "2009/06/15", { kZeroKey, B_F9_KEY, B_BACKSPACE_KEY, B_INSERT_KEY, B_INSERT_KEY }, "2009/06/15" },
    };
    for (const auto& [start, keys, reply] : cases) {
        Open(start);
        for (int32 key : keys) {
            kit::driver::PressKey(Card(), key);
            // Stops the test here if a key closed the card, since the next PressKey would be
            // handed a null window.
            ASSERT_NE(Card(), nullptr) << key;
        }
        EXPECT_EQ(ReplyAfterEnter(), reply) << start;
    }
}

TEST_F(CalCardTest, ADayOfEveryYearHasNoYearArrowsAndNoHolidays)
{
    Open("ever/02/10");
    EXPECT_EQ(Cell(MonView::kYearCell)->Text(), "every Year");
    EXPECT_FALSE(Cell(MonView::kYearCell - 1)->IsEnabled());
    EXPECT_FALSE(Cell(MonView::kYearCell + 1)->IsEnabled());
    EXPECT_THAT(Grid(), Each(Not(HasSubstr("!"))));
}

TEST_F(CalCardTest, AnUnreadableDayOpensOnToday)
{
    FixedClock clock("2010/04/06");
    // Covers an empty text, a month above 12, and a zero month and day; each falls back to the
    // fixed clock's day.
    for (const char* day : { "", "2009/77/01", "2009/00/00" }) {
        Open(day);
        EXPECT_EQ(ReplyAfterEnter(), "2010/04/06") << day;
    }
}

TEST_F(CalCardTest, CancelEscapeAndAClosedTargetGetNoReplyAnywhere)
{
    Open("2009/04/10");
    kit::driver::MoveWindow(Card(), BPoint(120, 140));
    kit::driver::Click(Cell(kCancelCell));
    EXPECT_EQ(Card(), nullptr);

    Open("2009/04/10");
    // The new card opens where the cancelled one was moved to, so the position outlives the
    // window.
    EXPECT_EQ(Card()->Frame(), BRect(120, 140, 580, 350));
    kit::driver::PressKey(Card(), B_ESCAPE_KEY);
    EXPECT_EQ(Card(), nullptr);

    Open("2009/04/10", window);
    window->Lock();
    window->Quit();
    // The target is gone by the time Enter is pressed. The card still closes, and its reply is
    // dropped rather than passed to the application.
    kit::driver::PressKey(Card(), B_ENTER_KEY);
    EXPECT_EQ(Card(), nullptr);
    EXPECT_EQ(app.Posts().Codes(), "");
}

TEST_F(CalCardTest, ASecondRequestGetsTheOpenCardUnchanged)
{
    Open("2009/04/10");
    // Both requests leave the first one standing: the day stays 2009/04/10, and ReplyAfterEnter
    // still finds the reply under 'OTID', not 'Xone'.
    EXPECT_EQ(CalCard::getCalCard({}, "", "2011/01/01", BMessage('Xone')), Card());
    OpenCalCard(kCalCardToClipboard);
    EXPECT_EQ(ReplyAfterEnter(), "2009/04/10");
}

TEST_F(CalCardTest, TheClipboardCardCopiesTheDayWithItsHoliday)
{
    FixedClock clock("2010/02/17");
    OpenCalCard(kCalCardToClipboard);
    kit::driver::Settle();
    EXPECT_EQ(Cell(kOkCell)->Text(), "Date to Clipboard");
    kit::driver::Click(Cell(kOkCell));
    EXPECT_EQ(ClipboardText(), " 02/17/2010  (Founders' Day) ");
    EXPECT_EQ(app.Posts().Codes(), "HVNc");

    // The standalone card also copies, then asks the application to quit. One step right of the
    // 17th is the 18th, whose holiday belongs to another region, so the text has no name in
    // brackets.
    OpenCalCard(kCalCardStandalone);
    kit::driver::Settle();
    kit::driver::PressKey(Card(), B_RIGHT_ARROW_KEY);
    kit::driver::PressKey(Card(), B_ENTER_KEY);
    EXPECT_EQ(ClipboardText(), " 02/18/2010 ");
    app.Posts().WaitFor(B_QUIT_REQUESTED);
}

}
