#include "timeline/Oknopf.h"

#include "base/Cursors.h"
#include "base/Post.h"
#include "kit/support/Trace.h"
#include "model/Order.h"
#include "settings/Settings.h"
#include "timeline/CalView.h"
#include "timeline/KnobLayout.h"
#include "timeline/MouseInput.h"
#include "timeline/MoverView.h"
#include "timeline/WBalken.h"

#include <algorithm>

namespace {

// A group drag ends this far before the right end of the rows, and the dragged knob bounces back.
constexpr float kRightMargin = 5;
constexpr float kBounce = 10;

struct GroupMember {
    Oknopf* knob;
    BPoint start;
};

std::vector<GroupMember> KnobsOf(const Order* order, const CalView& timeline)
{
    std::vector<GroupMember> group;
    for (const WBalken* row : timeline.Rows()) {
        for (Oknopf* knob : row->Knobs()) {
            if (knob->GetOrder() == order)
                group.push_back({ knob, knob->Frame().LeftTop() });
        }
    }
    return group;
}

}

// Null where a drag has no meaning.
const CalView* Oknopf::TimelineForDrag() const
{
    const CalView* timeline = Row() ? Row()->Timeline() : nullptr;
    if (!timeline) {
        kit::Trace("BAD CALVIEW\n");
        return nullptr;
    }
    if (DaStMode == DSM_LAST) {
        kit::Trace("WRONG DSM\n");
        return nullptr;
    }
    return timeline;
}

// The edge nearer to the click follows the pointer, up to the other edge. Answers whether it has moved.
bool Oknopf::DragEdge()
{
    const BRect before = Frame();
    PointerDrag drag(this, kCursorHorizontalMover);
    const bool leftEdge = ConvertFromScreen(drag.OnScreen()).x < before.Width() / 2;
    while (drag.Next()) {
        if (!drag.HasMoved())
            continue;
        const float x = Parent()->ConvertFromScreen(drag.OnScreen()).x;
        const float left = leftEdge ? std::min(x, before.right) : before.left;
        const float right = leftEdge ? before.right : std::max(x, before.left);
        MoveTo(left, before.top);
        ResizeTo(right - left, before.Height());
    }
    return drag.HasMoved();
}

void Oknopf::AddResizer()
{
    const float oldWidth = Frame().Width();
    if (!TimelineForDrag() || !DragEdge() || !fSubjob || !fOrder)
        return;

    fSubjob->hours = ResizedHours(fSubjob->hours, oldWidth, Frame().Width());
    kit::Trace("Right  ex:%.2f  new:%.2f \n kknopf reziezed\n", oldWidth, Frame().Width());
    fOrder->PruefeOrder(true);
    // The notices of PruefeOrder reach neither the rows of a single order nor an info field's row.
    if (fOrder && (DaStMode == DSM_AP1 || std::ranges::any_of(fOrder->subjobs, &ProzBalken::infoField)))
        PostToApp('WBRA');
}

void Oknopf::MoveGroup()
{
    kit::Trace("MOVE GROUP: \n");
    if (!fOrder->marked) {
        kit::Trace("Order not markerd..\n");
        return;
    }
    const CalView* timeline = TimelineForDrag();
    if (!timeline)
        return;

    const int32 orderID = fOrder->id;
    const std::vector<GroupMember> group = KnobsOf(fOrder.Get(), *timeline);
    const BRect before = Frame();
    const float rightLimit = Parent()->Bounds().right - kRightMargin;

    // A knob that is cut by a border can still be dragged away from that border.
    for (PointerDrag drag(this, kCursorHoldHand); drag.Next();) {
        const float distance = drag.Distance().x;
        for (const auto& [knob, start] : group)
            knob->MoveTo(start.x + distance, start.y);
        if (distance < 0 && Frame().left < timeline->GetLeftBorder())
            break;
        if (distance > 0 && Frame().right > rightLimit) {
            MoveBy(-std::min(kBounce, distance), 0);
            break;
        }
    }
    PostToApp(OrderMoveMessage(orderID, before, Frame()));
}
