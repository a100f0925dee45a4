/*
 * Draws the rows and pies of the statistics charts on a ChartCanvas, scaled by maxima and name
 * widths that the caller or ChartData supplies. Row painters lay down the bars or boxes first and
 * the texts after them, so that the texts stay readable on top. The subjob, illness and off-day
 * painters also append click areas to the links of the sheet. The high colour of the canvas is
 * shared state: BorderR derives its shades from it, and the painters of pie walls, tops and
 * shadows put back the colour they found.
 */
#include "stats/ChartPainters.h"

#include "base/Drawing.h"
#include "base/TInt.h"
#include "base/Text.h"
#include "kit/interface/InterfaceDefs.h"
#include "kit/support/Trace.h"
#include "model/Order.h"
#include "settings/Colors.h"
#include "settings/Labels.h"
#include "stats/ChartData.h"
#include "stats/tpiece.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr rgb_color kPassedDeadline { 255, 20, 20, 0 };
constexpr rgb_color kShortWorkText { 16, 16, 216, 255 };
constexpr float kPieGap = 0.4f; // degrees left free between two pie pieces
constexpr float kWallHeight = 13; // of the 3-D pie
constexpr float kExplosion = 25; // how far the exploded pie pushes its pieces out
constexpr float kMonths = 12;

float Radians(float degrees)
{
    return degrees * std::numbers::pi_v<float> / 180;
}

BPoint Middle(BRect rect)
{
    return { (rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2 };
}

// The point at `angle` on the ellipse of the given half axes around `centre`; y grows downwards.
BPoint OnEllipse(BPoint centre, float angle, float halfWidth, float halfHeight)
{
    // Angle 0 points right and angles grow counter-clockwise: around (100, 100) with half axes 50
    // and 20, angle 90 gives (100, 80).
    return { centre.x + std::cos(Radians(angle)) * halfWidth, centre.y - std::sin(Radians(angle)) * halfHeight };
}

// The high colour must still be `color` when BorderR runs, since the bevel takes its shades from
// it. It stays set afterwards, so callers choose their text colour again before they write.
void FillBevelled(ChartCanvas& view, BRect rect, rgb_color color)
{
    view.SetHighColor(color);
    view.FillRect(rect);
    BorderR(view, rect);
}

void DrawRightAligned(ChartCanvas& view, const std::string& text, float right, float baseline)
{
    view.DrawString(text, BPoint(right - view.StringWidth(text), baseline));
}

// `kind` is a plain integer in the painters; a value outside ChartKind gets the width the caller
// passes as `other`.
float NameColumn(const ChartData& data, int32 kind, float other)
{
    if (kind == kWorkerChart)
        return data.wnamelen;
    return kind == kOrderChart ? data.jnamelen : other;
}

// An order in preview has a colour of its own in OddStatusColor but is not finished, so
// DeadlineBar still draws its bar.
bool IsFinished(int32 status)
{
    return status == kOrderClosed || status == kOrderBreak;
}

// The background of an order's row is its status colour when the order is not running.
rgb_color OrderRowColor(const Order* order)
{
    // OddStatusColor writes only for preview, closed and break, so this background stays for the
    // other states and for a piece without an order.
    rgb_color color = RowBackground();
    if (order)
        OddStatusColor(order->status, color);
    return color;
}

// Lays boxes outwards from the middle of a row. `left` and `right` count the boxes placed on each
// side so far, so one instance serves exactly one row.
struct SubjobBoxes {
    ChartSheet& sheet;
    const tpiece* piece;
    float top;
    float bottom;
    float centre;
    float unit;
    int32 left = 0;
    int32 right = 0;

    void Add(ProzBalken* subjob, bool rightSide, rgb_color color)
    {
        // With centre 200 and unit 10, the first two boxes on the right start at 200 and 210, and
        // the first two on the left at 190 and 180. Hence the count goes up after use on the right
        // but before use on the left.
        const float from = rightSide ? centre + unit * right++ : centre - unit * ++left;
        const BRect box(from, top, from + unit, bottom);
        FillBevelled(sheet.view, box, color);
        // The link takes the very rectangle that was drawn, so the click area and the box always
        // coincide.
        sheet.links.emplace_back(box, piece, subjob, 0);
    }
};

// What SJDetailBar and SJDetailStatus share: the area, the boxes' measure, and the hours of both sides.
struct SubjobRow {
    BRect area;
    float centre;
    float unit;
};

// The hours at both ends of a subjob row take this much of its halves, so that no box runs under them. A thousand
// hours and more in one row may still reach the outermost box.
float HoursRoom(const ChartCanvas& view)
{
    return view.StringWidth("000:00 h") + 7;
}

// Clears the row and measures it. The name column is taken off the right end, and the middle is
// that of the remaining area, not of the whole row.
SubjobRow BeginSubjobRow(const tpiece* piece, ChartSheet& sheet, BRect row, int32 maxCount, int32 kind)
{
    BRect area = row;
    area.right -= NameColumn(sheet.data, kind, 100);
    area.InsetBy(1, 1);
    sheet.view.SetHighColor(kind == kOrderChart ? OrderRowColor(piece->order.Get()) : RowBackground());
    sheet.view.FillRect(area);
    const float centre = (area.left + area.right) / 2;
    const float boxes = std::max(area.Width() / 2 - HoursRoom(sheet.view), 0.0f);
    // An area 400 wide with 60 kept for the hours leaves 140 on each side; with a maxCount of 14 a
    // box is 10 wide. A maxCount of 0 would divide by zero, and in a very narrow chart the boxes
    // shrink to width 0 instead of turning negative.
    const float unit = maxCount > 0 ? boxes / maxCount : 0;
    return { area, centre, unit };
}

// Must follow the boxes, because the middle line and the hours are drawn over whatever is there
// already.
void EndSubjobRow(ChartCanvas& view, const SubjobRow& row, TInt ready, TInt open)
{
    view.SetHighColor(uc_KNA);
    view.StrokeLine(BPoint(row.centre, row.area.top - 9), BPoint(row.centre, row.area.bottom + 4));
    view.SetHighColor(kChartTextColor);
    view.DrawString(TInt2str(ready) + " h", BPoint(row.area.left + 5, row.area.bottom - 2));
    DrawRightAligned(view, TInt2str(open) + " h", row.area.right - 3, row.area.bottom - 2);
}

// A month's share with as many decimals as its cell has room for; in a narrow chart the texts ran into each other.
std::string MonthShare(const ChartCanvas& view, float percent, float room)
{
    // 12.34 is tried as "12.34", then as "12.3", and ends as "12". The last form is returned
    // without being measured, so it may still be wider than `room`; ShortWorkInfo shifts such a
    // text.
    for (const std::string& text : { StringPrintf("%5.2f", percent), StringPrintf("%.1f", percent) }) {
        if (view.StringWidth(text) <= room)
            return text;
    }
    return StringPrintf("%.0f", percent);
}

// Start and extent of a pie piece in degrees, with the gap already taken off.
struct PieSlice {
    float start;
    float span;
};

// A gap of kPieGap between pieces; none when too little is left.
bool SliceOf(const tpiece& piece, PieSlice& slice, const char* trace)
{
    // Half of the gap is taken at each end: a piece from 90 over 30 degrees becomes one from 90.2
    // over 29.6. Less than 1 degree after that counts as too small, and the callers then draw
    // nothing.
    slice.start = std::max(piece.arc_start + kPieGap / 2, 0.0f);
    slice.span = piece.arc_span - kPieGap;
    if (slice.span >= 1)
        return true;
    kit::Trace("%s", trace);
    return false;
}

} // namespace

rgb_color RowBackground()
{
    return tint_color(ui_color(B_MENU_BACKGROUND_COLOR), B_LIGHTEN_1_TINT);
}

// `color` is written only when the result is true. SJDetailStatus and TartPiece3D pass it unset
// and read it only in that case, while OrderRowColor and DeadlineBar set a default beforehand and
// ignore the result.
bool OddStatusColor(int32 status, rgb_color& color)
{
    switch (status) {
    case kOrderPreview:
        color = uc_PRE;
        return true;
    case kOrderClosed:
        color = uc_CLO;
        return true;
    case kOrderBreak:
        color = uc_BRE;
        return true;
    default:
        return false;
    }
}

void BorderR(ChartCanvas& view, BRect rect)
{
    // Read once as the base of all eight lines. They carry their own colours, so the high colour
    // itself is left as it was.
    const rgb_color color = view.HighColor();
    const BRect inner = rect.InsetByCopy(1, 1);
    view.BeginLineArray("bevel #" + rgb2str(color));
    // Dark lines at the bottom and right and light ones at the top and left make the box look
    // raised. The outer ring takes the stronger tint of each pair.
    for (const auto& [ring, dark, light] :
        { std::tuple { rect, kTintDark2, kTintLightest }, std::tuple { inner, kTintDark1, kTintLight } }) {
        view.AddLine(ring.LeftBottom(), ring.RightBottom(), tint_color(color, dark));
        view.AddLine(ring.RightBottom(), ring.RightTop(), tint_color(color, dark));
        view.AddLine(ring.RightTop(), ring.LeftTop(), tint_color(color, light));
        view.AddLine(ring.LeftTop(), ring.LeftBottom(), tint_color(color, light));
    }
    view.EndLineArray();
}

void BorderArc(ChartCanvas& view, BRect rect, float angle, float span, int32 type)
{
    if (span < 5)
        return;
    const rgb_color high = view.HighColor();
    const BPoint centre = Middle(rect);
    // The radius comes from the width alone, so the line ends on a circle whatever the height of
    // `rect`. A thin line runs 3 past the rim, a wide one 0.8.
    const float radius = rect.Width() / 2 + (type == kSeparatorThin ? 3 : 0.8f);
    if (type == kSeparatorWide) {
        angle += 0.8f;
        view.SetPenSize(3.5f);
        view.SetHighColor(tint_color(high, kTintDark1));
    } else {
        view.SetPenSize(1);
        // Drawn in the background colour of the view, the thin separator looks like a cut between
        // two slices.
        view.SetHighColor(view.ViewColor());
    }
    view.StrokeLine(centre, OnEllipse(centre, angle, radius, radius));
    view.SetPenSize(1);
    view.SetHighColor(high);
}

void PercentBar(ChartCanvas& view, BRect row, rgb_color color, float percent, const char* label, int32 count)
{
    BRect area = row.InsetByCopy(1, 1);
    // The 166 on the right hold three columns, which start 160 (count), 140 (label) and 45
    // (percentage) from the end of the row.
    area.right = row.right - 166;
    view.SetHighColor(RowBackground());
    view.FillRect(area);

    // `percent` runs to 100 here, unlike the result of ShareOf. In an area 300 wide, 50 gives a
    // bar of 150, and 1 is raised from 3 to the least length of 7. Up to 0.05 no bar is drawn at
    // all, only the texts.
    if (percent > 0.05f) {
        const float length = std::max(percent / 100 * area.Width(), 7.0f);
        FillBevelled(view, BRect(area.left, area.top, area.left + length, area.bottom), color);
    }

    view.SetHighColor(kChartTextColor);
    const float baseline = row.bottom - 2;
    view.DrawString(StringPrintf("%d ", count), BPoint(row.right - 160, baseline));
    view.DrawString(label, BPoint(row.right - 140, baseline));
    view.DrawString(StringPrintf(" %5.2f%%", percent), BPoint(row.right - 45, baseline));
}

void DeadlineBar(const tpiece* piece, ChartSheet& sheet, BRect row, int32 mint, int32 maxt, int32 kind)
{
    ChartCanvas& view = sheet.view;
    const bool finished = IsFinished(piece->status);
    // The status colour replaces this default for preview, closed and break orders.
    rgb_color background = RowBackground();
    OddStatusColor(piece->status, background);

    BRect area = row;
    area.right = row.right - NameColumn(sheet.data, kind, 40) + 2;
    area.InsetBy(1, 1);
    view.SetHighColor(background);
    view.FillRect(area);
    const float centre = (area.left + area.right) / 2;
    const float half = area.Width() / 2;
    const BRect band = area.InsetByCopy(0, 1);

    // Negative days are past the deadline. With mint at -20, an order 5 days late fills a quarter
    // of the left half; with maxt at 40, one due in 10 days fills a quarter of the right half.
    const int32 days = piece->dl_days;
    BRect bar = band;
    if (days < 0) {
        if (!finished) {
            // The red band goes in first, and the bar in the colour of the piece is drawn over it
            // further down. A finished order gets neither.
            view.SetHighColor(kPassedDeadline);
            view.FillRect(band);
        }
        // The order furthest past its deadline reaches the left edge; mint is as negative as days, or more.
        bar.left = centre - half * static_cast<float>(days) / static_cast<float>(mint);
        // A bar that would start within 3 of the left edge begins 5 further in, which leaves a
        // strip of the red band visible beside it.
        if (bar.left - area.left < 3)
            bar.left += 5;
        bar.right = centre;
    } else {
        // Every deadline today or past leaves maxt at 0, and then the bar keeps its least length.
        const float share = maxt > 0 ? static_cast<float>(days) / static_cast<float>(maxt) : 0;
        bar.left = centre;
        bar.right = centre + std::max(half * share, 4.0f);
    }
    if (!finished)
        FillBevelled(view, bar, piece->color);

    view.SetHighColor(uc_KNA);
    view.StrokeLine(BPoint(centre, area.top - 4), BPoint(centre, area.bottom + 4));

    view.SetHighColor(kChartTextColor);
    const std::string text = finished ? " " : StringPrintf("%4d %s", days, Tr(infalt, 6));
    // The text stands on the side of the middle that the bar leaves free: right for a passed
    // deadline, left otherwise.
    if (days < 0)
        view.DrawString(text, BPoint(centre + 5, area.bottom - 2));
    else
        DrawRightAligned(view, text, centre - 5, area.bottom - 2);
}

void SJDetailBar(const tpiece* piece, ChartSheet& sheet, BRect row, std::span<const CollectedJob> jobs, int32 maxCount,
    int32, int32 kind)
{
    const SubjobRow layout = BeginSubjobRow(piece, sheet, row, maxCount, kind);
    SubjobBoxes boxes { sheet, piece, layout.area.top + 1, layout.area.bottom - 1, layout.centre, layout.unit };
    TInt open = 0;
    TInt ready = 0;
    // A subjob that is neither open nor ready gets no box and adds no hours.
    const auto addBox = [&](ProzBalken* subjob) {
        if (subjob->status == kSubjobOpen) {
            boxes.Add(subjob, true, piece->color);
            open = Add2TInt(open, subjob->hours);
        } else if (subjob->status == kSubjobReady) {
            boxes.Add(subjob, false, tint_color(uc_PBc, kTintLightest));
            ready = Add2TInt(ready, subjob->hours);
        }
    };

    // An order's row ignores `jobs` and walks the subjobs of the order itself. If the order is
    // gone, the row stays empty and shows zero hours.
    if (kind == kOrderChart) {
        if (const Order* order = piece->order.Get()) {
            for (const auto& subjob : order->subjobs)
                addBox(subjob.get());
        }
    } else {
        for (const CollectedJob& job : jobs)
            addBox(job.subjob);
    }
    EndSubjobRow(sheet.view, layout, ready, open);
}

void SJDetailStatus(const tpiece* piece, ChartSheet& sheet, BRect row, std::span<const CollectedJob> jobs,
    int32 maxCount, int32 rowIndex, int32 kind)
{
    // All subjobs in an order's row share one order state, which BeginSubjobRow already shows as
    // the background, so the plain bar does for them.
    if (kind == kOrderChart) {
        SJDetailBar(piece, sheet, row, jobs, maxCount, rowIndex, kind);
        return;
    }

    const SubjobRow layout = BeginSubjobRow(piece, sheet, row, maxCount, kind);
    SubjobBoxes boxes { sheet, piece, layout.area.top + 1, layout.area.bottom - 1, layout.centre, layout.unit };
    TInt open = 0;
    TInt ready = 0;
    for (const CollectedJob& job : jobs) {
        ProzBalken* subjob = job.subjob;
        rgb_color color;
        // The state of the order goes before that of the subjob: in a preview, closed or break
        // order even an open subjob goes left, in the order's colour, and its hours count on
        // neither side. Every job needs its order set, since it is read without a check.
        if (OddStatusColor(job.order->status, color)) {
            boxes.Add(subjob, false, color);
        } else if (subjob->status == kSubjobOpen) {
            boxes.Add(subjob, true, piece->color);
            open = Add2TInt(open, subjob->hours);
        } else if (subjob->status == kSubjobReady) {
            boxes.Add(subjob, false, uc_OPE);
            ready = Add2TInt(ready, subjob->hours);
        }
    }
    EndSubjobRow(sheet.view, layout, ready, open);
}

void IllnessInfo(
    const tpiece* piece, ChartSheet& sheet, BRect area, int32 illDays, int32 maxIll, int32 offDays, int32 maxOff)
{
    ChartCanvas& view = sheet.view;
    const float centre = (area.left + area.right) / 2;
    // The longest bars end before the day counts at the ends.
    const float half = std::max(centre - 10 - view.StringWidth("000") - 7, 0.0f);
    const float top = area.top + 2;
    const float bottom = area.bottom - 2;

    view.SetHighColor(uc_KNA);
    view.StrokeLine(BPoint(centre, area.top - 9), BPoint(centre, area.bottom + 4));
    // The two halves are entered first, and each bar below adds its own area with the same code as
    // its half. A click on a bar therefore means the same whichever of the two entries is found.
    sheet.links.emplace_back(BRect(centre + 1, area.top, area.right, area.bottom), piece, nullptr, 'CILL');
    sheet.links.emplace_back(BRect(area.left, area.top, centre - 1, area.bottom), piece, nullptr, 'CURL');

    // The test of maxIll guards the division. With 6 days, a maximum of 24 and a half of 120, the
    // bar is 30 wide. The off-days below mirror this to the left.
    if (illDays > 0 && maxIll > 0) {
        const BRect bar(centre + 1, top, centre + 1 + static_cast<float>(illDays) / maxIll * half, bottom);
        FillBevelled(view, bar, tint_color(uc_ILL, kTintLight));
        sheet.links.emplace_back(bar, piece, nullptr, 'CILL');
    }
    if (offDays > 0 && maxOff > 0) {
        const BRect bar(centre - 1 - static_cast<float>(offDays) / maxOff * half, top, centre - 1, bottom);
        FillBevelled(view, bar, tint_color(uc_HOL, kTintLight));
        sheet.links.emplace_back(bar, piece, nullptr, 'CURL');
    }

    view.SetHighColor(kChartTextColor);
    view.DrawString(StringPrintf("%d", offDays), BPoint(area.left + 5, area.bottom - 3));
    DrawRightAligned(view, StringPrintf("%d", illDays), area.right - 5, area.bottom - 3);
}

void ShortWorkInfo(const tpiece* piece, ChartCanvas& view, BRect area)
{
    const Worker* worker = piece->worker.Get();
    if (!worker)
        return;
    const float month = area.Width() / kMonths;
    view.SetHighColor(uc_KNA);
    // All month lines are drawn before the first bar, so that the bars and texts lie over them.
    for (int32 index = 0; index < kMonths; ++index) {
        const float x = index * month + 10;
        view.StrokeLine(BPoint(x, area.top - 9), BPoint(x, area.bottom + 4));
    }

    for (int32 index = 0; index < kMonths; ++index) {
        // The percentages are numbered by month from 1 to 12; entry 0 is not read.
        const float percent = worker->monthSwdPercent[index + 1];
        const bool some = percent > 0;
        if (some) {
            // A third of the month's hours fills its cell.
            const float left = index * month + 12;
            FillBevelled(view, BRect(left, area.top + 2, left + percent / 100 * month * 3, area.bottom - 2),
                tint_color(uc_KAD, kTintLight));
        }
        view.SetHighColor(some ? kShortWorkText : kChartTextColor);
        // A text too wide for its place moves left as far as the month's line, but not over the next one.
        const float cellLeft = index * month + 10;
        const std::string text = MonthShare(view, percent, month - 6);
        // With cellLeft 10 and month 60, a text of 54, the most MonthShare accepts as fitting,
        // starts at 15 and ends at 69, one before the next line. Only its unmeasured last form can
        // be wider: 57 starts at 12.
        const float x = std::max(cellLeft + 1, std::min(cellLeft + 5, cellLeft + month - 1 - view.StringWidth(text)));
        view.DrawString(text, BPoint(x, area.bottom - 3));
    }
    view.SetHighColor(kChartTextColor);
}

void TartPiece3D(const tpiece* piece, ChartCanvas& view, BRect rect, int32 layer)
{
    PieSlice slice;
    if (!piece || !SliceOf(*piece, slice, "TartPiece3D  ZU KLEIN\n"))
        return;
    const rgb_color high = view.HighColor();
    const rgb_color dark = tint_color(piece->color, kTintDark2);
    const rgb_color light = tint_color(piece->color, kTintLight);
    view.SetPenSize(1);

    // The wall is the same slice drawn kWallHeight lower, where it overlaps the tops of other
    // pieces. The walls of all pieces therefore have to be drawn before the first top. The inset
    // second arc leaves a dark rim.
    if (layer == kPieWall) {
        BRect base = rect.OffsetByCopy(0, kWallHeight);
        base.right = std::floor(base.right);
        view.SetHighColor(dark);
        view.FillArc(base, slice.start, slice.span);
        view.SetHighColor(light);
        view.FillArc(base.InsetByCopy(2, 1), slice.start, slice.span);
        view.SetHighColor(high);
        return;
    }

    view.SetHighColor(dark);
    view.FillArc(rect, slice.start, slice.span);
    view.SetHighColor(piece->color);
    view.FillArc(rect.InsetByCopy(2, 1), slice.start, slice.span);
    rgb_color status;
    if (OddStatusColor(piece->status, status)) {
        view.SetHighColor(status);
        // A fifth off each side leaves 60 percent of both axes: 120 by 60 in a pie of 200 by 100.
        // The mark starts 1 degree later than the slice and ends at the same angle.
        view.FillArc(rect.InsetByCopy(rect.Width() / 5, rect.Height() / 5), slice.start + 1, slice.span - 1);
    }

    const BPoint centre = Middle(rect);
    const BPoint rim = OnEllipse(centre, slice.start, rect.Width() / 2, rect.Height() / 2);
    view.SetPenSize(1.8f);
    view.SetHighColor(dark);
    view.StrokeLine(centre, rim);
    // Only the front half of the wall shows its edges.
    if (slice.start > 181)
        view.StrokeLine(rim, rim + BPoint(0, kWallHeight));
    view.SetPenSize(1);
    view.SetHighColor(high);
}

void TartPieceShadow3D(const tpiece* piece, ChartCanvas& view, BRect rect, int32 layer)
{
    PieSlice slice;
    if (!piece || !SliceOf(*piece, slice, " ZU KLEIN\n"))
        return;
    const rgb_color high = view.HighColor();
    const float middle = slice.start + slice.span / 2;
    rgb_color color = piece->color;
    if (layer == kPieWall) {
        rect.OffsetBy(0, 5);
        color = tint_color(color, kTintLight);
    }

    view.SetPenSize(1.2f);
    const float dx = kExplosion * std::cos(Radians(middle));
    const float dy = kExplosion * std::sin(Radians(middle));
    // Only one edge moves on each axis, so the centre shifts by half the distance. A middle of 0
    // degrees moves the right edge out by 25 and the centre by 12.5; a middle of 90 raises the
    // bottom edge by 25, which lifts the centre by 12.5 and makes the ellipse lower.
    if (dx > 0)
        rect.right += dx;
    else
        rect.left += dx;
    if (dy > 0)
        rect.bottom -= dy;
    else
        rect.top -= dy;
    view.SetHighColor(color);
    view.FillArc(rect.InsetByCopy(5, 5), slice.start, slice.span);
    view.SetPenSize(1);
    view.SetHighColor(high);
}

void TartPieceText(const tpiece* piece, ChartCanvas& view, BRect rect)
{
    if (!piece)
        return;
    const float middle = piece->arc_start + piece->arc_span / 2;
    // Dividing the width by 2.5 instead of 2 puts the text at four fifths of the way from the
    // centre to the rim.
    BPoint where = OnEllipse(Middle(rect), middle, rect.Width() / 2.5f, rect.Height() / 2.5f);
    where.x += middle < 90 || middle > 270 ? -5 : 5;
    where.y += middle < 180 ? 5 : -5;

    std::string name = piece->name;
    // "Roof .(x)" becomes "Roof". The marker is the one GetJobDaten puts between name and status;
    // worker names normally lack it and stay whole.
    if (const size_t status = name.find(" .("); status != std::string::npos && status >= 2)
        name.resize(status);
    view.SetHighColor(uc_TXT);
    view.DrawString(name, where);
}
