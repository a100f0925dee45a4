#pragma once

#include "kit/interface/Font.h"
#include "kit/interface/GraphicsDefs.h"
#include "kit/interface/Point.h"
#include "kit/interface/Rect.h"

#include <string>
#include <string_view>
#include <vector>

class BView;

// What a chart draws, kept as a list of shapes instead of pixels: the chart painters draw here without a window,
// tests read the shapes as text, and the chart view and the chart image paint them. It keeps a view's drawing state
// (high colour, pen size, font size) and calls it the same way, so the painters read as they would on a view.
class ChartCanvas {
public:
    enum class Kind { Fill, Frame, Line, Arc, Ellipse, Text, Lines };

    struct Line {
        BPoint from;
        BPoint to;
        rgb_color color;
    };

    // A shape with the drawing state it was made in.
    struct Shape {
        Kind kind;
        BRect rect;
        BPoint from;
        BPoint to;
        float start = 0;
        float span = 0;
        rgb_color color;
        float penSize;
        float fontSize;
        std::string text; // of a text, or the name of a line array
        std::vector<Line> lines;
    };

    ChartCanvas(BRect bounds, rgb_color viewColor);

    BRect Bounds() const { return fBounds; }
    rgb_color ViewColor() const { return fViewColor; }

    void SetHighColor(rgb_color color) { fHigh = color; }
    rgb_color HighColor() const { return fHigh; }
    void SetPenSize(float size) { fPenSize = size; }
    float PenSize() const { return fPenSize; }
    void SetFontSize(float size) { fFont.SetSize(size); }
    const BFont& Font() const { return fFont; }
    float StringWidth(std::string_view text) const { return fFont.StringWidth(text); }

    void FillRect(BRect rect);
    void StrokeRect(BRect rect);
    void StrokeLine(BPoint from, BPoint to);
    // Angles are degrees, counter-clockwise from three o'clock.
    void FillArc(BRect rect, float start, float span);
    void StrokeEllipse(BRect rect);
    // The text stands on the row `where.y`.
    void DrawString(std::string_view text, BPoint where);

    // Lines of their own colours drawn as one. `name` stands for them in the text form.
    void BeginLineArray(std::string name);
    void AddLine(BPoint from, BPoint to, rgb_color color);
    void EndLineArray();

    // One line per shape, coordinates to a tenth of a pixel.
    std::string Dump() const;
    // Draws the shapes in order, with the view's lock held, in the mode B_OP_OVER. The view keeps the last state.
    void Paint(BView& view) const;

    const std::vector<Shape>& Shapes() const { return fShapes; }

private:
    Shape& Add(Kind kind);

    BRect fBounds;
    rgb_color fViewColor;
    rgb_color fHigh { 0, 0, 0, 255 };
    float fPenSize = 1;
    BFont fFont;
    std::vector<Shape> fShapes;
    bool fInLineArray = false;
};
