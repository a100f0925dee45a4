/*
 * Implements the pixel set on a cairo region. Rectangles go in through ToCairo(), which snaps them
 * to whole pixels, and come out through FromCairo(); between them lies the change from inclusive
 * edges to origin and size. Every constructor creates a region, and later changes alter or replace
 * it, so the methods use fRegion without a null check.
 */
#include "kit/interface/Region.h"

#include <cairo.h>

using kit::PixelRect;
using kit::ToPixel;

namespace {

cairo_rectangle_int_t ToCairo(BRect rect)
{
    // Edges are rounded to the nearest pixel: 0.4 to 9.6 becomes 0 to 10, which is 11 columns.
    const PixelRect pixels = PixelRect::From(rect);
    // An empty rectangle becomes all zeros; callers recognise it by its width.
    if (pixels.IsEmpty())
        return {};
    return { pixels.left, pixels.top, pixels.Columns(), pixels.Rows() };
}

PixelRect FromCairo(const cairo_rectangle_int_t& rect)
{
    // The right edge is the last pixel inside: x 3 with width 4 covers 3 to 6.
    return { rect.x, rect.y, rect.x + rect.width - 1, rect.y + rect.height - 1 };
}

} // namespace

void BRegion::Destroy::operator()(cairo_region_t* region) const
{
    cairo_region_destroy(region);
}

BRegion::BRegion()
    : fRegion(cairo_region_create())
{
}

BRegion::BRegion(BRect rect)
    : BRegion()
{
    Include(rect);
}

BRegion::BRegion(const BRegion& other)
    : fRegion(cairo_region_copy(other.fRegion.get()))
{
}

BRegion& BRegion::operator=(const BRegion& other)
{
    // The copy is made before reset() frees the old region, so assigning a region to itself works.
    fRegion.reset(cairo_region_copy(other.fRegion.get()));
    return *this;
}

BRegion::~BRegion() = default;

bool BRegion::operator==(const BRegion& other) const
{
    return (IsEmpty() && other.IsEmpty()) || cairo_region_equal(fRegion.get(), other.fRegion.get());
}

BRect BRegion::Frame() const
{
    cairo_rectangle_int_t extents;
    cairo_region_get_extents(fRegion.get(), &extents);
    // An empty region answers the default, invalid BRect, whatever extents cairo reports.
    return IsEmpty() ? BRect() : FromCairo(extents).ToRect();
}

int32 BRegion::CountRects() const
{
    return cairo_region_num_rectangles(fRegion.get());
}

BRect BRegion::RectAt(int32 index) const
{
    // An index out of range also gives an invalid rectangle.
    if (index < 0 || index >= CountRects())
        return BRect();
    cairo_rectangle_int_t rect;
    cairo_region_get_rectangle(fRegion.get(), index, &rect);
    return FromCairo(rect).ToRect();
}

std::vector<PixelRect> BRegion::Rects() const
{
    std::vector<PixelRect> rects(CountRects());
    for (size_t index = 0; index < rects.size(); ++index) {
        cairo_rectangle_int_t rect;
        cairo_region_get_rectangle(fRegion.get(), static_cast<int>(index), &rect);
        rects[index] = FromCairo(rect);
    }
    return rects;
}

bool BRegion::IsEmpty() const
{
    return cairo_region_is_empty(fRegion.get());
}

bool BRegion::Contains(BPoint point) const
{
    return cairo_region_contains_point(fRegion.get(), ToPixel(point.x), ToPixel(point.y));
}

bool BRegion::Intersects(BRect rect) const
{
    const cairo_rectangle_int_t pixels = ToCairo(rect);
    // A partial overlap is enough; only a rectangle wholly outside, or an empty one, answers
    // false.
    return pixels.width > 0 && cairo_region_contains_rectangle(fRegion.get(), &pixels) != CAIRO_REGION_OVERLAP_OUT;
}

void BRegion::Set(BRect rect)
{
    MakeEmpty();
    Include(rect);
}

void BRegion::MakeEmpty()
{
    fRegion.reset(cairo_region_create());
}

void BRegion::Include(BRect rect)
{
    // Adding an empty rectangle changes nothing, so it is skipped.
    if (const cairo_rectangle_int_t pixels = ToCairo(rect); pixels.width > 0)
        cairo_region_union_rectangle(fRegion.get(), &pixels);
}

void BRegion::Include(const BRegion* region)
{
    cairo_region_union(fRegion.get(), region->fRegion.get());
}

void BRegion::Exclude(BRect rect)
{
    if (const cairo_rectangle_int_t pixels = ToCairo(rect); pixels.width > 0)
        cairo_region_subtract_rectangle(fRegion.get(), &pixels);
}

void BRegion::Exclude(const BRegion* region)
{
    cairo_region_subtract(fRegion.get(), region->fRegion.get());
}

void BRegion::IntersectWith(BRect rect)
{
    // Unlike in Include() and Exclude(), an empty rectangle must not be skipped here: the
    // intersection with nothing is nothing.
    if (const cairo_rectangle_int_t pixels = ToCairo(rect); pixels.width > 0)
        cairo_region_intersect_rectangle(fRegion.get(), &pixels);
    else
        MakeEmpty();
}

void BRegion::IntersectWith(const BRegion* region)
{
    cairo_region_intersect(fRegion.get(), region->fRegion.get());
}

void BRegion::OffsetBy(int32 dx, int32 dy)
{
    cairo_region_translate(fRegion.get(), dx, dy);
}
