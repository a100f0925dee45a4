/*
 * Declares a copyable pixel set in which each object owns a cairo region of its own.
 */
#pragma once

#include "kit/interface/PixelRect.h"
#include "kit/interface/Rect.h"

#include <memory>
#include <vector>

// Declared by its struct tag, so that users of this header do not need cairo's.
struct _cairo_region;

// A set of pixels, kept as rectangles that do not overlap.
class BRegion {
public:
    BRegion();
    // Not explicit, so a BRect can be passed where a region is expected.
    BRegion(BRect rect);
    BRegion(const BRegion& other);
    BRegion& operator=(const BRegion& other);
    ~BRegion();

    bool operator==(const BRegion& other) const;

    BRect Frame() const;
    int32 CountRects() const;
    BRect RectAt(int32 index) const;
    std::vector<kit::PixelRect> Rects() const;
    bool IsEmpty() const;
    bool Contains(BPoint point) const;
    bool Intersects(BRect rect) const;

    void Set(BRect rect);
    void MakeEmpty();
    void Include(BRect rect);
    void Include(const BRegion* region);
    void Exclude(BRect rect);
    void Exclude(const BRegion* region);
    void IntersectWith(BRect rect);
    void IntersectWith(const BRegion* region);
    void OffsetBy(int32 dx, int32 dy);

private:
    struct Destroy {
        void operator()(_cairo_region* region) const;
    };

    // A unique_ptr cannot be copied, which is why the copy operations are written out.
    std::unique_ptr<_cairo_region, Destroy> fRegion;
};
