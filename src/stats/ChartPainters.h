#pragma once

// The painters of the statistics charts: bevelled boxes, pie separators and pieces, percentage, deadline, subjob,
// day and short-work bars. Rows start at x = 10, and the positions inside them hold for that left edge. Some painters
// add click areas for what they draw.

#include "kit/interface/Rect.h"
#include "stats/ChartCanvas.h"
#include "stats/TartLnk.h"

#include <span>
#include <vector>

class ChartData;
class Order;
class ProzBalken;
struct tpiece;

// What the painters draw on, what scales them, and where their click areas go.
struct ChartSheet {
    ChartCanvas& view;
    const ChartData& data;
    ChartLinks& links;
};

// A subjob with the order that holds it.
struct CollectedJob {
    ProzBalken* subjob;
    const Order* order;
};

// Which name column a painter keeps free: that of the worker charts or that of the order charts.
enum ChartKind : int32 {
    kWorkerChart = 0,
    kOrderChart = 1,
};

// Where a pie piece is drawn.
enum PieLayer : int32 {
    kPieWall = 0, // the side walls, or the shadows
    kPieTop = 1,
};

enum ArcSeparator : int32 {
    kSeparatorThin = 1,
    kSeparatorWide = 2,
};

inline constexpr rgb_color kChartTextColor { 16, 16, 16, 255 };

// The background of a chart row: the menu colour, lightened.
rgb_color RowBackground();
// The colour that marks an order in preview, closed or break, or none.
bool OddStatusColor(int32 status, rgb_color& color);

// A raised bevel in the current high colour along the rectangle.
void BorderR(ChartCanvas& view, BRect rect);
// A radial line at `angle` from the centre of the pie in `rect`, for slices of at least 5 degrees.
void BorderArc(ChartCanvas& view, BRect rect, float angle, float span, int32 type);
// One status group of the order-status chart: a bar of `percent` with its count and label.
void PercentBar(ChartCanvas& view, BRect row, rgb_color color, float percent, const char* label, int32 count);
// The days from today to the order's deadline, as a bar left (passed) or right (ahead) of the middle.
void DeadlineBar(const tpiece* piece, ChartSheet& sheet, BRect row, int32 mint, int32 maxt, int32 kind);
// The ready subjobs as boxes left of the middle and the open ones right of it. A worker's subjobs are `jobs`, an
// order's its own.
void SJDetailBar(const tpiece* piece, ChartSheet& sheet, BRect row, std::span<const CollectedJob> jobs, int32 maxCount,
    int32 rowIndex, int32 kind);
// As SJDetailBar for a worker, with the subjobs left of the middle coloured by the state of their order.
void SJDetailStatus(const tpiece* piece, ChartSheet& sheet, BRect row, std::span<const CollectedJob> jobs,
    int32 maxCount, int32 rowIndex, int32 kind);
// Off-days left and illness days right of the middle, with the card areas of both halves.
void IllnessInfo(
    const tpiece* piece, ChartSheet& sheet, BRect area, int32 illDays, int32 maxIll, int32 offDays, int32 maxOff);
// The worker's short-work share of each month of the year.
void ShortWorkInfo(const tpiece* piece, ChartCanvas& view, BRect area);
// A piece of the 3-D pie: its wall, or its top.
void TartPiece3D(const tpiece* piece, ChartCanvas& view, BRect rect, int32 layer);
// A piece of the exploded pie: its shadow, or the piece.
void TartPieceShadow3D(const tpiece* piece, ChartCanvas& view, BRect rect, int32 layer);
// The name of an exploded piece beside it, without the order's status.
void TartPieceText(const tpiece* piece, ChartCanvas& view, BRect rect);
