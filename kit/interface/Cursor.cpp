/*
 * Builds 16 x 16 cursors as two bit planes, image and mask, either from the text sketches below or
 * from packed bytes. A cursor whose constructor returns early keeps the untouched shape, which is
 * the system default. The application's cursor is not stored here: it is handed to the Desktop and
 * read back from it.
 */
#include "kit/interface/Cursor.h"

#include "kit/app/Application.h"
#include "kit/backend/Desktop.h"

#include <string_view>

namespace {

// '#' is black, '.' white and ' ' transparent.
struct Sketch {
    uint8 hotRow;
    uint8 hotColumn;
    // Rows may be shorter than kSize; the pixels they leave out are transparent.
    std::array<std::string_view, BCursor::kSize> rows;
};

// clang-format off
constexpr Sketch kIBeam = { 8, 7, {
    "    ... ...",
    "   .###.###.",
    "    ...#...",
    "      .#.",
    "      .#.",
    "      .#.",
    "      .#.",
    "      .#.",
    "      .#.",
    "      .#.",
    "      .#.",
    "      .#.",
    "      .#.",
    "    ...#...",
    "   .###.###.",
    "    ... ...",
} };

constexpr Sketch kClosedHand = { 6, 4, {
    "",
    "",
    "",
    "    ## ## ##",
    "   #..#..#..##",
    "   #........#.#",
    "    #.........#",
    "   ##.........#",
    "  #...........#",
    "  #...........#",
    "  #..........#",
    "   #.........#",
    "    #.......#",
    "     #......#",
    "     ########",
    "",
} };

constexpr Sketch kEastWest = { 8, 6, {
    "",
    "     ...",
    "     .#.",
    "     .#.",
    "     .#.",
    "   . .#. .",
    "  .#..#..#.",
    " .##..#..##.",
    ".###########.",
    " .##..#..##.",
    "  .#..#..#.",
    "   . .#. .",
    "     .#.",
    "     .#.",
    "     .#.",
    "     ...",
} };
// clang-format on

const Sketch* SketchOf(BCursorID id)
{
    switch (id) {
    case B_CURSOR_ID_I_BEAM:
        return &kIBeam;
    case B_CURSOR_ID_GRABBING:
        return &kClosedHand;
    case B_CURSOR_ID_RESIZE_EAST_WEST:
        return &kEastWest;
    case B_CURSOR_ID_SYSTEM_DEFAULT:
        break;
    }
    return nullptr;
}

const BCursor kSystemCursor;
const BCursor kIBeamCursor(B_CURSOR_ID_I_BEAM);

} // namespace

// These point at the constants above, so no caller owns or frees them.
const BCursor* const B_CURSOR_SYSTEM_DEFAULT = &kSystemCursor;
const BCursor* const B_CURSOR_I_BEAM = &kIBeamCursor;
const BCursor* const B_HAND_CURSOR = &kSystemCursor;

BCursor::BCursor(BCursorID id)
{
    const Sketch* sketch = SketchOf(id);
    if (sketch == nullptr)
        return;

    fShape.hotRow = sketch->hotRow;
    fShape.hotColumn = sketch->hotColumn;
    for (int y = 0; y < kSize; ++y) {
        // The bit starts at the leftmost pixel and moves right. Row 1 of kIBeam has '#' in columns
        // 4 to 6 and 8 to 10 and '.' in 3, 7 and 11, which gives image 0x0EE0 and mask 0x1FF0.
        uint16 bit = 0x8000;
        for (const char pixel : sketch->rows[y]) {
            fShape.image[y] |= pixel == '#' ? bit : 0;
            fShape.mask[y] |= pixel != ' ' ? bit : 0;
            bit >>= 1;
        }
    }
}

BCursor::BCursor(const void* data)
{
    const auto* bytes = static_cast<const uint8*>(data);
    // Null data, another size or another depth leaves the system default instead of failing.
    if (bytes == nullptr || bytes[0] != kSize || bytes[1] != 1)
        return;

    // The remainder keeps the hot spot inside the image: 18 becomes 2.
    fShape.hotRow = bytes[2] % kSize;
    fShape.hotColumn = bytes[3] % kSize;
    const uint8* image = bytes + 4;
    const uint8* mask = image + 2 * kSize;
    for (int y = 0; y < kSize; ++y) {
        // The high byte comes first whatever the machine's byte order, so 0x0E, 0xE0 reads as
        // 0x0EE0.
        fShape.image[y] = image[2 * y] << 8 | image[2 * y + 1];
        fShape.mask[y] = mask[2 * y] << 8 | mask[2 * y + 1];
    }
}

void BApplication::SetCursor(const BCursor* cursor)
{
    // Null stands for the system default, under which the views' own cursors show again.
    kit::set_application_cursor(cursor ? *cursor : BCursor());
}

namespace kit {

void set_application_cursor(const BCursor& cursor)
{
    Desktop::Get().SetCursor(cursor.Shape());
}

BCursor application_cursor()
{
    return BCursor(Desktop::Get().Cursor());
}

}
