/*
 * Sets the application's cursor by number, taking it from the system or from two pictures drawn
 * here as text. For a picture, CentredCursor() builds the bytes that BCursor reads: a four-byte
 * header, the colour plane, then the mask. AppendPlane() makes both planes from the same letters.
 */
#include "base/Cursors.h"

#include "kit/interface/Cursor.h"

#include <array>
#include <string_view>
#include <vector>

namespace {

// '#' is black, 'o' is white and the rest is transparent.
using CursorPicture = std::array<std::string_view, BCursor::kSize>;

// Rows left out at the end are empty views, which yield zero bits and so stay transparent.
constexpr CursorPicture kDevice = {
    "................",
    "................",
    "................",
    ".oooooooooooooo.",
    "o##############o",
    "o#oooooooooooo#o",
    "o#o##########o#o",
    "o#oooooooooooo#o",
    "o#ooooooooo##o#o",
    "o#oooooooooooo#o",
    "o##############o",
    ".oooooooooooooo.",
};

constexpr CursorPicture kFourWayMover = {
    ".......o........",
    "......o#o.......",
    ".....o###o......",
    "....o#####o.....",
    "...o.oo#oo.o....",
    "..o#o.o#o.o#o...",
    ".o##ooo#ooo##o..",
    "o#############o.",
    ".o##ooo#ooo##o..",
    "..o#o.o#o.o#o...",
    "...o.oo#oo.o....",
    "....o#####o.....",
    ".....o###o......",
    "......o#o.......",
    ".......o........",
};

void AppendPlane(std::vector<uint8>& data, const CursorPicture& picture, std::string_view setLetters)
{
    for (std::string_view row : picture) {
        uint16 bits = 0;
        for (size_t column = 0; column < row.size(); column++) {
            if (setLetters.find(row[column]) != std::string_view::npos)
                bits |= 0x8000 >> column;
        }
        // The high byte goes first, as the leftmost pixel is the top bit: "o##############o" gives
        // 7F FE in the colour plane and FF FF in the mask.
        data.insert(data.end(), { static_cast<uint8>(bits >> 8), static_cast<uint8>(bits) });
    }
}

BCursor CentredCursor(const CursorPicture& picture)
{
    constexpr uint8 kDepth = 1;
    constexpr uint8 kHotSpot = 7;
    std::vector<uint8> data = { BCursor::kSize, kDepth, kHotSpot, kHotSpot };
    AppendPlane(data, picture, "#");
    // The mask takes both letters, since white pixels are opaque too; without 'o' they would
    // vanish.
    AppendPlane(data, picture, "#o");
    return BCursor(data.data());
}

BCursor CursorNumbered(int32_t number)
{
    switch (number) {
    case kCursorIBeam:
        return BCursor(B_CURSOR_ID_I_BEAM);
    case kCursorDevice:
        return CentredCursor(kDevice);
    case kCursorHoldHand:
        return BCursor(B_CURSOR_ID_GRABBING);
    case kCursorFourWayMover:
        return CentredCursor(kFourWayMover);
    case kCursorHorizontalMover:
        return BCursor(B_CURSOR_ID_RESIZE_EAST_WEST);
    // kCursorHand has no case of its own and ends here too.
    default:
        return *B_HAND_CURSOR;
    }
}

}

void SetCursorTo(int32_t number)
{
    kit::set_application_cursor(CursorNumbered(number));
}
