/*
 * Paints a knob in layers, from the background picture over fill, border, highlight and late
 * marker to the texts and the handle's sign, so the sequence decides what stays visible. Draw()
 * passes order and subjob on as references once both are known to exist. Colours and texts are
 * chosen anew at each drawing from the records, the mark, the options and the view mode DaStMode.
 */
#include "timeline/Oknopf.h"

#include "base/Drawing.h"
#include "base/Icons.h"
#include "kit/support/Trace.h"
#include "kit/support/Utf8.h"
#include "model/Order.h"
#include "model/Worker.h"
#include "settings/Settings.h"
#include "timeline/WBalken.h"

namespace {

constexpr rgb_color kReadyColor = make_color(250, 250, 250);
constexpr rgb_color kSmallHandleColor = make_color(240, 240, 20);
constexpr rgb_color kHighlightedText = make_color(253, 253, 253);
constexpr rgb_color kReadyText = make_color(120, 120, 120);

constexpr float kMinWidthForText = 15;
constexpr float kMinWidthForHandleSign = 10;
constexpr float kMinHeightForSecondLine = 24;

// The worker calendars show open subjobs only.
bool ShowsAsReady(const ProzBalken& subjob)
{
    return subjob.status == kSubjobReady && (DaStMode == DSM_LAST || DaStMode == DSM_ORBA);
}

}

bool Oknopf::IsHighlighted(const Order& order) const
{
    // A marked order highlights its knobs together, the click mark this knob alone.
    return order.marked || IsMarked();
}

void Oknopf::Draw(BRect)
{
    if (!fSubjob)
        kit::Trace("kn mpb==NULL\n");
    else if (!fOrder)
        kit::Trace("kord==NULL\n");
    else
        DrawFancy(*fOrder, *fSubjob);
}

void Oknopf::DrawFancy(const Order& order, const ProzBalken& subjob)
{
    const BRect bounds = Bounds();
    SetDrawingMode(B_OP_OVER);
    DrawBitmap(SharedIcon(Icon::KnobBackground), bounds);
    // Blending averages the colour with the picture beneath, whose shading stays visible. The mode
    // must go back to B_OP_OVER before the border and the icons.
    SetDrawingMode(B_OP_BLEND);
    SetHighColor(FillColor(order, subjob));
    FillRect(bounds);

    // Among the orders' own colours a dark frame keeps the knobs apart.
    SetViewColor(Order::UseLiveCol ? uc_TXT : uc_PBo);
    SetDrawingMode(B_OP_OVER);
    if (bounds.Width() >= 0.5f)
        BorderMe(this);
    if (IsHighlighted(order)) {
        SetHighColor(uc_KNM);
        // Leaves the border's line free at the top, right and bottom.
        FillRect(BRect(bounds.left, bounds.top + 1, bounds.right - 1, bounds.bottom - 1));
    }
    if (order.late)
        DrawBitmap(SharedIcon(Icon::LateMarker), BPoint(bounds.right - 7, bounds.bottom - 7));
    if (bounds.Width() >= kMinWidthForText)
        DrawTexts(order, subjob);
    if (fMover)
        DrawHandleSign();
}

rgb_color Oknopf::FillColor(const Order& order, const ProzBalken& subjob) const
{
    // The first match wins: highlight, ready, the order's own colour, overlap, and last the
    // status. An overlap does not show for a worker with multiuse, nor once the worker's record is
    // gone.
    if (IsHighlighted(order))
        return uc_KNM;
    if (ShowsAsReady(subjob))
        return kReadyColor;
    if (Order::UseLiveCol)
        return order.ownColor;
    if (subjob.overlap && fWorker && !fWorker->multiuse)
        return uc_KNA;
    return DaStMode == DSM_LAST && !order.IsRunning() ? order.StatusColor() : uc_PBo;
}

void Oknopf::DrawTexts(const Order& order, const ProzBalken& subjob)
{
    // Must come before CropDrawString(), which measures with the view's current font.
    SetFont(&TimelineFont());
    if (ShowsAsReady(subjob))
        SetHighColor(kReadyText);
    else
        SetHighColor(IsHighlighted(order) ? kHighlightedText : kWidgetTextColor);

    // The larger indent keeps the text clear of the handle's sign, which starts at x = 1.
    const float x = fMover ? 12 : 4;
    const bool showsSubjobText = HasOption(kOptionKnobShowsSubjobInfo) && subjob.text != "-";
    CropDrawString(this, showsSubjobText ? subjob.text : Label(), BPoint(x, 10));
    if (Bounds().Height() >= kMinHeightForSecondLine)
        CropDrawString(this, order.infoB, BPoint(x, 22));
}

void Oknopf::DrawHandleSign()
{
    const float width = Bounds().Width();
    if (width >= kMinWidthForHandleSign) {
        DrawBitmap(SharedIcon(Icon::KnobMover), BPoint(1, 1));
        return;
    }
    // Too narrow for the icon: a knob of width 8 gets a square from 1 to 6.
    SetHighColor(kSmallHandleColor);
    FillRect(BRect(1, 1, width - 2, width - 2));
}

void CropDrawString(BView* view, const std::string& text, BPoint point)
{
    const float room = view->Bounds().Width() - point.x;
    if (room < 0) {
        kit::Trace(" TextPos.X ausserhalb -return\n");
        return;
    }
    std::string_view shown = text;
    // Cuts whole UTF-8 characters from the end until the rest fits. At width 60 and x = 4 the text
    // may take 56. The test for a single remaining character runs only after a cut, so a text of
    // one character that fits is still drawn.
    while (view->StringWidth(shown) > room) {
        shown = shown.substr(0, kit::utf8::Previous(shown, shown.size()));
        if (kit::utf8::Next(shown, 0) == shown.size()) {
            kit::Trace(" Txt wird zu kurz -return\n");
            return;
        }
    }
    view->DrawString(shown, point);
}
