// How a subjob bar of the order window looks, and the halos and connectors that tie the bars of one
// order into its stages.

#include "model/ProzBalken.h"

#include "base/Drawing.h"
#include "base/TInt.h"
#include "kit/interface/Font.h"
#include "kit/interface/InterfaceDefs.h"
#include "kit/interface/Window.h"
#include "kit/support/Trace.h"
#include "model/BarLayout.h"
#include "model/Order.h"
#include "model/STOrder.h"
#include "model/Worker.h"
#include "settings/Colors.h"
#include "settings/Settings.h"

namespace {

// The alpha of 200 lets what lies below show through wherever this colour is drawn in a mode that
// heeds alpha.
constexpr rgb_color kInfoFieldColor { 255, 255, 200, 200 };
constexpr rgb_color kHighlightLow { 216, 216, 216, 255 };
constexpr rgb_color kMarkYellow { 250, 250, 100, 255 };
constexpr rgb_color kForeignRed { 250, 100, 100, 255 };
constexpr rgb_color kHaloColor { 255, 255, 255, 180 };
constexpr float kTextSize = 10;
constexpr float kHighlightPen = 3;
constexpr float kConnectorPen = 2.4f;

rgb_color BarColor(const ProzBalken& bar)
{
    // The order of the tests matters: an info field keeps its own colour whatever its status, and
    // only after that does a deleted subjob show the error colour.
    if (bar.infoField)
        return kInfoFieldColor;
    if (bar.status == kSubjobDelete)
        return uc_ERR;
    return bar.status == kSubjobOpen ? uc_PBo : uc_PBc;
}

std::string WorkerLabel(const Worker& worker)
{
    return HasOption(kOptionBarShowsWorkerName) ? worker.name : worker.alias;
}

// One line of text cut at its end to the width, in the font that is set.
void DrawCut(BView* view, std::string text, BPoint where, float width)
{
    // A width below zero counts as zero, so a bar too small for its text still hands
    // TruncateString a valid width.
    view->TruncateString(&text, B_TRUNCATE_END, std::max(width, 0.0f));
    view->DrawString(text, where);
}

} // namespace

void ProzBalken::Draw(BRect)
{
    if (!Parent()) {
        kit::Trace("ProzBalken::Parent is NULL -return\n");
        return;
    }
    SetViewColor(Parent()->ViewColor());
    DrawInView(Parent());
    if (selected)
        Highlight();
}

// The argument goes unused: everything is drawn into this view, in its own coordinates. The layers
// go from bottom to top, first the picture, then the tint, the border, the texts and last the mark
// of the restriction.
void ProzBalken::DrawInView(BView*)
{
    const BRect bounds = Bounds();
    const rgb_color color = BarColor(*this);
    if (status == kSubjobOpen)
        SetViewColor(uc_PBo);
    SetPenColors(this, color);

    if (const BBitmap* picture = pb_norm()) {
        SetDrawingMode(B_OP_OVER);
        DrawBitmapAsync(picture, bounds);
    } else {
        kit::Trace("pb_norm==NULL\n");
    }
    // The bar's colour tints the picture.
    SetDrawingMode(B_OP_BLEND);
    FillRect(bounds);
    SetDrawingMode(B_OP_OVER);

    const rgb_color light = tint_color(color, kTintLightest);
    const rgb_color dark = tint_color(color, kTintDark2);
    BorderMe(this, &light, &dark, B_OP_OVER);
    Dotter(this, &light, &dark, kDotterCornerAndGrip, false);

    // A bar without a worker, or one that is deleted, shows neither texts nor hours.
    if (worker && status != kSubjobDelete) {
        const BarTextPlaces places = PlaceBarTexts(bounds);
        BFont font(be_plain_font);
        font.SetSize(kTextSize);
        font.SetRotation(places.rotated ? 90 : 0);
        SetFont(&font);
        SetHighColor(uc_TXT);
        // An info field leaves out the worker but still shows its text and hours.
        if (!infoField)
            DrawCut(this, WorkerLabel(*worker), places.worker, places.workerWidth);
        DrawCut(this, text.size() < 2 ? " " : text, places.text, places.textWidth);
        DrawString(TInt2str(hours) + " h", places.hours);
        // The view keeps the font it was given, so the rotation is taken back here; otherwise
        // later text in this view would run upward too.
        font.SetRotation(0);
        SetFont(&font);
    }

    const STOrder* orders = STOrder::getSTOrder();
    // The small mark at the lower left appears only while the window is restricted to one worker:
    // red on the bars of others, yellow on that worker's own.
    if (orders && orders->restrictedWorkerID > 0) {
        SetHighColor(IsLockedForUser() ? kForeignRed : kMarkYellow);
        FillRect(BRect(bounds.left + 3, bounds.bottom - 5, bounds.left + 6, bounds.bottom - 2));
    }
    Flush();
}

// Also called straight from the mouse handling, without a Draw before it, hence its own test of
// the selection. It puts back the pen size and the high colour, but leaves the low colour and the
// drawing mode changed.
void ProzBalken::Highlight()
{
    if (!selected)
        return;
    const BRect bounds = Bounds();
    const rgb_color high = HighColor();
    const float pen = PenSize();
    SetLowColor(kHighlightLow);
    SetDrawingMode(B_OP_COPY);
    SetHighColor(uc_KNM);
    // Frames at the insets 0, 1 and 2 lie wholly inside the view, where a single thick line on the
    // edge would be clipped.
    for (float inset = 0; inset < kHighlightPen; ++inset)
        StrokeRect(bounds.InsetByCopy(inset, inset));

    SetHighColor(kMarkYellow);
    SetPenSize(1);
    const float l = bounds.left;
    const float t = bounds.top;
    StrokeTriangle(BPoint(l + 2.5f, t + 2.5f), BPoint(l + 7.7f, t + 2.5f), BPoint(l + 2.5f, t + 7.5f));
    StrokeTriangle(BPoint(l + 3.5f, t + 3.5f), BPoint(l + 6, t + 3.5f), BPoint(l + 3.5f, t + 6));
    SetPenSize(pen);
    SetHighColor(high);
}

void Order::BindWithArrows(BView* view) const
{
    // During a drag the bars change place constantly, so nothing is tied together while barsMoving
    // is set.
    if (subjobs.empty() || barsMoving || !view)
        return;

    // The stages are worked out from plain copies of frame, letter and kind, so the layout
    // functions need no views.
    std::vector<BarShape> bars;
    for (const auto& subjob : subjobs)
        bars.push_back({ subjob->Frame(), subjob->LevelLetter(), subjob->infoField });

    // The flags are replaced as a whole, not added to, so the old value must be put back at the
    // end.
    const uint32 flags = view->Flags();
    view->SetFlags(B_WILL_DRAW);
    const bool locked = view->LockLooper();
    const rgb_color high = view->HighColor();

    view->SetDrawingMode(B_OP_BLEND);
    view->SetHighColor(kHaloColor);
    // Halos come before the connectors, so that the lines lie on top of them.
    for (const BRect& halo : StageHalos(bars))
        view->FillRect(halo);

    view->SetHighColor(high);
    view->SetDrawingMode(B_OP_OVER);
    view->SetPenSize(kConnectorPen);
    const std::vector<Connector> connectors = StageConnectors(bars);
    const rgb_color line = tint_color(ui_color(B_MENU_BACKGROUND_COLOR), kTintDark2);
    view->BeginLineArray(static_cast<int32>(connectors.size() * 3));
    for (const Connector& points : connectors) {
        for (size_t segment = 0; segment + 1 < points.size(); ++segment)
            view->AddLine(points[segment], points[segment + 1], line);
    }
    view->EndLineArray();

    view->SetPenSize(1);
    view->SetFlags(flags);
    // Unlocks only what was locked here, to keep the looper's lock count even.
    if (locked)
        view->UnlockLooper();
}
