/*
 * Computes tints and mixtures of colours, answers the fixed colours of the interface and reads the
 * keyboard's present state from the backend. Nothing is kept between calls.
 */
#include "kit/interface/InterfaceDefs.h"

#include "kit/backend/Backend.h"

#include <algorithm>

using kit::Backend;

rgb_color tint_color(rgb_color color, float tint)
{
    const auto shade = [tint](uint8 channel) {
        // Channel 216 becomes 231 at tint 0.59 (255 - 39 * 0.59, fraction dropped) and 184 at
        // 1.147 (216 * 0.853). The clamp below matters only for tints outside 0 to 2.
        const float value = tint < 1 ? 255 - (255 - channel) * tint : channel * (2 - tint);
        return static_cast<uint8>(std::clamp(value, 0.0f, 255.0f));
    };
    return make_color(shade(color.red), shade(color.green), shade(color.blue), color.alpha);
}

rgb_color mix_color(rgb_color from, rgb_color to, uint8 amount)
{
    // Adding 127 rounds to the nearest value: from 0 to 1 with amount 200 gives 327 / 255 = 1,
    // where plain division would give 0.
    const auto mix
        = [amount](int a, int b) { return static_cast<uint8>((a * (255 - amount) + b * amount + 127) / 255); };
    return make_color(
        mix(from.red, to.red), mix(from.green, to.green), mix(from.blue, to.blue), mix(from.alpha, to.alpha));
}

rgb_color ui_color(color_which which)
{
    switch (which) {
    case B_PANEL_BACKGROUND_COLOR:
    case B_MENU_BACKGROUND_COLOR:
        return make_color(216, 216, 216);
    case B_DOCUMENT_BACKGROUND_COLOR:
    case B_LIST_BACKGROUND_COLOR:
        return make_color(255, 255, 255);
    case B_CONTROL_BACKGROUND_COLOR:
        return make_color(240, 240, 240);
    case B_CONTROL_BORDER_COLOR:
        return make_color(128, 128, 128);
    case B_CONTROL_HIGHLIGHT_COLOR:
    case B_KEYBOARD_NAVIGATION_COLOR:
        return make_color(48, 104, 192);
    case B_MENU_SELECTED_BACKGROUND_COLOR:
        return make_color(164, 184, 214);
    case B_LIST_SELECTED_BACKGROUND_COLOR:
        return make_color(190, 208, 234);
    case B_TOOL_TIP_BACKGROUND_COLOR:
        return make_color(255, 255, 216);
    // The text colours share the black below, as does a value outside the enumeration.
    case B_PANEL_TEXT_COLOR:
    case B_DOCUMENT_TEXT_COLOR:
    case B_CONTROL_TEXT_COLOR:
    case B_MENU_ITEM_TEXT_COLOR:
    case B_MENU_SELECTED_ITEM_TEXT_COLOR:
    case B_LIST_ITEM_TEXT_COLOR:
    case B_LIST_SELECTED_ITEM_TEXT_COLOR:
    case B_TOOL_TIP_TEXT_COLOR:
        break;
    }
    return make_color(0, 0, 0);
}

uint32 modifiers()
{
    key_info info;
    // The status can be ignored, because the call fails only for a null pointer and otherwise
    // fills the whole structure.
    get_key_info(&info);
    return info.modifiers;
}

status_t get_key_info(key_info* info)
{
    if (info == nullptr)
        return B_BAD_VALUE;
    *info = Backend::Get().Keyboard();
    return B_OK;
}
