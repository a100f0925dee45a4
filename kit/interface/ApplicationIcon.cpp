/*
 * Copies a bitmap pixel by pixel into a buffer for the desktop. Reading through PixelAt() makes
 * 8-bit and 32-bit bitmaps work alike.
 */
#include "kit/interface/ApplicationIcon.h"

#include "kit/backend/Desktop.h"
#include "kit/interface/Bitmap.h"

namespace kit {

void set_application_icon(const BBitmap& icon)
{
    PixelBuffer pixels(icon.Columns(), icon.Rows());
    for (int y = 0; y < icon.Rows(); ++y) {
        for (int x = 0; x < icon.Columns(); ++x) {
            const rgb_color color = icon.PixelAt(x, y);
            pixels.SetPixel(x, y, color.blue, color.green, color.red, color.alpha);
        }
    }
    Desktop::Get().SetApplicationIcon(std::move(pixels));
}

}
