#pragma once

#include "kit/interface/Control.h"

// The number is the count of palette columns.
enum color_control_layout {
    B_CELLS_4x64 = 4,
    B_CELLS_8x32 = 8,
    B_CELLS_16x16 = 16,
    B_CELLS_32x8 = 32,
    B_CELLS_64x4 = 64
};

// Picks a colour from the 256 cells of the system palette or on a red, a green and a blue ramp beside them. Sends its
// message at every change the user makes. The value is 0xRRGGBB00.
class BColorControl : public BControl {
public:
    BColorControl(BPoint leftTop, color_control_layout layout, float cellSize, const char* name,
        BMessage* message = nullptr, bool offscreen = false);

    using BControl::SetValue;
    void SetValue(rgb_color color);
    rgb_color ValueAsColor() const;

    // Where the cells and the ramps (0 red, 1 green, 2 blue) are.
    BRect CellFrame(int32 index) const;
    BRect RampFrame(int32 channel) const;

    void Draw(BRect updateRect) override;
    void MouseDown(BPoint where) override;
    void MouseMoved(BPoint where, uint32 transit, const BMessage* dragged) override;
    void MouseUp(BPoint where) override;
    void KeyDown(const char* bytes, int32 numBytes) override;
    void GetPreferredSize(float* width, float* height) override;

private:
    BRect PaletteFrame() const;
    void DrawPalette();
    void DrawRamp(int32 channel);
    void Track(BPoint where);
    void ChooseLevel(int level);
    void Choose(rgb_color color);

    enum class Tracking { Nothing, Palette, Ramp };

    int32 fColumns;
    float fCellSize;
    int32 fChannel = 0;
    Tracking fTracking = Tracking::Nothing;
};
