/*
 * Paints one command straight into a bitmap's memory. The static Draw narrows the clip if the
 * command brings its own, builds a canvas for this one call and lets the figure's type choose the
 * member function. Rectangles and bitmap copies go to the mixer row by row, while shapes and
 * glyphs arrive as masks of coverage bytes. All of them pass through ForEachVisibleRow, which cuts
 * them to the clip and gathers the painted area. Writes stay within the bitmap only because the
 * clip does.
 */
#include "kit/interface/paint/RasterCanvas.h"

#include "kit/backend/fonts/ScaledFont.h"
#include "kit/interface/Bitmap.h"
#include "kit/interface/Region.h"
#include "kit/interface/paint/ShapeTracing.h"

namespace kit {

namespace {

// Cuts each rectangle of the region, moved by x and y, with each one of the clip. The pieces are
// disjoint as long as both lists are; with an overlap, a mode such as B_OP_INVERT would change a
// pixel twice.
std::vector<PixelRect> Narrowed(std::span<const PixelRect> clip, const BRegion& region, int x, int y)
{
    std::vector<PixelRect> result;
    for (const PixelRect& allowed : region.Rects()) {
        for (const PixelRect& visible : clip) {
            if (const PixelRect both = visible & allowed.Moved(x, y); !both.IsEmpty())
                result.push_back(both);
        }
    }
    return result;
}

// Which of `sourceCount` pixels lies under the centre of the pixel `index` of `count`.
int NearestSource(int index, int count, int sourceCount)
{
    // The centre (index + 0.5) * sourceCount / count, doubled to stay in whole numbers. Two pixels
    // stretched to four give 0, 0, 1, 1. The 64 bits keep the product from overflowing.
    return count == sourceCount ? index : static_cast<int>((2 * int64(index) + 1) * sourceCount / (2 * int64(count)));
}

} // namespace

PixelRect RasterCanvas::Draw(BBitmap& target, const DrawCommand& command, int x, int y, std::span<const PixelRect> clip)
{
    // Declared outside the branch because the clip, a mere span, points into it until the drawing
    // is done.
    std::vector<PixelRect> narrowed;
    if (command.clip != nullptr) {
        narrowed = Narrowed(clip, *command.clip, x, y);
        clip = narrowed;
    }
    RasterCanvas canvas(target, command.paint, command.origin + BPoint(x, y), clip);
    std::visit([&](const auto& figure) { canvas.Draw(figure); }, command.figure);
    return canvas.fPainted;
}

RasterCanvas::RasterCanvas(BBitmap& target, const Paint& paint, BPoint origin, std::span<const PixelRect> clip)
    : fPixels(static_cast<Pixel*>(target.Bits()))
    , fStride(target.Columns())
    , fPenSize(paint.penSize)
    , fMixer(paint, target.ColorSpace() == B_RGBA32)
    , fOrigin(origin)
    , fClip(clip)
{
}

template <typename RowPainter> void RasterCanvas::ForEachVisibleRow(PixelRect area, RowPainter paintRow)
{
    for (const PixelRect& visible : fClip) {
        const PixelRect part = area & visible;
        if (part.IsEmpty())
            continue;
        // Grows to one rectangle around all visible parts, so it can include pixels between them
        // that were not painted.
        fPainted = fPainted | part;
        for (int y = part.top; y <= part.bottom; ++y)
            paintRow(fPixels + size_t(y) * fStride + part.left, part.left, y, part.Columns());
    }
}

void RasterCanvas::PaintMask(PixelRect area, const uint8* coverage, int stride)
{
    ForEachVisibleRow(area, [&](Pixel* pixels, int x, int y, int count) {
        // The first byte of the mask belongs to the top left pixel of the whole area, so a clipped
        // row has to skip to its own part.
        fMixer.PaintSpan(pixels, x, y, count, coverage + size_t(y - area.top) * stride + (x - area.left));
    });
}

void RasterCanvas::Draw(const FilledRect& figure)
{
    ForEachVisibleRow(PixelRect::From(figure.rect.OffsetByCopy(fOrigin)),
        [&](Pixel* pixels, int x, int y, int count) { fMixer.PaintSpan(pixels, x, y, count); });
}

void RasterCanvas::Draw(const Shape& figure)
{
    // The mask covers just the visible part of the shape, so a huge shape of which little shows
    // needs little memory.
    const PixelRect extent = ShapeExtent(figure, fOrigin, fPenSize);
    PixelRect area;
    for (const PixelRect& visible : fClip)
        area = area | (extent & visible);
    if (area.IsEmpty())
        return;

    cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, area.Columns(), area.Rows());
    cairo_t* context = cairo_create(mask);
    // Puts the corner of the area at the mask's origin, so that the shape can be traced in the
    // target's coordinates.
    cairo_translate(context, -area.left, -area.top);
    PaintShape(context, figure, fOrigin, fPenSize);
    cairo_destroy(context);
    // Pending drawing has to reach the memory before it is read directly.
    cairo_surface_flush(mask);
    if (const uint8* coverage = cairo_image_surface_get_data(mask))
        PaintMask(area, coverage, cairo_image_surface_get_stride(mask));
    cairo_surface_destroy(mask);
}

void RasterCanvas::Draw(const TextRun& figure)
{
    for (const PlacedGlyph& glyph : ScaledFontOf(figure.font).Place(figure.text, figure.where + fOrigin))
        PaintMask(glyph.area, glyph.coverage, glyph.area.Columns());
}

void RasterCanvas::Draw(const BitmapCopy& figure)
{
    const BBitmap& bitmap = *figure.bitmap;
    const PixelRect source = PixelRect::From(figure.source.OffsetByCopy(-bitmap.Bounds().left, -bitmap.Bounds().top));
    const PixelRect area = PixelRect::From(figure.destination.OffsetByCopy(fOrigin));
    if (source.IsEmpty() || area.IsEmpty())
        return;

    // The columns map alike in every row, so this is worked out once, for the unclipped area.
    // Entries may lie outside the bitmap; they are skipped below and leave the target as it was.
    std::vector<int> columns(area.Columns());
    for (int i = 0; i < area.Columns(); ++i)
        columns[i] = source.left + NearestSource(i, area.Columns(), source.Columns());

    ForEachVisibleRow(area, [&](Pixel* pixels, int x, int y, int count) {
        const int row = source.top + NearestSource(y - area.top, area.Rows(), source.Rows());
        if (row < 0 || row >= bitmap.Rows())
            return;
        // A stretched bitmap repeats each pixel over a run of the row.
        const int* column = &columns[x - area.left];
        // Two columns stretched to six make two runs of three. A clip that starts at the second
        // pixel shortens the first run to two.
        for (int i = 0; i < count;) {
            int run = 1;
            while (i + run < count && column[i + run] == column[i])
                ++run;
            if (column[i] >= 0 && column[i] < bitmap.Columns())
                fMixer.PaintBitmapPixels(pixels + i, run, ToPixelValue(bitmap.PixelAt(column[i], row)));
            i += run;
        }
    });
}

}

// Cairo passes freed objects between threads through atomic pools, which ThreadSanitizer cannot see in a library
// that was built without it. No Cairo object of ours is shared between threads.
extern "C" const char* __tsan_default_suppressions()
{
    return "called_from_lib:libcairo.so.2\n";
}
