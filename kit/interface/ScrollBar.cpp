/*
 * Draws a scroll bar and turns clicks, drags, the wheel and calls into one value that scrolls the
 * target. They all change it through SetValue(), which rounds and clamps, and which redraws and
 * calls ValueChanged() only when the value differs. Positions are computed anew from the bounds,
 * range and proportion whenever needed; Along(), Length() and Span() hide the orientation, and
 * drawing and hit testing share them. fPressed holds the zone in use from MouseDown() to MouseUp()
 * and decides the colours and whether pointer moves drag the thumb.
 */
#include "kit/interface/ScrollBar.h"

#include "kit/app/Message.h"
#include "kit/interface/Theme.h"
#include "kit/support/OS.h"

namespace theme = kit::theme;

namespace {

constexpr float kShortestThumb = 18;
constexpr float kStepsPerWheelNotch = 3;
// Times are in microseconds: a held button repeats after 0.4 seconds, then every 0.05.
constexpr bigtime_t kRepeatDelay = 400'000;
constexpr bigtime_t kRepeatInterval = 50'000;
constexpr bigtime_t kPollInterval = 10'000;
constexpr rgb_color kTrack = make_color(234, 234, 235);
constexpr rgb_color kThumb = make_color(166, 169, 175);

uint32 ResizingModeFor(orientation direction)
{
    return direction == B_VERTICAL ? B_FOLLOW_TOP_BOTTOM | B_FOLLOW_RIGHT : B_FOLLOW_LEFT_RIGHT | B_FOLLOW_BOTTOM;
}

}

BScrollBar::BScrollBar(BRect frame, const char* name, BView* target, float min, float max, orientation direction)
    : BView(frame, name, ResizingModeFor(direction), B_WILL_DRAW | B_FULL_UPDATE_ON_RESIZE)
    , fOrientation(direction)
    , fMin(min)
    , fMax(std::max(min, max))
{
    SetViewColor(kTrack);
    SetTarget(target);
}

BScrollBar::~BScrollBar()
{
    // Takes this bar out of the target, which would otherwise keep a pointer to a deleted view.
    SetTarget(nullptr);
}

void BScrollBar::SetValue(float value)
{
    // NaN has to be stopped first: it compares false with everything and would pass both the clamp
    // and the test for a change.
    if (std::isnan(value))
        return;
    value = std::clamp(std::round(value), fMin, fMax);
    if (value == fValue)
        return;
    fValue = value;
    Invalidate();
    ValueChanged(value);
}

void BScrollBar::SetRange(float min, float max)
{
    // Written as a negation so that NaN limits, like reversed ones, end up as the range 0 to 0.
    if (!(min <= max))
        min = max = 0;
    if (min == fMin && max == fMax)
        return;
    fMin = min;
    fMax = max;
    // Brings the old value into the new range, which may scroll the target. The thumb can change
    // even if the value does not, hence the separate Invalidate().
    SetValue(fValue);
    Invalidate();
}

void BScrollBar::GetRange(float* min, float* max) const
{
    if (min)
        *min = fMin;
    if (max)
        *max = fMax;
}

void BScrollBar::SetProportion(float proportion)
{
    proportion = std::isnan(proportion) ? 1 : std::clamp(proportion, 0.0f, 1.0f);
    if (proportion == fProportion)
        return;
    fProportion = proportion;
    Invalidate();
}

void BScrollBar::SetSteps(float smallStep, float largeStep)
{
    fSmallStep = smallStep;
    fLargeStep = largeStep;
}

void BScrollBar::GetSteps(float* smallStep, float* largeStep) const
{
    if (smallStep)
        *smallStep = fSmallStep;
    if (largeStep)
        *largeStep = fLargeStep;
}

void BScrollBar::SetTarget(BView* target)
{
    // Clears the target's entry only while it still names this bar; another bar may have taken the
    // place.
    if (fTarget && fTarget->ScrollBar(fOrientation) == this)
        fTarget->SetScrollBar(fOrientation, nullptr);
    fTarget = target;
    if (target)
        target->SetScrollBar(fOrientation, this);
}

BRect BScrollBar::ThumbFrame() const
{
    const float range = fMax - fMin;
    // An empty range would divide by zero; the thumb then stays at the start.
    const float position = range > 0 ? std::clamp((fValue - fMin) / range, 0.0f, 1.0f) : 0;
    return Span(ArrowLength() + std::round(position * ThumbTravel()), ThumbLength());
}

void BScrollBar::ValueChanged(float value)
{
    if (!fTarget)
        return;
    // Only the coordinate along this bar is replaced, so the other axis keeps its scroll position.
    BPoint place = fTarget->LeftTop();
    (fOrientation == B_VERTICAL ? place.y : place.x) = value;
    if (place != fTarget->LeftTop())
        fTarget->ScrollTo(place);
}

void BScrollBar::Draw(BRect)
{
    using theme::Direction;
    const bool vertical = fOrientation == B_VERTICAL;
    const auto arrowColor = [this](Zone zone, bool usable) {
        return !usable ? theme::kFaintBorder : fPressed == zone ? theme::kAccent : theme::kGlyph;
    };

    theme::Outline(*this, Bounds(), theme::kFaintBorder);
    theme::DrawArrow(*this, theme::Center(Span(0, ArrowLength())), vertical ? Direction::Up : Direction::Left,
        arrowColor(Zone::BackArrow, fValue > fMin));
    theme::DrawArrow(*this, theme::Center(Span(Length() - ArrowLength() - 1, ArrowLength())),
        vertical ? Direction::Down : Direction::Right, arrowColor(Zone::ForwardArrow, fValue < fMax));

    // The length is zero when the arrows take up the whole bar.
    if (fMax <= fMin || ThumbLength() <= 0)
        return;
    SetHighColor(fPressed == Zone::Thumb ? theme::kAccent : kThumb);
    FillRoundRect(vertical ? ThumbFrame().InsetByCopy(3, 0) : ThumbFrame().InsetByCopy(0, 3), 4, 4);
}

void BScrollBar::MouseDown(BPoint where)
{
    if (fMax <= fMin)
        return;
    fPressed = ZoneAt(where);
    Invalidate();
    if (fPressed == Zone::Thumb) {
        // Remembers where the thumb was gripped, so that it does not jump to the pointer at the
        // first move.
        fGrabOffset = Along(where) - Along(ThumbFrame().LeftTop());
        SetMouseEventMask(B_POINTER_EVENTS, B_LOCK_WINDOW_FOCUS);
        return;
    }
    Step(fPressed);
    RepeatWhileHeld(fPressed);
    // RepeatWhileHeld() returns only once the buttons are up, so the pressed state is ended here.
    // A later MouseUp() finds Zone::Nothing and does nothing.
    MouseUp(where);
}

void BScrollBar::MouseMoved(BPoint where, uint32, const BMessage*)
{
    // The inverse of ThumbFrame(): with a travel of 100 pixels and a range of 0 to 400, a thumb 25
    // pixels from its start means 100. SetValue() clamps drags beyond the ends.
    if (fPressed == Zone::Thumb && ThumbTravel() > 0)
        SetValue(fMin + (Along(where) - fGrabOffset - ArrowLength()) / ThumbTravel() * (fMax - fMin));
}

void BScrollBar::MouseUp(BPoint)
{
    if (fPressed == Zone::Nothing)
        return;
    fPressed = Zone::Nothing;
    Invalidate();
}

void BScrollBar::MessageReceived(BMessage* message)
{
    if (message->what == B_MOUSE_WHEEL_CHANGED)
        SetValue(fValue + message->GetFloat("be:wheel_delta_y") * kStepsPerWheelNotch * fSmallStep);
    else
        BView::MessageReceived(message);
}

float BScrollBar::Along(BPoint point) const
{
    return fOrientation == B_VERTICAL ? point.y : point.x;
}

float BScrollBar::Length() const
{
    return Along(Bounds().RightBottom()) + 1;
}

float BScrollBar::ArrowLength() const
{
    // Each arrow gets at most half the bar, so in a short one they shrink instead of overlapping.
    return std::min(B_V_SCROLL_BAR_WIDTH + 1, std::floor(Length() / 2));
}

float BScrollBar::ThumbLength() const
{
    const float track = Length() - 2 * ArrowLength();
    // Without a proportion the large step stands for the visible part: a step of 100 with a range
    // of 300 gives 100 / 400, a quarter of the track.
    const float part = fProportion > 0 ? fProportion : fLargeStep / std::max(fMax - fMin + fLargeStep, 1.0f);
    // While there is something to scroll, the thumb keeps some room to move in.
    const float longest = std::floor(track * 0.95f);
    // The upper limit is applied last and wins on a short track: for 10 pixels it is 9, below the
    // shortest thumb. std::clamp would not allow limits in that order.
    return std::min(std::max(std::round(track * part), kShortestThumb), longest);
}

float BScrollBar::ThumbTravel() const
{
    return Length() - 2 * ArrowLength() - ThumbLength();
}

BRect BScrollBar::Span(float start, float length) const
{
    const BRect bounds = Bounds();
    if (fOrientation == B_VERTICAL)
        return { bounds.left, start, bounds.right, start + length - 1 };
    return { start, bounds.top, start + length - 1, bounds.bottom };
}

BScrollBar::Zone BScrollBar::ZoneAt(BPoint where) const
{
    if (!Bounds().Contains(where))
        return Zone::Nothing;
    const float along = Along(where);
    if (along < ArrowLength())
        return Zone::BackArrow;
    if (along >= Length() - ArrowLength())
        return Zone::ForwardArrow;
    // Tested after the arrows, so what is left before and behind the thumb is track.
    if (along < Along(ThumbFrame().LeftTop()))
        return Zone::BackTrack;
    return along > Along(ThumbFrame().RightBottom()) ? Zone::ForwardTrack : Zone::Thumb;
}

void BScrollBar::Step(Zone zone)
{
    const float step = zone == Zone::BackArrow || zone == Zone::ForwardArrow ? fSmallStep : fLargeStep;
    SetValue(fValue + (zone == Zone::BackArrow || zone == Zone::BackTrack ? -step : step));
}

void BScrollBar::RepeatWhileHeld(Zone zone)
{
    // MouseDown() has already made the first step. Repeating pauses while the pointer is outside
    // the pressed zone, so paging stops once the thumb arrives under it, and goes on when the
    // pointer is back in the zone.
    bigtime_t nextStep = system_time() + kRepeatDelay;
    while (true) {
        BPoint where;
        uint32 buttons = 0;
        GetMouse(&where, &buttons);
        if (buttons == 0)
            return;
        if (system_time() >= nextStep && ZoneAt(where) == zone) {
            Step(zone);
            nextStep = system_time() + kRepeatInterval;
        }
        snooze(kPollInterval);
    }
}
