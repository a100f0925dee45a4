/*
 * Paints one statistics chart per call of Draw and holds the helpers that the charts share. Draw
 * empties the click areas, clears the view, writes the title and then hands over to the method of
 * the chosen chart, or to a page with a message. The list charts walk their pieces with
 * EachShownRow and use the helpers here for the name, bar, percentage or legend box of a row. Pies
 * need LayOutPie first, because it stores in each piece the angles that are drawn later. The
 * canvas keeps its colour and font size between calls, so each helper sets the colour it draws
 * with.
 */
#include "stats/TartChart.h"

#include "base/Drawing.h"
#include "base/Text.h"
#include "kit/support/Trace.h"
#include "model/STOrder.h"
#include "settings/Colors.h"
#include "settings/Labels.h"
#include "stats/ChartData.h"

#include <algorithm>

namespace {

constexpr rgb_color kWeeklyHoursText { 30, 30, 30, 255 };
constexpr float kPageFontSize = 20;

} // namespace

BFont ChartFont()
{
    BFont font(be_plain_font);
    font.SetSize(TartChart::kChartFontSize);
    return font;
}

// The entries are plain pointers into the order list and own nothing, so the map must be used up
// before an order or subjob is removed. A worker without subjobs has no entry.
std::unordered_map<int32, std::vector<CollectedJob>> CollectJobsByWorker()
{
    std::unordered_map<int32, std::vector<CollectedJob>> jobs;
    const STOrder* orders = STOrder::getSTOrder();
    if (!orders)
        return jobs;
    for (const auto& order : orders->Orders()) {
        for (const auto& subjob : order->subjobs)
            jobs[subjob->workerID].push_back({ subjob.get(), order.get() });
    }
    return jobs;
}

// The data, the canvas and the click areas are held by reference and must outlive the chart.
TartChart::TartChart(ChartData& data, ChartCanvas& view, ChartLinks& links)
    : fData(data)
    , fView(view)
    , fLinks(links)
    , fSheet { view, data, links }
{
}

// Row 0 spans y = 28 to 42 and row 1 y = 46 to 60, which leaves 4 pixels between bars.
BRect TartChart::Row(int32 index, float right)
{
    const float bottom = 24 + (index + 1) * yraster;
    return { 10, bottom - barheight, right, bottom };
}

// The chart's own part of the view, as the pages use it: a box in the upper left.
BRect TartChart::Reduced() const
{
    // Bounds of (0, 0, 900, 600) give (0, 10, 500, 600), and after the inset (5, 20, 495, 590).
    const BRect bounds = fView.Bounds();
    BRect reduced(bounds.left, bounds.top + 10, (bounds.right - bounds.left) / 1.8f, bounds.bottom);
    reduced.InsetBy(5, 10);
    return reduced;
}

ChartSizing TartChart::Draw(int32 chart, const ChartTitle* title)
{
    fLinks.clear();
    fView.SetHighColor(fView.ViewColor());
    fView.FillRect(fView.Bounds());
    if (title)
        DrawTitle(*title);
    // Without a title nothing has set the size yet, and the helpers measure names with the
    // canvas's current font.
    fView.SetFontSize(kChartFontSize);

    const int32 workers = static_cast<int32>(fData.w_pieces.size());
    const int32 orders = static_cast<int32>(fData.j_pieces.size());
    // Both lists must be this short for the empty page: one worker with five orders still gets the
    // worker charts. The test comes before the switch, so with too little data every chart number
    // ends here, without click areas.
    if (workers <= 1 && orders <= 1) {
        NoTart(Reduced());
        return { 2, false };
    }

    switch (chart) {
    case kChartWorkerBars:
        WorkerBarA();
        return { workers, false };
    case kChartWorkerPie:
        WorkerTartB();
        return { 0, true };
    case kChartWorkerStates:
        WorkerDetail(true);
        return { workers, false };
    case kChartWorkerSubjobs:
        WorkerDetail(false);
        return { workers, false };
    case kChartWeeklyHours:
        WorkerWeeklyTi();
        return { workers, false };
    case kChartDaysOff:
        WorkersIllness();
        return { workers, false };
    case kChartOrderStates:
        JobStatusB();
        // The four groups take rows 0 to 3 and the total row 4, which leaves one row spare.
        return { 6, false };
    case kChartOrderBars:
        JobBarA();
        return { orders, false };
    case kChartOrderPie:
        JobTartC3D();
        return { 0, true };
    case kChartDeadlines:
        JobRestTimes();
        return { orders, false };
    case kChartOrderSubjobs:
        OrderSubjobs();
        return { orders, false };
    case kChartExplodedPie:
        JobTartShadowC3D();
        return { 0, true };
    case kChartShortWork:
        WorkersShortwork();
        return { workers, true };
    default:
        TartNotReady(Reduced(), chart);
        return { 4, false };
    }
}

// A long project name is cut where the chart's name begins, which a narrow window would otherwise draw over it.
void TartChart::DrawTitle(const ChartTitle& title)
{
    fView.SetHighColor(kChartTextColor);
    fView.SetFontSize(10);
    const std::string text = title.label + "  " + title.timeStamp;
    // The text must be measured at size 10, the size it is drawn with below. With a right edge of
    // 600 and a text 150 wide it starts at 440, and the project name, starting at 20, is cut to
    // 410 and so ends by 430. In a very narrow window the limit stays at 0 instead of going
    // negative.
    const float textLeft = Right() - (fView.StringWidth(text) + 10);

    fView.SetFontSize(12);
    std::string project = title.project;
    fView.Font().TruncateString(&project, B_TRUNCATE_END, std::max(textLeft - 30, 0.0f));
    fView.DrawString(project, BPoint(20, 15));
    fView.SetFontSize(10);
    fView.DrawString(text, BPoint(textLeft, 15));
}

void TartChart::AddRowLink(BRect row, const tpiece* piece)
{
    fLinks.emplace_back(row, piece, nullptr, 0);
}

// Each piece gets its share of the circle, in list order from just after three o'clock.
void TartChart::LayOutPie(const PieceList& pieces, TInt total)
{
    // Each start is the sum of the spans before it: shares of 0.5 and 0.25 give spans of 180 and
    // 90 degrees, starting at 0.01 and 180.01.
    float start = 0.01f;
    for (const auto& piece : pieces) {
        piece->arc_start = start;
        piece->arc_span = ShareOf(piece->hours, total) * 360;
        start += piece->arc_span;
    }
}

void TartChart::NoTart(BRect rect)
{
    // The larger font stays set afterwards; Draw returns at once, and its next call sets its own
    // size before writing text.
    fView.SetHighColor(kChartTextColor);
    fView.SetFontSize(kPageFontSize);
    fView.DrawString(Tr(statsmsg, 0), BPoint((rect.right - rect.left) / 2.5f, (rect.bottom - rect.top) / 1.7f));
}

void TartChart::TartNotReady(BRect, int32 chart)
{
    fView.SetHighColor(kChartTextColor);
    fView.SetFontSize(kPageFontSize);
    // The number shown counts from one, so chart 13 appears as "[14]".
    const std::string number = StringPrintf("[%d] ", chart + 1);
    fView.DrawString(number, BPoint(20, 55));
    fView.DrawString(Tr(statsmsg, 1), BPoint(20 + fView.StringWidth(number), 55));
    fView.SetFontSize(kChartFontSize);
}

void TartChart::TartPieceInfo(const tpiece* piece, BRect rect, bool fill, bool percent, int32 kind)
{
    // The same total that the pies pass to LayOutPie, so the percentage in the legend agrees with
    // the slice.
    const TInt base = kind == kWorkerChart ? fData.w_gesstd : fData.j_gesstd;
    BRect box = rect.InsetByCopy(0, 1);
    box.right += 4;
    if (fill) {
        fView.SetHighColor(piece->color);
        fView.FillRect(box);
        BorderR(fView, box);
    }
    if (percent) {
        fView.SetHighColor(kChartTextColor);
        fView.DrawString(
            StringPrintf(" %5.2f %% ", ShareOf(piece->hours, base) * 100), BPoint(box.left + 2, rect.bottom - 3));
    }
}

// Paints a row from back to front: background, bar, the darker ready part inside the bar, then the
// name and the percentage. Only an order chart looks up the order; a worker row, or a piece whose
// order is gone, keeps the plain background and has no ready part.
void TartChart::PiecePlainInfo(const tpiece* piece, BRect rect, bool bar, bool percent, int32 kind)
{
    const float baseline = rect.bottom - 3;
    const BRect row = rect.InsetByCopy(1, 1);
    const Order* order = kind == kOrderChart ? piece->order.Get() : nullptr;

    rgb_color background = RowBackground();
    TInt readyHours = 0;
    if (order) {
        OddStatusColor(order->status, background);
        for (const auto& subjob : order->subjobs) {
            // Ready means any status but open; subjobs with infoField set are left out of the sum.
            if (subjob->status != kSubjobOpen && !subjob->infoField)
                readyHours = Add2TInt(readyHours, subjob->hours);
        }
    }
    fView.SetHighColor(background);
    fView.FillRect(row);

    float barEnd = row.left + 2;
    float share = 0;
    if (bar) {
        const TInt base = kind == kWorkerChart ? fData.w_gesstd : fData.j_gesstd;
        const float largest = kind == kWorkerChart ? fData.max_wko_percent : fData.max_job_percent;
        share = ShareOf(piece->hours, base);
        // The largest piece takes four fifths of the row.
        const float length = largest > 0 ? 0.8f * share / largest * row.Width() : 0;
        // In a row 500 wide, a share of 0.2 against a largest of 0.4 gives 0.8 * 0.5 * 500 = 200
        // pixels. A bar under 2 pixels is left out, and the name then starts near the left edge.
        if (length >= 2) {
            const BRect filled(row.left, row.top, row.left + length, row.bottom);
            fView.SetHighColor(piece->color);
            fView.FillRect(filled);
            BorderR(fView, filled);
            barEnd = filled.right;

            // Half of the hours ready in a bar of 200 gives 0.5 * 199 = 99.5 pixels. Should the
            // ready hours exceed the order's total, the limit below stops the ready part at the
            // bar's right edge.
            const float readyLength = order ? ShareOf(readyHours, order->allHours) * (length - 1) : 0;
            if (readyLength >= 2) {
                const BRect ready(filled.left + 1, filled.top + 1, filled.left + 1 + std::min(readyLength, length - 1),
                    filled.bottom - 1);
                fView.SetHighColor(tint_color(piece->color, kTintDark2));
                fView.StrokeRect(ready);
                fView.SetHighColor(tint_color(piece->color, kTintDark1));
                fView.FillRect(ready.InsetByCopy(1, 1));
            }
        }
    } else {
        share = ShareOf(piece->hours, kind == kWorkerChart ? fData.all_pb_std : fData.j_gesstd);
    }

    const float nameWidth = fView.StringWidth(piece->name);
    float x = barEnd + 15;
    // The name normally follows the bar. If it would reach into the last wnamelen pixels of the
    // row, it moves back to end 10 pixels before the bar's end. The second test keeps it clear of
    // the percentage, which starts 55 pixels before the right edge.
    if (row.right - fData.wnamelen < barEnd + nameWidth + 10)
        x = barEnd - (nameWidth + 10);
    if (x > rect.right - nameWidth - 65)
        x = rect.right - nameWidth - 70;
    fView.SetHighColor(kChartTextColor);
    fView.DrawString(piece->name, BPoint(x, baseline));

    if (percent)
        fView.DrawString(StringPrintf("| %5.2f %% ", share * 100), BPoint(rect.right - 55, baseline));
}

// Takes the name column off the right of the row and writes the name there. Without fill the rest
// of the row is left untouched, for callers that paint it themselves.
void TartChart::PiecePlainBar(const tpiece* piece, BRect rect, int32 kind, bool fill)
{
    BRect row = rect.InsetByCopy(1, 1);
    row.right -= kind == kWorkerChart ? fData.wnamelen : fData.jnamelen;
    if (fill) {
        fView.SetHighColor(RowBackground());
        fView.FillRect(row);
    }
    fView.SetHighColor(kChartTextColor);
    fView.DrawString(piece->name, BPoint(row.right + 6, row.bottom - 2));
}

// Expects piece->value as a percentage from 0 to 100, set by the caller beforehand. Without a
// worker nothing is drawn.
void TartChart::PieceFdatBar(const tpiece* piece, BRect rect, int32 mode)
{
    const Worker* worker = piece->worker.Get();
    if (!worker)
        return;
    const BRect area = rect.InsetByCopy(1, 1);
    fView.SetHighColor(RowBackground());
    fView.FillRect(area);

    const std::string text = mode == 1 ? TInt2str(worker->weekHours) + " h " : TInt2str(worker->maxHdy) + " d ";
    fView.SetHighColor(kWeeklyHoursText);
    fView.DrawString(text, BPoint(area.right - fView.StringWidth(text), area.bottom - 1));

    BRect bars = area;
    // Keeps the bar off the text at the right end. In an area 400 wide, a value of 50 fills half
    // of the remaining 360, so 180 pixels.
    bars.right -= 40;
    const float length = piece->value / 100 * bars.Width();
    if (length < 1)
        return;
    const BRect filled(bars.left, bars.top, bars.left + length, bars.bottom);
    fView.SetHighColor(piece->color);
    fView.FillRect(filled);
    BorderR(fView, filled);
}
