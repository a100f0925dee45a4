#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

class BBitmap;
class BNode;

// The program's pictures are PNG files in the folder "icons" beside it, drawn by tools/icons.

// The small pictures in the 8-bit colour map, to be drawn in B_OP_OVER. 16 x 16 unless noted.
enum class Icon {
    BirthdayCake,
    AlarmClock,
    PersonSmall,
    PersonLarge, // 32 x 32
    DataFileSmall,
    DataFileLarge, // 32 x 32
    LampOn,
    LampOff,
    HideMask,
    MoonFull,
    MoonNew,
    MoonWaxing, // first quarter
    MoonWaning, // last quarter
    Links, // 17 x 14
    Email, // 15 x 10
    Memo, // 11 x 8
    Info, // 11 x 11
    Month, // 12 x 12
    DeadlineMover, // 6 x 12, a narrow double arrow
    MoverGrip, // 10 x 10, the handle that drags a whole order
    KnobMover, // 10 x 10, the handle sign on a knob
    LateMarker, // 8 x 8
    KnobBackground, // 6 x 21, to be stretched
    SubjobBar, // 20 x 40, to be stretched
};

// Loaded once and shared by all threads for the life of the program. Never null: an icon whose
// file is missing is fully transparent.
const BBitmap* SharedIcon(Icon icon);

// The same icon as colour-map indices, row after row without padding: 256 bytes for 16 x 16.
std::span<const uint8_t> IconBits(Icon icon);

inline constexpr const char* kApplicationIconFile = "application.png";

// Gives the windows shown from now on the program's emblem.
void UseApplicationIcon();

// The path of a file in the icons folder.
std::string IconPath(const std::string& fileName);

inline constexpr int32_t kMiniIconSize = 16;
inline constexpr size_t kMiniIconBytes = kMiniIconSize * kMiniIconSize;

// A 16 x 16 bitmap of the given colour-map indices; null unless there are exactly 256.
std::unique_ptr<BBitmap> MakeMiniIcon(std::span<const uint8_t> bits);

// The same from a file's attribute.
std::unique_ptr<BBitmap> ReadMiniIcon(const BNode& node, const char* attribute);

// The top-left 16 x 16 pixels of an image file in the 8-bit colour map; null when it cannot be read.
std::unique_ptr<BBitmap> LoadMiniIcon(const std::string& path);
