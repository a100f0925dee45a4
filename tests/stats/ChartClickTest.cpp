/*
 * Clicks points of a chart view and checks which messages are posted in answer. A test opens a
 * project, which also builds a new view, then has Show compose one chart, and then clicks either
 * an area found among the view's links or a fixed point. The posts are cleared before each click,
 * so the codes and fields read afterwards belong to the last click alone. The helpers that touch
 * the view hold ProjectLock in short scopes that end before the next helper takes the lock.
 */
#include "stats/TartView.h"

#include "base/ProjectLock.h"
#include "kit/interface/ListView.h"
#include "kit/interface/StringItem.h"
#include "settings/Labels.h"
#include "tests/stats/ChartProjects.h"
#include "tests/support/RecordingApp.h"
#include "tests/support/TestProject.h"

#include <gmock/gmock.h>

#include <optional>

namespace {

using testing::ElementsAre;

// A chart view outside any window, as large as the window's at its default size, over a chart list of its own.
class ChartClick : public testing::Test {
protected:
    ChartClick()
    {
        // List entry n carries text 3 + n of statsmsg, and the entry kChartLastEntry itself is
        // included.
        for (int32 entry = 0; entry <= kChartLastEntry; ++entry) {
            fItems.push_back(std::make_unique<BStringItem>(Tr(statsmsg, 3 + entry)));
            fList.AddItem(fItems.back().get());
        }
    }

    ~ChartClick() override
    {
        // The view was handed fList, and the list holds bare pointers to items that fItems owns.
        // So the view goes first, and the list is emptied while its items still exist.
        const ProjectLock lock;
        fView.reset();
        fList.MakeEmpty();
    }

    void Open(std::string_view text, std::string_view today = kChartDay)
    {
        fProject.emplace(text, today);
        MakeView();
    }

    void OpenSample()
    {
        fProject.emplace();
        MakeView();
    }

    void MakeView()
    {
        const ProjectLock lock;
        fView = std::make_unique<TartView>(BRect(0, 0, 370, 393), &fList);
        app.Posts().Clear();
    }

    // Composes the chart at once, as no window is there to draw it. Click searches the links that
    // this leaves in the view.
    void Show(int32 chart)
    {
        const ProjectLock lock;
        fView->gra_mod = chart;
        fView->ComposeChart(fView->Bounds());
    }

    // Clicks the middle of the first area that `wanted` picks, and answers the codes posted.
    template <typename Wanted> std::string Click(Wanted wanted)
    {
        // This start value lies outside the view. If no area is picked, it makes the check below
        // fail, and the click still goes ahead at that point.
        BPoint where(-1, -1);
        {
            const ProjectLock lock;
            for (const TartLnk& link : fView->Links()) {
                if (wanted(link)) {
                    where = BPoint((link.area.left + link.area.right) / 2, (link.area.top + link.area.bottom) / 2);
                    break;
                }
            }
        }
        EXPECT_GE(where.x, 0) << "no such area";
        return ClickAt(where);
    }

    std::string ClickAt(BPoint where)
    {
        app.Posts().Clear();
        {
            const ProjectLock lock;
            fView->MouseClick(where);
        }
        return app.Posts().Codes();
    }

    std::vector<int32> Posted(uint32 what, const char* field)
    {
        std::vector<int32> values;
        for (const BMessage& message : app.Posts().With(what))
            values.push_back(message.GetInt32(field, -1));
        // A message that lacks the field shows up as -1 instead of being skipped, so the result
        // has one value for each message of that code.
        return values;
    }

    RecordingApp app;
    std::optional<TestProject> fProject;

private:
    std::vector<std::unique_ptr<BStringItem>> fItems;
    BListView fList { BRect(0, 0, 100, 300), "gedoens" };
    std::unique_ptr<TartView> fView;
};

TEST_F(ChartClick, SubjobBoxSelectsItsOrderAndWorkerAndThenTheRow)
{
    OpenSample();
    Show(kChartWorkerSubjobs);
    const ProzBalken* subjob = nullptr;
    // The lambda stores the subjob while it tests it. Click stops at the first area that has one,
    // so the pointer left behind belongs to the area that was clicked.
    const std::string codes = Click([&](const TartLnk& link) { return (subjob = link.subjob.Get()) != nullptr; });
    EXPECT_EQ(codes, "OUIx WUIx WUIx WUIx");

    const ProjectLock lock;
    const Order* order = fProject->Orders().FindOrderOf(subjob);
    ASSERT_NE(order, nullptr);
    EXPECT_THAT(Posted('OUIx', "order"), ElementsAre(order->id));
    // The message carries the worker's row in the list, not the ID stored in the subjob, so the ID
    // is translated first.
    const int32 row = fProject->Workers().FindWorkerNrOverID(subjob->workerID);
    EXPECT_THAT(Posted('WUIx', "worker"), ElementsAre(row, row, row));
}

TEST_F(ChartClick, IllnessBarAlsoAsksForTheCardUnlessTheUserIsRestricted)
{
    Open(kChartProject);
    Show(kChartDaysOff);
    const auto illnessBar = [](const TartLnk& link) {
        // Bob's half of the row has the code CILL as well as his bar. Asking for a top below the
        // row's own top edge picks the bar, which is inset.
        return link.code == 'CILL' && link.piece->name == "Bob" && link.area.top > TartChart::Row(1, 0).top;
    };
    // The click point lies in overlapping areas, and each answers in turn: the half and the bar
    // with WUIx and CILL, then the row with WUIx.
    EXPECT_EQ(Click(illnessBar), "WUIx CILL WUIx CILL WUIx");
    EXPECT_THAT(Posted('WUIx', "worker"), ElementsAre(1, 1, 1));
    EXPECT_EQ(Click([](const TartLnk& link) { return link.code == 'CURL' && link.piece->name == "Ann"; }),
        "WUIx CURL WUIx CURL WUIx")
        << "the off-day half and its bar";

    {
        const ProjectLock lock;
        fProject->Orders().restrictedWorkerID = 2;
    }
    EXPECT_EQ(Click(illnessBar), "WUIx WUIx WUIx");
}

TEST_F(ChartClick, PieLegendSelectsItsOrder)
{
    Open(kChartProject);
    Show(kChartOrderPie);
    EXPECT_EQ(Click([](const TartLnk& link) { return link.piece->name == "Alpha .( Progress )"; }), "OUIx");
    const ProjectLock lock;
    EXPECT_THAT(Posted('OUIx', "order"), ElementsAre(fProject->OrderNamed("Alpha").id));
}

TEST_F(ChartClick, StatusChartAndEmptyPlacesPostNothing)
{
    Open(kChartProject);
    Show(kChartOrderStates);
    // Goes down the view in steps of 7 pixels, from 0 to 392, so that the whole height is probed
    // at x = 100.
    for (float y = 0; y < 393; y += 7)
        EXPECT_EQ(ClickAt(BPoint(100, y)), "") << y;
    Show(kChartOrderBars);
    EXPECT_EQ(ClickAt(BPoint(365, 30)), "") << "beside the rows";
    EXPECT_EQ(ClickAt(BPoint(100, 300)), "") << "below them";
}

// Other windows delete records while the chart shows them: the click finds the chart drawn anew.
TEST_F(ChartClick, DeletedRecordsAreNeverHandedOn)
{
    OpenSample();
    Show(kChartOrderBars);
    int32 deleted = 0;
    int32 next = 0;
    {
        const ProjectLock lock;
        // Both IDs are read before the deletion. Afterwards the second order has moved up to row
        // 0, where the click lands, and its ID is the one expected.
        deleted = fProject->Orders().GetOrder(0)->id;
        next = fProject->Orders().GetOrder(1)->id;
        fProject->Orders().DeleteSingleOrder(0);
    }
    EXPECT_EQ(ClickAt(TartChart::Row(0, 300).LeftTop() + BPoint(5, 5)), "OUIx");
    EXPECT_THAT(Posted('OUIx', "order"), ElementsAre(next)) << "not " << deleted;

    Show(kChartDaysOff);
    {
        const ProjectLock lock;
        fProject->Workers().DeleteSingleWorker(0);
    }
    // There is no new call of Show after the deletion. The former second worker is now number 0,
    // and both WUIx messages must name that row.
    EXPECT_EQ(ClickAt(TartChart::Row(0, 300).LeftTop() + BPoint(5, 5)), "WUIx CURL WUIx");
    EXPECT_THAT(Posted('WUIx', "worker"), ElementsAre(0, 0));

    fProject.reset();
    EXPECT_EQ(ClickAt(TartChart::Row(0, 300).LeftTop() + BPoint(5, 5)), "") << "the project was closed";
}

} // namespace
