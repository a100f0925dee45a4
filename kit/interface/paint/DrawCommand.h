#pragma once

#include "kit/interface/Font.h"
#include "kit/interface/GraphicsDefs.h"
#include "kit/interface/Rect.h"

#include <memory>
#include <string>
#include <variant>
#include <vector>

class BBitmap;
class BRegion;

namespace kit {

struct Paint {
    rgb_color high;
    rgb_color low;
    pattern tile;
    drawing_mode mode;
    source_alpha alphaSource;
    alpha_function alphaFunction;
    float penSize;
};

struct FilledRect {
    BRect rect;
};

// What is drawn with smooth edges: a round rectangle, an arc (a full one is an ellipse) or a polygon.
struct Shape {
    struct RoundRect {
        BRect rect;
        float xRadius;
        float yRadius;
    };
    struct Arc {
        BRect rect;
        float start;
        float span;
    };
    struct Polygon {
        std::vector<BPoint> points;
        bool closed;
    };

    std::variant<RoundRect, Arc, Polygon> outline;
    bool filled;
};

struct TextRun {
    std::string text;
    BPoint where;
    BFont font;
};

struct BitmapCopy {
    // Only a picture owns its bitmap; a command that is carried out at once borrows it.
    std::shared_ptr<const BBitmap> bitmap;
    BRect source;
    BRect destination;
};

// One drawing call with all the state it depends on. Views make these; the window's pixels, a picture
// or a printed page take them.
struct DrawCommand {
    Paint paint;
    std::variant<FilledRect, Shape, TextRun, BitmapCopy> figure;
    // Added to the figure's coordinates.
    BPoint origin { 0, 0 };
    // What the view itself has clipped its drawing to, if anything; the origin does not move it.
    std::shared_ptr<const BRegion> clip {};
};

}
