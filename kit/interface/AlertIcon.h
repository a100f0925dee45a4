/*
 * Declares the view that BAlert places to the left of its text, with a picture chosen by alert
 * type.
 */
#pragma once

#include "kit/interface/Alert.h"
#include "kit/interface/View.h"

namespace kit {

// The sign beside an alert's text.
class AlertIcon : public BView {
public:
    AlertIcon(BPoint leftTop, alert_type type);

    void Draw(BRect updateRect) override;

private:
    void DrawDisc(rgb_color color);
    void DrawStrokeAndDot(BRect stroke, BRect dot, rgb_color color);

    alert_type fType;
};

}
