/*
 * Builds the colour table at compile time and converts both ways: by lookup from index to colour,
 * by a search for the nearest entry from colour to index.
 */
#include "kit/interface/Palette.h"

#include <array>

namespace kit {

namespace {

constexpr std::array<rgb_color, 256> MakePalette()
{
    std::array<rgb_color, 256> colors {};
    size_t next = 0;
    for (int step = 0; step < 32; ++step) {
        const uint8 grey = step * 255 / 31;
        colors[next++] = make_color(grey, grey, grey);
    }
    // The cell number is read as three base-6 digits: cell 45 is 1, 1, 3 and gives (51, 51, 153).
    for (int cell = 0; cell < 216; ++cell)
        colors[next++] = make_color(cell / 36 * 51, cell / 6 % 6 * 51, cell % 6 * 51);
    for (const uint8 grey : { 184, 200, 208, 216, 232, 240, 248 })
        colors[next++] = make_color(grey, grey, grey);
    colors[B_TRANSPARENT_MAGIC_CMAP8] = B_TRANSPARENT_COLOR;
    return colors;
}

constexpr std::array<rgb_color, 256> kPalette = MakePalette();

// The squared distance is enough for comparing; alpha is left out.
int Distance(rgb_color a, rgb_color b)
{
    const int red = a.red - b.red;
    const int green = a.green - b.green;
    const int blue = a.blue - b.blue;
    return red * red + green * green + blue * blue;
}

} // namespace

rgb_color palette_color(uint8 index)
{
    return kPalette[index];
}

uint8 palette_index(rgb_color color)
{
    if (color == B_TRANSPARENT_COLOR)
        return B_TRANSPARENT_MAGIC_CMAP8;

    uint8 nearest = 0;
    for (uint8 index = 1; index < B_TRANSPARENT_MAGIC_CMAP8; ++index) {
        // On a tie the lower index wins, so white gives 31 and not 247.
        if (Distance(color, kPalette[index]) < Distance(color, kPalette[nearest]))
            nearest = index;
    }
    return nearest;
}

}
