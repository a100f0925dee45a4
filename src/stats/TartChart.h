#pragma once

#include "stats/ChartCanvas.h"
#include "stats/ChartData.h"
#include "stats/ChartPainters.h"

#include <span>
#include <string>
#include <unordered_map>
#include <vector>

// The charts of the statistics window, by their place in its chart list.
enum ChartNumber : int32 {
    kChartWorkerBars = 0,
    kChartWorkerPie,
    kChartWorkerStates,
    kChartWorkerSubjobs,
    kChartWeeklyHours,
    kChartDaysOff,
    kChartOrderStates,
    kChartOrderBars,
    kChartOrderPie,
    kChartDeadlines,
    kChartOrderSubjobs,
    kChartExplodedPie,
    kChartShortWork,
    kChartCount,
    kChartLastEntry = 14, // of the list, which ends in two pages that are not implemented
};

// The line above the chart. The label is that of the chart's list entry.
struct ChartTitle {
    std::string project;
    std::string label;
    std::string timeStamp;
};

// What a chart asks of its window: a height for so many rows (none below 2), and whether the user may change it.
struct ChartSizing {
    int32 rows = 0;
    bool verticalResize = false;
};

// Draws one chart of the chart data into a canvas as large as the chart view, and records its click areas. It
// reads the workers and orders behind the pieces, so the data must not be stale; the caller holds the project lock.
//
// Row k of the list charts lies between y = 24 + (k + 1) * 18 - 14 and 24 + (k + 1) * 18, from x = 10 to 10 pixels
// before the right edge, with the name column at its right end. Each row is a click area of its piece.
class TartChart {
public:
    static constexpr float yraster = 18;
    static constexpr float barheight = 14;
    static constexpr float kChartFontSize = 10;

    TartChart(ChartData& data, ChartCanvas& view, ChartLinks& links);

    // Without a title, the title line is left out.
    ChartSizing Draw(int32 chart, const ChartTitle* title);

    static BRect Row(int32 index, float right);

private:
    using JobsByWorker = std::unordered_map<int32, std::vector<CollectedJob>>;

    void DrawTitle(const ChartTitle& title);
    BRect Reduced() const;
    float Right() const { return fView.Bounds().right; }
    float Bottom() const { return fView.Bounds().bottom; }
    // Rows below the view are neither seen nor clicked.
    bool IsBelowView(BRect row) const { return row.top > Bottom(); }
    void AddRowLink(BRect row, const tpiece* piece);
    // Draws each piece's row that the view shows, as wide as `right`; `draw` answers the area that a click on the
    // row hits.
    template <typename DrawRow> void EachShownRow(const PieceList& pieces, float right, DrawRow&& draw)
    {
        for (size_t index = 0; index < pieces.size(); ++index) {
            const BRect row = Row(static_cast<int32>(index), right);
            if (IsBelowView(row))
                break;
            tpiece* piece = pieces[index].get();
            AddRowLink(draw(piece, row, static_cast<int32>(index)), piece);
        }
    }
    void LayOutPie(const PieceList& pieces, TInt total);

    void NoTart(BRect rect);
    void TartNotReady(BRect rect, int32 chart);
    void TartPieceInfo(const tpiece* piece, BRect rect, bool fill, bool percent, int32 kind);
    void PiecePlainInfo(const tpiece* piece, BRect rect, bool bar, bool percent, int32 kind);
    void PiecePlainBar(const tpiece* piece, BRect rect, int32 kind, bool fill);
    void PieceFdatBar(const tpiece* piece, BRect rect, int32 mode);

    void WorkerBarA();
    void WorkerTartB();
    void WorkerDetail(bool byOrderStatus);
    void WorkerWeeklyTi();
    void WorkersIllness();
    void JobStatusB();
    void JobBarA();
    void JobTartC3D();
    void JobRestTimes();
    void OrderSubjobs();
    void JobTartShadowC3D();
    void WorkersShortwork();

    ChartData& fData;
    ChartCanvas& fView;
    ChartLinks& fLinks;
    ChartSheet fSheet;
};

// The plain font at the size of the charts' texts.
BFont ChartFont();

// Every subjob of the open project with its order, grouped by the worker's ID, each group in order-list order.
std::unordered_map<int32, std::vector<CollectedJob>> CollectJobsByWorker();
