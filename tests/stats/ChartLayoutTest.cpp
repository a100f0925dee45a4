// The charts' layouts as text: each chart of the sample project against its file in tests/fixtures/stats, and the
// degenerate projects drawn without a fault. After an intended change, run these tests with
// HARVETONE_UPDATE_EXPECTED=1 and read the difference before committing it.

#include "stats/TartChart.h"

#include "base/ProjectLock.h"
#include "settings/Labels.h"
#include "stats/ChartData.h"
#include "tests/stats/ChartProjects.h"
#include "tests/support/Sandbox.h"
#include "tests/support/TestProject.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <optional>

namespace {

using testing::HasSubstr;
using testing::Not;

// The chart view of a window 550 wide with room for 20 rows.
constexpr BRect kChartBounds(0, 0, 370, 393);

// Gathers and draws under one lock, because the pieces refer to records of the project while the
// chart is drawn. The text holds the sizing, then the canvas's shapes, then the links, so a change
// in any of them shows up as a difference.
std::string DumpChart(int32 chart, BRect bounds = kChartBounds)
{
    const ProjectLock lock;
    ChartData data;
    data.Gather(ChartFont());
    ChartCanvas canvas(bounds, { 237, 242, 235, 255 });
    ChartLinks links;
    // The date and time are fixed text. With the real clock the dump would differ from its file on
    // each run.
    const ChartTitle title { "Joinery", Tr(statsmsg, 3 + chart), " 2026/12/28  12:00" };
    const ChartSizing sizing = TartChart(data, canvas, links).Draw(chart, &title);

    std::string dump = "rows " + std::to_string(sizing.rows) + (sizing.verticalResize ? ", resizable\n" : "\n");
    dump += canvas.Dump();
    for (const TartLnk& link : links)
        dump += link.Dump();
    return dump;
}

// Builds the path from the chart's number and its label. A label "A | b" of chart 2 gives
// chart_02_A___b.txt, so changing a label also changes the name of the file looked for.
std::string FixtureName(int32 chart)
{
    std::string name = Tr(statsmsg, 3 + chart);
    for (char& character : name) {
        // The cast matters for letters outside ASCII: their bytes can be negative as char, and
        // isalnum is undefined for such values.
        if (!isalnum(static_cast<unsigned char>(character)))
            character = '_';
    }
    char number[8];
    snprintf(number, sizeof number, "%02d_", chart);
    return std::string("tests/fixtures/stats/chart_") + number + name + ".txt";
}

class SampleChart : public testing::TestWithParam<int32> { };

TEST_P(SampleChart, MatchesTheExpectedFile)
{
    const TestProject project;
    const std::string dump = DumpChart(GetParam());
    const std::string path = SourcePath(FixtureName(GetParam()));
    // The variable's presence is what counts, so any value switches this on, even 0. The file is
    // written before it is read back, so the comparison in such a run proves nothing about the
    // layout.
    if (std::getenv("HARVETONE_UPDATE_EXPECTED"))
        PutFile(path, dump);
    EXPECT_EQ(dump, FileContents(path));
}

// The end of the range is not included, so the last chart tested is kChartCount - 1.
INSTANTIATE_TEST_SUITE_P(Sample, SampleChart, testing::Range(0, static_cast<int32>(kChartCount)));

// One project that leaves some total, maximum or list nearly empty. The text is borrowed, so the
// string behind it must live as long as the tests, which the strings at namespace scope do.
struct Degenerate {
    const char* name;
    const char* project; // null: none open
    bool noData;
};

// Also supplies the test's name through PrintToStringParamName, so each name must be unique and
// made of letters, digits and underscores.
void PrintTo(const Degenerate& degenerate, std::ostream* out)
{
    *out << degenerate.name;
}

// In a statistics window of its least width.
TEST(ChartTitle, ALongProjectNameEndsBeforeTheChartsName)
{
    const TestProject project;
    const ProjectLock lock;
    ChartData data;
    data.Gather(ChartFont());
    ChartCanvas canvas(kChartBounds, { 237, 242, 235, 255 });
    ChartLinks links;
    const ChartTitle title { "Schreinerei Mustermann und Söhne", "M_Auftragsstatus | offen", " 2026/12/28  12:00" };
    TartChart(data, canvas, links).Draw(2, &title);

    const std::vector<ChartCanvas::Shape>& shapes = canvas.Shapes();
    // Finds a title text by its font size on the baseline at 15: size 12 is the project's name and
    // size 10 the chart's name.
    const auto text = [&](float size) {
        return *std::find_if(shapes.begin(), shapes.end(), [&](const ChartCanvas::Shape& shape) {
            return shape.kind == ChartCanvas::Kind::Text && shape.fontSize == size && shape.from.y == 15;
        });
    };
    BFont large(be_plain_font);
    // Must be the size that the name is drawn in, or the width measured below would not be that of
    // the drawn text.
    large.SetSize(12);
    const ChartCanvas::Shape name = text(12);
    // Asks for the beginning only, since the name may be shortened to fit.
    EXPECT_THAT(name.text, testing::StartsWith("Schreinerei"));
    EXPECT_LT(name.from.x + large.StringWidth(name.text), text(10).from.x);
}

class DegenerateProject : public testing::TestWithParam<Degenerate> { };

// Empty bases: no project, one worker and one order, no hours or no deadline ahead, weeks without hours.
TEST_P(DegenerateProject, DrawsEveryChartWithoutAFault)
{
    std::optional<TestProject> project;
    // With a null text the optional stays empty, and the charts are drawn with no project open.
    if (GetParam().project)
        project.emplace(GetParam().project, kChartDay);

    for (const BRect bounds : { BRect(0, 0, 370, 278), BRect(0, 0, 830, 958) }) {
        for (int32 chart = 0; chart <= kChartLastEntry; ++chart) {
            const std::string dump = DumpChart(chart, bounds);
            // A division by an empty base would show up in the dump as one of these words. The
            // search covers the whole text, so a label or name containing such letters would fail
            // too.
            EXPECT_THAT(dump, Not(HasSubstr("nan"))) << chart;
            EXPECT_THAT(dump, Not(HasSubstr("inf"))) << chart;
            if (GetParam().noData)
                EXPECT_THAT(dump, HasSubstr("\"no Data\"")) << chart;
            else
                EXPECT_THAT(dump, Not(HasSubstr("\"no Data\""))) << chart;
        }
    }
}

// One worker with one order counts as too little to compare, and each chart says "no Data".
const std::string kOneOfEach = "[ITW][Ann][ann@example.org][Shop][1][0][deDE][30]\n"
                               "[ITO][Alpha][a][b][2027/01/21][2027/01/18][0][1][2]\n"
                               "[PB][2][11][2][6][1][0][   0:45][0][-][1001]\n";
// A second order is enough for the charts to be drawn, even though there is still just one worker.
const std::string kOneWorker = kOneOfEach
    + "[ITO][Beta][a][b][2027/01/06][2027/01/05][0][0][2]\n"
      "[PB][2][11][2][6][1][1][   4:00][0][-][1002]\n";

INSTANTIATE_TEST_SUITE_P(Bases, DegenerateProject,
    testing::Values(Degenerate { "no_project", nullptr, true },
        Degenerate { "one_worker_and_one_order", kOneOfEach.c_str(), true },
        Degenerate { "one_worker", kOneWorker.c_str(), false },
        Degenerate { "no_hours_and_no_deadline_ahead", kChartProjectWithoutHours.c_str(), false },
        Degenerate { "weeks_without_hours", kChartProjectWithoutWeeks.c_str(), false },
        Degenerate { "hand_reckoned", kChartProject.c_str(), false }),
    testing::PrintToStringParamName());

} // namespace
