/*
 * Calls the painters one by one and checks the shapes and links they leave behind, without drawing
 * a whole chart. The fixture gives them a recording canvas, chart data and a link list, joined in
 * a ChartSheet; a test sets the few values that its painter reads, paints, and then finds bars by
 * colour and texts by content. The expected edges are worked out from the row or area passed in,
 * with text widths measured on the same canvas. The second fixture adds an open project for the
 * painters that read its records.
 */
#include "stats/ChartPainters.h"

#include "base/FourCharCode.h"
#include "base/ProjectLock.h"
#include "kit/interface/InterfaceDefs.h"
#include "model/STOrder.h"
#include "settings/Colors.h"
#include "stats/ChartData.h"
#include "stats/TartChart.h"
#include "stats/tpiece.h"
#include "tests/support/TestProject.h"
#include "tests/support/WidgetFixture.h"

#include <gmock/gmock.h>

namespace {

using Shape = ChartCanvas::Shape;
using Kind = ChartCanvas::Kind;

constexpr rgb_color kRed { 255, 20, 20, 0 };

class ChartPainters : public testing::Test {
protected:
    ChartPainters() { canvas.SetFontSize(TartChart::kChartFontSize); }

    std::vector<Shape> ShapesOf(Kind kind) const
    {
        std::vector<Shape> found;
        for (const Shape& shape : canvas.Shapes()) {
            if (shape.kind == kind)
                found.push_back(shape);
        }
        return found;
    }

    // Colours are compared exactly, so this tells bars apart only while each kind of bar in a test
    // has a colour of its own. The rectangles come in the order of painting.
    std::vector<BRect> FillsIn(rgb_color color) const
    {
        std::vector<BRect> rects;
        for (const Shape& shape : ShapesOf(Kind::Fill)) {
            if (shape.color == color)
                rects.push_back(shape.rect);
        }
        return rects;
    }

    // The pointer leads into the canvas's own list. It holds until something more is painted or
    // the canvas is replaced, and is null if no text matches in full, blanks included.
    const Shape* Text(std::string_view text) const
    {
        for (const Shape& shape : canvas.Shapes()) {
            if (shape.kind == Kind::Text && shape.text == text)
                return &shape;
        }
        return nullptr;
    }

    // Measures with the canvas's present font size, so it suits texts that were drawn in that
    // size.
    float RightEnd(const Shape& text) const { return text.from.x + canvas.StringWidth(text.text); }

    // The codes are joined without a separator, and an area without a code appears as "-".
    // CILLCURLCILL therefore stands for three areas.
    std::string Codes() const
    {
        std::string codes;
        for (const TartLnk& link : links)
            codes += link.code == 0 ? "-" : long2asc(link.code);
        return codes;
    }

    ChartCanvas canvas { BRect(0, 0, 370, 280), { 237, 242, 235, 255 } };
    ChartData data;
    ChartLinks links;
    // The sheet refers to the three members above, so it is declared after them. Tests may change
    // the data or assign a new canvas, and the painters see it through the sheet.
    ChartSheet sheet { canvas, data, links };
};

TEST_F(ChartPainters, BorderRaisesTheBoxInShadesOfTheHighColour)
{
    const rgb_color color { 100, 150, 200, 255 };
    canvas.SetHighColor(color);
    BorderR(canvas, BRect(10, 20, 30, 40));
    const std::vector<Shape> arrays = ShapesOf(Kind::Lines);
    ASSERT_EQ(arrays.size(), 1u);
    const auto& lines = arrays[0].lines;
    ASSERT_EQ(lines.size(), 8u);
    // Tints above 1 darken and tints below 1 lighten. Dark lines at the bottom and light ones at
    // the top make the box look raised.
    EXPECT_EQ(lines[0].color, tint_color(color, 1.295f)) << "outer bottom";
    EXPECT_EQ(lines[2].color, tint_color(color, 0.385f)) << "outer top";
    EXPECT_EQ(lines[4].color, tint_color(color, 1.147f)) << "inner bottom";
    EXPECT_EQ(lines[7].color, tint_color(color, 0.59f)) << "inner left";
    // The inner lines lie one pixel inside the box: left 10 + 1 and bottom 40 - 1.
    EXPECT_EQ(lines[4].from, BPoint(11, 39));
}

TEST_F(ChartPainters, PercentBarIsAtLeastSevenPixelsAndAbsentBelowAHundredthOfAPercent)
{
    const BRect row = TartChart::Row(0, 360);
    // The length at 100 percent: the bar starts one pixel inside the row and leaves 166 pixels
    // free at the right.
    const float width = row.right - 166 - (row.left + 1);
    const struct {
        float percent;
        // One percent of the width would come to less than 7 pixels here, so the second case shows
        // the least length, while the first is small enough to get no bar.
        float length; // 0: no bar
    } cases[] = { { 0.05f, 0 }, { 1, 7 }, { 50, width / 2 }, { 100, width } };

    for (const auto& test : cases) {
        // Drops the shapes of the case before. The new canvas does not keep the font size, so it
        // has to be set again.
        canvas = ChartCanvas(canvas.Bounds(), canvas.ViewColor());
        canvas.SetFontSize(TartChart::kChartFontSize);
        PercentBar(canvas, row, uc_OPE, test.percent, " Activ ", 2);
        const std::vector<BRect> bars = FillsIn(uc_OPE);
        if (test.length == 0) {
            EXPECT_TRUE(bars.empty()) << test.percent;
        } else {
            ASSERT_EQ(bars.size(), 1u) << test.percent;
            EXPECT_FLOAT_EQ(bars[0].Width(), test.length) << test.percent;
            EXPECT_EQ(bars[0].left, row.left + 1);
        }
        // The count and the label are written even when there is no bar.
        EXPECT_NE(Text("2 "), nullptr);
        EXPECT_NE(Text(" Activ "), nullptr);
    }
    // The canvas still holds the last case, the one of 100 percent.
    ASSERT_NE(Text(" 100.00%"), nullptr);
    EXPECT_EQ(Text(" 100.00%")->from, BPoint(row.right - 45, row.bottom - 2));
}

TEST_F(ChartPainters, DeadlineBarsGrowFromTheMiddleByTheDaysLeft)
{
    data.jnamelen = 100;
    const BRect row = TartChart::Row(0, 370);
    // The area ends 2 pixels into the name column and is inset by 1: 11 to 271, its middle at 141.
    constexpr float kCentre = 141;
    // The room on either side of the middle: 271 - 141. Five days of at most ten take half of it,
    // 65 pixels, so that bar ends at 206.
    constexpr float kHalf = 130;
    const rgb_color color { 90, 200, 90, 0 };

    // Days ahead are measured against maxt and grow to the right, days passed against mint and
    // grow to the left. Zero days get a bar of 4 pixels, also when maxt is 0 and there is nothing
    // to divide by. The earliest deadline would reach 141 - 130 = 11 but stops at 16. A closed
    // order or one at a break gets neither bar nor red, whatever its days.
    const struct {
        const char* name;
        int32 status;
        int32 days;
        int32 mint;
        int32 maxt;
        bool red;
        float left; // of the bar; NAN for none
        float right;
        const char* text;
    } cases[] = {
        { "due today", kOrderActive, 0, -10, 10, false, kCentre, kCentre + 4, "   0  Days" },
        { "every deadline today or past", kOrderActive, 0, -10, 0, false, kCentre, kCentre + 4, "   0  Days" },
        { "half way to the latest", kOrderActive, 5, 0, 10, false, kCentre, kCentre + kHalf / 2, "   5  Days" },
        { "passed, half as far as the earliest", kOrderActive, -5, -10, 10, true, kCentre - kHalf / 2, kCentre,
            "  -5  Days" },
        { "the earliest keeps off the edge", kOrderProgress, -10, -10, 10, true, 16, kCentre, " -10  Days" },
        { "closed and passed", kOrderClosed, -10, -10, 10, false, NAN, NAN, " " },
        { "break", kOrderBreak, 3, -10, 10, false, NAN, NAN, " " },
    };
    for (const auto& test : cases) {
        canvas = ChartCanvas(canvas.Bounds(), canvas.ViewColor());
        canvas.SetFontSize(TartChart::kChartFontSize);
        tpiece piece("Order", 800, 0, test.status);
        piece.dl_days = test.days;
        piece.color = color;
        DeadlineBar(&piece, sheet, row, test.mint, test.maxt, kOrderChart);

        EXPECT_EQ(FillsIn(kRed).size(), test.red ? 1u : 0u) << test.name;
        const std::vector<BRect> bars = FillsIn(color);
        // NAN is unequal even to itself, so it needs isnan and cannot be found with a comparison.
        if (std::isnan(test.left)) {
            EXPECT_TRUE(bars.empty()) << test.name;
        } else {
            ASSERT_EQ(bars.size(), 1u) << test.name;
            EXPECT_FLOAT_EQ(bars[0].left, test.left) << test.name;
            EXPECT_FLOAT_EQ(bars[0].right, test.right) << test.name;
        }

        const Shape* text = Text(test.text);
        ASSERT_NE(text, nullptr) << test.name;
        // The text stands on the side of the middle that the bar leaves free. With days passed it
        // starts at 146; otherwise it ends at 136. The blank written for a closed order or a break
        // follows the same rule.
        if (test.days < 0 || test.status == kOrderClosed || test.status == kOrderBreak)
            EXPECT_FLOAT_EQ(text->from.x, test.days < 0 ? kCentre + 5 : kCentre - 5 - canvas.StringWidth(" "))
                << test.name;
        else
            EXPECT_FLOAT_EQ(RightEnd(*text), kCentre - 5) << test.name;
    }
}

TEST_F(ChartPainters, IllnessBarTakesItsShareOfTheRightHalf)
{
    const BRect area(10, 28, 310, 42); // centre 160; the half less the room of a day count at its end
    const float half = 150 - canvas.StringWidth("000") - 7;
    tpiece piece("Ann", 0, 0, 0);
    // The painter gets the illness days and their maximum, then the off-days and theirs. 4 of 8
    // gives half of the room on the right, and 0 of 5 gives no bar on the left.
    IllnessInfo(&piece, sheet, area, 4, 8, 0, 5);

    const std::vector<BRect> bars = FillsIn(tint_color(uc_ILL, 0.59f));
    ASSERT_EQ(bars.size(), 1u);
    // The bar starts one pixel right of the centre and is inset by 2 at the top and bottom.
    EXPECT_EQ(bars[0], BRect(161, 30, 161 + half / 2, 40));
    EXPECT_TRUE(FillsIn(tint_color(uc_HOL, 0.59f)).empty()) << "no off-days";
    ASSERT_NE(Text("0"), nullptr);
    // The counts keep 5 pixels from the outer edges: 10 + 5 on the left and 310 - 5 on the right.
    EXPECT_EQ(Text("0")->from.x, 15);
    ASSERT_NE(Text("4"), nullptr);
    EXPECT_FLOAT_EQ(RightEnd(*Text("4")), 305);
    // The areas of the halves come before that of the bar, which lies on top of one and repeats
    // its code. Without off-days there is no fourth area.
    EXPECT_EQ(Codes(), "CILLCURLCILL") << "both halves, then the bar";
    EXPECT_EQ(links[2].area, bars[0]);
}

TEST_F(ChartPainters, TheLongestIllnessBarsEndBeforeTheDayCounts)
{
    const BRect area(10, 28, 285, 42); // in a statistics window of its least width
    tpiece piece("Ann", 0, 0, 0);
    // Each value equals its maximum, so both bars take their full length, and both counts have
    // three digits, the width that the painter reserves.
    IllnessInfo(&piece, sheet, area, 365, 365, 120, 120);

    ASSERT_EQ(FillsIn(tint_color(uc_ILL, 0.59f)).size(), 1u);
    ASSERT_EQ(FillsIn(tint_color(uc_HOL, 0.59f)).size(), 1u);
    EXPECT_LT(FillsIn(tint_color(uc_ILL, 0.59f))[0].right, Text("365")->from.x);
    EXPECT_GT(FillsIn(tint_color(uc_HOL, 0.59f))[0].left, RightEnd(*Text("120")));
}

TEST_F(ChartPainters, PieceOfLessThanADegreeAfterTheGapIsLeftOut)
{
    tpiece thin("thin", 100, 0, kOrderActive);
    thin.arc_start = 10;
    // The gap takes 0.2 degrees from each side, which leaves 0.9 - 0.4 = 0.5, less than the one
    // degree needed.
    thin.arc_span = 0.9f;
    tpiece wide("wide", 100, 0, kOrderClosed);
    wide.arc_start = 20;
    wide.arc_span = 90;
    const BRect pie(10, 28, 300, 250);
    for (int32 layer : { kPieWall, kPieTop }) {
        TartPiece3D(&thin, canvas, pie, layer);
        TartPieceShadow3D(&thin, canvas, pie, layer);
    }
    EXPECT_TRUE(canvas.Shapes().empty());

    TartPiece3D(&wide, canvas, pie, kPieTop);
    const std::vector<Shape> arcs = ShapesOf(Kind::Arc);
    ASSERT_EQ(arcs.size(), 3u) << "dark, the piece's colour, and the closed mark";
    // The gap again: the start moves from 20 to 20.2 and the span shrinks from 90 to 89.6.
    EXPECT_FLOAT_EQ(arcs[0].start, 20.2f);
    EXPECT_FLOAT_EQ(arcs[0].span, 89.6f);
    EXPECT_EQ(arcs[2].color, uc_CLO);
}

TEST_F(ChartPainters, ExplodedPieceMovesOutAlongItsMiddle)
{
    tpiece piece("Kitchen .( Activ )", 100, 0, kOrderActive);
    piece.arc_start = 0.01f;
    piece.arc_span = 89.99f; // its middle points up and to the right
    const BRect pie(30, 30, 330, 250);
    TartPieceShadow3D(&piece, canvas, pie, kPieTop);
    TartPieceText(&piece, canvas, pie);

    const std::vector<Shape> arcs = ShapesOf(Kind::Arc);
    ASSERT_EQ(arcs.size(), 1u);
    // The piece moves 25 pixels along its middle, about 17.6 to the right and 17.7 up. With the
    // inset of 5, the right edge comes to about 342.6 and the bottom to 227.3. The vertical part
    // is subtracted because y grows downwards.
    const float shift = 25 * std::cos(45.2f * 3.14159265f / 180);
    EXPECT_NEAR(arcs[0].rect.right, pie.right + shift - 5, 0.1);
    EXPECT_NEAR(arcs[0].rect.bottom, pie.bottom - 25 * std::sin(45.2f * 3.14159265f / 180) - 5, 0.1);
    // The left edge does not take part in the shift and shows just the inset.
    EXPECT_EQ(arcs[0].rect.left, pie.left + 5);
    EXPECT_NE(Text("Kitchen"), nullptr) << "the name without the order's status";
}

// Ann has six subjobs in one order. The field before the hours gives their state: 0 is open, 1 is
// ready and 3 is marked for deletion. That makes two open, three ready and one that is passed
// over.
class ChartPaintersOnAProject : public ChartPainters {
protected:
    const TestProject project { "[ITW][Ann][ann@example.org][Shop][1][0][deDE][30]\n"
                                "[ITW][Bob][bob@example.org][Shop][2][0][deDE][30]\n"
                                "[ITO][Alpha][a][b][2027/01/21][2027/01/18][0][1][2]\n"
                                "[PB][2][11][2][6][1][0][   1:00][0][-][1001]\n"
                                "[PB][2][11][2][6][1][1][   2:00][1][-][1002]\n"
                                "[PB][2][11][2][6][1][3][   4:00][2][-][1003]\n"
                                "[PB][2][11][2][6][1][0][   1:30][3][-][1004]\n"
                                "[PB][2][11][2][6][1][1][   0:30][4][-][1005]\n"
                                "[PB][2][11][2][6][1][1][   0:45][5][-][1006]\n",
        "2027/01/11" };
    // Declared after the project, so it is taken once the project is open and released before it
    // closes. It is held through the whole test body, which therefore need not take it.
    const ProjectLock lock;
};

TEST_F(ChartPaintersOnAProject, SubjobBoxesStackReadyToTheLeftAndOpenToTheRight)
{
    data.wnamelen = 60;
    const BRect row = TartChart::Row(0, 360);
    tpiece piece("Ann", 0, 0, 0);
    piece.color = { 200, 100, 100, 0 };
    const auto jobs = CollectJobsByWorker();
    // The 5 is the largest number of subjobs that one side has to hold. It sets the width of a
    // box, even though Ann has fewer.
    SJDetailBar(&piece, sheet, row, jobs.at(1), 5, 0, kWorkerChart);

    // The area runs from 11 to 299, its middle at 155; a box is a fifth of what the hours at the end leave of the half.
    constexpr float kCentre = 155;
    // The half is 155 - 11 = 144 pixels wide. The widest text of hours and 7 pixels of space come
    // off before it is divided.
    const float kUnit = (144 - canvas.StringWidth("000:00 h") - 7) / 5;
    const std::vector<BRect> open = FillsIn(piece.color);
    const std::vector<BRect> ready = FillsIn(tint_color(uc_PBc, 0.385f));
    ASSERT_EQ(open.size(), 2u);
    ASSERT_EQ(ready.size(), 3u) << "the subjob marked for deletion gets no box";
    EXPECT_FLOAT_EQ(open[0].left, kCentre);
    // The length goes by the number of boxes and not by their hours: 1:00 and 1:30 together reach
    // two units.
    EXPECT_FLOAT_EQ(open[1].right, kCentre + 2 * kUnit);
    EXPECT_FLOAT_EQ(ready[0].right, kCentre);
    EXPECT_FLOAT_EQ(ready[2].left, kCentre - 3 * kUnit);
    EXPECT_EQ(open[0].top, 30);
    EXPECT_EQ(open[0].bottom, 40);

    // Minutes carry over into hours, and the 4:00 of the subjob marked for deletion are missing
    // from both sums.
    EXPECT_NE(Text("   3:15 h"), nullptr) << "ready: 2:00 + 0:30 + 0:45";
    ASSERT_NE(Text("   2:30 h"), nullptr) << "open: 1:00 + 1:30";
    EXPECT_FLOAT_EQ(RightEnd(*Text("   2:30 h")), 299 - 3);
    // One area for each box painted, none for the subjob left out. The areas follow the order's
    // own list, so the first belongs to its first subjob.
    ASSERT_EQ(links.size(), 5u);
    EXPECT_EQ(links[0].subjob.Get(), project.OrderNamed("Alpha").subjobs[0].get());
}

TEST_F(ChartPaintersOnAProject, TheBoxesOfTheFullestRowEndBeforeItsHours)
{
    data.wnamelen = 60;
    const BRect row = TartChart::Row(0, 360);
    tpiece piece("Ann", 0, 0, 0);
    piece.color = { 200, 100, 100, 0 };
    const auto jobs = CollectJobsByWorker();
    // Ann's three ready subjobs are the most that any row of the chart holds on one side.
    SJDetailBar(&piece, sheet, row, jobs.at(1), 3, 0, kWorkerChart);

    const std::vector<BRect> open = FillsIn(piece.color);
    const std::vector<BRect> ready = FillsIn(tint_color(uc_PBc, 0.385f));
    ASSERT_EQ(open.size(), 2u);
    ASSERT_EQ(ready.size(), 3u);
    // The boxes are stacked outwards, so the last one on each side is the one nearest to the
    // hours.
    EXPECT_LT(open.back().right, Text("   2:30 h")->from.x);
    EXPECT_GT(ready.back().left, RightEnd(*Text("   3:15 h")));
}

TEST_F(ChartPaintersOnAProject, ShortWorkFillsAMonthCellAtAThird)
{
    Worker& ann = project.WorkerNamed("Ann");
    ann.monthSwdPercent = {};
    // The index is the month's number counted from 1, so 3 is March; texts and lines of the canvas
    // count from 0.
    ann.monthSwdPercent[3] = 50;
    tpiece piece("Ann", 0, 0, 0);
    piece.worker = &ann;
    const BRect area(10, 28, 490, 42); // months of 40 pixels
    ShortWorkInfo(&piece, canvas, area);

    const std::vector<BRect> bars = FillsIn(tint_color(uc_KAD, 0.59f));
    ASSERT_EQ(bars.size(), 1u);
    // March starts at 10 + 2 * 40 = 90, and the bar is inset by 2. A third fills a cell of 40
    // pixels, so 50 percent gives 60 and runs on into April.
    EXPECT_EQ(bars[0], BRect(92, 30, 92 + 60, 40)) << "in March, one and a half cells wide";
    const std::vector<Shape> lines = ShapesOf(Kind::Line);
    EXPECT_EQ(lines.size(), 12u);
    EXPECT_EQ(lines[2].from.x, 90);

    const Shape* march = Text("50.00");
    ASSERT_NE(march, nullptr);
    EXPECT_EQ(march->color, (rgb_color { 16, 16, 216, 255 }));
    EXPECT_EQ(march->from, BPoint(95, 39));
    // A share of zero is written too, with a leading blank and in the normal text colour, where a
    // share above zero is blue.
    EXPECT_EQ(Text(" 0.00")->color, kChartTextColor);
}

// In a statistics window of its least width a month's cell is about 22 pixels wide.
TEST_F(ChartPaintersOnAProject, EachMonthsShareKeepsInsideItsCell)
{
    Worker& ann = project.WorkerNamed("Ann");
    ann.monthSwdPercent = {};
    ann.monthSwdPercent[3] = 12.5f;
    // The longest text goes into December, whose cell runs from 252 to 274 and ends at the edge of
    // the area.
    ann.monthSwdPercent[12] = 100;
    tpiece piece("Ann", 0, 0, 0);
    piece.worker = &ann;
    ShortWorkInfo(&piece, canvas, BRect(10, 28, 274, 42));

    const std::vector<Shape> texts = ShapesOf(Kind::Text);
    ASSERT_EQ(texts.size(), 12u);
    for (size_t month = 0; month < texts.size(); ++month) {
        // The cell of a month starts at 10 + 22 * month, with January as 0. The text must begin
        // inside that line and may at most touch the next one.
        EXPECT_GT(texts[month].from.x, 10 + 22 * month) << texts[month].text;
        EXPECT_LE(RightEnd(texts[month]), 10 + 22 * (month + 1.0f)) << texts[month].text;
    }
    EXPECT_EQ(texts[2].color, (rgb_color { 16, 16, 216, 255 })) << texts[2].text;
}

} // namespace
