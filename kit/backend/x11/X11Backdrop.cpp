/*
 * Copies the changed parts of a window's pixels into a pixmap on the X server and makes that
 * pixmap the window's background. Present replaces the pixmap when the size changes, has Upload
 * send the parts, then installs the background and clears the same parts, which paints them.
 * Upload sends the bitmap's own memory where the image layout matches and converts pixel by pixel
 * where it does not.
 */
#include "kit/backend/x11/X11Backdrop.h"

#include <bit>

namespace kit {

namespace {

// Rounds to the nearest level that the mask can hold: 128 with mask 0xf800 gives (128 * 31 + 127)
// / 255 = 16, shifted by 11 to 0x8000.
unsigned long Channel(uint8 value, unsigned long mask)
{
    const int shift = std::countr_zero(mask);
    return (value * (mask >> shift) + 127) / 255 << shift;
}

bool HoldsBitmapPixels(const XImage& image)
{
    return image.bits_per_pixel == 32 && image.red_mask == 0xff0000 && image.green_mask == 0xff00
        && image.blue_mask == 0xff;
}

}

X11Backdrop::X11Backdrop(const X11Connection& connection, Window window)
    : fDisplay(connection.Get())
    , fWindow(window)
{
}

void X11Backdrop::Present(PixelView pixels, std::span<const PixelRect> parts)
{
    if (fSize != pixels.Area()) {
        if (fPixmap != None)
            XFreePixmap(fDisplay, fPixmap);
        fSize = pixels.Area();
        fPixmap = XCreatePixmap(
            fDisplay, fWindow, fSize.Columns(), fSize.Rows(), DefaultDepth(fDisplay, DefaultScreen(fDisplay)));
        // A new pixmap's contents are undefined, so the whole area is sent, whatever parts the
        // caller named.
        parts = { &fSize, 1 };
    }

    for (const PixelRect& part : parts)
        Upload(pixels, part);
    // A server is allowed to have kept a copy of the pixmap as it was.
    XSetWindowBackgroundPixmap(fDisplay, fWindow, fPixmap);
    for (const PixelRect& part : parts)
        XClearArea(fDisplay, fWindow, part.left, part.top, part.Columns(), part.Rows(), False);
}

void X11Backdrop::Upload(PixelView pixels, PixelRect part)
{
    const int screen = DefaultScreen(fDisplay);
    XImage* image = XCreateImage(fDisplay, DefaultVisual(fDisplay, screen), DefaultDepth(fDisplay, screen), ZPixmap, 0,
        nullptr, part.Columns(), part.Rows(), 32, 0);
    if (image == nullptr)
        return;

    std::vector<char> converted;
    if (HoldsBitmapPixels(*image)) {
        image->data = const_cast<char*>(reinterpret_cast<const char*>(pixels.At(part.left, part.top)));
        image->bytes_per_line = pixels.bytesPerRow;
        // The bitmap has blue in its lowest byte; Xlib swaps the bytes if the server's order
        // differs.
        image->byte_order = LSBFirst;
    } else {
        converted.resize(size_t(image->bytes_per_line) * part.Rows());
        image->data = converted.data();
        for (int y = 0; y < part.Rows(); ++y) {
            for (int x = 0; x < part.Columns(); ++x) {
                const uint8* pixel = pixels.At(part.left + x, part.top + y);
                XPutPixel(image, x, y,
                    Channel(pixel[2], image->red_mask) | Channel(pixel[1], image->green_mask)
                        | Channel(pixel[0], image->blue_mask));
            }
        }
    }
    XPutImage(
        fDisplay, fPixmap, DefaultGC(fDisplay, screen), image, 0, 0, part.left, part.top, part.Columns(), part.Rows());
    // XDestroyImage would free the pixels, which belong to the caller or to the vector.
    image->data = nullptr;
    XDestroyImage(image);
}

}
