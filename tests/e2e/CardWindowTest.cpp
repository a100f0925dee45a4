#include "config/YearCalendarLayout.h"
#include "tests/support/Sandbox.h"
#include "tests/support/Wait.h"
#include "tests/support/XSession.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <optional>

namespace fs = std::filesystem;

namespace {

// The program shows three months from the month of this Monday.
constexpr const char* kToday = "2027/01/04";

// Places in the windows as they first open, in their own coordinates.
constexpr BPoint kWorkerMenu { 224, 10 };
constexpr BPoint kOffDaysItem { 241, 79 };
constexpr BPoint kFromField { 98, 77 };
constexpr BPoint kToField { 98, 101 };
constexpr BPoint kAddField { 98, 125 };
constexpr BPoint kDayPageClose { 174, 302 };
constexpr BRect kYearCalendar { 349, 9, 871, 319 };
constexpr BPoint kRegionField { 268, 43 };
constexpr BPoint kHolidayDate { 59, 92 };
constexpr BPoint kHolidayName { 270, 92 };
constexpr BPoint kHolidayAdd { 482, 91 };
constexpr BPoint kExportButton { 154, 68 };
constexpr BPoint kHolidayPageClose { 270, 288 };
constexpr float kRowMiddle = 95;
// A worker's own holidays are marked along the top of the row.
constexpr float kRowHolidayMarks = 85;
constexpr float kLeftBorder = 125;
constexpr rgb_color kHolidayShade = make_color(243, 243, 118);

// The knobs of running orders are shaded from light to darker cyan.
bool IsKnobColour(rgb_color color)
{
    return color.green == color.blue && color.green > color.red + 20;
}

// "[ITW]..." of Ann, who works Monday to Friday in Germany, and her order of 40 hours for the end of January.
constexpr const char* kProject = "[ITW][Ann][ann@example.org][Shop][1][0][deDE][30]\n"
                                 "[WD][Mon][   7:00][   8:00][   0:45]\n[WD][Tue][   7:00][   8:00][   0:45]\n"
                                 "[WD][Wed][   7:00][   8:00][   0:45]\n[WD][Thu][   7:00][   8:00][   0:45]\n"
                                 "[WD][Fri][   7:00][   8:00][   0:45]\n[WD][Sat][   7:00][   0:00][   0:45]\n"
                                 "[WD][Sun][   7:00][   0:00][   0:45]\n"
                                 "[ITO][Table][-][-][2027/01/29][2027/01/29][0][1][2]\n"
                                 "[PB][1][5][1][3][1][0][  40:00][0][-][0]\n";

// A copy of the program with its resources, so that the holidays and projects it writes stay in the sandbox.
std::string InstallProgram()
{
    const std::string folder = HomePath("app");
    if (!fs::exists(folder)) {
        fs::create_directories(folder);
        for (const char* part : { "harvetone", "Language", "icons", "Dictionaries", "templates" }) {
            if (fs::exists(ProgramPath(part)))
                fs::copy(ProgramPath(part), fs::path(folder) / part, fs::copy_options::recursive);
        }
    }
    return folder;
}

class CardWindow : public testing::Test {
protected:
    CardWindow() { setenv("HARVETONE_TODAY", kToday, 1); }
    ~CardWindow() override { unsetenv("HARVETONE_TODAY"); }

    // Without a project the program starts empty.
    XSession::WindowId StartWith(const std::optional<std::string>& project, std::string_view title)
    {
        kit::Arguments arguments { fProgramFolder + "/harvetone" };
        if (project)
            arguments.push_back(*project);
        fProgram = &fSession.Start(arguments);
        const XSession::WindowId window = fSession.WaitForWindow(title);
        fSession.Focus(window);
        return window;
    }

    XSession::WindowId OpenCardWith(std::initializer_list<BPoint> clicks, XSession::WindowId calendar)
    {
        for (const BPoint& click : clicks) {
            fSession.Click(calendar, click);
            snooze(300'000);
        }
        const XSession::WindowId card = fSession.WaitForWindow("Modal-Window");
        fSession.Focus(card);
        return card;
    }

    // Opens the date card on a date field, steps it by days and takes the day.
    void PickDay(XSession::WindowId card, BPoint field, int days)
    {
        fSession.Click(card, field);
        const XSession::WindowId dateCard = fSession.WaitForWindow("cc_Zgr");
        fSession.Focus(dateCard);
        for (int step = 0; step < days; step++)
            fSession.Key("Right");
        fSession.Key("Return");
        ASSERT_TRUE(fSession.WaitUntilGone("cc_Zgr"));
        fSession.Focus(card);
    }

    // Where the row's first knob begins; none while it has none.
    std::optional<float> KnobStart(XSession::WindowId calendar) const
    {
        const auto screen = fSession.Screenshot(calendar);
        for (int32 x = kLeftBorder; x < screen->Bounds().right; x++) {
            if (IsKnobColour(screen->PixelAt(x, kRowMiddle)))
                return x;
        }
        return std::nullopt;
    }

    int32 ShadedColumns(XSession::WindowId calendar) const
    {
        const auto screen = fSession.Screenshot(calendar);
        int32 shaded = 0;
        for (int32 x = kLeftBorder; x < screen->Bounds().right; x++)
            shaded += screen->PixelAt(x, kRowHolidayMarks) == kHolidayShade;
        return shaded;
    }

    void Save(XSession::WindowId calendar, const std::string& path, std::string_view text)
    {
        fSession.Focus(calendar);
        EXPECT_TRUE(WaitUntil([&] {
            fSession.Key("alt+s");
            return FileContents(path).find(text) != std::string::npos;
        })) << FileContents(path);
    }

    void Quit(XSession::WindowId calendar)
    {
        fSession.Close(calendar);
        EXPECT_EQ(fProgram->Wait(), 0) << fProgram->Output();
    }

    XSession fSession;
    const std::string fProgramFolder = InstallProgram();
    Process* fProgram = nullptr;
};

TEST_F(CardWindow, OffDaysAndAHolidayMoveTheKnobsAndLastBeyondARestart)
{
    const std::string path = PutFile(HomePath("Cards.hvn"), kProject);
    XSession::WindowId calendar = StartWith(path, "Cards");
    std::optional<float> planned;
    ASSERT_TRUE(WaitUntil([&] { return (planned = KnobStart(calendar)).has_value(); }));

    // Off-days from the 25th to the 27th of January push the work before them, and a secondary click on the year
    // calendar takes the 26th back. The card covers the row meanwhile.
    XSession::WindowId card = OpenCardWith({ kWorkerMenu, kOffDaysItem }, calendar);
    PickDay(card, kFromField, 21);
    PickDay(card, kToField, 2);
    fSession.Click(card, kAddField);
    const BRect cell = YearCalendarLayout(kYearCalendar.OffsetToCopy(0, 0), 2027).Cell(1, 26);
    fSession.Click(card, kYearCalendar.LeftTop() + cell.LeftTop() + BPoint(4, 4), XSession::kRight);
    fSession.SaveScreenshot(HomePath("off-days.png"), card);
    fSession.Click(card, kDayPageClose);
    ASSERT_TRUE(fSession.WaitUntilGone("Modal-Window"));
    EXPECT_TRUE(WaitUntil([&] { return KnobStart(calendar).value_or(*planned) < *planned - 5; }));

    // A holiday of Ann's region on the 6th shades its day in the timeline.
    const int32 shadedBefore = ShadedColumns(calendar);
    fSession.Focus(calendar);
    fSession.Key("alt+h");
    card = fSession.WaitForWindow("Modal-Window");
    fSession.Focus(card);
    fSession.Click(card, kRegionField);
    ASSERT_TRUE(WaitUntil([&] { return !fSession.PopUps().empty(); }));
    const BRect menu = fSession.FrameOf(fSession.PopUps().back());
    // The regions follow "_all" and a separator: Argentina, Austria, Bulgaria, Belarus, Belgium, Deutsch.
    fSession.Click(0, menu.LeftTop() + BPoint(60, 140));
    ASSERT_TRUE(WaitUntil([&] { return fSession.PopUps().empty(); }));
    PickDay(card, kHolidayDate, 2);
    fSession.Click(card, kHolidayName);
    fSession.Type("Betriebsruhe\n");
    fSession.Click(card, kHolidayAdd);
    EXPECT_TRUE(WaitUntil([&] {
        return FileContents(fProgramFolder + "/Language/holiday.wqh").find("Betriebsruhe") != std::string::npos;
    }));

    fSession.Key("super");
    fSession.Click(card, kExportButton);
    const XSession::WindowId alert = fSession.WaitForWindow("-----aA-----");
    fSession.SaveScreenshot(HomePath("holidays.png"));
    fSession.Focus(alert);
    fSession.Key("Return");
    EXPECT_NE(FileContents(HomePath("hly_Deutsch.xml")).find("<hd_c>Betriebsruhe</hd_c>"), std::string::npos);
    fSession.Click(card, kHolidayPageClose);
    ASSERT_TRUE(fSession.WaitUntilGone("Modal-Window"));
    EXPECT_TRUE(WaitUntil([&] { return ShadedColumns(calendar) > shadedBefore; }));

    Save(calendar, path, "[UD][2027/01/25][2027/01/27]\n");
    const float moved = KnobStart(calendar).value_or(0);
    Quit(calendar);

    calendar = StartWith(path, "Cards");
    EXPECT_TRUE(WaitUntil([&] { return KnobStart(calendar) == moved; }));
    EXPECT_TRUE(WaitUntil([&] { return ShadedColumns(calendar) > shadedBefore; }));
    EXPECT_NE(FileContents(fProgramFolder + "/Language/holiday.wqh").find("[2027/01/06][Betriebsruhe][deDE]"),
        std::string::npos);
    Quit(calendar);
}

TEST_F(CardWindow, ANewProjectIsNamedOnTheNameCard)
{
    XSession::WindowId calendar = StartWith({}, "Harvetone");
    fSession.Key("alt+n");
    XSession::WindowId card = fSession.WaitForWindow("Modal-Window");
    fSession.Focus(card);
    // The proposed name is selected, so typing replaces it.
    fSession.Type("a/b\n");
    const XSession::WindowId alert = fSession.WaitForWindow("-----aA-----");
    fSession.Focus(alert);
    fSession.Key("Return");
    ASSERT_TRUE(fSession.WaitUntilGone("-----aA-----"));
    ASSERT_NE(fSession.FindWindow("Modal-Window"), 0u) << "a name with a slash is refused on the card";

    fSession.Focus(card);
    fSession.Key("alt+a");
    fSession.Type("Werkstatt\n");
    ASSERT_TRUE(fSession.WaitUntilGone("Modal-Window"));
    calendar = fSession.WaitForWindow("Werkstatt");
    const std::string path = fProgramFolder + "/defs/Werkstatt.hvn";
    Save(calendar, path, "[ITW]");
    Quit(calendar);

    calendar = StartWith(path, "Werkstatt");
    Quit(calendar);
}

} // namespace
