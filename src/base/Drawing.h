#pragma once

#include "kit/interface/GraphicsDefs.h"
#include "kit/interface/Point.h"
#include "kit/interface/Rect.h"

#include <cstdint>
#include <string>

class BFont;
class BView;

// The painters that give the program's own views their look. They draw along the bounds of the
// view they are given, whose window must be locked, and restore the drawing mode. A light or dark
// colour left null is derived from the view colour. Frames are not drawn for a view without a parent.

// Factors for tint_color(): below 1 lightens, above 1 darkens.
inline constexpr float kTintLightest = 0.385f;
inline constexpr float kTintLight = 0.59f;
inline constexpr float kTintDark1 = 1.147f;
inline constexpr float kTintEdge = 1.2f;
inline constexpr float kTintDark2 = 1.295f;
inline constexpr float kTintDark3 = 1.407f;
inline constexpr float kTintDarkest = 1.555f;

inline constexpr rgb_color kWidgetTextColor = { 10, 10, 10, 255 };

// The colour of a widget's text: greyed while the widget is disabled.
rgb_color WidgetTextColor(bool enabled);

// Sets a view's high and low colour at once.
void SetPenColors(BView* view, rgb_color color);

// Inverts the view and back `count` times, 64 ms each, and then draws it.
void FlashView(BView* view, int32_t count);

// The small box in a status colour before the label of a menu item with the frame `item`.
void DrawStatusBox(BView* menu, BRect item, rgb_color color);

// The expand/collapse triangle at the view's top-left corner.
void Flipper(BView* view, bool expanded);

inline constexpr int32_t kDotterCorner = 1;
inline constexpr int32_t kDotterCornerAndGrip = 2;

// A folded top-left corner, yellow with `spot`, and from mode 2 on a grip at the bottom right.
void Dotter(BView* view, const rgb_color* light, const rgb_color* dark, int32_t mode, bool spot);

// A sunken frame with an inner line at the right. There is only the one style, 1.
void BorderLB(BView* view, const rgb_color* light = nullptr, const rgb_color* dark = nullptr, int32_t style = 1);

// A one-pixel raised frame; sunken when inverted.
void BorderMe(BView* view, const rgb_color* light = nullptr, const rgb_color* dark = nullptr,
    drawing_mode mode = B_OP_COPY, bool inverted = false);

// The two-pixel frame of the timeline's rows and the main window's panes.
void BorderMX(
    BView* view, const rgb_color* light = nullptr, const rgb_color* dark = nullptr, drawing_mode mode = B_OP_COPY);

// A raised button frame with a shaded inner edge. Leaves the high and low colour alone.
void BorderAsBut(
    BView* view, const rgb_color* light = nullptr, const rgb_color* dark = nullptr, drawing_mode mode = B_OP_COPY);

// A rounded box with an arrow strip at the left; `shift` lowers its top edge by one pixel.
void BorderAsZeta(BView* view, bool enabled, drawing_mode mode = B_OP_COPY, bool shift = false);

// A rounded button face with its outline.
void AsZetaButton(BView* view, bool pressed, drawing_mode mode = B_OP_COPY);

// One line of text in the bold 10-point font, which stays set. A text too long for the view is cut
// and ends in "_". The flag has no effect.
void gCropDrawString(BView* view, const std::string& text, BPoint position, bool flag = false);

rgb_color ColorSet(rgb_color& color, uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha);

// Writes the colour half-way between a and b into `out`, whose alpha stays.
void ColorBetween(rgb_color a, rgb_color b, rgb_color& out);

// "RRGGBB" in upper-case hexadecimal digits.
std::string rgb2str(rgb_color color);

// Only HarveZtone shows tool tips. An empty text removes the tip.
void AddToolTip(BView* view, const char* text);

// A hook for configuration pages that have just been built; no theme needs it at present.
void Childs2Transparent(BView* view, rgb_color color, const BFont* font, int32_t number, bool flag);
