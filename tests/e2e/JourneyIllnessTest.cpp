// The sample project on a Monday, when a worker falls ill for the week: the illness is entered on its card page,
// the timeline re-plans her row, the statistics window's chart of illness follows, and once the orders have been
// moved as early as they can go, the HTML order table shows that none of hers comes before her return.

#include "tests/e2e/JourneyFixture.h"
#include "tests/support/FakeProgram.h"
#include "tests/support/Sandbox.h"
#include "tests/support/TestProject.h"
#include "tests/support/Wait.h"
#include "timeline/TimelineGeometry.h"

#include <gmock/gmock.h>

#include <regex>

namespace {

using testing::HasSubstr;

constexpr const char* kToday = "2027/01/04";
constexpr const char* kBackAtWork = "2027/01/11";

// The calendar window: its Worker menu, and Anna's row, the second.
constexpr BPoint kWorkerMenu(224, 10);
constexpr int kIllnessItem = 4;
constexpr float kRowsTop = 64 + TimelineGeometry::kHeaderHeight;
constexpr float kRowPitch = 24;
constexpr int32 kAnna = 1;

// The statistics window's list of charts, and the entry of the chart of off-days and illness.
constexpr float kChartListX = 60;
constexpr float kFirstChartY = 17;
constexpr float kChartPitch = 18;
constexpr int32 kIllnessChart = 5;

// The illness page: its worker field, its date fields, Add and Close.
constexpr BPoint kWorkerField(95, 48);
constexpr BPoint kToField(98, 101);
constexpr BPoint kAddField(98, 125);
constexpr BPoint kCloseButton(170, 302);

class IllnessJourney : public Journey {
protected:
    std::string AnnasRow() const
    {
        return Pixels(fCalendar, kRowsTop + kAnna * kRowPitch, kRowsTop + (kAnna + 1) * kRowPitch);
    }

    std::string Timeline() const { return Pixels(fCalendar, kRowsTop); }

    void OpenStatistics()
    {
        // The shortcut works once the menus have heard of the project.
        ASSERT_TRUE(WaitUntil([&] {
            session.Focus(fCalendar);
            session.Key("ctrl+t");
            return WaitUntil([&] { return session.FindWindow("Statistic: Joinery") != 0; }, 1'000'000);
        }));
        fStatistics = session.WaitForWindow("Statistic: Joinery");
        session.Xdotool({ "windowmove", "--sync", std::to_string(fStatistics), "1030", "0" });
        const std::string before = Pixels(fStatistics);
        Click(fStatistics, BPoint(kChartListX, kFirstChartY + kIllnessChart * kChartPitch));
        ASSERT_TRUE(WaitUntil([&] { return Pixels(fStatistics) != before; })) << "the chart does not change";
    }

    // The forecast dates of the orders in which Anna has open jobs, as the HTML order table gives them.
    std::map<std::string, std::string> AnnasForecastDates(const std::string& project) const
    {
        std::vector<std::string> names;
        {
            const TestProject saved(FileContents(project), kToday);
            const int32 anna = saved.WorkerNamed("Anna Keller").id;
            for (const auto& order : saved.Orders().Orders()) {
                if (order->IsRunning() && std::ranges::any_of(order->subjobs, [&](const auto& subjob) {
                        return subjob->workerID == anna && subjob->IsOpen();
                    }))
                    names.push_back(order->name);
            }
        }
        const std::string page = FileContents(fTable);
        std::map<std::string, std::string> dates;
        const std::regex day(R"(\d{4}/\d{2}/\d{2})");
        for (const std::string& name : names) {
            // After the order's name come its deadline and its forecast date.
            const size_t row = page.find(">" + name + "<");
            if (row == std::string::npos)
                continue;
            auto found = std::sregex_iterator(page.begin() + row, page.end(), day);
            if (found != std::sregex_iterator() && ++found != std::sregex_iterator())
                dates[name] = found->str();
        }
        return dates;
    }

    // The table is handed to the desktop, which opens it in a browser.
    const FakeProgram fBrowser { "xdg-open" };
    std::string fTable;
    WindowId fCalendar = 0;
    WindowId fStatistics = 0;
};

TEST_F(IllnessJourney, AWeekOfIllnessReplansTheTimelineTheChartAndTheOrderTable)
{
    const std::string project = PutFile(HomePath("Joinery.hvn"), FileContents(SampleProjectPath()));
    Process& program = Start("harvetone", kToday, { project });
    fCalendar = WaitForCalendar("Joinery.hvn");
    ASSERT_NO_FATAL_FAILURE(OpenStatistics());
    Look("illness-chart-before", fStatistics);
    const std::string row = AnnasRow();
    const std::string chart = Pixels(fStatistics);

    // Anna is ill from today to Friday.
    ASSERT_NO_FATAL_FAILURE(Choose(fCalendar, kWorkerMenu, kIllnessItem));
    const WindowId card = Open("Modal-Window");
    Click(card, kWorkerField);
    ASSERT_NO_FATAL_FAILURE(ChooseFromPopUp({ "Down" }));
    ASSERT_NO_FATAL_FAILURE(PickDate(card, kToField, { "Right", "Right", "Right", "Right" }));
    Click(card, kAddField);
    ASSERT_TRUE(WaitUntil([&] { return AnnasRow() != row; })) << "her row is not re-planned";
    Look("illness-page", card);
    Click(card, kCloseButton);
    ASSERT_TRUE(session.WaitUntilGone("Modal-Window"));
    EXPECT_TRUE(WaitUntil([&] { return Pixels(fStatistics) != chart; })) << "the chart does not follow";
    Look("illness-chart-after", fStatistics);
    Look("illness-timeline", fCalendar);

    // Moved as early as they can go, her orders wait for her.
    const std::string replanned = Timeline();
    session.Focus(fCalendar);
    session.Key("F2");
    ASSERT_TRUE(WaitUntil([&] { return Timeline() != replanned; })) << "F2 moves nothing";
    session.Key("ctrl+b");
    const std::vector<std::string> opened = fBrowser.WaitForCall();
    ASSERT_FALSE(opened.empty());
    fTable = opened.back();
    ASSERT_TRUE(WaitUntil([&] { return FileContents(fTable).find("</HTML>") != std::string::npos; }));
    ASSERT_NO_FATAL_FAILURE(SaveAndQuit(program, fCalendar, project, "[IL]"));

    EXPECT_THAT(
        FileContents(project), HasSubstr("[IL][2027/01/04][2027/01/05][2027/01/06][2027/01/07]\n[IL][2027/01/08]\n"));
    const std::map<std::string, std::string> dates = AnnasForecastDates(project);
    ASSERT_FALSE(dates.empty());
    const std::map<std::string, std::string> saved = PlanDatesIn(project);
    for (const auto& [order, date] : dates) {
        EXPECT_EQ(date, saved.at(order)) << order;
        EXPECT_GE(date, kBackAtWork) << order;
    }
}

} // namespace
