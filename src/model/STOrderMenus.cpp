/*
 * Fills a menu with the project's orders, sorted by name. Each item carries a message with the
 * order's name, ID and status, so the receiver can find the order without knowing its place in the
 * menu. The status also goes to the item itself, which picks the colour of its box from it on each
 * drawing.
 */
#include "model/STOrder.h"

#include "base/Drawing.h"
#include "kit/interface/Menu.h"
#include "kit/interface/MenuItem.h"
#include "settings/Colors.h"

#include <algorithm>
#include <strings.h>

namespace {

// An order in a menu: a box before its name shows the statuses that the timeline does not draw.
class OrderItem : public BMenuItem {
public:
    OrderItem(const char* label, BMessage* message, int32 status)
        : BMenuItem(label, message)
        , fStatus(status)
    {
    }

    void DrawContent() override
    {
        if (const rgb_color* color = StatusColor()) {
            // The box is drawn between PushState and PopState, so its colours don't leak into the
            // label drawn next.
            Menu()->PushState();
            DrawStatusBox(Menu(), Frame(), *color);
            Menu()->PopState();
        }
        BMenuItem::DrawContent();
    }

private:
    const rgb_color* StatusColor() const
    {
        switch (fStatus) {
        case kOrderPreview:
            return &uc_PRE;
        case kOrderClosed:
            return &uc_CLO;
        case kOrderBreak:
            return &uc_BRE;
        default:
            // Null means that the item gets no box, only its label.
            return nullptr;
        }
    }

    const int32 fStatus;
};

}

void STOrder::SortedMOrderList(BMenu* menu) const
{
    // Sorts plain pointers, so the order list itself keeps its sequence.
    std::vector<const Order*> byName;
    for (const auto& order : fOrders)
        byName.push_back(order.get());
    // Ignores case, and orders whose names then compare equal stay in list order.
    std::ranges::stable_sort(
        byName, [](const Order* a, const Order* b) { return strcasecmp(a->name.c_str(), b->name.c_str()) < 0; });

    for (const Order* order : byName) {
        auto* message = new BMessage('OUIx');
        message->AddString("labelt", order->name.c_str());
        message->AddInt32("order", order->id);
        message->AddInt32("ostat", order->status);
        menu->AddItem(new OrderItem(("  " + order->name).c_str(), message, order->status));
    }
}
