/*
 * Turns image files and raw indices into 8-bit colour-map bitmaps of fixed sizes. Shared icons go
 * through Cached, which loads an icon at its first request and keeps it together with a copy of
 * its indices, so that SharedIcon and IconBits describe the same pixels. The mini icon functions
 * bypass this cache and give the caller a bitmap of its own.
 */
#include "base/Icons.h"

#include "base/FileTypes.h"
#include "base/Paths.h"
#include "kit/interface/ApplicationIcon.h"
#include "kit/interface/Bitmap.h"
#include "kit/storage/Node.h"

#include <map>
#include <mutex>
#include <vector>

namespace {

// The colour map knows no half-transparent pixels.
constexpr uint8 kLeastOpaqueAlpha = 128;

struct IconFile {
    const char* name;
    int32 width = kMiniIconSize;
    int32 height = kMiniIconSize;
};

// Needs an entry for every Icon value, because Cached looks icons up with at(), which throws for a
// missing key.
const std::map<Icon, IconFile> kIconFiles = {
    { Icon::BirthdayCake, { "birthday.png" } },
    { Icon::AlarmClock, { "event.png" } },
    { Icon::PersonSmall, { "person_16.png" } },
    { Icon::PersonLarge, { "person_32.png", 32, 32 } },
    { Icon::DataFileSmall, { "project_16.png" } },
    { Icon::DataFileLarge, { "project_32.png", 32, 32 } },
    { Icon::LampOn, { "lamp_on.png" } },
    { Icon::LampOff, { "lamp_off.png" } },
    { Icon::HideMask, { "hide_mask.png" } },
    { Icon::MoonFull, { "moon_full.png" } },
    { Icon::MoonNew, { "moon_new.png" } },
    { Icon::MoonWaxing, { "moon_waxing.png" } },
    { Icon::MoonWaning, { "moon_waning.png" } },
    { Icon::Links, { "links.png", 17, 14 } },
    { Icon::Email, { "email_sign.png", 15, 10 } },
    { Icon::Memo, { "memo_sign.png", 11, 8 } },
    { Icon::Info, { "info.png", 11, 11 } },
    { Icon::Month, { "month.png", 12, 12 } },
    { Icon::DeadlineMover, { "deadline_mover.png", 6, 12 } },
    { Icon::MoverGrip, { "mover_grip.png", 10, 10 } },
    { Icon::KnobMover, { "knob_mover.png", 10, 10 } },
    { Icon::LateMarker, { "late_marker.png", 8, 8 } },
    { Icon::KnobBackground, { "knob_background.png", 6, 21 } },
    { Icon::SubjobBar, { "subjob_bar.png", 20, 40 } },
};

struct LoadedIcon {
    std::unique_ptr<BBitmap> bitmap;
    std::vector<uint8_t> bits;
};

std::unique_ptr<BBitmap> TransparentIcon(int32 width, int32 height)
{
    // The edges of a BRect are inclusive: a width of 16 runs from 0 to 15.
    return std::make_unique<BBitmap>(BRect(0, 0, width - 1, height - 1), B_CMAP8);
}

// Cuts or pads a file of another size, since callers rely on the icon's.
std::unique_ptr<BBitmap> ToPalette(const BBitmap* image, int32 width, int32 height)
{
    auto icon = TransparentIcon(width, height);
    // A null image skips the loop and leaves the blank icon that stands in for a missing file.
    for (int32 y = 0; image != nullptr && y < height; y++) {
        for (int32 x = 0; x < width; x++) {
            rgb_color pixel = image->PixelAt(x, y);
            // Alpha 127 leaves the pixel as the new bitmap had it, while 128 paints it in full
            // colour.
            if (pixel.alpha >= kLeastOpaqueAlpha)
                icon->SetPixel(x, y, make_color(pixel.red, pixel.green, pixel.blue));
        }
    }
    return icon;
}

LoadedIcon Load(const IconFile& file)
{
    LoadedIcon icon { ToPalette(GetImage(IconPath(file.name)).get(), file.width, file.height), {} };
    const auto* row = static_cast<const uint8_t*>(icon.bitmap->Bits());
    // Rows of the bitmap may be padded, so the source advances by BytesPerRow but only the width
    // is copied. An icon of 17 x 14 gives 238 bytes.
    for (int32 y = 0; y < file.height; y++, row += icon.bitmap->BytesPerRow())
        icon.bits.insert(icon.bits.end(), row, row + file.width);
    return icon;
}

// The reference stays valid after the lock is released, since a std::map does not move its
// elements and nothing is ever erased from this one.
const LoadedIcon& Cached(Icon icon)
{
    // Never destroyed: a window may still be drawing while the program exits.
    static auto& icons = *new std::map<Icon, LoadedIcon>;
    static std::mutex mutex;

    // Held while loading too, so two threads that want the same new icon load it once.
    std::lock_guard lock(mutex);
    auto found = icons.find(icon);
    if (found == icons.end())
        found = icons.emplace(icon, Load(kIconFiles.at(icon))).first;
    return found->second;
}

}

const BBitmap* SharedIcon(Icon icon)
{
    return Cached(icon).bitmap.get();
}

std::span<const uint8_t> IconBits(Icon icon)
{
    return Cached(icon).bits;
}

void UseApplicationIcon()
{
    if (const std::unique_ptr<BBitmap> icon = GetImage(IconPath(kApplicationIconFile)))
        kit::set_application_icon(*icon);
}

std::string IconPath(const std::string& fileName)
{
    return PathBesideProgram("icons", fileName);
}

std::unique_ptr<BBitmap> LoadMiniIcon(const std::string& path)
{
    std::unique_ptr<BBitmap> image = GetImage(path);
    return image ? ToPalette(image.get(), kMiniIconSize, kMiniIconSize) : nullptr;
}

std::unique_ptr<BBitmap> MakeMiniIcon(std::span<const uint8_t> bits)
{
    // SetBits below is told to read kMiniIconBytes, so a shorter span must not get that far.
    if (bits.size() != kMiniIconBytes)
        return nullptr;
    auto icon = TransparentIcon(kMiniIconSize, kMiniIconSize);
    icon->SetBits(bits.data(), kMiniIconBytes, 0, B_CMAP8);
    return icon;
}

std::unique_ptr<BBitmap> ReadMiniIcon(const BNode& node, const char* attribute)
{
    // One byte more than is wanted, to tell an attribute that is too long.
    uint8_t bits[kMiniIconBytes + 1];
    ssize_t size = node.ReadAttr(attribute, B_RAW_TYPE, 0, bits, sizeof(bits));
    // A failed read is negative and has to be caught before the cast to size_t. An attribute of
    // 300 bytes fills the buffer with 257, a size that MakeMiniIcon refuses.
    return size < 0 ? nullptr : MakeMiniIcon({ bits, static_cast<size_t>(size) });
}
