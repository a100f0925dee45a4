/*
 * Paints the frames, arrows, buttons and cropped text of the program's views, and holds the small
 * colour helpers they use. A painter typically checks for a parent, resolves its light and dark
 * colours through Shade(), and strokes lines one colour at a time with DrawLines(). Where lines
 * meet, the later one wins, so the order of the calls decides the corner pixels. ModeScope puts
 * back the drawing mode but not the pen colours, which most painters leave changed.
 */
#include "base/Drawing.h"

#include "base/Edition.h"
#include "base/Text.h"
#include "kit/interface/View.h"
#include "kit/support/OS.h"
#include "kit/support/Trace.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace {

// In microseconds.
constexpr bigtime_t kFlashPhase = 32'000;
constexpr float kCornerRadius = 3;

// Keeps a drawing mode set for the length of a scope.
class ModeScope {
public:
    ModeScope(BView* view, drawing_mode mode)
        : fView(view)
        , fPrevious(view->DrawingMode())
    {
        view->SetDrawingMode(mode);
    }
    ~ModeScope() { fView->SetDrawingMode(fPrevious); }

private:
    // Borrowed: the view has to outlive the scope.
    BView* fView;
    drawing_mode fPrevious;
};

struct Line {
    BPoint from;
    BPoint to;
};

// Leaves the high and low colour at `color`.
void DrawLines(BView* view, rgb_color color, std::initializer_list<Line> lines)
{
    SetPenColors(view, color);
    for (const Line& line : lines)
        view->StrokeLine(line.from, line.to);
}

rgb_color Shade(const BView* view, const rgb_color* given, float tint)
{
    return given != nullptr ? *given : tint_color(view->ViewColor(), tint);
}

// Null is tested first, so a painter that begins with this check accepts a null view.
bool HasParent(const BView* view)
{
    return view != nullptr && view->Parent() != nullptr;
}

void DrawGrip(BView* view, rgb_color light, rgb_color dark)
{
    const auto [l, t, r, b] = view->Bounds();
    SetPenColors(view, dark);
    view->FillTriangle({ r - 2, b - 3 }, { r - 8.5f, b - 3 }, { r - 2, b - 9 });
    // Drawn after the triangle, so that the light line covers its right edge; the other runs one
    // pixel below it.
    DrawLines(view, light, { { { r - 2, b - 3 }, { r - 2, b - 10 } }, { { r - 2, b - 2 }, { r - 10, b - 2 } } });
}

void DrawFoldedCorner(BView* view, BPoint corner, rgb_color light, rgb_color dark)
{
    const auto [x, y] = corner;
    SetPenColors(view, dark);
    view->FillTriangle({ x + 7, y }, { x, y }, { x, y + 7 });
    // The diagonals step outwards a pixel at a time: dark at 8, just beyond the triangle's 7, then
    // light at 9 and 10 as the edge of the fold.
    view->StrokeLine({ x + 8, y }, BPoint(x, y + 8));
    DrawLines(view, light, { { { x + 9, y }, { x, y + 9 } }, { { x + 10, y }, { x, y + 10 } } });
}

void DrawCornerSpot(BView* view)
{
    const auto [l, t] = view->Bounds().LeftTop();
    SetPenColors(view, make_color(250, 250, 100));
    view->StrokeTriangle({ l + 2.5f, t + 2.5f }, { l + 7.7f, t + 2.5f }, { l + 2.5f, t + 7.5f });
    view->StrokeTriangle({ l + 3.5f, t + 3.5f }, { l + 6.7f, t + 3.5f }, { l + 3.5f, t + 6.7f });
    view->FillRect(BRect(3, 3, 5, 5));
}

}

rgb_color WidgetTextColor(bool enabled)
{
    return enabled ? kWidgetTextColor : tint_color(kWidgetTextColor, kTintLight);
}

void SetPenColors(BView* view, rgb_color color)
{
    view->SetHighColor(color);
    view->SetLowColor(color);
}

void FlashView(BView* view, int32_t count)
{
    if (!HasParent(view))
        return;

    // An even number of inversions brings the view back to its first state: a count of 2 inverts
    // four times. The calling thread sleeps through it all, 128 ms in this case. With a count of 0
    // or less only the final Draw() happens.
    for (int32_t phase = 0; phase < 2 * count; phase++) {
        view->InvertRect(view->Bounds());
        // Sends the inversion out before the sleep; left in the buffer, several could arrive
        // together and cancel out unseen.
        view->Flush();
        snooze(kFlashPhase);
    }
    view->Draw(view->Bounds());
}

void DrawStatusBox(BView* menu, BRect item, rgb_color color)
{
    BRect box = item.InsetByCopy(0, 4.5f);
    box.right = 15;
    // Uses the high colour the menu has on entry. The smaller fill below leaves a one-pixel rim of
    // it, and the high colour then stays at the status colour.
    menu->FillRect(box);
    menu->SetHighColor(color);
    menu->FillRect(box.InsetByCopy(1, 1));
}

void Flipper(BView* view, bool expanded)
{
    if (!HasParent(view)) {
        kit::Trace(view == nullptr ? "FLIPPER=NULL\n" : "FLIPPER-Dad=NULL\n");
        return;
    }

    const BPoint corner = view->Bounds().LeftTop();
    // As y grows downwards, the expanded points (4,6), (8,10), (12,6) make an arrow pointing down,
    // and the collapsed ones (6,4), (10,8), (6,12) one pointing right.
    const BPoint first = corner + (expanded ? BPoint(4, 6) : BPoint(6, 4));
    const BPoint tip = corner + (expanded ? BPoint(8, 10) : BPoint(10, 8));
    const BPoint last = corner + (expanded ? BPoint(12, 6) : BPoint(6, 12));

    const rgb_color high = view->HighColor();
    SetPenColors(view, make_color(102, 203, 255));
    view->FillTriangle(first, tip, last);
    view->SetHighColor(10, 10, 152);
    view->StrokeTriangle(first, tip, last);
    // Only the high colour is put back; the low one keeps the fill colour.
    view->SetHighColor(high);
}

void Dotter(BView* view, const rgb_color* light, const rgb_color* dark, int32_t mode, bool spot)
{
    const rgb_color high = view->HighColor();
    const rgb_color lightColor = Shade(view, light, kTintLightest);
    const rgb_color darkColor = Shade(view, dark, kTintDark3);
    const BPoint corner = view->Bounds().LeftTop() + BPoint(2, 2);
    const auto [x, y] = corner;

    if (mode >= kDotterCornerAndGrip)
        DrawGrip(view, lightColor, darkColor);
    // A negative mode leaves out both the fold and the grip, but the spot or the light strokes
    // below are still drawn.
    if (mode >= 0)
        DrawFoldedCorner(view, corner, lightColor, darkColor);
    if (spot)
        DrawCornerSpot(view);
    else
        DrawLines(view, lightColor, { { { x + 5, y + 1 }, { x + 1, y + 5 } }, { { x + 2, y + 1 }, { x + 1, y + 2 } } });
    // The low colour ends up equal to the old high colour, not to its own former value.
    SetPenColors(view, high);
}

void BorderLB(BView* view, const rgb_color* light, const rgb_color* dark, int32_t)
{
    if (!HasParent(view))
        return;

    const auto [l, t, r, b] = view->Bounds();
    const rgb_color lightColor = Shade(view, light, kTintLightest);
    DrawLines(view, lightColor, { { { r, b }, { l, b } } });
    // Drawn between the two light calls: the dark lines take the bottom left corner from the
    // first, and the second takes the top right corner from them.
    DrawLines(view, Shade(view, dark, kTintDark3), { { { l, b }, { l, t } }, { { l, t }, { r, t } } });
    DrawLines(view, lightColor, { { { r, t }, { r, b } }, { { r - 1, t + 1 }, { r - 1, b - 1 } } });
}

void BorderMe(BView* view, const rgb_color* light, const rgb_color* dark, drawing_mode mode, bool inverted)
{
    if (!HasParent(view))
        return;

    const auto [l, t, r, b] = view->Bounds();
    rgb_color topLeft = Shade(view, light, kTintLightest);
    rgb_color bottomRight = Shade(view, dark, kTintDarkest);
    // Swapped after Shade() has resolved them, so that inverting works alike for given and derived
    // colours.
    if (inverted)
        std::swap(topLeft, bottomRight);

    ModeScope scope(view, mode);
    // The four lines share no pixel, because each stops short of a corner that its neighbour
    // draws. A mode such as inverting would otherwise undo itself where two lines cross.
    DrawLines(view, bottomRight, { { { l + 1, b }, { r, b } }, { { r, b - 1 }, { r, t } } });
    DrawLines(view, topLeft, { { { r - 1, t }, { l, t } }, { { l, t + 1 }, { l, b } } });
}

void BorderMX(BView* view, const rgb_color* light, const rgb_color* dark, drawing_mode mode)
{
    if (!HasParent(view))
        return;

    const auto [l, t, r, b] = view->Bounds();
    const rgb_color ground = view->ViewColor();
    const rgb_color darkColor = Shade(view, dark, kTintDarkest);
    // ColorBetween() keeps the alpha of its output, so starting from the ground colour gives the
    // mixture the ground's alpha.
    rgb_color halfway = ground;
    ColorBetween(darkColor, ground, halfway);

    ModeScope scope(view, mode);
    DrawLines(view, darkColor, { { { l, b }, { r, b } }, { { r, b }, { r, t } } });
    DrawLines(view, Shade(view, light, kTintLightest), { { { r, t }, { l, t } } });
    DrawLines(view, tint_color(ground, kTintEdge), { { { l, t }, { l, b } } });
    DrawLines(view, ground, { { { l + 1, t + 1 }, { r, t + 1 } } });
    DrawLines(view, halfway, { { { l + 1, b - 1 }, { r, b - 1 } } });
}

void BorderAsBut(BView* view, const rgb_color* light, const rgb_color* dark, drawing_mode mode)
{
    if (!HasParent(view))
        return;

    const auto [l, t, r, b] = view->Bounds();
    // The pushed state holds the pen colours as well as the drawing mode, so PopState() restores
    // both, which a ModeScope would not.
    view->PushState();
    view->SetDrawingMode(mode);
    DrawLines(view, Shade(view, dark, kTintDark2), { { { l, b }, { r, b } }, { { r, b }, { r, t } } });
    DrawLines(view, Shade(view, light, kTintLightest), { { { r - 1, t }, { l, t } }, { { l, t }, { l, b - 1 } } });
    DrawLines(view, tint_color(view->ViewColor(), kTintDark1),
        { { { l + 1, b - 1 }, { r - 1, b - 1 } }, { { r - 1, b - 1 }, { r - 1, t + 1 } } });
    view->PopState();
}

void BorderAsZeta(BView* view, bool enabled, drawing_mode mode, bool shift)
{
    if (!HasParent(view))
        return;

    const auto [l, t, r, b] = view->Bounds();
    const rgb_color frameColor = enabled ? kWidgetTextColor : tint_color(kWidgetTextColor, kTintLightest);
    const rgb_color arrowColor = enabled ? make_color(240, 240, 246) : frameColor;
    const BRect box(l, shift ? t + 1 : t, r, b);

    // Painted in the low colour that the view has on entry, and before the mode changes, to cover
    // old pixels that the rounded corners leave free. The last line of this function sets that low
    // colour to the frame colour.
    view->StrokeRect(view->Bounds(), B_SOLID_LOW);

    ModeScope scope(view, mode);
    if (enabled) {
        SetPenColors(view, ui_color(B_MENU_SELECTED_BACKGROUND_COLOR));
        view->FillRoundRect(BRect(l, box.top, l + 9, b).InsetByCopy(1, 1), 1, 1);
    }
    SetPenColors(view, frameColor);
    view->StrokeRoundRect(box, kCornerRadius, kCornerRadius);
    view->StrokeLine({ l + 8, t }, BPoint(l + 8, b));
    if (enabled)
        DrawLines(view, arrowColor, { { { l + 9, t + 2 }, { l + 9, b - 1 } } });
    // The arrow head grows with the box, but stays an arrow in one that is lower than a value field.
    const float top = std::min(t + 9, std::ceil((t + b) / 2) - 2);
    // At least 4 below the top, so that the third and shortest stroke, inset by 2 at each end,
    // cannot turn round. For t = 0 and b = 20 the head runs from 8 to 12 and ends in a single
    // pixel; for b = 30 it runs from 9 to 21 and ends blunt.
    const float bottom = std::max(b - 9, top + 4);
    DrawLines(view, arrowColor,
        { { { l + 3, top }, { l + 3, bottom } }, { { l + 4, top + 1 }, { l + 4, bottom - 1 } },
            { { l + 5, top + 2 }, { l + 5, bottom - 2 } } });
    SetPenColors(view, frameColor);
}

void AsZetaButton(BView* view, bool pressed, drawing_mode mode)
{
    if (!HasParent(view))
        return;

    ModeScope scope(view, mode);
    SetPenColors(view, pressed ? make_color(226, 226, 226) : make_color(250, 250, 250));
    // The face comes first, since it covers the same rectangle as the outline and would paint over
    // it.
    view->FillRoundRect(view->Bounds(), kCornerRadius, kCornerRadius);
    SetPenColors(view, kWidgetTextColor);
    view->StrokeRoundRect(view->Bounds(), kCornerRadius, kCornerRadius);
}

void gCropDrawString(BView* view, const std::string& text, BPoint position, bool)
{
    // Five pixels at the right edge are kept free. A negative result returns before the view's
    // font is changed.
    const float room = view->Bounds().Width() - 5 - position.x;
    if (room < 0) {
        kit::Trace(" gTextPos.X ausserhalb -return\n");
        return;
    }

    BFont font(be_bold_font);
    font.SetSize(10);
    view->SetFont(&font);
    if (font.StringWidth(text) <= room) {
        view->DrawString(text, position);
        return;
    }

    std::string cut = text;
    // Each pass asks CutText() for one byte less than the present length and measures again, until
    // the text fits or nothing is left.
    while (!cut.empty() && font.StringWidth(cut) > room)
        cut = CutText(cut, cut.size() - 1);
    if (cut.empty()) {
        kit::Trace(" gTxt wird zu kurz -return\n");
        return;
    }
    // The width of "_" was not measured, so it may reach into the free margin.
    view->DrawString(cut + "_", position);
}

rgb_color ColorSet(rgb_color& color, uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha)
{
    return color = make_color(red, green, blue, alpha);
}

void ColorBetween(rgb_color a, rgb_color b, rgb_color& out)
{
    // The sum is an int and cannot overflow a byte: 255 and 100 make 355, and half of that is
    // rounded down to 177.
    auto middle = [](int first, int second) { return static_cast<uint8>((first + second) / 2); };
    out = make_color(middle(a.red, b.red), middle(a.green, b.green), middle(a.blue, b.blue), out.alpha);
}

std::string rgb2str(rgb_color color)
{
    // Alpha is left out: kWidgetTextColor gives "0A0A0A".
    return StringPrintf("%02X%02X%02X", color.red, color.green, color.blue);
}

void AddToolTip(BView* view, const char* text)
{
    if (view == nullptr || text == nullptr) {
        kit::Trace(view == nullptr ? "AddTT: bad view\n" : "AddTT: bad text\n");
        return;
    }
    // The formatted text is a temporary that lives until the end of this statement.
    if (IsHarveztone())
        view->SetToolTipText(*text == '\0' ? nullptr : StringPrintf(" > %s ", text).c_str());
}

void Childs2Transparent(BView*, rgb_color, const BFont*, int32_t, bool) { }
