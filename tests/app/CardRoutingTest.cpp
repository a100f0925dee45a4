/*
 * Drives the running program with posted codes and checks what passes between an open card, the
 * year calendar on it, the workers' day tables and the project file. Each test opens its card by a
 * code and reads the result from pixels, model or file, taking the window's lock or the project's
 * lock for direct reads.
 */
#include "base/Drawing.h"
#include "base/ProjectLock.h"
#include "config/ConfigCard.h"
#include "config/DayListView.h"
#include "config/ECalView.h"
#include "config/YearCalendarLayout.h"
#include "kit/support/Autolock.h"
#include "kit/testing/InputDriver.h"
#include "model/STWorker.h"
#include "settings/Colors.h"
#include "settings/Prefs.h"
#include "tests/app/RunningProgram.h"

#include <gmock/gmock.h>

namespace {

class CardRouting : public RunningProgram {
protected:
    // Looked up anew at each call, so it turns null once the card has closed. The cast relies on
    // the title alone.
    static ConfigCard* Card() { return static_cast<ConfigCard*>(kit::driver::FindWindow("Modal-Window")); }

    static bool CardOpenByte()
    {
        const ProjectLock lock;
        return Prefs::getSTPrefs()->cardOpen;
    }

    // What the year calendar shows in the upper left of a day's cell.
    static rgb_color CalendarPixel(int32 month, int32 day)
    {
        // Worked out under the window's lock, which ends before the pixel is read. The current
        // page must be a DayListView.
        BPoint where;
        {
            const BAutolock lock(Card());
            const ECalView* calendar = static_cast<DayListView*>(Card()->CurrentPage())->YearCalendar();
            const BRect cell = YearCalendarLayout(calendar->Bounds(), calendar->ShownYear()).Cell(month, day);
            where = calendar->ConvertToWindow(cell.LeftTop() + BPoint(3, 3));
        }
        return kit::driver::PixelAt(Card(), where);
    }
};

TEST_F(CardRouting, AnOpenCardHearsOfNewCalendarColours)
{
    OpenSample();
    Post('CILL');
    ASSERT_NE(Card(), nullptr);
    EXPECT_TRUE(CardOpenByte());

    constexpr rgb_color kNewBackground = { 0, 120, 240, 255 };
    {
        const ProjectLock lock;
        PokeColor(kColorCalendarBackground, kNewBackground);
    }
    // The new colour alone repaints nothing; the cell changes only after the code below.
    EXPECT_NE(CalendarPixel(1, 14), tint_color(kNewBackground, kTintLight));
    Post('CCCU');
    EXPECT_EQ(CalendarPixel(1, 14), tint_color(kNewBackground, kTintLight));

    Card()->PostMessage('__OK');
    kit::driver::Settle();
    ASSERT_EQ(Card(), nullptr);
    EXPECT_FALSE(CardOpenByte());
    // Drops the codes recorded so far, so that the comparison sees just the next one.
    routed.Clear();
    Post('CCCU');
    EXPECT_EQ(routed.Codes(), "CCCU") << "for a card that is not open";
}

TEST_F(CardRouting, AHolidayAddedOnThePageReachesTheWorkersDayTables)
{
    OpenSample();
    // The calendar's Holidays menu sends it to its own window.
    Calendar()->PostMessage('Hchg');
    kit::driver::Settle();
    ASSERT_NE(Card(), nullptr);
    // Region first, then the day, then the code that adds it; the window takes them in the order
    // posted.
    BMessage region('HFLG');
    region.AddInt32("IFlag", 'deDE');
    Card()->PostMessage(&region);
    BMessage day('Yone');
    // A Tuesday and no public holiday in Germany, so neither a weekend nor the usual calendar
    // accounts for the holiday code.
    day.AddString("cday", "2026/12/29");
    Card()->PostMessage(&day);
    Card()->PostMessage('YADU');
    kit::driver::Settle();

    // Held to the end, because worker refers straight into the shared model.
    const ProjectLock lock;
    const Worker& worker = *STWorker::getSTWorker()->GetWorker(0);
    EXPECT_EQ(worker.DayCodeAt(worker.TableIndex({ 2026, 12, 29 })), kDayHoliday);
}

// Names of fewer than four characters are kept: the lists, once made, keep the project open under them.
TEST_F(CardRouting, AShortNameFromTheCardMakesAProjectThatOpensAgain)
{
    Post('NewN');
    ASSERT_NE(Card(), nullptr);
    kit::driver::Type(Card(), "Abc\n");
    EXPECT_EQ(WorkerCount(), 1u);
    Post('S_DA');
    EXPECT_EQ(WorkerCountIn(Defs("Abc.hvn")), 1u);

    Post('X_OW');
    // Must be empty here, or the count after opening could come from the project made above.
    ASSERT_EQ(WorkerCount(), 0u);
    Post('OPEN', "open", "Abc");
    EXPECT_EQ(WorkerCount(), 1u);
    Post('X_OW');
    EXPECT_EQ(WorkerCount(), 0u);
}

} // namespace
