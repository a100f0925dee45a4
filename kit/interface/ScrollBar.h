#pragma once

#include "kit/interface/View.h"

constexpr float B_V_SCROLL_BAR_WIDTH = 14;
constexpr float B_H_SCROLL_BAR_HEIGHT = 14;

// Its value is the top (or left) of the target's bounds: changing either moves the other.
class BScrollBar : public BView {
public:
    BScrollBar(BRect frame, const char* name, BView* target, float min, float max, orientation direction);
    ~BScrollBar() override;

    // Keeps the value inside the range. A new bar stands at 0, whatever its range.
    void SetValue(float value);
    float Value() const { return fValue; }
    void SetRange(float min, float max);
    void GetRange(float* min, float* max) const;
    // The part of the whole that is visible, 0 to 1; at 0 the thumb is sized by the large step.
    void SetProportion(float proportion);
    float Proportion() const { return fProportion; }
    void SetSteps(float smallStep, float largeStep);
    void GetSteps(float* smallStep, float* largeStep) const;

    void SetTarget(BView* target);
    BView* Target() const { return fTarget; }
    orientation Orientation() const { return fOrientation; }
    BRect ThumbFrame() const;

    // Scrolls the target.
    virtual void ValueChanged(float value);

    void Draw(BRect updateRect) override;
    void MouseDown(BPoint where) override;
    void MouseMoved(BPoint where, uint32 transit, const BMessage* dragged) override;
    void MouseUp(BPoint where) override;
    void MessageReceived(BMessage* message) override;

private:
    enum class Zone { Nothing, BackArrow, BackTrack, Thumb, ForwardTrack, ForwardArrow };

    float Along(BPoint point) const;
    float Length() const;
    float ArrowLength() const;
    float ThumbLength() const;
    float ThumbTravel() const;
    BRect Span(float start, float length) const;
    Zone ZoneAt(BPoint where) const;
    void Step(Zone zone);
    void RepeatWhileHeld(Zone zone);

    BView* fTarget = nullptr;
    orientation fOrientation;
    float fMin;
    float fMax;
    float fValue = 0;
    float fProportion = 0;
    float fSmallStep = 1;
    float fLargeStep = 10;
    Zone fPressed = Zone::Nothing;
    float fGrabOffset = 0;
};
