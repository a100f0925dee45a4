#pragma once

#include "kit/interface/GraphicsDefs.h"
#include "kit/interface/KeyCodes.h"

enum alignment { B_ALIGN_LEFT, B_ALIGN_RIGHT, B_ALIGN_CENTER };
enum orientation { B_HORIZONTAL, B_VERTICAL };
enum border_style { B_PLAIN_BORDER, B_FANCY_BORDER, B_NO_BORDER };

// The "buttons" of a mouse message and of BView::GetMouse().
enum : uint32 {
    B_PRIMARY_MOUSE_BUTTON = 1,
    B_SECONDARY_MOUSE_BUTTON = 2,
    B_TERTIARY_MOUSE_BUTTON = 4,
};

constexpr float B_LIGHTEN_MAX_TINT = 0.0f;
constexpr float B_LIGHTEN_2_TINT = 0.385f;
constexpr float B_LIGHTEN_1_TINT = 0.590f;
constexpr float B_NO_TINT = 1.0f;
constexpr float B_DARKEN_1_TINT = 1.147f;
constexpr float B_DARKEN_2_TINT = 1.295f;
constexpr float B_DARKEN_3_TINT = 1.407f;
constexpr float B_DARKEN_4_TINT = 1.555f;
constexpr float B_DARKEN_MAX_TINT = 2.0f;

// Below 1 towards white (0 is white), above 1 towards black (2 is black); alpha is kept.
rgb_color tint_color(rgb_color color, float tint);

// `amount` 0 gives `from`, 255 gives `to`.
rgb_color mix_color(rgb_color from, rgb_color to, uint8 amount);

enum color_which {
    B_PANEL_BACKGROUND_COLOR,
    B_PANEL_TEXT_COLOR,
    B_DOCUMENT_BACKGROUND_COLOR,
    B_DOCUMENT_TEXT_COLOR,
    B_CONTROL_BACKGROUND_COLOR,
    B_CONTROL_TEXT_COLOR,
    B_CONTROL_BORDER_COLOR,
    B_CONTROL_HIGHLIGHT_COLOR,
    B_KEYBOARD_NAVIGATION_COLOR,
    B_MENU_BACKGROUND_COLOR,
    B_MENU_ITEM_TEXT_COLOR,
    B_MENU_SELECTED_BACKGROUND_COLOR,
    B_MENU_SELECTED_ITEM_TEXT_COLOR,
    B_LIST_BACKGROUND_COLOR,
    B_LIST_ITEM_TEXT_COLOR,
    B_LIST_SELECTED_BACKGROUND_COLOR,
    B_LIST_SELECTED_ITEM_TEXT_COLOR,
    B_TOOL_TIP_BACKGROUND_COLOR,
    B_TOOL_TIP_TEXT_COLOR,
};

rgb_color ui_color(color_which which);

struct key_info {
    uint32 modifiers;
    // One bit for each raw key number, the highest bit of each byte first.
    uint8 key_states[16];
};

// The keyboard as it is now; the "modifiers" field of a message says how it was at that event.
uint32 modifiers();
status_t get_key_info(key_info* info);
