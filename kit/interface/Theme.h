#pragma once

#include "kit/interface/InterfaceDefs.h"
#include "kit/interface/Rect.h"

#include <string>

class BFont;
class BView;

namespace kit {

// The look that all controls share. The drawing functions leave the view's drawing state as they found it.
namespace theme {

constexpr rgb_color kAccent = make_color(48, 112, 200);
// Light enough for dark and for coloured text, so that selected rows and menu items keep their colours.
constexpr rgb_color kSelection = make_color(190, 214, 246);
constexpr rgb_color kText = make_color(16, 16, 16);
constexpr rgb_color kDisabledText = make_color(138, 138, 138);
constexpr rgb_color kGlyph = make_color(84, 86, 90);
constexpr rgb_color kBorder = make_color(144, 146, 150);
constexpr rgb_color kFaintBorder = make_color(184, 186, 189);
constexpr rgb_color kField = make_color(255, 255, 255);
constexpr rgb_color kDisabledField = make_color(228, 228, 228);
constexpr rgb_color kMenu = make_color(248, 248, 249);

struct State {
    bool enabled = true;
    bool pressed = false;
    bool focused = false;
    bool isDefault = false;
};

enum class Direction { Left, Right, Up, Down };

rgb_color TextColor(bool enabled);
rgb_color BorderColor(State state);
rgb_color FieldColor(State state);
float LineHeight(const BFont& font);
// Where text stands so that it looks centred between the frame's top and bottom.
float Baseline(const BFont& font, BRect frame);
BPoint Center(BRect frame);

// Gives a view that still has its first, white colour the colour of what lies behind it.
void AdoptBackground(BView& view);

void Fill(BView& view, BRect frame, rgb_color color);
void Outline(BView& view, BRect frame, rgb_color color);
void DrawButtonFace(BView& view, BRect frame, State state);
// Shortened with an ellipsis when it is wider than the frame.
void DrawLabel(BView& view, BRect frame, std::string text, alignment align, rgb_color color);
void DrawArrow(BView& view, BPoint center, Direction direction, rgb_color color);
void DrawTick(BView& view, BPoint center, rgb_color color);

// Check boxes and radio buttons: a square for the mark at the left, and the label beside it.
BRect MarkFrame(const BView& view);
void DrawMarkLabel(BView& view, const char* label, bool enabled);
BPoint MarkedLabelSize(const BView& view, const char* label);

}

}
