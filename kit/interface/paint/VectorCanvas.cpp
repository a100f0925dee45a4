/*
 * Replays one command with Cairo's own operators and colours instead of mixing pixels.
 * DrawAsVectors sets the clip, the operator and the source, then lets the figure's type choose a
 * Draw. Those functions move, rotate or clip the context without undoing it, since the save and
 * restore around them do that. Rectangles and shapes use the same rounding and tracing as
 * RasterCanvas, so their geometry agrees with that on the screen.
 */
#include "kit/interface/paint/VectorCanvas.h"

#include "kit/backend/fonts/ScaledFont.h"
#include "kit/interface/Bitmap.h"
#include "kit/interface/InterfaceDefs.h"
#include "kit/interface/Region.h"
#include "kit/interface/paint/PixelMixer.h"
#include "kit/interface/paint/ShapeTracing.h"

#include <bit>
#include <cairo-ft.h>
#include <numbers>

namespace kit {

namespace {

cairo_operator_t OperatorFor(drawing_mode mode)
{
    switch (mode) {
    // With the white source that SetSourceColor chooses, the difference is an exact inversion. For
    // subtraction it equals the pixel mixer's result only where the source is not brighter than
    // what lies beneath.
    case B_OP_INVERT:
    case B_OP_SUBTRACT:
        return CAIRO_OPERATOR_DIFFERENCE;
    // Approaches white without being cut off: 0.5 on 0.5 gives 0.75, where a true sum would reach
    // 1.
    case B_OP_ADD:
        return CAIRO_OPERATOR_SCREEN;
    case B_OP_MIN:
        return CAIRO_OPERATOR_DARKEN;
    case B_OP_MAX:
        return CAIRO_OPERATOR_LIGHTEN;
    default:
        return CAIRO_OPERATOR_OVER;
    }
}

void SetSourceColor(cairo_t* context, const Paint& paint)
{
    // The share of set bits among the pattern's 64, scaled to 255: a half-filled pattern gives 32
    // * 255 / 64 = 127.
    const int highShare = std::popcount(std::bit_cast<uint64>(paint.tile)) * 255 / 64;
    rgb_color color = mix_color(paint.low, paint.high, highShare);
    double opacity = 1;
    // Low bits do not paint in this mode, so their share becomes transparency instead of the low
    // colour.
    if (paint.mode == B_OP_OVER) {
        color = paint.high;
        opacity = highShare / 255.0;
    } else if (paint.mode == B_OP_ERASE)
        color = paint.low;
    else if (paint.mode == B_OP_INVERT)
        color = make_color(255, 255, 255);
    else if (paint.mode == B_OP_BLEND)
        opacity = 0.5;
    else if (paint.mode == B_OP_ALPHA)
        opacity = color.alpha / 255.0;
    cairo_set_source_rgba(context, color.red / 255.0, color.green / 255.0, color.blue / 255.0, opacity);
}

void AddRectangle(cairo_t* context, PixelRect rect)
{
    if (!rect.IsEmpty())
        cairo_rectangle(context, rect.left, rect.top, rect.Columns(), rect.Rows());
}

void Draw(cairo_t* context, const FilledRect& figure, const DrawCommand& command)
{
    AddRectangle(context, PixelRect::From(figure.rect.OffsetByCopy(command.origin)));
    cairo_fill(context);
}

void Draw(cairo_t* context, const Shape& figure, const DrawCommand& command)
{
    // PaintShape does not check for an empty rectangle and would trace it all the same.
    if (!ShapeExtent(figure, command.origin, command.paint.penSize).IsEmpty())
        PaintShape(context, figure, command.origin, command.paint.penSize);
}

void SetFontFile(cairo_t* context, const FontFile& file)
{
    // The pattern names the file and the face in it, so no search by family is involved. The null
    // pointer ends the argument list.
    FcPattern* description = FcPatternBuild(nullptr, FC_FILE, FcTypeString, file.path.c_str(), FC_INDEX, FcTypeInteger,
        file.index, static_cast<char*>(nullptr));
    cairo_font_face_t* face = cairo_ft_font_face_create_for_pattern(description);
    cairo_set_font_face(context, face);
    // The context holds its own reference to the face.
    cairo_font_face_destroy(face);
    FcPatternDestroy(description);
}

void Draw(cairo_t* context, const TextRun& figure, const DrawCommand& command)
{
    // Makes the start of the baseline the origin, so that glyphs need only their distance along
    // it, in rotated text too. The height is brought to a whole pixel; the horizontal position
    // keeps its fraction.
    cairo_translate(context, figure.where.x + command.origin.x, ToPixel(figure.where.y + command.origin.y));
    cairo_rotate(context, -figure.font.Rotation() * std::numbers::pi / 180);
    cairo_set_font_size(context, figure.font.Size());

    const FontFile* current = nullptr;
    for (const OutlineGlyph& glyph : ScaledFontOf(figure.font).Outlines(figure.text)) {
        // Glyphs of one run can come from different files; the face is set again only where the
        // file changes.
        if (glyph.file != current)
            SetFontFile(context, *glyph.file);
        current = glyph.file;
        const cairo_glyph_t placed { glyph.index, glyph.distance, 0 };
        cairo_show_glyphs(context, &placed, 1);
    }
}

// Cairo expects colours already multiplied by their alpha: a red of 200 with alpha 128 is stored
// as about 100. Mixing from transparent black scales the alpha byte along with the colours.
cairo_surface_t* CreatePremultipliedCopy(const BBitmap& bitmap)
{
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, bitmap.Columns(), bitmap.Rows());
    // Rows of this format have no padding, so one pointer can run through the whole image. It is
    // null if the surface could not be created, and the loop then does nothing.
    auto* pixel = reinterpret_cast<Pixel*>(cairo_image_surface_get_data(surface));
    for (int y = 0; pixel != nullptr && y < bitmap.Rows(); ++y) {
        for (int x = 0; x < bitmap.Columns(); ++x) {
            const rgb_color color = bitmap.PixelAt(x, y);
            const rgb_color opaque = make_color(color.red, color.green, color.blue);
            *pixel++ = ToPixelValue(mix_color(make_color(0, 0, 0, 0), opaque, color.alpha));
        }
    }
    cairo_surface_mark_dirty(surface);
    return surface;
}

void Draw(cairo_t* context, const BitmapCopy& figure, const DrawCommand& command)
{
    const BRect bounds = figure.bitmap->Bounds();
    const PixelRect source = PixelRect::From(figure.source.OffsetByCopy(-bounds.left, -bounds.top));
    const PixelRect area = PixelRect::From(figure.destination.OffsetByCopy(command.origin));
    if (source.IsEmpty() || area.IsEmpty())
        return;

    // Painting fills the whole clip, so this is what confines the image to the destination and
    // hides the bitmap's pixels outside the source.
    AddRectangle(context, area);
    cairo_clip(context);
    cairo_translate(context, area.left, area.top);
    cairo_scale(context, double(area.Columns()) / source.Columns(), double(area.Rows()) / source.Rows());
    cairo_surface_t* image = CreatePremultipliedCopy(*figure.bitmap);
    // Measured in bitmap pixels, as the scale is already set. With a source that starts at column
    // 5, that column lands on the left edge of the area.
    cairo_set_source_surface(context, image, -source.left, -source.top);
    // Has to follow the line above, which installs a new pattern with the default filter.
    cairo_pattern_set_filter(cairo_get_source(context), CAIRO_FILTER_NEAREST);
    // The image has replaced the source colour and its opacity, so the half for blending is
    // applied again.
    cairo_paint_with_alpha(context, command.paint.mode == B_OP_BLEND ? 0.5 : 1);
    cairo_surface_destroy(image);
}

} // namespace

void DrawAsVectors(cairo_t* context, const DrawCommand& command)
{
    cairo_save(context);
    if (command.clip != nullptr)
        ClipToRegion(context, *command.clip);
    cairo_set_operator(context, OperatorFor(command.paint.mode));
    SetSourceColor(context, command.paint);
    std::visit([&](const auto& figure) { Draw(context, figure, command); }, command.figure);
    cairo_restore(context);
}

void ClipToRegion(cairo_t* context, const BRegion& region)
{
    for (const PixelRect& rect : region.Rects())
        AddRectangle(context, rect);
    // The clip takes in whatever path is current, so none may be left over on entry. An empty
    // region adds no rectangles and shuts out all drawing.
    cairo_clip(context);
}

}
