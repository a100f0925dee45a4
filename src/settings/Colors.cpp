/*
 * Holds the changeable colours as globals and keeps them in a binary file. kColorTable ties
 * everything together: its order gives the index for AskColor and PokeColor and also the position
 * of each record in the file. PokeColor changes only memory, so a change lasts beyond the session
 * only once SetColors has run.
 */
#include "settings/Colors.h"

#include "base/Paths.h"
#include "kit/storage/AtomicFile.h"
#include "kit/support/Trace.h"

#include <array>

// These initial values stay in force until GetColors or PokeColor replaces them.
rgb_color uc_PRE { 209, 209, 255, 20 };
rgb_color uc_OPE { 227, 227, 227, 0 };
rgb_color uc_PRO { 227, 227, 227, 0 };
rgb_color uc_CLO { 200, 200, 200, 0 };
rgb_color uc_BRE { 220, 220, 120, 0 };
rgb_color uc_RES { 216, 216, 216, 0 };
rgb_color uc_PBo { 127, 197, 197, 50 };
rgb_color uc_PBc { 180, 180, 180, 50 };
rgb_color uc_PBg { 250, 60, 60, 0 };
rgb_color uc_KNM { 24, 20, 240, 0 };
rgb_color uc_KNA { 250, 163, 163, 0 };
rgb_color uc_ILL { 32, 185, 32, 80 };
rgb_color uc_HOL { 132, 132, 255, 80 };
rgb_color uc_HDY { 250, 250, 0, 0 };
rgb_color uc_TXT { 10, 10, 10, 0 };
rgb_color uc_MOC { 20, 255, 25, 0 };
rgb_color uc_ERR { 255, 10, 10, 0 };
rgb_color uc_R15 { 180, 180, 180, 0 };
rgb_color uc_CBK { 231, 231, 231, 0 };
rgb_color uc_CWE { 195, 195, 195, 0 };
rgb_color uc_CMV { 235, 235, 235, 0 };
rgb_color uc_KAD { 120, 95, 150, 0 };

namespace {

constexpr const char* kColorFileName = "hvn.colors";
constexpr size_t kRecordSize = 4;

// The order must match ColorIndex. Moving an entry would also make existing colour files load into
// the wrong colours.
constexpr std::array<rgb_color*, kColorCount> kColorTable { &uc_PRE, &uc_OPE, &uc_PRO, &uc_CLO, &uc_BRE, &uc_RES,
    &uc_PBo, &uc_PBc, &uc_PBg, &uc_KNM, &uc_KNA, &uc_ILL, &uc_HOL, &uc_HDY, &uc_TXT, &uc_MOC, &uc_ERR, &uc_R15, &uc_CBK,
    &uc_CWE, &uc_CMV, &uc_KAD };

rgb_color& ColorAt(int32 index)
{
    // With 22 colours, -1 and 22 both lead to uc_R15, for writing as well as for reading.
    return *kColorTable[index >= 0 && index < kColorCount ? index : kColorReserve];
}

}

rgb_color AskColor(int32 index)
{
    return ColorAt(index);
}

void PokeColor(int32 index, rgb_color color)
{
    ColorAt(index) = color;
}

void GetColors()
{
    std::string bytes;
    if (kit::ReadWholeFile(SettingsFilePath(kColorFileName), bytes) != B_OK) {
        kit::Trace("can't read colors\n");
        SetColors();
        return;
    }

    // Only whole records count: a file of 10 bytes sets the first two colours and its last 2 bytes
    // are ignored. Records beyond the table are ignored too.
    for (size_t index = 0; index < kColorTable.size() && index < bytes.size() / kRecordSize; ++index) {
        const auto* record = reinterpret_cast<const uint8*>(bytes.data() + index * kRecordSize);
        *kColorTable[index] = { record[0], record[1], record[2], record[3] };
    }
}

void SetColors()
{
    std::string bytes;
    for (const rgb_color* color : kColorTable) {
        // The component order must be the one in which GetColors reads the four bytes back.
        for (const uint8 component : { color->red, color->green, color->blue, color->alpha })
            bytes += static_cast<char>(component);
    }
    if (kit::WriteFileAtomically(SettingsFilePath(kColorFileName), bytes) != B_OK)
        kit::Trace("can't write colors\n");
}
