#include "timeline/RowDrag.h"

#include "base/Cursors.h"
#include "settings/Settings.h"
#include "timeline/MouseInput.h"
#include "timeline/WBalken.h"

#include <cmath>

namespace {

// The tremble of a click must not take the row anywhere.
constexpr float kJitter = 3;
// A row's frame begins this far below the top of its place (see TimelineGeometry::RowFrame()).
constexpr float kRowInset = 3;

// A view of its own, since the rows would cover anything that the timeline painted.
class RowLabel : public BView {
public:
    RowLabel(BRect frame, const std::string& title)
        : BView(frame, "rowlabel", B_FOLLOW_NONE, B_WILL_DRAW)
        , fTitle(title)
    {
        SetViewColor(180, 180, 252);
        SetFont(&TimelineFont());
        TruncateString(&fTitle, B_TRUNCATE_END, frame.Width() - 4);
    }

    void Draw(BRect) override
    {
        SetDrawingMode(B_OP_OVER);
        SetHighColor(uc_TXT);
        DrawString(fTitle, BPoint(4, 14));
        StrokeRoundRect(Bounds(), 3, 3);
    }

private:
    std::string fTitle;
};

}

int32 RowsDraggedUp(float grip, float distance, float pitch)
{
    if (std::abs(distance) <= kJitter || pitch <= 0)
        return 0;
    return -static_cast<int32>(std::floor((kRowInset + grip + distance) / pitch));
}

int32 DragRowLabel(BView* row, BView* timeline, const std::string& title, float columnWidth)
{
    const float top = timeline->ConvertFromScreen(row->ConvertToScreen(BPoint(0, 0))).y;
    RowLabel label(BRect(1, top, columnWidth - 2, top + WBAR_H - 1 - kRowInset), title);
    timeline->AddChild(&label);

    int32 rows = 0;
    for (PointerDrag drag(row, kCursorHand); drag.Next();) {
        const float grip = row->ConvertFromScreen(drag.OnScreen() - drag.Distance()).y;
        rows = RowsDraggedUp(grip, drag.Distance().y, WBAR_H);
        // The label lies on the row whose place the dragged one would take.
        label.MoveTo(1, top - rows * WBAR_H);
    }
    label.RemoveSelf();
    return rows;
}
