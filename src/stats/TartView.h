#pragma once

#include "kit/interface/View.h"
#include "stats/ChartData.h"
#include "stats/TartChart.h"
#include "stats/TartLnk.h"

#include <memory>
#include <string>

class BListView;

// The chart view of the statistics window: a title line and the chart chosen in the window's chart list. It keeps
// the chart data and the click areas of the chart last drawn, and sizes its window to the rows of list charts.
//
// Its pieces point at workers and orders that other windows may delete, so before each drawing and each click it
// gathers them again when they no longer match the project's lists.
class TartView : public BView {
public:
    TartView(BRect frame, BListView* chartList);
    ~TartView() override;

    void MessageReceived(BMessage* message) override;
    void AttachedToWindow() override { }
    void Draw(BRect updateRect) override;
    void MouseDown(BPoint where) override;

    virtual void MouseClick(BPoint where);
    // A window whose height the user may change gets a resize corner.
    virtual void EnableVerticalResize(bool on);
    // The window's height for so many rows of a list chart.
    virtual void SetTartSize(int32 rows);
    virtual void GetAktTimeInfo();
    virtual void GetWorkerDaten();
    virtual void GetJobDaten();

    // Gathers the data again and redraws when the records behind the pieces have changed. True when it did.
    bool RefreshIfStale();
    // The chart as it is drawn now in a view of these bounds; its click areas replace those of the last drawing.
    std::unique_ptr<ChartCanvas> ComposeChart(BRect bounds);

    const ChartData& Data() const { return fData; }
    const ChartLinks& Links() const { return t_links; }
    bool VerticalResize() const { return fVerticalResize; }
    const std::string& TimeStamp() const { return fTimeStamp; }

    static constexpr rgb_color kViewColor { 237, 242, 235, 255 };

    int32 gra_mod = kChartWorkerSubjobs; // the chart shown
    const float yraster = TartChart::yraster;
    const float barheight = TartChart::barheight;

private:
    // The title of the chart list's entry for gra_mod. Without an entry it selects the first one.
    bool FindTitle(ChartTitle& title);

    ChartData fData;
    std::string fTimeStamp; // of the last choice of a chart
    BListView* fChartList;
    bool fVerticalResize = false;
    ChartSizing fSizing; // of the last composition
    ChartLinks t_links;
};
