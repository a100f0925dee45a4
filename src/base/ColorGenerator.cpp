/*
 * Turns an item's position in a list into a lightened colour, from a fixed palette or from random
 * numbers. getXcolor() keeps one generator per thread, whose selector moves on with each colour,
 * so a result depends on the calls before it as well as on the index. A list that must come out
 * the same again has to begin with a kResetColors call.
 */
#include "base/ColorGenerator.h"

#include "kit/interface/InterfaceDefs.h"
#include "kit/support/Trace.h"

#include <array>
#include <cstdlib>

namespace {

constexpr int32 kSelectorSteps = 3;

// Draws the numbers that rand() gives after srand(1), without touching the process's own sequence.
class Generator {
public:
    Generator() { Reset(); }

    void Reset()
    {
        fSelector = -1;
        // initstate_r() expects a zeroed random_data, so it is cleared before each seeding.
        fRandom = {};
        initstate_r(1, fState.data(), fState.size(), &fRandom);
    }

    int32 NextSelector() { return fSelector = (fSelector + 1) % kSelectorSteps; }

    rgb_color RandomColor()
    {
        // The draws go red, blue, green; another order would give other colours.
        const uint8 red = RandomByte();
        const uint8 blue = RandomByte();
        const uint8 green = RandomByte();
        return { red, green, blue, 0 };
    }

private:
    uint8 RandomByte()
    {
        int32_t value = 0;
        random_r(&fRandom, &value);
        return static_cast<uint8>(value);
    }

    int32 fSelector = -1;
    random_data fRandom {};
    // fRandom keeps pointers into this buffer, so a Generator must stay where it was built.
    alignas(int32_t) std::array<char, 128> fState {};
};

// Neighbours differ in hue by the selector; along the list `rising` grows and `falling` shrinks.
rgb_color PaletteColor(int32 palette, int32 selector, uint8 rising)
{
    const uint8 falling = 255 - rising;
    using Row = std::array<rgb_color, kSelectorSteps>;
    switch (palette) {
    case kPaletteStrong:
        return Row { { { falling, 0, rising, 0 }, { rising, falling, 0, 0 }, { 0, rising, falling, 0 } } }[selector];
    case kPalettePale:
        return Row { { { falling, falling, rising, 0 }, { rising, falling, falling, 0 },
            { falling, rising, falling, 0 } } }[selector];
    case kPaletteGreyBlue:
        return { rising, rising, selector == 0 ? rising : falling, 0 };
    default:
        kit::Trace("oops default color\n");
        return { rising, falling, rising, 0 };
    }
}

} // namespace

void getXcolor(rgb_color& color, int32 index, int32 count, int32 palette, int32 flag)
{
    thread_local Generator generator;
    if (flag == kResetColors) {
        generator.Reset();
        return;
    }
    if (count < 1)
        return;

    const int32 selector = generator.NextSelector();
    // The step is a whole number: for 10 items it is 25, and index 9 gives 226. From 255 items on
    // it is 0, and every index gives 1.
    const auto rising = static_cast<uint8>(index * (254 / count) + 1);
    const rgb_color plain
        = palette == kPaletteRandom ? generator.RandomColor() : PaletteColor(palette, selector, rising);
    color = tint_color(plain, B_LIGHTEN_1_TINT);
}
