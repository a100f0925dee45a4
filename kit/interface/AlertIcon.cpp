/*
 * Draws the alert's sign from plain shapes, chosen by the alert type. Draw() lays down a disc or
 * triangle first and the light or dark mark over it, each helper setting the colour it needs.
 */
#include "kit/interface/AlertIcon.h"

#include "kit/interface/Theme.h"

namespace kit {

namespace {

constexpr rgb_color kAmber = make_color(244, 180, 26);
constexpr rgb_color kRed = make_color(208, 52, 44);
constexpr rgb_color kGreen = make_color(58, 150, 84);

}

// The frame is fixed at 0 to 35 both ways, and the coordinates in Draw() are written for that
// size.
AlertIcon::AlertIcon(BPoint leftTop, alert_type type)
    : BView(BRect(0, 0, 35, 35).OffsetToCopy(leftTop), "icon", B_FOLLOW_NONE, B_WILL_DRAW)
    , fType(type)
{
    SetViewColor(ui_color(B_PANEL_BACKGROUND_COLOR));
}

void AlertIcon::Draw(BRect)
{
    switch (fType) {
    case B_INFO_ALERT:
    case B_IDEA_ALERT:
        DrawDisc(fType == B_INFO_ALERT ? theme::kAccent : kGreen);
        // Stem below, dot above: an "i". The warning sign passes them the other way round for an
        // exclamation mark.
        DrawStrokeAndDot(BRect(16, 15, 19, 27), BRect(15, 7, 20, 12), theme::kField);
        break;
    case B_WARNING_ALERT:
        SetHighColor(kAmber);
        FillTriangle(BPoint(17.5f, 1), BPoint(0, 33), BPoint(35, 33));
        DrawStrokeAndDot(BRect(16, 12, 19, 23), BRect(16, 26, 19, 29), theme::kText);
        break;
    case B_STOP_ALERT:
        DrawDisc(kRed);
        theme::Fill(*this, BRect(8, 15, 27, 20), theme::kField);
        break;
    case B_EMPTY_ALERT:
        break;
    }
}

void AlertIcon::DrawDisc(rgb_color color)
{
    SetHighColor(color);
    FillEllipse(Bounds().InsetByCopy(1, 1));
}

void AlertIcon::DrawStrokeAndDot(BRect stroke, BRect dot, rgb_color color)
{
    SetHighColor(color);
    FillRoundRect(stroke, 1, 1);
    FillEllipse(dot);
}

}
