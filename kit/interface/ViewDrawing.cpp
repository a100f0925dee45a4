// The drawing calls of BView. Each becomes a DrawCommand for the window's surface or for a picture.

#include "kit/interface/Picture.h"
#include "kit/interface/Window.h"
#include "kit/interface/paint/DrawCommand.h"
#include "kit/interface/window/ViewExtras.h"
#include "kit/interface/window/WindowSurface.h"

#include <cstring>
#include <numbers>
#include <utility>

using kit::BitmapCopy;
using kit::DrawCommand;
using kit::FilledRect;
using kit::Paint;
using kit::PixelRect;
using kit::Shape;
using kit::TextRun;
using kit::ToPixel;

namespace {

constexpr float kFullCircle = 360;

// How far a pen reaches from its line, in whole pixels: towards the top left, and the bottom right.
struct Reach {
    // Splits the pen width into whole pixels on either side of the line, so that before + after +
    // 1 is the width. An even pen has its extra pixel at the bottom right: width 3 gives 1 and 1,
    // width 4 gives 1 and 2.
    explicit Reach(float penSize)
    {
        // A pen of zero or less still draws one pixel.
        const int width = std::max(1, ToPixel(penSize));
        before = (width - 1) / 2;
        after = width / 2;
    }

    float before;
    float after;
};

BRect Around(BPoint center, float xRadius, float yRadius)
{
    return BRect(center, center).InsetByCopy(-xRadius, -yRadius);
}

// Narrows its own copy of `region`; a null `other` means no limit. The result is always a new
// object, so commands and saved states that share the old clip keep it unchanged.
std::shared_ptr<const BRegion> Intersection(BRegion region, const std::shared_ptr<const BRegion>& other)
{
    if (other)
        region.IntersectWith(other.get());
    return std::make_shared<const BRegion>(region);
}

}

void BView::SetBlendingMode(source_alpha source, alpha_function function)
{
    fState.alphaSource = source;
    fState.alphaFunction = function;
}

void BView::GetBlendingMode(source_alpha* source, alpha_function* function) const
{
    *source = fState.alphaSource;
    *function = fState.alphaFunction;
}

void BView::SetFont(const BFont* font, uint32 properties)
{
    if (font != nullptr)
        fState.font.Adopt(*font, properties);
}

// Goes through the virtual SetFont(), so an override sees size changes too. The mask keeps the
// other properties of the temporary font out of the view's.
void BView::SetFontSize(float size)
{
    BFont font;
    font.SetSize(size);
    SetFont(&font, B_FONT_SIZE);
}

void BView::TruncateString(std::string* text, uint32 mode, float width) const
{
    fState.font.TruncateString(text, mode, width);
}

// Starts again from the clip of the last PushState(), not from the current one, so a second call
// replaces the first and also drops any ClipToRect() made since. An outer level's clip can't be
// widened from here.
void BView::ConstrainClippingRegion(const BRegion* region)
{
    Extras& extras = NeedExtras();
    extras.clip = extras.savedStates.empty() ? nullptr : extras.savedStates.back().clip;
    if (region == nullptr)
        return;
    BRegion moved = *region;
    // Clips are kept with the origin already added, so a later SetOrigin() doesn't move them.
    moved.OffsetBy(ToPixel(fState.origin.x), ToPixel(fState.origin.y));
    extras.clip = Intersection(moved, extras.clip);
}

// Adds up with the clip in force: 0 to 10 followed by 5 to 20 leaves 5 to 10.
void BView::ClipToRect(BRect rect)
{
    Extras& extras = NeedExtras();
    extras.clip = Intersection(rect.OffsetByCopy(fState.origin), extras.clip);
}

// The clip stays in force after the push; saving it only shares the pointer, as regions are
// replaced and not modified.
void BView::PushState()
{
    Extras& extras = NeedExtras();
    extras.savedStates.push_back({ fState, extras.clip });
}

// Without a matching PushState() this does nothing.
void BView::PopState()
{
    if (!fExtras || fExtras->savedStates.empty())
        return;
    fState = fExtras->savedStates.back().state;
    fExtras->clip = fExtras->savedStates.back().clip;
    fExtras->savedStates.pop_back();
}

// A recording view can draw without a window or while it is not visible, as the picture takes the
// commands.
bool BView::CanDraw() const
{
    return (fExtras && !fExtras->pictures.empty()) || (fWindow != nullptr && fWindow->fSurface->IsVisible(*this));
}

Paint BView::CurrentPaint(pattern tile) const
{
    return { fState.high, fState.low, tile, fState.mode, fState.alphaSource, fState.alphaFunction, fState.penSize };
}

// Every drawing call ends here. The origin is added, the view's clip is combined with one the
// command may bring from a replayed picture, and the innermost picture being recorded takes
// precedence over the window. With neither, the command is dropped.
void BView::Submit(DrawCommand&& command)
{
    command.origin += fState.origin;
    if (fExtras && fExtras->clip)
        command.clip = command.clip ? Intersection(*command.clip, fExtras->clip) : fExtras->clip;

    if (fExtras && !fExtras->pictures.empty())
        fExtras->pictures.back()->Append(std::move(command));
    else if (fWindow != nullptr)
        fWindow->fSurface->Draw(*this, command);
}

void BView::DrawShape(Shape shape, pattern tile)
{
    Submit({ CurrentPaint(tile), std::move(shape) });
}

void BView::FillRect(BRect rect, pattern tile)
{
    Submit({ CurrentPaint(tile), FilledRect { rect } });
}

void BView::StrokeLine(BPoint from, BPoint to, pattern tile)
{
    // Set before anything is drawn, so StrokeLine(to) calls join up even when nothing shows.
    fState.pen = to;
    // The union puts the edges in order whichever way the line runs. From (10, 5) to (2, 5) with a
    // pen of 3, the filled rectangle is 2, 4, 10, 6.
    const BRect box = BRect(from, from) | BRect(to, to);
    const Reach reach(fState.penSize);
    if (ToPixel(from.y) == ToPixel(to.y))
        FillRect(BRect(box.left, box.top - reach.before, box.right, box.top + reach.after), tile);
    else if (ToPixel(from.x) == ToPixel(to.x))
        FillRect(BRect(box.left - reach.before, box.top, box.left + reach.after, box.bottom), tile);
    else
        DrawShape({ Shape::Polygon { { from, to }, false }, false }, tile);
}

// Drawing costs no trip to a server here, so there is nothing to gain by collecting the lines.
void BView::BeginLineArray(int32) { }
void BView::EndLineArray() { }

// StrokeLine() takes its colour from the state and moves the pen, so both are put back afterwards.
void BView::AddLine(BPoint from, BPoint to, rgb_color color)
{
    const rgb_color high = std::exchange(fState.high, color);
    const BPoint pen = fState.pen;
    StrokeLine(from, to);
    fState.high = high;
    fState.pen = pen;
}

// Fills four strips around a hole. For 0, 0, 10, 10 and a pen of 3, the outer edge is -1 to 11 and
// the hole 2 to 8, which leaves strips three pixels wide.
void BView::StrokeRect(BRect rect, pattern tile)
{
    const PixelRect pixels = PixelRect::From(rect);
    if (pixels.IsEmpty())
        return;
    const Reach reach(fState.penSize);
    // Snapped to whole pixels first, since the strips below meet by steps of exactly one.
    const BRect line = pixels.ToRect();
    const BRect outer(
        line.left - reach.before, line.top - reach.before, line.right + reach.after, line.bottom + reach.after);
    const BRect hole = outer.InsetByCopy(reach.before + reach.after + 1, reach.before + reach.after + 1);
    // The pen covers the whole inside, as with a rectangle two pixels wide and a pen of 1.
    if (!hole.IsValid()) {
        FillRect(outer, tile);
        return;
    }
    // No pixel twice: that would show in the modes that invert or blend.
    FillRect(BRect(outer.left, outer.top, outer.right, hole.top - 1), tile);
    FillRect(BRect(outer.left, hole.top, hole.left - 1, hole.bottom), tile);
    FillRect(BRect(hole.right + 1, hole.top, outer.right, hole.bottom), tile);
    FillRect(BRect(outer.left, hole.bottom + 1, outer.right, outer.bottom), tile);
}

void BView::InvertRect(BRect rect)
{
    Paint paint = CurrentPaint(B_SOLID_HIGH);
    // Changes only this copy of the paint; the view's drawing mode stays.
    paint.mode = B_OP_INVERT;
    Submit({ paint, FilledRect { rect } });
}

void BView::FillRegion(const BRegion* region, pattern tile)
{
    for (const PixelRect& rect : region->Rects())
        FillRect(rect.ToRect(), tile);
}

void BView::FillRoundRect(BRect rect, float xRadius, float yRadius, pattern tile)
{
    DrawShape({ Shape::RoundRect { rect, xRadius, yRadius }, true }, tile);
}

void BView::StrokeRoundRect(BRect rect, float xRadius, float yRadius, pattern tile)
{
    DrawShape({ Shape::RoundRect { rect, xRadius, yRadius }, false }, tile);
}

void BView::FillEllipse(BRect rect, pattern tile)
{
    FillArc(rect, 0, kFullCircle, tile);
}

void BView::FillEllipse(BPoint center, float xRadius, float yRadius, pattern tile)
{
    FillEllipse(Around(center, xRadius, yRadius), tile);
}

void BView::StrokeEllipse(BRect rect, pattern tile)
{
    StrokeArc(rect, 0, kFullCircle, tile);
}

void BView::StrokeEllipse(BPoint center, float xRadius, float yRadius, pattern tile)
{
    StrokeEllipse(Around(center, xRadius, yRadius), tile);
}

void BView::FillArc(BRect rect, float start, float span, pattern tile)
{
    DrawShape({ Shape::Arc { rect, start, span }, true }, tile);
}

void BView::StrokeArc(BRect rect, float start, float span, pattern tile)
{
    DrawShape({ Shape::Arc { rect, start, span }, false }, tile);
}

void BView::FillTriangle(BPoint a, BPoint b, BPoint c, pattern tile)
{
    DrawShape({ Shape::Polygon { { a, b, c }, true }, true }, tile);
}

void BView::StrokeTriangle(BPoint a, BPoint b, BPoint c, pattern tile)
{
    DrawShape({ Shape::Polygon { { a, b, c }, true }, false }, tile);
}

// The points are copied into the shape, so the array is needed only during the call.
void BView::FillPolygon(const BPoint* points, int32 count, pattern tile)
{
    if (points != nullptr && count > 0)
        DrawShape({ Shape::Polygon { { points, points + count }, true }, true }, tile);
}

void BView::StrokePolygon(const BPoint* points, int32 count, bool closed, pattern tile)
{
    if (points != nullptr && count > 0)
        DrawShape({ Shape::Polygon { { points, points + count }, closed }, false }, tile);
}

void BView::DrawString(std::string_view text, BPoint where)
{
    // With nowhere to draw, the text is neither copied nor measured, and the pen stays where it
    // was.
    if (!CanDraw())
        return;
    Submit({ CurrentPaint(B_SOLID_HIGH), TextRun { std::string(text), where, fState.font } });
    const float width = StringWidth(text);
    const float radians = fState.font.Rotation() * std::numbers::pi_v<float> / 180;
    // The sine is negated because y grows downwards while rotation is counter-clockwise: text 20
    // wide at 90 degrees from (50, 50) leaves the pen at (50, 30).
    fState.pen = where + BPoint(width * std::cos(radians), -width * std::sin(radians));
}

void BView::DrawString(const char* text, BPoint where)
{
    if (text != nullptr)
        DrawString(std::string_view(text), where);
}

// `length` is an upper limit; the text ends sooner at a terminating zero.
void BView::DrawString(const char* text, int32 length, BPoint where)
{
    if (text != nullptr && length > 0)
        DrawString(std::string_view(text, strnlen(text, length)), where);
}

void BView::DrawBitmap(const BBitmap* bitmap, BPoint where)
{
    // The destination has the bitmap's own size in pixels, so nothing is scaled even when `where`
    // is fractional.
    if (bitmap != nullptr)
        DrawBitmap(bitmap, bitmap->Pixels().Moved(ToPixel(where.x), ToPixel(where.y)).ToRect());
}

void BView::DrawBitmap(const BBitmap* bitmap, BRect destination)
{
    if (bitmap != nullptr)
        DrawBitmap(bitmap, bitmap->Bounds(), destination);
}

void BView::DrawBitmap(const BBitmap* bitmap, BRect source, BRect destination)
{
    if (bitmap == nullptr || !bitmap->IsValid())
        return;
    // Built on an empty owner, this pointer counts no references and never deletes the bitmap,
    // which stays the caller's.
    const std::shared_ptr<const BBitmap> borrowed(std::shared_ptr<void>(), bitmap);
    Submit({ CurrentPaint(B_SOLID_HIGH), BitmapCopy { borrowed, source, destination } });
}

void BView::BeginPicture(BPicture* picture)
{
    if (picture != nullptr)
        picture->MakeEmpty();
    AppendToPicture(picture);
}

// Pictures form a stack. One that is already on top isn't pushed again, so a single EndPicture()
// ends it.
void BView::AppendToPicture(BPicture* picture)
{
    std::vector<BPicture*>& pictures = NeedExtras().pictures;
    if (picture != nullptr && (pictures.empty() || pictures.back() != picture))
        pictures.push_back(picture);
}

// Drawing goes back to the picture that was being recorded before this one, if any, or else to the
// window.
BPicture* BView::EndPicture()
{
    if (!fExtras || fExtras->pictures.empty())
        return nullptr;
    BPicture* picture = fExtras->pictures.back();
    fExtras->pictures.pop_back();
    return picture;
}

// Replays the commands through Submit(), so they can be recorded again. The count is read once,
// before the loop: a picture drawn into itself grows meanwhile, and the loop would otherwise never
// end.
void BView::DrawPicture(const BPicture* picture, BPoint offset)
{
    if (picture == nullptr || !CanDraw())
        return;
    const BPoint shift = offset + fState.origin;
    // By index, since the picture may be the one that is being recorded.
    for (size_t index = 0, count = picture->Commands().size(); index < count; ++index) {
        // A copy, because Submit() may append to this same list and move its elements, and because
        // the picture must stay as recorded.
        DrawCommand command = picture->Commands()[index];
        // Only the offset is added here, since Submit() adds the view's origin. It doesn't move
        // clips, so those take the full shift below: with offset 5 and origin 10, the clip moves
        // by 15 at once.
        command.origin += offset;
        if (command.clip) {
            BRegion moved = *command.clip;
            moved.OffsetBy(ToPixel(shift.x), ToPixel(shift.y));
            command.clip = std::make_shared<const BRegion>(moved);
        }
        Submit(std::move(command));
    }
}
