// The statistics window of the real program on the sample project, worked as a person would.

#include "tests/support/Sandbox.h"
#include "tests/support/TestProject.h"
#include "tests/support/Wait.h"
#include "tests/support/XSession.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>

namespace {

using testing::HasSubstr;

// Places in the statistics window, in its own coordinates.
constexpr float kListX = 60;
constexpr float kFirstEntryY = 17;
constexpr float kEntryPitch = 18;
constexpr BRect kChartArea(172, 8, 538, 280); // of a window at its least size
constexpr BPoint kFirstRow(300, 41);
constexpr int32 kCharts = 15;
// The calendar's button of the order window, and the order window's menu.
constexpr BPoint kOrderButton(85, 38);
constexpr BPoint kOrderWindowMenu(28, 9);

class StatisticsWindow : public testing::Test {
protected:
    void SetUp() override
    {
        std::filesystem::remove_all(HomePath(".config/HHarvetone"));
        fProgram = &fSession.Start(
            { "env", std::string("HARVETONE_TODAY=") + kSampleProjectDay, ProgramPath("harvetone"), fProject });
        fMain = fSession.WaitForWindow("Joinery");
        // The shortcut works once the project is open.
        ASSERT_TRUE(WaitUntil([&] {
            fSession.Focus(fMain);
            fSession.Key("ctrl+t");
            return WaitUntil([&] { return fSession.FindWindow("Statistic: Joinery") != 0; }, 1'000'000);
        }));
        fWindow = fSession.WaitForWindow("Statistic: Joinery");
        fSession.Focus(fWindow);
    }

    std::string ChartPixels() const
    {
        const auto screen = fSession.Screenshot(fWindow);
        std::string pixels;
        for (int32 y = kChartArea.top; y <= kChartArea.bottom; ++y) {
            for (int32 x = kChartArea.left; x <= kChartArea.right; x += 2) {
                const rgb_color color = screen->PixelAt(x, y);
                pixels
                    += { static_cast<char>(color.red), static_cast<char>(color.green), static_cast<char>(color.blue) };
            }
        }
        return pixels;
    }

    // Chooses a chart and waits until it is on the screen.
    void Show(int32 chart)
    {
        const std::string before = ChartPixels();
        fSession.Click(fWindow, BPoint(kListX, kFirstEntryY + chart * kEntryPitch));
        ASSERT_TRUE(WaitUntil([&] { return ChartPixels() != before; })) << "chart " << chart;
        // Let a window that changes its height settle.
        snooze(300'000);
    }

    // Where the screenshots go for a person to look at them, if anywhere.
    void Keep(const std::string& name) const
    {
        if (const char* folder = std::getenv("HARVETONE_SCREENSHOTS"))
            fSession.SaveScreenshot(std::string(folder) + "/" + name + ".png", fWindow);
    }

    const std::string fProject = PutFile(HomePath("Joinery.hvn"), FileContents(SampleProjectPath()));
    XSession fSession;
    Process* fProgram = nullptr;
    XSession::WindowId fMain = 0;
    XSession::WindowId fWindow = 0;
};

TEST_F(StatisticsWindow, ShowsEveryChartAndSelectsWhatIsClicked)
{
    for (int32 chart = 1; chart < kCharts; ++chart) {
        ASSERT_NO_FATAL_FAILURE(Show(chart));
        Keep("chart_" + std::to_string(chart));
    }
    ASSERT_NO_FATAL_FAILURE(Show(0));
    Keep("chart_0");
    // The order bars want a row for each of the 20 orders.
    ASSERT_NO_FATAL_FAILURE(Show(7));
    EXPECT_EQ(fSession.FrameOf(fWindow).Height(), 20 * 18 + 75);

    // A click on the first order's bar selects it; the trace line ends with the next, as Escape closes the window.
    fSession.Click(fWindow, kFirstRow);
    fSession.Key("Escape");
    ASSERT_TRUE(fSession.WaitUntilGone("Statistic"));
    EXPECT_TRUE(XSession::WaitForOutput(*fProgram, "TartLnk SendMsg DEL TartWin"));
    EXPECT_THAT(fProgram->Output(), testing::Not(HasSubstr("TartWin ?")));
    EXPECT_THAT(fProgram->Output(), testing::Not(HasSubstr("TartView ?")));
}

// The order bars follow the order window: the order chosen on the chart and deleted there leaves the chart at once.
TEST_F(StatisticsWindow, AnOrderDeletedInTheOrderWindowLeavesTheChartShown)
{
    ASSERT_NO_FATAL_FAILURE(Show(7));
    fSession.Xdotool({ "windowmove", "--sync", std::to_string(fWindow), "1030", "0" });
    fSession.Focus(fMain);
    fSession.Click(fMain, kOrderButton);
    const auto order = fSession.WaitForWindow("Order: Joinery");
    fSession.Xdotool({ "windowmove", "--sync", std::to_string(order), "0", "300" });

    // The first bar is the first order's, which the click shows in the order window.
    fSession.Focus(fWindow);
    fSession.Click(fWindow, kFirstRow);
    ASSERT_TRUE(XSession::WaitForOutput(*fProgram, "[OrderWindow]: 'OUIx'"));
    const std::string chart = ChartPixels();
    fSession.Focus(order);
    fSession.Click(order, kOrderWindowMenu);
    ASSERT_TRUE(WaitUntil([&] { return !fSession.PopUps().empty(); }));
    for (const char* key : { "Down", "Down", "Down", "Down", "Return" })
        fSession.Key(key);
    fSession.Focus(fSession.WaitForWindow("-----aA-----"));
    fSession.Key("Return");
    ASSERT_TRUE(XSession::WaitForOutput(*fProgram, "OW DeleteOneOrder Shop counter"));

    EXPECT_TRUE(WaitUntil([&] { return fSession.FrameOf(fWindow).Height() == 19 * 18 + 75; }));
    EXPECT_TRUE(WaitUntil([&] { return ChartPixels() != chart; })) << "the chart keeps the deleted order";
    Keep("chart_after_delete");
    fSession.Click(fWindow, kFirstRow);
    fSession.Focus(fWindow);
    fSession.Key("Escape");
    ASSERT_TRUE(fSession.WaitUntilGone("Statistic"));
    EXPECT_THAT(fProgram->Output(), testing::Not(HasSubstr("BAD tpx")));
    EXPECT_TRUE(fProgram->IsRunning());
}

TEST_F(StatisticsWindow, ClosingTheProjectClosesTheWindow)
{
    ASSERT_NO_FATAL_FAILURE(Show(kCharts - 1));
    fSession.Focus(fMain);
    fSession.Key("alt+c");
    EXPECT_TRUE(fSession.WaitUntilGone("Statistic"));
    fSession.Focus(fMain);
    fSession.Key("ctrl+t");
    EXPECT_FALSE(WaitUntil([&] { return fSession.FindWindow("Statistic") != 0; }, 2'000'000))
        << "it opens only with a project";
}

TEST_F(StatisticsWindow, SnapSavesTheChartAsThePathSays)
{
    ASSERT_NO_FATAL_FAILURE(Show(1));
    const float bottom = fSession.FrameOf(fWindow).Height();
    const std::string path = HomePath("pie chart.png");
    fSession.Click(fWindow, BPoint(300, bottom - 15));
    fSession.Key("alt+a");
    fSession.Type(path);
    fSession.Key("Return");
    fSession.Click(fWindow, BPoint(32, bottom - 17));
    ASSERT_TRUE(WaitUntil([&] { return std::filesystem::exists(path); }));
    ASSERT_TRUE(XSession::WaitForOutput(*fProgram, "TartViewAsImage() end"));

    // The chart view is as wide as the window less 180, and less 42 high; the first piece is Martin Huber's.
    const BRect frame = fSession.FrameOf(fWindow);
    const std::string size = std::to_string(static_cast<int>(frame.Width()) - 179) + "x"
        + std::to_string(static_cast<int>(frame.Height()) - 41);
    EXPECT_TRUE(WaitUntil([&] {
        return OutputOf({ "identify", "-format", "%m %wx%h", path }) == "PNG " + size;
    })) << OutputOf({ "identify", "-format", "%m %wx%h", path });
    EXPECT_EQ(OutputOf({ "identify", "-format", "%[hex:p{20,8}]", path }).substr(0, 6), "EDF2EB");
}

} // namespace
