/*
 * Paints two built-in icons from text pictures, in which each character stands for a colour. Draw
 * walks over the bitmap's pixels, finds the matching character and asks ColorOf for its colour, so
 * one picture serves several sizes.
 */
#include "kit/storage/GenericIcons.h"

#include "kit/interface/Bitmap.h"

#include <array>

namespace kit {

namespace {

// Each picture needs 16 rows of 16 characters. The compiler does not check this: a missing row
// would be a null pointer, and a short one would be read past its end.
constexpr int32 kSide = 16;
using Artwork = std::array<const char*, kSide>;

// clang-format off
constexpr Artwork kFolder = {
    "                ",
    "                ",
    " #####          ",
    "#ooooo#         ",
    "#oooooo#######  ",
    "#ooooooooooooo# ",
    "############### ",
    "#yyyyyyyyyyyyy# ",
    "#yyyyyyyyyyyyy# ",
    "#yyyyyyyyyyyyy# ",
    "#yyyyyyyyyyyyy# ",
    "#yyyyyyyyyyyyy# ",
    "#yyyyyyyyyyyyy# ",
    " #############  ",
    "                ",
    "                ",
};

constexpr Artwork kDocument = {
    "                ",
    "  ########      ",
    "  #......##     ",
    "  #......#.#    ",
    "  #......####   ",
    "  #.........#   ",
    "  #..-----..#   ",
    "  #.........#   ",
    "  #..-----..#   ",
    "  #.........#   ",
    "  #..-----..#   ",
    "  #.........#   ",
    "  #.........#   ",
    "  #.........#   ",
    "  ###########   ",
    "                ",
};
// clang-format on

rgb_color ColorOf(char code)
{
    switch (code) {
    case '#':
        return make_color(74, 74, 74);
    case '-':
        return make_color(165, 165, 165);
    case '.':
        return make_color(255, 255, 255);
    case 'o':
        return make_color(204, 153, 51);
    case 'y':
        return make_color(255, 204, 102);
    // Blanks land here, which keeps the area around the shape see-through.
    default:
        return B_TRANSPARENT_COLOR;
    }
}

void Draw(const Artwork& artwork, BBitmap& icon)
{
    for (int32 y = 0; y < icon.Rows(); ++y) {
        // Multiplying before dividing matters, as x / Columns() alone would be 0. At 32 pixels, x
        // = 5 gives 5 * 16 / 32 = 2, so each character covers two pixels each way; at 16 it covers
        // one.
        for (int32 x = 0; x < icon.Columns(); ++x)
            icon.SetPixel(x, y, ColorOf(artwork[y * kSide / icon.Rows()][x * kSide / icon.Columns()]));
    }
}

}

void DrawFolderIcon(BBitmap& icon)
{
    Draw(kFolder, icon);
}

void DrawDocumentIcon(BBitmap& icon)
{
    Draw(kDocument, icon);
}

}
