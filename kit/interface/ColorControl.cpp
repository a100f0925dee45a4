/*
 * Lets the user pick a colour from a grid of 256 palette cells or set red, green and blue on three
 * ramps. The control's int32 value holds the colour, and drawing and input both read it from
 * there. CellFrame() and RampFrame() define the geometry for drawing as well as for hit tests, so
 * a change there moves both. Mouse and keys all end in Choose(), which stores a new colour and
 * sends the message. fChannel is the ramp last used by the mouse or chosen with the arrow keys.
 */
#include "kit/interface/ColorControl.h"

#include "kit/interface/ControlSupport.h"
#include "kit/interface/Palette.h"
#include "kit/interface/Theme.h"

using kit::palette_color;
using kit::palette_index;
using kit::StoreSize;
namespace theme = kit::theme;

namespace {

constexpr int32 kCellCount = 256;
constexpr int32 kChannelCount = 3;
constexpr int kMaxLevel = 255;
constexpr int kKeyStep = 5;
constexpr float kBorder = 1;
constexpr float kRampGap = 10;
constexpr float kRampWidth = 85;
constexpr float kRampHeight = 14;
constexpr float kRampPitch = 22;
constexpr float kNumberWidth = 30;

// Returns a reference, so the same call reads a channel or writes it.
uint8& Level(rgb_color& color, int32 channel)
{
    return channel == 0 ? color.red : channel == 1 ? color.green : color.blue;
}

// The transparent entry of the palette is offered as white.
rgb_color CellColor(int32 index)
{
    return index == B_TRANSPARENT_MAGIC_CMAP8 ? make_color(255, 255, 255) : palette_color(index);
}

}

// The cell size is made whole and at least 4: 7.9 gives 7, and 2 gives 4. The frame starts out
// empty and gets its size from the cells.
BColorControl::BColorControl(
    BPoint leftTop, color_control_layout layout, float cellSize, const char* name, BMessage* message, bool)
    : BControl(BRect(leftTop, leftTop), name, nullptr, message, B_FOLLOW_LEFT_TOP, B_WILL_DRAW | B_NAVIGABLE)
    , fColumns(layout)
    , fCellSize(std::max(std::floor(cellSize), 4.0f))
{
    ResizeToPreferred();
}

void BColorControl::SetValue(rgb_color color)
{
    // Red takes the top byte and the lowest stays 0: (255, 128, 0) becomes 0xFF800000. Red is
    // widened to unsigned first, as shifting it as an int could reach the sign bit.
    SetValue(static_cast<int32>(uint32 { color.red } << 24 | color.green << 16 | color.blue << 8));
}

rgb_color BColorControl::ValueAsColor() const
{
    const auto value = static_cast<uint32>(Value());
    // Each shifted value is cut to its low byte, which drops the channels above it.
    return make_color(value >> 24, value >> 16, value >> 8);
}

BRect BColorControl::CellFrame(int32 index) const
{
    // With 32 columns and cells of 8, index 33 is column 1 of row 1 and covers 9 to 16 both ways.
    return BRect(0, 0, fCellSize - 1, fCellSize - 1)
        .OffsetToCopy(kBorder + index % fColumns * fCellSize, kBorder + index / fColumns * fCellSize);
}

BRect BColorControl::RampFrame(int32 channel) const
{
    // The ramps start at 3, 25 and 47 from the top.
    return BRect(0, 0, kRampWidth, kRampHeight).OffsetToCopy(PaletteFrame().right + kRampGap, 3 + channel * kRampPitch);
}

void BColorControl::Draw(BRect)
{
    DrawPalette();
    for (int32 channel = 0; channel < kChannelCount; ++channel)
        DrawRamp(channel);
}

void BColorControl::MouseDown(BPoint where)
{
    if (!IsEnabled())
        return;
    if (PaletteFrame().Contains(where))
        fTracking = Tracking::Palette;
    for (int32 channel = 0; channel < kChannelCount; ++channel) {
        // The 3 extra pixels take in the knob, which sticks out by 2. Ramps are 22 apart and 14
        // high, so the widened areas do not overlap.
        if (RampFrame(channel).InsetByCopy(-3, -3).Contains(where)) {
            fTracking = Tracking::Ramp;
            fChannel = channel;
        }
    }
    SetMouseEventMask(B_POINTER_EVENTS, B_LOCK_WINDOW_FOCUS);
    // Applies the press itself, so a click without a drag already picks a colour.
    Track(where);
}

void BColorControl::MouseMoved(BPoint where, uint32, const BMessage*)
{
    Track(where);
}

void BColorControl::MouseUp(BPoint)
{
    fTracking = Tracking::Nothing;
}

void BColorControl::KeyDown(const char* bytes, int32 numBytes)
{
    rgb_color color = ValueAsColor();
    switch (bytes[0]) {
    case B_UP_ARROW:
    case B_DOWN_ARROW:
        // Stops at the first and last ramp and does not wrap around.
        fChannel = std::clamp(fChannel + (bytes[0] == B_UP_ARROW ? -1 : 1), 0, kChannelCount - 1);
        Invalidate();
        break;
    case B_LEFT_ARROW:
        // May go below 0, as 3 - 5 = -2 does; ChooseLevel() clamps it.
        ChooseLevel(Level(color, fChannel) - kKeyStep);
        break;
    case B_RIGHT_ARROW:
        ChooseLevel(Level(color, fChannel) + kKeyStep);
        break;
    default:
        BControl::KeyDown(bytes, numBytes);
    }
}

void BColorControl::GetPreferredSize(float* width, float* height)
{
    const BRect lastRamp = RampFrame(kChannelCount - 1);
    StoreSize({ lastRamp.right + kNumberWidth, std::max(PaletteFrame().bottom + kBorder, lastRamp.bottom + 3) }, width,
        height);
}

BRect BColorControl::PaletteFrame() const
{
    return CellFrame(0) | CellFrame(kCellCount - 1);
}

void BColorControl::DrawPalette()
{
    theme::Outline(*this, PaletteFrame().InsetByCopy(-kBorder, -kBorder), theme::kBorder);
    for (int32 index = 0; index < kCellCount; ++index)
        theme::Fill(*this, CellFrame(index), CellColor(index));

    const int32 nearest = palette_index(ValueAsColor());
    // A cell is marked only when it has exactly the current colour, not when it is merely the
    // nearest.
    if (CellColor(nearest) == ValueAsColor()) {
        theme::Outline(*this, CellFrame(nearest), theme::kField);
        theme::Outline(*this, CellFrame(nearest).InsetByCopy(-1, -1), theme::kText);
    }
}

void BColorControl::DrawRamp(int32 channel)
{
    const BRect ramp = RampFrame(channel);
    // Draws one line for each pixel, in steps of 255 / 85 = 3 levels, from 0 at the left to 255 at
    // the right.
    for (int x = 0; x <= kRampWidth; ++x) {
        rgb_color shade = make_color(0, 0, 0);
        Level(shade, channel) = x * kMaxLevel / kRampWidth;
        theme::Fill(*this, BRect(ramp.left + x, ramp.top, ramp.left + x, ramp.bottom), shade);
    }
    const theme::State state { .enabled = IsEnabled(), .focused = IsFocus() && channel == fChannel };
    theme::Outline(*this, ramp.InsetByCopy(-1, -1), theme::BorderColor(state));

    rgb_color color = ValueAsColor();
    const int level = Level(color, channel);
    // Level 128 puts the knob at 128 * 85 / 255 = 42.67, rounded to 43.
    const float x = ramp.left + std::round(level * kRampWidth / kMaxLevel);
    const BRect knob(x - 2, ramp.top - 2, x + 2, ramp.bottom + 2);
    theme::Fill(*this, knob, theme::kField);
    theme::Outline(*this, knob, theme::BorderColor(state));
    theme::DrawLabel(*this, BRect(ramp.right + 4, ramp.top, ramp.right + kNumberWidth, ramp.bottom),
        std::to_string(level), B_ALIGN_RIGHT, theme::TextColor(IsEnabled()));
}

void BColorControl::Track(BPoint where)
{
    if (fTracking == Tracking::Ramp) {
        // The reverse of the knob's position: 43 pixels from the left give level 129. A drag past
        // either end is clamped by ChooseLevel().
        ChooseLevel(std::lround((where.x - RampFrame(fChannel).left) * kMaxLevel / kRampWidth));
    } else if (fTracking == Tracking::Palette && PaletteFrame().Contains(where)) {
        // Undoes CellFrame(). The test above keeps the point inside the grid, and with it the
        // index.
        const auto column = static_cast<int32>((where.x - kBorder) / fCellSize);
        const auto row = static_cast<int32>((where.y - kBorder) / fCellSize);
        Choose(CellColor(row * fColumns + column));
    }
}

void BColorControl::ChooseLevel(int level)
{
    rgb_color color = ValueAsColor();
    Level(color, fChannel) = std::clamp(level, 0, kMaxLevel);
    Choose(color);
}

void BColorControl::Choose(rgb_color color)
{
    // A drag calls this on every move, but the message is sent only when the colour really
    // changes.
    if (color == ValueAsColor())
        return;
    SetValue(color);
    Invoke();
}
