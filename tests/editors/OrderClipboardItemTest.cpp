/*
 * Opens the second menu of the order window and reads whether "to Clipboard" can be chosen, on the
 * layout, on the memo page and on the layout again, with 'O2dt' switching between them.
 */
#include "kit/interface/MenuBar.h"
#include "kit/testing/MenuDriver.h"
#include "tests/editors/OrderWindowFixture.h"

#include <gtest/gtest.h>

namespace {

class OrderClipboardItem : public OrderWindowFixture { };

bool OffersTheLayoutPicture(OrderWindow* window)
{
    {
        // The lock covers just the opening of the menu and is given back before the wait below, as
        // the window needs it to handle its messages.
        const BAutolock lock(window);
        auto* bar = dynamic_cast<BMenuBar*>(window->FindView("xMenu"));
        if (!bar)
            return false;
        bar->Open(1);
    }
    if (!kit::MenuDriver::WaitUntilOpen())
        return false;
    bool enabled = false;
    for (const kit::MenuDriver::Item& item : kit::MenuDriver::Items())
        enabled = enabled || (item.label == "to Clipboard" && item.enabled);
    kit::MenuDriver::Dismiss();
    return enabled;
}

// The memo page has no picture, so its View menu does not offer one: the item would only say so.
TEST_F(OrderClipboardItem, TheLayoutPictureIsOfferedOnlyWhereThereIsALayout)
{
    OpenSample();
    OrderWindow* window = OpenWindow();
    EXPECT_TRUE(OffersTheLayoutPicture(window));
    Send('O2dt');
    EXPECT_FALSE(OffersTheLayoutPicture(window));
    Send('O2dt');
    EXPECT_TRUE(OffersTheLayoutPicture(window));
    EXPECT_EQ(alerts.Count(), 0u);
}

} // namespace
