/*
 * Sets up a menu item with an empty label and no message that paints itself as a thin line,
 * vertically centred in its frame.
 */
#include "kit/interface/SeparatorItem.h"

#include "kit/interface/ControlSupport.h"
#include "kit/interface/Menu.h"
#include "kit/interface/Theme.h"

using kit::StoreSize;
namespace theme = kit::theme;

BSeparatorItem::BSeparatorItem()
    : BMenuItem("", nullptr)
{
    // Names the base class because this class's own SetEnabled() does nothing.
    BMenuItem::SetEnabled(false);
}

void BSeparatorItem::GetContentSize(float* width, float* height)
{
    StoreSize({ 0, 1 }, width, height);
}

void BSeparatorItem::Draw()
{
    const float y = theme::Center(Frame()).y;
    theme::Fill(*Menu(), BRect(Frame().left + 4, y, Frame().right - 4, y), make_color(212, 213, 216));
}
