/*
 * Records drawing calls as a list of shapes and later plays them back, as text through Dump or
 * onto a view through Paint. Each drawing method goes through Add, which copies the current
 * colour, pen size and font size into the new shape, so later state changes do not reach back.
 * Shapes keep the order of the calls, and both outputs follow it. A line array is one shape that
 * collects lines between BeginLineArray and EndLineArray; no other shape may be added until it is
 * closed.
 */
#include "stats/ChartCanvas.h"

#include "base/Drawing.h"
#include "base/Text.h"
#include "kit/interface/View.h"

#include <algorithm>
#include <cassert>

namespace {

std::string Number(float value)
{
    // Whole numbers lose their decimal: 12.0 gives "12" and 12.34 gives "12.3". A tiny negative
    // such as -0.04 is rounded to "-0.0", shortened to "-0" and returned as "0", so that the sign
    // does not make equal drawings differ.
    std::string text = StringPrintf("%.1f", value);
    if (text.ends_with(".0"))
        text.resize(text.size() - 2);
    return text == "-0" ? "0" : text;
}

std::string Coordinates(BRect rect)
{
    return Number(rect.left) + " " + Number(rect.top) + " " + Number(rect.right) + " " + Number(rect.bottom);
}

std::string Coordinates(BPoint from, BPoint to)
{
    return Number(from.x) + " " + Number(from.y) + " " + Number(to.x) + " " + Number(to.y);
}

std::string Color(rgb_color color)
{
    return "#" + rgb2str(color);
}

BRect Enclosing(const std::vector<BPoint>& points)
{
    // Needs at least one point. Starting from the first one instead of from zero keeps the origin
    // out of the box: (2, 9) and (5, 1) give 2 1 5 9.
    BRect box(points.front(), points.front());
    for (BPoint point : points) {
        box.left = std::min(box.left, point.x);
        box.top = std::min(box.top, point.y);
        box.right = std::max(box.right, point.x);
        box.bottom = std::max(box.bottom, point.y);
    }
    return box;
}

} // namespace

ChartCanvas::ChartCanvas(BRect bounds, rgb_color viewColor)
    : fBounds(bounds)
    , fViewColor(viewColor)
    , fFont(be_plain_font)
{
}

ChartCanvas::Shape& ChartCanvas::Add(Kind kind)
{
    // Like the other assertions here, this one is active only in builds without NDEBUG.
    assert(!fInLineArray && "a line array is open");
    // The reference lasts only until the next shape is added, as the vector may then move its
    // contents. Callers fill the shape in at once.
    Shape& shape = fShapes.emplace_back();
    shape.kind = kind;
    shape.color = fHigh;
    shape.penSize = fPenSize;
    shape.fontSize = fFont.Size();
    return shape;
}

void ChartCanvas::FillRect(BRect rect)
{
    Add(Kind::Fill).rect = rect;
}

void ChartCanvas::StrokeRect(BRect rect)
{
    Add(Kind::Frame).rect = rect;
}

void ChartCanvas::StrokeLine(BPoint from, BPoint to)
{
    Shape& shape = Add(Kind::Line);
    shape.from = from;
    shape.to = to;
}

void ChartCanvas::FillArc(BRect rect, float start, float span)
{
    Shape& shape = Add(Kind::Arc);
    shape.rect = rect;
    // The span is an angle measured from the start, not the end angle: 90 and 45 cover 90 to 135
    // degrees.
    shape.start = start;
    shape.span = span;
}

void ChartCanvas::StrokeEllipse(BRect rect)
{
    Add(Kind::Ellipse).rect = rect;
}

void ChartCanvas::DrawString(std::string_view text, BPoint where)
{
    Shape& shape = Add(Kind::Text);
    shape.from = where;
    shape.text = text;
}

void ChartCanvas::BeginLineArray(std::string name)
{
    // The flag is set after Add, whose assertion would otherwise stop the array's own shape.
    Add(Kind::Lines).text = std::move(name);
    fInLineArray = true;
}

void ChartCanvas::AddLine(BPoint from, BPoint to, rgb_color color)
{
    assert(fInLineArray && "AddLine outside a line array");
    // The last shape is the open array, because Add refuses others in the meantime.
    fShapes.back().lines.push_back({ from, to, color });
}

void ChartCanvas::EndLineArray()
{
    fInLineArray = false;
}

std::string ChartCanvas::Dump() const
{
    std::string out;
    for (const Shape& shape : fShapes) {
        switch (shape.kind) {
        case Kind::Fill:
            out += "fill  " + Coordinates(shape.rect) + " " + Color(shape.color);
            break;
        case Kind::Frame:
            out += "frame " + Coordinates(shape.rect) + " " + Color(shape.color);
            break;
        case Kind::Line:
            out += "line  " + Coordinates(shape.from, shape.to) + " " + Color(shape.color);
            // The pen size appears only for single lines, and only when it differs from 1; frames
            // and ellipses do not show theirs.
            if (shape.penSize != 1)
                out += " pen " + Number(shape.penSize);
            break;
        case Kind::Arc:
            out += "arc   " + Coordinates(shape.rect) + " from " + Number(shape.start) + " by " + Number(shape.span)
                + " " + Color(shape.color);
            break;
        case Kind::Ellipse:
            out += "ring  " + Coordinates(shape.rect) + " " + Color(shape.color);
            break;
        case Kind::Text:
            out += "text  " + Number(shape.from.x) + " " + Number(shape.from.y) + " \"" + shape.text + "\" "
                + Number(shape.fontSize) + " " + Color(shape.color);
            break;
        case Kind::Lines: {
            std::vector<BPoint> points;
            // The text form reduces the array to its name and the box around all end points, so a
            // change of a line's colour, or of a point inside the box, does not show. An empty
            // array prints just its name, which also keeps Enclosing from being called without
            // points.
            for (const Line& line : shape.lines) {
                points.push_back(line.from);
                points.push_back(line.to);
            }
            out += shape.text;
            if (!points.empty())
                out += " " + Coordinates(Enclosing(points));
            break;
        }
        }
        out += "\n";
    }
    return out;
}

void ChartCanvas::Paint(BView& view) const
{
    view.SetDrawingMode(B_OP_OVER);
    view.SetLowColor(fViewColor);
    for (const Shape& shape : fShapes) {
        // Colour and pen are set anew for each shape, so none depends on what the one before it
        // left in the view.
        view.SetHighColor(shape.color);
        view.SetPenSize(shape.penSize);
        switch (shape.kind) {
        case Kind::Fill:
            view.FillRect(shape.rect);
            break;
        case Kind::Frame:
            view.StrokeRect(shape.rect);
            break;
        case Kind::Line:
            view.StrokeLine(shape.from, shape.to);
            break;
        case Kind::Arc:
            view.FillArc(shape.rect, shape.start, shape.span);
            break;
        case Kind::Ellipse:
            view.StrokeEllipse(shape.rect);
            break;
        case Kind::Text:
            // Font size matters to text alone and is set only here.
            view.SetFontSize(shape.fontSize);
            view.DrawString(shape.text, shape.from);
            break;
        case Kind::Lines:
            // The view wants the number of lines in advance, which the finished list can supply.
            view.BeginLineArray(static_cast<int32>(shape.lines.size()));
            for (const Line& line : shape.lines)
                view.AddLine(line.from, line.to, line.color);
            view.EndLineArray();
            break;
        }
    }
    // Only the pen goes back to 1; drawing mode, colours and font size stay as they were last set.
    view.SetPenSize(1);
}
