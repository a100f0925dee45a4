#pragma once

#include "kit/interface/GraphicsDefs.h"
#include "kit/interface/PixelRect.h"

#include <vector>

class BMessage;
class BView;
class BWindow;

// Pixels in memory, top row first, each row padded to a multiple of four bytes. A new 32-bit bitmap
// is white and opaque, a new 8-bit one transparent.
//
// A 32-bit bitmap made to accept views has a hidden window of its own: views added to it draw
// straight into the bits, with the bitmap's top left pixel at (0, 0). Nothing calls their Draw()
// hook but the caller (or Window()->UpdateIfNeeded()).
class BBitmap {
public:
    BBitmap(BRect bounds, color_space space, bool acceptsViews = false);
    explicit BBitmap(const BBitmap* source, bool acceptsViews = false);
    // Reads what Archive() wrote; the bitmap is not valid when the message holds anything else.
    explicit BBitmap(const BMessage* archive);
    BBitmap(const BBitmap&) = delete;
    BBitmap& operator=(const BBitmap&) = delete;
    // Deletes the views that are still attached.
    virtual ~BBitmap();

    // Bounds that are empty or absurdly large give a bitmap that is not valid and has no bits.
    status_t InitCheck() const;
    bool IsValid() const { return !fBits.empty(); }

    BRect Bounds() const { return fBounds; }
    int32 Columns() const { return fColumns; }
    int32 Rows() const { return fRows; }
    kit::PixelRect Pixels() const { return { 0, 0, fColumns - 1, fRows - 1 }; }
    color_space ColorSpace() const { return fSpace; }
    int32 BytesPerRow() const { return fBytesPerRow; }
    int32 BitsLength() const { return static_cast<int32>(fBits.size()); }
    void* Bits() { return fBits.data(); }
    const void* Bits() const { return fBits.data(); }

    // Copies `length` bytes of padded rows to the byte `offset`, dropping what does not fit. Data of
    // another colour space is converted.
    void SetBits(const void* data, int32 length, int32 offset, color_space space);

    // Counted from the top left pixel. Transparent pixels, and those outside, have alpha 0.
    rgb_color PixelAt(int32 x, int32 y) const;
    void SetPixel(int32 x, int32 y, rgb_color color);
    // Takes an area from the same place in a bitmap of the same colour space.
    void CopyPixels(const BBitmap& source, kit::PixelRect area);

    // Adds "class", "_frame", "_cspace", "_bmflags", "_rowbytes" and "_data".
    status_t Archive(BMessage* into, bool deep = true) const;

    void AddChild(BView* view);
    bool RemoveChild(BView* view);
    int32 CountChildren() const;
    BView* ChildAt(int32 index) const;
    BView* FindView(const char* name) const;
    bool Lock();
    void Unlock();

private:
    void Allocate(BRect bounds, color_space space);
    void AcceptViews();

    BRect fBounds;
    color_space fSpace = B_NO_COLOR_SPACE;
    int32 fColumns = 0;
    int32 fRows = 0;
    int32 fBytesPerRow = 0;
    std::vector<uint8> fBits;
    BWindow* fWindow = nullptr; // windows own themselves; this one is told to quit with the bitmap
};
