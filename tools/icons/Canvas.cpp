/*
 * Turns path text into pixels with cairo. Box, Ellipse, Circle and Star write path text, which can
 * be joined with +; Canvas::Trace reads it back and leaves it as cairo's current path, which
 * Shape, Fill, Stroke and Clip then use up. Transformation and clip are state of the shared cairo
 * context: they affect whatever is painted later, until the enclosing Place restores them.
 */
#include "tools/icons/Canvas.h"

#include <cassert>
#include <cmath>
#include <map>
#include <numbers>
#include <sstream>

namespace {

// How far a Bézier control point lies along the tangent of a quarter circle.
constexpr double kKappa = 0.5523;

// '.' is missing here because Pixels skips it. Another letter that isn't listed makes at() throw
// std::out_of_range.
const std::map<char, Color> kPixelColors
    = { { '#', kInk }, { 'w', kWhite }, { 's', kSteel }, { 'l', kSlate }, { 'b', kBlue }, { 'y', kYellow },
          { 'p', 0xFFF2A0 }, { 'o', kOrange }, { 'd', 0x8A5A14 }, { 'r', kRed }, { 'm', 0x801C14 } };

// The space after each part keeps neighbouring numbers apart and lets two paths be joined with a
// plain +.
template <typename... Parts> Path Join(const Parts&... parts)
{
    std::ostringstream text;
    ((text << parts << ' '), ...);
    return text.str();
}

double Channel(Color color, int shift)
{
    return ((color >> shift) & 0xFF) / 255.0;
}

// A share of 0 gives color, 1 gives other. Black mixed with 0.35 of white gives 0.35 * 255 = 89 in
// each channel.
Color Mix(Color color, Color other, double share)
{
    Color mixed = 0;
    for (int shift : { 16, 8, 0 }) {
        double value = Channel(color, shift) * (1 - share) + Channel(other, shift) * share;
        mixed |= static_cast<Color>(std::lround(value * 255)) << shift;
    }
    return mixed;
}

void SetColor(cairo_t* cairo, Color color)
{
    cairo_set_source_rgb(cairo, Channel(color, 16), Channel(color, 8), Channel(color, 0));
}

void SetGradient(cairo_t* cairo, double top, double bottom, std::initializer_list<Color> colors)
{
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, top, 0, bottom);
    double index = 0;
    for (Color color : colors) {
        // Stops are spread evenly from 0 to 1, so four colours stand at 0, 1/3, 2/3 and 1. At
        // least two colours are needed, as the divisor is their number less one.
        cairo_pattern_add_color_stop_rgb(gradient, index++ / static_cast<double>(colors.size() - 1), Channel(color, 16),
            Channel(color, 8), Channel(color, 0));
    }
    cairo_set_source(cairo, gradient);
    // The context holds its own reference to the pattern, so this gives up just the one made here.
    cairo_pattern_destroy(gradient);
}

}

Path Box(double left, double top, double right, double bottom, double radius)
{
    // Distance of a control point from the corner: for radius 2 it is 2 * 0.4477 = 0.9. With
    // radius 0 the curves shrink to points and the corners are square.
    double bend = radius * (1 - kKappa);
    return Join('M', left + radius, top, 'H', right - radius, 'C', right - bend, top, right, top + bend, right,
        top + radius, 'V', bottom - radius, 'C', right, bottom - bend, right - bend, bottom, right - radius, bottom,
        'H', left + radius, 'C', left + bend, bottom, left, bottom - bend, left, bottom - radius, 'V', top + radius,
        'C', left, top + bend, left + bend, top, left + radius, top, 'Z');
}

Path Ellipse(double x, double y, double radiusX, double radiusY)
{
    double dx = radiusX * kKappa;
    double dy = radiusY * kKappa;
    return Join('M', x, y - radiusY, 'C', x + dx, y - radiusY, x + radiusX, y - dy, x + radiusX, y, 'C', x + radiusX,
        y + dy, x + dx, y + radiusY, x, y + radiusY, 'C', x - dx, y + radiusY, x - radiusX, y + dy, x - radiusX, y, 'C',
        x - radiusX, y - dy, x - dx, y - radiusY, x, y - radiusY, 'Z');
}

Path Circle(double x, double y, double radius)
{
    return Ellipse(x, y, radius, radius);
}

Path Star(double x, double y, double radius, int points, double innerShare)
{
    Path path;
    for (int corner = 0; corner < 2 * points; corner++) {
        // Angle 0 points up and the corners run clockwise, as y grows downwards. Five points give
        // ten corners, 36 degrees apart, alternating between tip and notch.
        double angle = corner * std::numbers::pi / points;
        double distance = corner % 2 == 0 ? radius : radius * innerShare;
        path += Join(corner == 0 ? 'M' : 'L', x + distance * std::sin(angle), y - distance * std::cos(angle));
    }
    return path + "Z ";
}

Canvas::Canvas(int width, int height)
    : fSurface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height))
    , fCairo(cairo_create(fSurface))
{
    cairo_set_line_join(fCairo, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(fCairo, CAIRO_LINE_CAP_ROUND);
}

Canvas::~Canvas()
{
    cairo_destroy(fCairo);
    cairo_surface_destroy(fSurface);
}

// x and y outlive a command because H and V change just one of them: after "M13 13", "H5" draws to
// (5, 13). Z doesn't set them back to the start, so begin a new part with M. Each set of
// coordinates needs its own letter; a bare number would be read as a command and land in the
// default case.
void Canvas::Trace(const Path& path)
{
    std::istringstream text(path);
    double x = 0;
    double y = 0;
    for (char command; text >> command;) {
        double x1, y1, x2, y2;
        switch (command) {
        case 'M':
            text >> x >> y;
            cairo_move_to(fCairo, x, y);
            break;
        case 'L':
            text >> x >> y;
            cairo_line_to(fCairo, x, y);
            break;
        case 'H':
        case 'V':
            text >> (command == 'H' ? x : y);
            cairo_line_to(fCairo, x, y);
            break;
        case 'C':
            text >> x1 >> y1 >> x2 >> y2 >> x >> y;
            cairo_curve_to(fCairo, x1, y1, x2, y2, x, y);
            break;
        default:
            assert(command == 'Z' && "unknown path command");
            cairo_close_path(fCairo);
        }
    }
}

void Canvas::Shape(const Path& path, Color color)
{
    Trace(path);
    double left, top, right, bottom;
    // The extents are in the motif's own coordinates, like the gradient, so the light runs over
    // the height of this shape at any scale.
    cairo_path_extents(fCairo, &left, &top, &right, &bottom);
    SetGradient(fCairo, top, bottom, { Mix(color, kWhite, 0.35), color });
    // Keeps the path, which the outline below still needs.
    cairo_fill_preserve(fCairo);

    cairo_save(fCairo);
    // The path is already fixed in pixels, so resetting the matrix changes only the pen. Within
    // Place at 0.7 the outline would otherwise be 0.7 pixels wide.
    cairo_identity_matrix(fCairo);
    SetColor(fCairo, Mix(color, 0x101828, 0.58));
    cairo_set_line_width(fCairo, 1);
    cairo_stroke(fCairo);
    cairo_restore(fCairo);
}

void Canvas::Fill(const Path& path, Color color)
{
    Trace(path);
    SetColor(fCairo, color);
    cairo_fill(fCairo);
}

// Unlike the outline of Shape, this width is scaled by an enclosing Place.
void Canvas::Stroke(const Path& path, Color color, double width)
{
    Trace(path);
    SetColor(fCairo, color);
    cairo_set_line_width(fCairo, width);
    cairo_stroke(fCairo);
}

void Canvas::Shade(std::initializer_list<Color> shades)
{
    // The gradient spans the height of the surface in current coordinates, so it fits the picture
    // when no Place is in effect.
    SetGradient(fCairo, 0, cairo_image_surface_get_height(fSurface), shades);
    cairo_paint(fCairo);
}

void Canvas::Pixels(std::initializer_list<std::string_view> rows)
{
    double y = 0;
    for (std::string_view row : rows) {
        double x = 0;
        for (char letter : row) {
            // A unit box on whole coordinates covers exactly one pixel, so unscaled pictures have
            // no blurred edges.
            if (letter != '.')
                Fill(Box(x, y, x + 1, y + 1), kPixelColors.at(letter));
            x++;
        }
        y++;
    }
}

void Canvas::Place(double x, double y, double scale, const std::function<void(Canvas&)>& paint)
{
    // Saving and restoring undoes the move, the scale and also a clip set by paint. Nested calls
    // add up, as each starts from the matrix of the one around it.
    cairo_save(fCairo);
    cairo_translate(fCairo, x, y);
    cairo_scale(fCairo, scale, scale);
    paint(*this);
    cairo_restore(fCairo);
}

// A new clip narrows the one in force and can't widen it again; it lasts until the enclosing Place
// returns.
void Canvas::Clip(const Path& path)
{
    Trace(path);
    cairo_clip(fCairo);
}

bool Canvas::Save(const std::filesystem::path& file) const
{
    return cairo_surface_write_to_png(fSurface, file.c_str()) == CAIRO_STATUS_SUCCESS;
}
