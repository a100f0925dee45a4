/*
 * Keeps pixels in one padded byte vector and converts between 32-bit and palette formats. The
 * constructors go through Allocate(), which either sets bounds, format and bits together or leaves
 * the bitmap invalid with no bits, and the other methods handle that state by doing nothing or
 * reporting it. Pixel access checks its coordinates, so bulk conversion can lean on SetPixel() to
 * drop what lies outside. The view methods pass on to the hidden window, if there is one.
 */
#include "kit/interface/Bitmap.h"

#include "kit/interface/Palette.h"
#include "kit/interface/Window.h"

#include <cstring>

using kit::palette_color;
using kit::palette_index;
using kit::PixelRect;

namespace {

// At four bytes a pixel this is 2^29 bytes, which still fits the int32 of BitsLength().
constexpr int64 kMostPixels = 1 << 27;

int32 BytesPerPixel(color_space space)
{
    if (space == B_RGB32 || space == B_RGBA32)
        return 4;
    return space == B_CMAP8 ? 1 : 0;
}

// Rounds up to a multiple of four: 5 columns of 8 bits give (5 + 3) & ~3 = 8 bytes, and 4 columns
// stay at 4.
int32 PaddedRowLength(int32 columns, color_space space)
{
    return (columns * BytesPerPixel(space) + 3) & ~3;
}

rgb_color ReadPixel(const uint8* bytes, color_space space)
{
    if (space == B_CMAP8)
        return palette_color(*bytes);
    rgb_color color = make_color(bytes[2], bytes[1], bytes[0], bytes[3]);
    // B_RGB32 has no meaningful alpha, so it is read as opaque, except for the one colour that
    // marks a transparent pixel.
    if (space == B_RGB32 && color != B_TRANSPARENT_COLOR)
        color.alpha = 255;
    return color;
}

}

BBitmap::BBitmap(BRect bounds, color_space space, bool acceptsViews)
{
    Allocate(bounds, space);
    if (acceptsViews)
        AcceptViews();
}

// Copies the pixels, not the views. A null source leaves the bitmap invalid.
BBitmap::BBitmap(const BBitmap* source, bool acceptsViews)
{
    if (source == nullptr)
        return;
    Allocate(source->fBounds, source->fSpace);
    fBits = source->fBits;
    if (acceptsViews)
        AcceptViews();
}

BBitmap::BBitmap(const BMessage* archive)
{
    const void* data = nullptr;
    ssize_t size = 0;
    if (archive == nullptr || archive->FindData("_data", B_RAW_TYPE, &data, &size) != B_OK)
        return;
    const BRect bounds = archive->GetRect("_frame");
    const auto space = static_cast<color_space>(archive->GetInt32("_cspace"));
    const PixelRect pixels = PixelRect::From(bounds.OffsetToCopy(B_ORIGIN));
    // The data must have exactly the size that frame and colour space call for, because SetBits()
    // below reads that many bytes. Should Allocate() refuse, BitsLength() is 0 and SetBits()
    // returns at once.
    if (int64(PaddedRowLength(pixels.Columns(), space)) * pixels.Rows() != size)
        return;
    Allocate(bounds, space);
    SetBits(data, BitsLength(), 0, space);
}

BBitmap::~BBitmap()
{
    // The window owns itself, so it is told to quit and is not deleted here.
    if (fWindow != nullptr)
        fWindow->Quit();
}

void BBitmap::Allocate(BRect bounds, color_space space)
{
    // Moved to the origin, so that only the size of the bounds decides the columns and rows.
    const PixelRect pixels = PixelRect::From(bounds.OffsetToCopy(B_ORIGIN));
    if (pixels.IsEmpty() || int64(pixels.Columns()) * pixels.Rows() > kMostPixels || BytesPerPixel(space) == 0)
        return;
    fBounds = bounds;
    fSpace = space;
    fColumns = pixels.Columns();
    fRows = pixels.Rows();
    fBytesPerRow = PaddedRowLength(fColumns, space);
    fBits.assign(size_t(fBytesPerRow) * fRows, 0xff);
}

void BBitmap::AcceptViews()
{
    // Palette bitmaps get no window, nor do invalid ones, whose colour space is still unset.
    if (BytesPerPixel(fSpace) == 4)
        fWindow = new BWindow(*this);
}

status_t BBitmap::InitCheck() const
{
    return IsValid() ? B_OK : B_BAD_VALUE;
}

void BBitmap::SetBits(const void* data, int32 length, int32 offset, color_space space)
{
    if (data == nullptr || length <= 0 || offset < 0 || offset >= BitsLength() || BytesPerPixel(space) == 0)
        return;
    const auto* bytes = static_cast<const uint8*>(data);
    // Formats with the same pixel size are copied byte for byte, also between B_RGB32 and
    // B_RGBA32.
    if (BytesPerPixel(space) == BytesPerPixel(fSpace)) {
        std::memcpy(fBits.data() + offset, bytes, std::min(length, BitsLength() - offset));
        return;
    }

    const int32 rowLength = PaddedRowLength(fColumns, space);
    const int32 firstColumn = offset % fBytesPerRow / BytesPerPixel(fSpace);
    // `offset` counts in this bitmap's rows, `at` in those of the data. With 5 columns of 32 bits,
    // offset 24 is column 1 of row 1; 8-bit data has rows of 8 bytes, so its byte 8 goes to column
    // 1 of row 2. Padding bytes land beyond the last column, where SetPixel() ignores them.
    for (int32 at = 0; at <= length - BytesPerPixel(space); at += BytesPerPixel(space)) {
        SetPixel(firstColumn + at % rowLength / BytesPerPixel(space), offset / fBytesPerRow + at / rowLength,
            ReadPixel(bytes + at, space));
    }
}

rgb_color BBitmap::PixelAt(int32 x, int32 y) const
{
    if (x < 0 || y < 0 || x >= fColumns || y >= fRows)
        return B_TRANSPARENT_COLOR;
    return ReadPixel(&fBits[size_t(y) * fBytesPerRow + x * BytesPerPixel(fSpace)], fSpace);
}

void BBitmap::SetPixel(int32 x, int32 y, rgb_color color)
{
    if (x < 0 || y < 0 || x >= fColumns || y >= fRows)
        return;
    uint8* bytes = &fBits[size_t(y) * fBytesPerRow + x * BytesPerPixel(fSpace)];
    if (fSpace == B_CMAP8) {
        *bytes = color.alpha == 0 ? B_TRANSPARENT_MAGIC_CMAP8 : palette_index(color);
        return;
    }
    const uint8 channels[] = { color.blue, color.green, color.red, color.alpha };
    std::memcpy(bytes, channels, sizeof channels);
}

void BBitmap::CopyPixels(const BBitmap& source, PixelRect area)
{
    // Clipped to both bitmaps, which keeps each row copied below inside both buffers.
    area = area & Pixels() & source.Pixels();
    const size_t size = BytesPerPixel(fSpace);
    if (area.IsEmpty() || source.fSpace != fSpace)
        return;
    for (size_t y = area.top; y <= size_t(area.bottom); ++y) {
        std::memcpy(&fBits[y * fBytesPerRow + area.left * size],
            &source.fBits[y * source.fBytesPerRow + area.left * size], area.Columns() * size);
    }
}

status_t BBitmap::Archive(BMessage* into, bool) const
{
    if (into == nullptr || !IsValid())
        return B_BAD_VALUE;
    into->AddString("class", "BBitmap");
    into->AddRect("_frame", fBounds);
    into->AddInt32("_cspace", fSpace);
    into->AddInt32("_bmflags", 0);
    into->AddInt32("_rowbytes", fBytesPerRow);
    // Includes the row padding, as the constructor that reads an archive expects.
    return into->AddData("_data", B_RAW_TYPE, Bits(), BitsLength());
}

void BBitmap::AddChild(BView* view)
{
    if (fWindow != nullptr)
        fWindow->AddChild(view);
}

bool BBitmap::RemoveChild(BView* view)
{
    return fWindow != nullptr && fWindow->RemoveChild(view);
}

int32 BBitmap::CountChildren() const
{
    return fWindow != nullptr ? fWindow->CountChildren() : 0;
}

BView* BBitmap::ChildAt(int32 index) const
{
    return fWindow != nullptr ? fWindow->ChildAt(index) : nullptr;
}

BView* BBitmap::FindView(const char* name) const
{
    return fWindow != nullptr ? fWindow->FindView(name) : nullptr;
}

bool BBitmap::Lock()
{
    return fWindow != nullptr && fWindow->Lock();
}

void BBitmap::Unlock()
{
    if (fWindow != nullptr)
        fWindow->Unlock();
}
