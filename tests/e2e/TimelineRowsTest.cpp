/*
 * Opens a small project in the real program and works its timeline rows with the mouse. SetUp()
 * writes the project file, dated from the current month, and switches the calendar from the
 * worker's row to the rows of the orders. The tests then drag or click, and find the outcome in
 * three places: the red deadline markers on the screen, the stored preferences and the saved
 * project. The program answers in its own time, so results are polled for and not read once.
 */
#include "base/CalDay.h"
#include "base/Paths.h"
#include "base/Text.h"
#include "kit/storage/Node.h"
#include "settings/Prefs.h"
#include "tests/support/Sandbox.h"
#include "tests/support/Wait.h"
#include "tests/support/XSession.h"

#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

// Places in the main window as it first opens.
constexpr BPoint kOrderCalendarButton { 290, 38 };
// A point in the middle of row 0; each further row lies kRowPitch lower, so row 1 is at y = 117.
constexpr BPoint kFirstRowName { 60, 93 };
constexpr float kRowPitch = 24;
constexpr float kLeftBorder = 125;
constexpr float kScrollBarWidth = 15;
constexpr rgb_color kWorkerRowGrey = make_color(237, 237, 237);
constexpr rgb_color kMarkerRed = make_color(250, 80, 80);

// The program shows three months from the real current one, so the project is dated from there.
std::string DayFromFirstShown(int32 days)
{
    // An offset of 0 is the first of this month. In January, 45 gives 15 February.
    qj_calday day = Today();
    day.day = 1;
    CDayAddDays(day, days);
    return CDay2str(day);
}

// Serves both to write the project and to recognise the saved one, so its text must match the
// program's own format exactly.
std::string OrderRecord(const char* name, int32 deadline, int32 status)
{
    return StringPrintf("[ITO][%s][-][-][%s][%s][0][%d][2]\n", name, DayFromFirstShown(deadline).c_str(),
        DayFromFirstShown(30).c_str(), status);
}

int32 StoredPreference(const char* key)
{
    // Stays -1 while the file or the attribute is missing, so a poll for a real value simply goes
    // on.
    int32 value = -1;
    BNode(SettingsFilePath("HWQH_preferences").c_str()).ReadAttr(key, B_INT32_TYPE, 0, &value, sizeof value);
    return value;
}

class TimelineRows : public testing::Test {
protected:
    void SetUp() override
    {
        std::filesystem::remove_all(HomePath(".config/HHarvetone"));
        constexpr const char* kSubjob = "[PB][1][5][1][3][1][0][  40:00][0][-][0]\n";
        // One worker and two orders with a subjob each. Table has status 1 and Stool status 3,
        // which is what tells them apart when closed orders are hidden.
        PutFile(fPath,
            "[ITW][Ann][ann][Shop][1][0][none][30]\n" + OrderRecord("Table", 45, 1) + kSubjob
                + OrderRecord("Stool", 60, 3) + kSubjob + "[KALENDAR_SKAL:3]\n");
        fSession.Start({ ProgramPath("harvetone"), fPath });
        fWindow = fSession.WaitForWindow("Rows");
        fSession.Focus(fWindow);

        // The button is disabled until the window has heard of the project.
        ASSERT_TRUE(fSession.WaitForPixel(fWindow, kFirstRowName, kWorkerRowGrey));
        fSession.Click(fWindow, kOrderCalendarButton);
        // Row 1 gets a marker only with the second order, so by then the rows of the orders are
        // shown.
        ASSERT_TRUE(WaitUntil([&] { return MarkerInRow(1).has_value(); }));
    }

    // The middle of the row's deadline marker, found on the screen.
    std::optional<BPoint> MarkerInRow(int32 row) const
    {
        const auto screen = fSession.Screenshot(fWindow);
        const float middle = kFirstRowName.y + row * kRowPitch;
        // Goes column by column from the left and looks only at the lower half of the row, for row
        // 0 at y = 93 to 104. The first red pixel is the marker's left edge, and 3 more pixels
        // lead to its middle.
        for (int32 x = 0; x < screen->Bounds().right; x++) {
            for (int32 y = middle; y < middle + kRowPitch / 2; y++) {
                if (screen->PixelAt(x, y) == kMarkerRed)
                    return BPoint(x + 3, middle);
            }
        }
        return std::nullopt;
    }

    void Drag(BPoint from, float distance) const
    {
        fSession.MoveMouse(fWindow, from);
        fSession.Press();
        fSession.MoveMouse(fWindow, from + BPoint(distance, 0));
        fSession.Release();
    }

    const std::string fPath = HomePath("Rows.hvn");
    XSession fSession;
    XSession::WindowId fWindow = 0;
};

TEST_F(TimelineRows, DraggingTheSplitterWidensTheNamesAndMovesTheDays)
{
    const BPoint marker = *MarkerInRow(0);
    // Takes hold at x = 124, just left of the border, and lets go at 124 + 76 = 200, the value
    // that is stored.
    Drag(BPoint(kLeftBorder - 1, kFirstRowName.y), 76);

    EXPECT_TRUE(WaitUntil([] { return StoredPreference("Cal_Names_Left") == 200; }));
    // The days share a narrower space, so a marker about halfway along moves only about half as
    // far as the border, some 38 pixels. A marker that is not found counts as not moved.
    EXPECT_TRUE(WaitUntil([&] { return MarkerInRow(0).value_or(marker).x > marker.x + 30; }));
}

TEST_F(TimelineRows, ADraggedDeadlineIsSaved)
{
    // The three months have 89 to 92 days; either way four and a half of these count as five.
    const float dayWidth = (fSession.FrameOf(fWindow).Width() - kScrollBarWidth - kLeftBorder) / 91;
    // Divided by 91, the distance is 4.40 real days in a span of 89 days and 4.55 in one of 92.
    Drag(*MarkerInRow(0), std::round(4.5f * dayWidth));

    EXPECT_TRUE(WaitUntil([&] {
        // Saves again on every try, since a save may come before the drag has taken effect.
        fSession.Key("alt+s");
        return FileContents(fPath).find(OrderRecord("Table", 50, 1)) != std::string::npos;
    })) << FileContents(fPath);
}

TEST_F(TimelineRows, TheLastItemOfARowsMenuHidesTheClosedOrders)
{
    fSession.MoveMouse(fWindow, kFirstRowName);
    fSession.Press(XSession::kRight);
    ASSERT_TRUE(WaitUntil([&] { return !fSession.PopUps().empty(); }));
    // The button is held until the menu is up, and only then released.
    fSession.Release(XSession::kRight);

    const XSession::WindowId menu = fSession.PopUps().back();
    // Measured from the bottom edge, so it meets the last item however many there are.
    fSession.Click(menu, BPoint(40, fSession.FrameOf(menu).Height() - 10));

    EXPECT_TRUE(WaitUntil([] { return StoredPreference("order_hide") == (HIDE_BREAK | HIDE_CLOSED); }));
    // Stool's marker must go while Table's stays; an empty calendar would not pass.
    EXPECT_TRUE(WaitUntil([&] { return !MarkerInRow(1) && MarkerInRow(0); }));
}

}
