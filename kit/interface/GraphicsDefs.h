#pragma once

#include "kit/support/SupportDefs.h"

struct rgb_color {
    uint8 red;
    uint8 green;
    uint8 blue;
    uint8 alpha;

    constexpr bool operator==(const rgb_color&) const = default;
};

constexpr rgb_color make_color(uint8 red, uint8 green, uint8 blue, uint8 alpha = 255)
{
    return { red, green, blue, alpha };
}

// As a view colour it switches off the erasing before Draw(); as a pixel of a 32-bit bitmap it is
// skipped in every mode but copy.
constexpr rgb_color B_TRANSPARENT_COLOR = { 0x77, 0x74, 0x77, 0x00 };
constexpr rgb_color B_TRANSPARENT_32_BIT = B_TRANSPARENT_COLOR;
constexpr uint8 B_TRANSPARENT_MAGIC_CMAP8 = 255;

// An 8 x 8 tile, one byte a row: set bits paint the high colour, clear bits the low colour.
struct pattern {
    uint8 data[8];

    constexpr bool operator==(const pattern&) const = default;
};

constexpr pattern B_SOLID_HIGH = { { 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff } };
constexpr pattern B_SOLID_LOW = { { 0, 0, 0, 0, 0, 0, 0, 0 } };
constexpr pattern B_MIXED_COLORS = { { 0xaa, 0x55, 0xaa, 0x55, 0xaa, 0x55, 0xaa, 0x55 } };

// How a painted pixel is combined with the one beneath. A colour's alpha counts only in B_OP_ALPHA.
// Over, erase, invert and select leave the low-colour bits of a pattern alone.
enum drawing_mode : uint8 {
    B_OP_COPY = 0,
    B_OP_OVER = 1,
    B_OP_ERASE, // paints the low colour
    B_OP_INVERT,
    B_OP_ADD,
    B_OP_SUBTRACT, // destination minus source
    B_OP_BLEND, // the average of both
    B_OP_MIN, // the darker of both
    B_OP_MAX, // the brighter of both
    B_OP_SELECT, // swaps high and low colour in the destination
    B_OP_ALPHA,
};

// Where B_OP_ALPHA takes a bitmap's opacity from: its pixels, or the high colour.
enum source_alpha : uint8 { B_PIXEL_ALPHA, B_CONSTANT_ALPHA };

// Overlay treats the destination as opaque; composite weighs the destination's alpha too.
enum alpha_function : uint8 { B_ALPHA_OVERLAY, B_ALPHA_COMPOSITE };

// The 32-bit spaces hold the bytes blue, green, red, alpha (not premultiplied); B_RGB32 is opaque
// whatever its fourth byte says. B_CMAP8 holds indices into the system map of Palette.h.
enum color_space : uint32 {
    B_NO_COLOR_SPACE = 0,
    B_CMAP8 = 0x0004,
    B_RGB32 = 0x0008,
    B_RGBA32 = 0x2008,
};
