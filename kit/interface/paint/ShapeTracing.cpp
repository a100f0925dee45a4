/*
 * Turns a shape into a Cairo path and paints it, and tells beforehand which pixels that may touch.
 * Rectangles around round rectangles and arcs are first brought to whole pixels, while polygon
 * points keep their fractions. Each outline has a Trace for the path and an Extent for the bounds,
 * chosen by visiting the variant. The two have to stay in step, because RasterCanvas sizes its
 * mask by the extent and anything beyond it is lost.
 */
#include "kit/interface/paint/ShapeTracing.h"

#include <numbers>

namespace kit {

namespace {

constexpr double kHalfTurn = std::numbers::pi;
constexpr double kQuarterTurn = kHalfTurn / 2;
// Right angles keep their corner pixel; sharper ones are cut off instead of growing a spike.
constexpr double kMiterLimit = 1.5;
// Cairo's fixed-point coordinates overflow not far beyond this.
constexpr float kFarthest = 1 << 20;

struct Box {
    double left, top, right, bottom;
};

float PenWidth(float penSize)
{
    // A size that is not a number fails the comparison and gives a one-pixel line too. The upper
    // bound keeps the conversion to int in ShapeExtent in range.
    return penSize > 1 ? std::min(penSize, 4096.0f) : 1;
}

float Tame(float coordinate)
{
    // Written so that a NaN fails the first test and becomes -kFarthest.
    return coordinate > -kFarthest ? std::min(coordinate, kFarthest) : -kFarthest;
}

// Fills reach to the outer edges of the border pixels, strokes run through their centres.
Box BoxOf(BRect rect, BPoint origin, bool filled)
{
    const PixelRect pixels = PixelRect::From(rect.OffsetByCopy(origin));
    // The right and bottom pixels are part of the rectangle, hence the + 1 below. Columns 10 to 19
    // reach from 10 to 20 when filled and from 10.5 to 19.5 when stroked.
    const double inset = filled ? 0 : 0.5;
    return { Tame(pixels.left) + inset, Tame(pixels.top) + inset, Tame(pixels.right) + 1 - inset,
        Tame(pixels.bottom) + 1 - inset };
}

// Angles are Cairo's: radians, clockwise.
void AddArc(cairo_t* context, double x, double y, double xRadius, double yRadius, double from, double to)
{
    // A scale of zero would put the context into an error state, which stops all later drawing.
    // The corner point alone then makes a square corner. The negated test also catches NaN.
    if (!(xRadius > 0.01 && yRadius > 0.01)) {
        cairo_line_to(context, x, y);
        return;
    }
    // The path is not part of the saved state: the arc stays while the scale goes, so the pen is
    // not stretched with it.
    cairo_save(context);
    cairo_translate(context, x, y);
    cairo_scale(context, xRadius, yRadius);
    if (to >= from)
        cairo_arc(context, 0, 0, 1, from, to);
    else
        cairo_arc_negative(context, 0, 0, 1, from, to);
    cairo_restore(context);
}

void Trace(cairo_t* context, const Shape::RoundRect& shape, BPoint origin, bool filled)
{
    const Box box = BoxOf(shape.rect, origin, filled);
    const bool isRound = shape.xRadius > 0 && shape.yRadius > 0;
    // The filled box lies half a pixel further out than the stroked one, so its corners need a
    // radius larger by as much to follow the same curve.
    const double growth = filled ? 0.5 : 0;
    const double rx = isRound ? std::min(shape.xRadius + growth, (box.right - box.left) / 2) : 0;
    const double ry = isRound ? std::min(shape.yRadius + growth, (box.bottom - box.top) / 2) : 0;
    // Clockwise from the top right; Cairo joins each arc to the one before with a straight line,
    // which makes the sides.
    AddArc(context, box.right - rx, box.top + ry, rx, ry, -kQuarterTurn, 0);
    AddArc(context, box.right - rx, box.bottom - ry, rx, ry, 0, kQuarterTurn);
    AddArc(context, box.left + rx, box.bottom - ry, rx, ry, kQuarterTurn, kHalfTurn);
    AddArc(context, box.left + rx, box.top + ry, rx, ry, kHalfTurn, 3 * kQuarterTurn);
    cairo_close_path(context);
}

void Trace(cairo_t* context, const Shape::Arc& shape, BPoint origin, bool filled)
{
    if (!std::isfinite(shape.start) || !std::isfinite(shape.span) || shape.span == 0)
        return;
    const Box box = BoxOf(shape.rect, origin, filled);
    const double x = (box.left + box.right) / 2;
    const double y = (box.top + box.bottom) / 2;
    const bool isWhole = std::abs(shape.span) >= 360;
    // The shape counts degrees counterclockwise, hence the minus. A start of 90 and a span of 90
    // run from the top, at minus a quarter turn, to the left, at minus a half turn.
    const double from = -std::fmod(shape.start, 360) * kHalfTurn / 180;
    const double span = -std::clamp(shape.span, -360.0f, 360.0f) * kHalfTurn / 180;
    // Starting at the centre makes a part of an ellipse a pie slice; a whole one needs no such
    // point.
    if (filled && !isWhole)
        cairo_move_to(context, x, y);
    AddArc(context, x, y, x - box.left, y - box.top, from, from + span);
    if (filled || isWhole)
        cairo_close_path(context);
}

void Trace(cairo_t* context, const Shape::Polygon& shape, BPoint origin, bool filled)
{
    // After cairo_new_path the first cairo_line_to acts as a move, so the first point needs no
    // special case.
    for (const BPoint& point : shape.points)
        cairo_line_to(context, Tame(point.x + origin.x) + 0.5, Tame(point.y + origin.y) + 0.5);
    if (shape.closed || filled)
        cairo_close_path(context);
}

PixelRect Extent(const Shape::Polygon& shape, BPoint origin)
{
    // Starts inside out, so that the first point sets all four edges.
    PixelRect extent { INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN };
    for (const BPoint& point : shape.points) {
        const int x = ToPixel(point.x + origin.x);
        const int y = ToPixel(point.y + origin.y);
        extent = { std::min(extent.left, x), std::min(extent.top, y), std::max(extent.right, x),
            std::max(extent.bottom, y) };
    }
    return extent;
}

template <typename Boxed> PixelRect Extent(const Boxed& shape, BPoint origin)
{
    return PixelRect::From(shape.rect.OffsetByCopy(origin));
}

} // namespace

PixelRect ShapeExtent(const Shape& shape, BPoint origin, float penSize)
{
    const PixelRect core = std::visit([=](const auto& outline) { return Extent(outline, origin); }, shape.outline);
    // The margin would turn an empty rectangle into one with pixels.
    if (core.IsEmpty())
        return {};
    // Square caps and corners within the miter limit reach less than one pen width from the line.
    // A pen of 4 gives a margin of 5.
    const int margin = 1 + static_cast<int>(PenWidth(penSize));
    return { core.left - margin, core.top - margin, core.right + margin, core.bottom + margin };
}

void PaintShape(cairo_t* context, const Shape& shape, BPoint origin, float penSize)
{
    cairo_new_path(context);
    std::visit([&](const auto& outline) { Trace(context, outline, origin, shape.filled); }, shape.outline);
    cairo_set_line_cap(context, CAIRO_LINE_CAP_SQUARE);
    cairo_set_miter_limit(context, kMiterLimit);
    cairo_set_line_width(context, shape.filled ? 1 : PenWidth(penSize));

    // Keeps the path for the stroke that a polygon still needs; the last line clears it for the
    // other outlines.
    if (shape.filled)
        cairo_fill_preserve(context);
    // A polygon's corners are pixel centres, so its fill lacks the outer half of the outline.
    if (!shape.filled || std::holds_alternative<Shape::Polygon>(shape.outline))
        cairo_stroke(context);
    cairo_new_path(context);
}

}
