/*
 * Composes the chosen statistics chart on a canvas, paints it onto the view and keeps its click
 * areas for the mouse. Messages change gra_mod or gather the data again and then draw at once.
 * Draw and RefreshIfStale both get their chart from ComposeChart, which gathers stale data before
 * it touches the pieces. The sizing found while composing is applied to the window only by Draw,
 * after painting.
 */
#include "stats/TartView.h"

#include "base/Clock.h"
#include "base/Drawing.h"
#include "base/FourCharCode.h"
#include "kit/interface/ListView.h"
#include "kit/interface/StringItem.h"
#include "kit/interface/Window.h"
#include "kit/support/Trace.h"
#include "model/STOrder.h"
#include "settings/Hotkeys.h"

#include <algorithm>
#include <ctime>

namespace {

// The window's height: what the rows ask for, within its size limits.
float HeightWithin(const BWindow& window, float wanted)
{
    float minWidth, maxWidth, minHeight, maxHeight;
    window.GetSizeLimits(&minWidth, &maxWidth, &minHeight, &maxHeight);
    return std::clamp(wanted, minHeight, maxHeight);
}

} // namespace

TartView::TartView(BRect frame, BListView* chartList)
    : BView(frame, "TartsWin", B_FOLLOW_ALL_SIDES, B_WILL_DRAW | B_FULL_UPDATE_ON_RESIZE)
    , fChartList(chartList)
{
    SetFont(be_plain_font);
    SetFontSize(9);
    SetViewColor(kViewColor);
    GetAktTimeInfo();
    GetWorkerDaten();
    GetJobDaten();
}

TartView::~TartView()
{
    kit::Trace("delete TartView() \n");
    kit::Trace("xLnks %d\n", static_cast<int32>(t_links.size()));
    t_links.clear();
    kit::Trace("delete TartView() done\n");
}

void TartView::MessageReceived(BMessage* message)
{
    switch (message->what) {
    case 'Gedo':
        gra_mod = message->GetInt32("index", -1);
        GetAktTimeInfo();
        Draw(Bounds());
        break;
    case 'TUPD':
        GetWorkerDaten();
        GetJobDaten();
        Draw(Bounds());
        break;
    case B_UNMAPPED_KEY_UP:
        KeyByOpen(0, message, kKeyFromStatisticsView);
        break;
    // The window passed it on, so handing it up the chain would bring it back here.
    case 'TSpa':
        kit::Trace("TartView ? '%s'\n", long2asc(message->what).c_str());
        break;
    default:
        kit::Trace("TartView ? '%s'\n", long2asc(message->what).c_str());
        BView::MessageReceived(message);
    }
}

// The click areas point at the pieces, so they go with them.
void TartView::GetWorkerDaten()
{
    t_links.clear();
    fData.GetWorkerDaten(ChartFont());
}

void TartView::GetJobDaten()
{
    t_links.clear();
    fData.GetJobDaten(ChartFont());
}

void TartView::GetAktTimeInfo()
{
    const time_t now = Now();
    tm local {};
    localtime_r(&now, &local);
    char text[40];
    strftime(text, 38, " %Y/%m/%d  %H:%M", &local);
    // The format gives 18 characters for a year of four digits, 1 + 10 + 2 + 5, so the cut at 20
    // takes nothing away.
    fTimeStamp = std::string(text).substr(0, 20);
}

bool TartView::RefreshIfStale()
{
    if (!fData.IsStale())
        return false;
    // Invalidate only asks for a later drawing. Composing now fills t_links at once, so that
    // MouseClick, which calls this first, goes through areas that match the new pieces.
    ComposeChart(Bounds());
    Invalidate();
    return true;
}

bool TartView::FindTitle(ChartTitle& title)
{
    const auto* item = dynamic_cast<const BStringItem*>(fChartList ? fChartList->ItemAt(gra_mod) : nullptr);
    if (!item) {
        // Selecting the first entry draws its chart again.
        if (fChartList)
            fChartList->Select(0);
        gra_mod = 0;
        kit::Trace("TartView no selection found\n");
        return false;
    }
    const STOrder* orders = STOrder::getSTOrder();
    title.project = orders ? orders->projectName : "";
    title.label = item->Text();
    title.timeStamp = fTimeStamp;
    return true;
}

std::unique_ptr<ChartCanvas> TartView::ComposeChart(BRect bounds)
{
    // A 'Gedo' without an index leaves -1 in gra_mod. TartWin maps a negative index to the same
    // kChartLastEntry, so the path field and the chart agree.
    if (gra_mod < 0) {
        kit::Trace(" gra_mod kleiner NULL Fix\n");
        gra_mod = kChartLastEntry;
    }
    if (fData.IsStale()) {
        GetWorkerDaten();
        GetJobDaten();
    }

    ChartTitle title;
    // FindTitle may set gra_mod to 0, so it has to run before the chart is drawn. In that case
    // this drawing shows chart 0 without a title.
    const bool withTitle = FindTitle(title);
    auto canvas = std::make_unique<ChartCanvas>(bounds, ViewColor());
    const ChartSizing sizing = TartChart(fData, *canvas, t_links).Draw(gra_mod, withTitle ? &title : nullptr);
    fSizing = sizing;
    return canvas;
}

// The update rectangle is ignored and the whole view is composed, so direct callers may pass
// whatever rectangle they have.
void TartView::Draw(BRect)
{
    const std::unique_ptr<ChartCanvas> canvas = ComposeChart(Bounds());
    canvas->Paint(*this);
    BorderLB(this);
    SetHighColor(ViewColor());
    SetTartSize(fSizing.rows);
    EnableVerticalResize(fSizing.verticalResize);
}

void TartView::MouseDown(BPoint where)
{
    MouseClick(where);
}

// A click acts on the chart last drawn, unless its records have changed since.
void TartView::MouseClick(BPoint where)
{
    // This must come before the loop: it may replace t_links, which would invalidate the loop's
    // iterators.
    RefreshIfStale();
    for (const TartLnk& link : t_links) {
        // The loop does not stop at the first hit: where areas overlap, each one under the pointer
        // sends its messages.
        if (link.area.Contains(where))
            link.SendMsg();
    }
}

void TartView::SetTartSize(int32 rows)
{
    BWindow* window = Window();
    // With fewer than two rows the window keeps the size it has.
    if (!window || rows < 2 || !Parent())
        return;
    const float width = Parent()->Bounds().Width();
    // TartWin limits its height to 320 to 1000, so a short list still gets 320 and a very long one
    // stops at 1000.
    const float height = HeightWithin(*window, rows * yraster + 75);
    // Draw comes here each time, and a new size leads to another drawing; leaving a window that
    // fits alone ends that round.
    if (window->Bounds().Width() != width || window->Bounds().Height() != height)
        window->ResizeTo(width, height);
}

void TartView::EnableVerticalResize(bool on)
{
    // The flag starts out false, matching the B_NOT_V_RESIZABLE that TartWin opens with, so type
    // and flags are touched only when a chart asks for the other state.
    if (on == fVerticalResize)
        return;
    if (BWindow* window = Window()) {
        window->SetType(on ? B_DOCUMENT_WINDOW : B_TITLED_WINDOW);
        window->SetFlags(on ? B_OUTLINE_RESIZE : B_NOT_V_RESIZABLE);
    } else {
        kit::Trace("..oops no Win..");
    }
    fVerticalResize = on;
}
