// The thirteen charts of the statistics window. They draw from the chart data, and through its pieces from the
// workers and orders as they are now.

#include "stats/TartChart.h"

#include "base/Drawing.h"
#include "base/Text.h"
#include "settings/Colors.h"
#include "settings/Labels.h"
#include "stats/ChartData.h"

#include <algorithm>
#include <array>

namespace {

int32 LargestCount(const PieceList& pieces)
{
    int32 largest = 0;
    for (const auto& piece : pieces)
        largest = std::max(largest, piece->count);
    return largest;
}

// The span points into the map, which must therefore outlive it. It is empty when the worker is
// gone or has no subjobs.
std::span<const CollectedJob> JobsOf(
    const std::unordered_map<int32, std::vector<CollectedJob>>& jobs, const tpiece& piece)
{
    const Worker* worker = piece.worker.Get();
    if (!worker)
        return {};
    const auto found = jobs.find(worker->id);
    return found == jobs.end() ? std::span<const CollectedJob>() : found->second;
}

} // namespace

void TartChart::WorkerBarA()
{
    EachShownRow(fData.w_pieces, Right() - 10, [&](tpiece* piece, BRect row, int32) {
        PiecePlainInfo(piece, row, true, true, kWorkerChart);
        return row;
    });
}

void TartChart::WorkerTartB()
{
    // The diameter follows the width alone, as the next line replaces the bottom. With a right
    // edge of 600 and names 100 wide, the pie runs from x = 6 to 425 and from y = 24 to 443.
    BRect pie(6, 24, Right() - fData.wnamelen - 75, Bottom() - 20);
    pie.bottom = pie.top + pie.Width();
    LayOutPie(fData.w_pieces, fData.w_gesstd);

    if (pie.Width() >= 1) {
        for (const auto& piece : fData.w_pieces) {
            if (piece->arc_span <= 0)
                continue;
            // A piece that is wide enough gets a lighter rim.
            BRect inner = pie;
            // The rim loses one degree at either end, so a slice of 90 degrees gets a rim of 88.
            // The slice itself is then drawn over it, 2 pixels further in. Slices of 4 degrees or
            // less are filled out to the edge.
            if (piece->arc_span > 4) {
                fView.SetHighColor(tint_color(piece->color, kTintLight));
                fView.FillArc(pie, piece->arc_start + 1, piece->arc_span - 2);
                inner.InsetBy(2, 2);
            }
            fView.SetHighColor(piece->color);
            fView.FillArc(inner, piece->arc_start, piece->arc_span);
        }
        fView.SetHighColor(kChartTextColor);
        fView.StrokeEllipse(pie);
        // The separators need a loop of their own: drawn along with the slices, they would be
        // painted over by the fill of the next one.
        for (const auto& piece : fData.w_pieces) {
            fView.SetHighColor(piece->color);
            BorderArc(fView, pie, piece->arc_start, piece->arc_span, kSeparatorWide);
            BorderArc(fView, pie, piece->arc_start, piece->arc_span, kSeparatorThin);
        }
    }

    // The legend is drawn even if the pie has no room. Only the coloured box answers a click, not
    // the whole row, because the box is what is returned.
    EachShownRow(fData.w_pieces, Right() - 10, [&](tpiece* piece, BRect row, int32) {
        PiecePlainBar(piece, BRect(0, row.top, Right() - 10, row.bottom), kWorkerChart, false);
        const BRect box(Right() - fData.wnamelen - 60, row.top, Right() - fData.wnamelen - 15, row.bottom);
        TartPieceInfo(piece, box, true, true, kWorkerChart);
        return box;
    });
}

// Each worker's subjobs as boxes; by the state of their order, or as ready and open.
void TartChart::WorkerDetail(bool byOrderStatus)
{
    // Grouped once for all rows. The map has to live until the last row is drawn, since the
    // painters get spans into it.
    const auto jobs = CollectJobsByWorker();
    const int32 largest = LargestCount(fData.w_pieces);
    EachShownRow(fData.w_pieces, Right() - 10, [&](tpiece* piece, BRect row, int32 index) {
        PiecePlainBar(piece, row, kWorkerChart, true);
        const auto painter = byOrderStatus ? SJDetailStatus : SJDetailBar;
        painter(piece, fSheet, row, JobsOf(jobs, *piece), largest, index, kWorkerChart);
        return row;
    });
}

void TartChart::WorkerWeeklyTi()
{
    EachShownRow(fData.w_pieces, Right() - 10, [&](tpiece* piece, BRect row, int32) {
        // No fill here, because PieceFdatBar paints the background itself; a fill would only be
        // drawn over.
        PiecePlainBar(piece, row, kWorkerChart, false);
        const Worker* worker = piece->worker.Get();
        // Without any weekly hours every bar stays empty.
        piece->value = worker && fData.w_max_weekstd > 0 ? 100.0f / fData.w_max_weekstd * worker->weekHours : 0;
        // PieceFdatBar doesn't know of the name column, so it is taken off here. A worker with 20
        // hours against a maximum of 40 has the value 50 and fills half of the bar's space.
        BRect bar = row.InsetByCopy(1, 1);
        bar.right -= fData.wnamelen;
        PieceFdatBar(piece, bar, 1);
        return row;
    });
}

void TartChart::WorkersIllness()
{
    EachShownRow(fData.w_pieces, Right() - 10, [&](tpiece* piece, BRect row, int32) {
        PiecePlainBar(piece, row, kWorkerChart, true);
        // If the worker is gone, the row still shows its background and name and stays clickable.
        // The area passed on ends 5 pixels before the name begins.
        if (const Worker* worker = piece->worker.Get()) {
            IllnessInfo(piece, fSheet, BRect(10, row.top, Right() - fData.wnamelen - 10, row.bottom),
                worker->IDayInThisYear(), fData.max_idays, worker->UDayInThisYear(), fData.max_udays);
        }
        return row;
    });
}

// Sums the orders into four groups by status and draws one bar for each, also for a group without
// orders. The rows belong to groups and not to pieces, so no click areas are added.
void TartChart::JobStatusB()
{
    struct Group {
        rgb_color color;
        int32 label;
        TInt hours = 0;
        int32 count = 0;
    };
    // These values index the array below, so both must keep the same order. The second number of
    // each group is its label's index in o_stat, which skips 2.
    enum { kPreview, kOpen, kClosed, kBreak };
    std::array<Group, 4> groups { { { uc_PRE, 0 }, { uc_OPE, 1 }, { uc_CLO, 3 }, { uc_BRE, 4 } } };

    TInt total = 0;
    for (const auto& piece : fData.j_pieces) {
        total = Add2TInt(total, piece->hours);
        // Any status other than preview, closed or break counts as open.
        const int32 group = piece->status == kOrderPreview ? kPreview
            : piece->status == kOrderClosed                ? kClosed
            : piece->status == kOrderBreak                 ? kBreak
                                                           : kOpen;
        groups[group].hours = Add2TInt(groups[group].hours, piece->hours);
        ++groups[group].count;
    }

    for (size_t index = 0; index < groups.size(); ++index) {
        const Group& group = groups[index];
        // The share is taken of the total summed above, so the percentages of the four groups add
        // up to 100 when there are hours at all.
        PercentBar(fView, Row(index, Right() - 10), group.color, ShareOf(group.hours, total) * 100,
            Tr(o_stat, group.label), group.count);
    }
    fView.SetHighColor(kChartTextColor);
    // Row 4 is the first one below the groups; its bottom lies at y = 24 + 5 * 18 = 114.
    fView.DrawString(
        std::string(Tr(o_labs, 7)) + " " + TInt2str(total) + " ", BPoint(Right() - 145, Row(4, Right()).bottom));
}

void TartChart::JobBarA()
{
    EachShownRow(fData.j_pieces, Right() - 10, [&](tpiece* piece, BRect row, int32) {
        PiecePlainInfo(piece, row, true, true, kOrderChart);
        return row;
    });
}

void TartChart::JobTartC3D()
{
    // Unlike the flat worker pie, this one takes the height of the view too, so it may become an
    // ellipse.
    const BRect pie = BRect(0, 0, Right() - fData.jnamelen - 75, Bottom()).InsetByCopy(10, 28);
    LayOutPie(fData.j_pieces, fData.j_gesstd);

    EachShownRow(fData.j_pieces, Right() - 10, [&](tpiece* piece, BRect row, int32) {
        PiecePlainBar(piece, BRect(0, row.top, Right(), row.bottom), kOrderChart, false);
        const BRect box(Right() - fData.jnamelen - 60, row.top, Right() - fData.jnamelen - 15, row.bottom);
        TartPieceInfo(piece, box, true, true, kOrderChart);
        return box;
    });

    // In a small view the inset turns the rectangle inside out: with a right edge of 180 and names
    // 100 wide only 5 pixels remain, from which 20 are taken. The legend above is drawn all the
    // same.
    if (!pie.IsValid())
        return;
    // The walls first, all of them, since a top may cover the wall of a piece behind it.
    for (int32 layer : { kPieWall, kPieTop }) {
        // Runs from the last piece to the first, so where pieces overlap, the earlier one in the
        // list ends up in front.
        for (auto piece = fData.j_pieces.rbegin(); piece != fData.j_pieces.rend(); ++piece)
            TartPiece3D(piece->get(), fView, pie, layer);
    }
}

void TartChart::JobRestTimes()
{
    // These rows reach the right edge of the view, without the 10 pixels that the other list
    // charts leave free. Each row gets the same mint and maxt.
    EachShownRow(fData.j_pieces, Right(), [&](tpiece* piece, BRect row, int32) {
        PiecePlainBar(piece, row, kOrderChart, false);
        DeadlineBar(piece, fSheet, row, fData.mint, fData.maxt, kOrderChart);
        return row;
    });
}

void TartChart::OrderSubjobs()
{
    const int32 largest = LargestCount(fData.j_pieces);
    EachShownRow(fData.j_pieces, Right() - 10, [&](tpiece* piece, BRect row, int32 index) {
        PiecePlainBar(piece, row, kOrderChart, true);
        // The job list is empty because only the worker charts group subjobs by worker; the piece
        // stands for an order here.
        SJDetailBar(piece, fSheet, row, {}, largest, index, kOrderChart);
        return row;
    });
}

// Has no legend, so the pie takes nearly the whole width and no row becomes a click area. The
// angles are laid out anew on each call, since the other order pie writes to the same pieces.
void TartChart::JobTartShadowC3D()
{
    const BRect pie = BRect(0, 0, Right() - 25, Bottom()).InsetByCopy(30, 30);
    LayOutPie(fData.j_pieces, fData.j_gesstd);
    if (!pie.IsValid())
        return;
    for (int32 layer : { kPieWall, kPieTop }) {
        for (const auto& piece : fData.j_pieces)
            TartPieceShadow3D(piece.get(), fView, pie, layer);
    }
    // The texts come after both layers, or the walls and tops of other pieces could cover them.
    for (auto piece = fData.j_pieces.rbegin(); piece != fData.j_pieces.rend(); ++piece)
        TartPieceText(piece->get(), fView, pie);
}

void TartChart::WorkersShortwork()
{
    EachShownRow(fData.w_pieces, Right() - 10, [&](tpiece* piece, BRect row, int32) {
        PiecePlainBar(piece, row, kWorkerChart, true);
        // The left part of the row only, up to 5 pixels before the name that PiecePlainBar has
        // written.
        ShortWorkInfo(piece, fView, BRect(10, row.top, Right() - fData.wnamelen - 10, row.bottom));
        return row;
    });
}
