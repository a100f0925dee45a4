/*
 * Checks the figures that ChartData gathers from the open project: hours, counts, deadlines,
 * maxima, shares, name widths and colours. Gathered fills itself under ProjectLock when it is
 * built, so a project must be open before it, and a later change to the records calls for another
 * Gather. The first test compares a small project with totals reckoned by hand; others take empty
 * bases, a single worker and no project at all. The last follows how the pieces become stale as
 * records are deleted or added or the project is closed.
 */
#include "stats/ChartData.h"

#include "base/ProjectLock.h"
#include "kit/interface/InterfaceDefs.h"
#include "stats/TartChart.h"
#include "tests/stats/ChartProjects.h"
#include "tests/support/TestProject.h"
#include "tests/support/WidgetFixture.h"

#include <gmock/gmock.h>

namespace {

using testing::FloatEq;

struct Gathered : ChartData {
    Gathered()
    {
        // The lock ends with the constructor. A test that goes on to read records through the
        // pieces takes it again.
        const ProjectLock lock;
        Gather(ChartFont());
    }
};

// A flat copy of the piece's values that the tests compare. The pieces are held by pointer, so
// comparing or printing them directly would show addresses.
struct PieceRow {
    std::string name;
    // Hours times 100 plus minutes: 45 is 0:45 and 130 is 1:30.
    TInt hours;
    int32 count;
    int32 status;
    int32 deadlineDays;
};

std::vector<PieceRow> Rows(const PieceList& pieces)
{
    std::vector<PieceRow> rows;
    for (const auto& piece : pieces)
        rows.push_back({ piece->name, piece->hours, piece->count, piece->status, piece->dl_days });
    return rows;
}

// GoogleTest finds this function by its name and parameter type, and a failed comparison then
// prints the row in words instead of raw bytes.
void PrintTo(const PieceRow& row, std::ostream* out)
{
    *out << row.name << " " << row.hours << " h, " << row.count << " subjobs, status " << row.status << ", "
         << row.deadlineDays << " days";
}

MATCHER_P5(IsPiece, name, hours, count, status, deadlineDays, "")
{
    return arg.name == name && arg.hours == hours && arg.count == count && arg.status == status
        && arg.deadlineDays == deadlineDays;
}

TEST(ChartData, TotalsSharesAndMaximaOfAHandReckonedProject)
{
    const TestProject project(kChartProject, kChartDay);
    const Gathered data;

    // The totals add as times, not as plain numbers: 45 and 45 make 130, which is 90 minutes. Cy
    // has a subjob but no hours and still gets a piece.
    EXPECT_THAT(Rows(data.w_pieces),
        testing::ElementsAre(IsPiece("Ann", 45, 2, 0, 0), IsPiece("Bob", 45, 2, 0, 0), IsPiece("Cy", 0, 1, 0, 0)));
    EXPECT_THAT(Rows(data.j_pieces),
        testing::ElementsAre(IsPiece("Beta .( Preview )", 400, 1, kOrderPreview, -5),
            IsPiece("Gamma .( Closed )", 130, 1, kOrderClosed, 0),
            IsPiece("Alpha .( Progress )", 330, 3, kOrderProgress, 10)))
        << "the orders come in the list's order, by deadline";

    struct Field {
        // Takes doubles so that integer and floating members fit the same table, and narrows both
        // sides alike to float, so that the comparison is not upset by a difference in precision.
        Field(const char* text, double actual, double wanted)
            : name(text)
            , value(static_cast<float>(actual))
            , expected(static_cast<float>(wanted))
        {
        }
        const char* name;
        float value;
        float expected;
    };
    const BFont font = ChartFont();
    // The width is measured on the whole piece name, with the status in brackets, and in the same
    // font that Gather was given.
    const float widestOrder = std::max({ font.StringWidth("Beta .( Preview )"), font.StringWidth("Gamma .( Closed )"),
        font.StringWidth("Alpha .( Progress )") });
    const Field fields[] = {
        Field("w_gesstd: 0:45 + 0:45", data.w_gesstd, 130),
        Field("all_pb_std: 4:45 + 2:15 + 2:00", data.all_pb_std, 900),
        Field("all_w_std", data.all_w_std, 900),
        Field("j_gesstd: 3:30 + 4:00 + 1:30", data.j_gesstd, 900),
        Field("mint", data.mint, -5),
        Field("maxt", data.maxt, 10),
        Field("w_max_weekstd", data.w_max_weekstd, 4000),
        Field("max_udays, of all years", data.max_udays, 3),
        Field("max_idays", data.max_idays, 4),
        Field("wnamelen, never below 50", data.wnamelen, 50),
        Field("jnamelen: the widest name + 16", data.jnamelen, widestOrder + 16),
        Field("max_wko_percent: 45 of 130", data.max_wko_percent, 45.0 / 130),
        Field("max_job_percent: 400 of 900", data.max_job_percent, 400.0 / 900),
    };
    for (const Field& field : fields)
        EXPECT_FLOAT_EQ(field.value, field.expected) << field.name;

    const ProjectLock lock;
    const Order& alpha = project.OrderNamed("Alpha");
    EXPECT_EQ(data.j_pieces[2]->pd_days, DiffDays(str2CDay(alpha.planDate), str2CDay(kChartDay)));
    // Compares addresses: the piece refers to the project's own record and not to a copy.
    EXPECT_EQ(data.w_pieces[0]->worker.Get(), &project.WorkerNamed("Ann"));
    EXPECT_EQ(data.j_pieces[2]->order.Get(), &alpha);
}

TEST(ChartData, ColoursRunThroughThePalePaletteOnce)
{
    const TestProject project(kChartProject, kChartDay);
    const Gathered data;
    // A tint below 1 lightens the colour. Workers and orders each start again at the first palette
    // entry, so pieces with the same index share a colour across the two lists.
    const rgb_color expected[] = { tint_color({ 254, 254, 1, 0 }, 0.59f), tint_color({ 128, 127, 127, 0 }, 0.59f),
        tint_color({ 0, 255, 0, 0 }, 0.59f) };
    for (int index = 0; index < 3; ++index) {
        EXPECT_EQ(data.w_pieces[index]->color, expected[index]) << index;
        EXPECT_EQ(data.j_pieces[index]->color, expected[index]) << index;
    }
}

TEST(ChartData, OneWorkerKeepsTheGreyOfANewPiece)
{
    const TestProject project("[ITW][Ann][ann@example.org][Shop][1][0][deDE][30]\n"
                              "[ITO][Alpha][a][b][2027/01/21][2027/01/18][0][1][2]\n"
                              "[PB][2][11][2][6][1][0][   0:45][0][-][1001]\n",
        kChartDay);
    const Gathered data;
    ASSERT_EQ(data.w_pieces.size(), 1u);
    // With a single entry in each list no palette colour is given out, and both pieces stay at
    // this grey.
    EXPECT_EQ(data.w_pieces[0]->color, (rgb_color { 216, 216, 216, 0 }));
    EXPECT_EQ(data.j_pieces[0]->color, (rgb_color { 216, 216, 216, 0 }));
}

TEST(ChartData, EmptyBasesLeaveTheSharesAtZero)
{
    const TestProject project(kChartProjectWithoutHours, kChartDay);
    const Gathered data;
    // The comparisons with zero are exact on purpose. A share of an empty total must be 0, as
    // ShareOf(0, 0) is, since 0 / 0 would give NaN and spread into the drawing.
    EXPECT_EQ(data.w_gesstd, 0);
    EXPECT_EQ(data.j_gesstd, 0);
    EXPECT_EQ(data.max_wko_percent, 0);
    EXPECT_EQ(data.max_job_percent, 0);
    EXPECT_EQ(data.maxt, 0) << "every deadline is today or past";
    EXPECT_EQ(data.mint, -41);
    EXPECT_EQ(ShareOf(0, 0), 0);
}

TEST(ChartData, WithoutAProjectThereAreNoPieces)
{
    const Gathered data;
    EXPECT_TRUE(data.w_pieces.empty());
    EXPECT_TRUE(data.j_pieces.empty());
    EXPECT_EQ(data.wnamelen, 50);
    const ProjectLock lock;
    // Having no pieces while no project is open counts as up to date, so an empty chart does not
    // ask to be gathered again.
    EXPECT_FALSE(data.IsStale());
}

// The pieces point at records that other windows delete. They must then be gathered again.
TEST(ChartData, PiecesGoStaleWhenTheirRecordsGo)
{
    RecordingApp app;
    std::optional<TestProject> project;
    project.emplace(kChartProject, kChartDay);
    Gathered data;
    const ProjectLock lock;
    EXPECT_FALSE(data.IsStale());

    project->Orders().DeleteSingleOrder(1);
    EXPECT_TRUE(data.IsStale());
    // The piece itself stays in the list until the next Gather, but its reference to the deleted
    // order has become null. Code that holds pieces must expect this.
    EXPECT_EQ(data.j_pieces[1]->order.Get(), nullptr);
    data.Gather(ChartFont());
    EXPECT_FALSE(data.IsStale());
    EXPECT_EQ(data.j_pieces.size(), 2u);

    project->Workers().AddWorker();
    // No piece has lost its record here, so checking for null references would not be enough to
    // notice the new worker.
    EXPECT_TRUE(data.IsStale()) << "a worker was added";
    data.Gather(ChartFont());

    project.reset();
    EXPECT_TRUE(data.IsStale()) << "the project was closed";
    data.Gather(ChartFont());
    EXPECT_TRUE(data.w_pieces.empty());
    EXPECT_FALSE(data.IsStale());
}

} // namespace
