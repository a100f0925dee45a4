#pragma once

#include "kit/support/SupportDefs.h"

// A key message ('_KYD', '_KYU') carries
//   "key"        int32   the raw key number (below), which names a position on the keyboard
//   "modifiers"  int32   the modifier word
//   "bytes"      string  the UTF-8 text, or one of the characters below; Control turns letters into 1 to 26
//   "raw_char"   int32   the key's character without any modifier
//   "be:key_repeat" int32, only when the key repeats
// Keys without a character (modifiers, locks, the Windows keys) send '_UKD' and '_UKU' with the first two.

// Alt is the Command key, Ctrl the Control key, and the Windows keys are the Option keys.
enum : uint32 {
    B_SHIFT_KEY = 0x1,
    B_COMMAND_KEY = 0x2,
    B_CONTROL_KEY = 0x4,
    B_CAPS_LOCK = 0x8,
    B_SCROLL_LOCK = 0x10,
    B_NUM_LOCK = 0x20,
    B_OPTION_KEY = 0x40,
    B_MENU_KEY = 0x80,
    B_LEFT_SHIFT_KEY = 0x100,
    B_RIGHT_SHIFT_KEY = 0x200,
    B_LEFT_COMMAND_KEY = 0x400,
    B_RIGHT_COMMAND_KEY = 0x800,
    B_LEFT_CONTROL_KEY = 0x1000,
    B_RIGHT_CONTROL_KEY = 0x2000,
    B_LEFT_OPTION_KEY = 0x4000,
    B_RIGHT_OPTION_KEY = 0x8000,
};

// The first of the "bytes" of keys that type no text.
enum : char {
    B_HOME = 0x01,
    B_END = 0x04,
    B_INSERT = 0x05,
    B_BACKSPACE = 0x08,
    B_TAB = 0x09,
    B_ENTER = 0x0a,
    B_RETURN = B_ENTER,
    B_PAGE_UP = 0x0b,
    B_PAGE_DOWN = 0x0c,
    B_FUNCTION_KEY = 0x10,
    B_ESCAPE = 0x1b,
    B_LEFT_ARROW = 0x1c,
    B_RIGHT_ARROW = 0x1d,
    B_UP_ARROW = 0x1e,
    B_DOWN_ARROW = 0x1f,
    B_SPACE = 0x20,
    B_DELETE = 0x7f,
};

// Raw key numbers count the keys of a 104-key keyboard row by row.
enum : int32 {
    B_ESCAPE_KEY = 1,
    B_F1_KEY,
    B_F2_KEY,
    B_F3_KEY,
    B_F4_KEY,
    B_F5_KEY,
    B_F6_KEY,
    B_F7_KEY,
    B_F8_KEY,
    B_F9_KEY,
    B_F10_KEY,
    B_F11_KEY,
    B_F12_KEY,
    B_PRINT_KEY,
    B_SCROLL_KEY,
    B_PAUSE_KEY,
    B_BACKSPACE_KEY = 30,
    B_INSERT_KEY,
    B_HOME_KEY,
    B_PAGE_UP_KEY,
    B_NUM_LOCK_KEY,
    B_KEYPAD_MINUS_KEY = 37,
    B_TAB_KEY,
    B_DELETE_KEY = 52,
    B_END_KEY,
    B_PAGE_DOWN_KEY,
    B_KEYPAD_PLUS_KEY = 58,
    B_CAPS_LOCK_KEY,
    B_ENTER_KEY = 71,
    B_LEFT_SHIFT_RAW_KEY = 75,
    B_RIGHT_SHIFT_RAW_KEY = 86,
    B_UP_ARROW_KEY,
    B_KEYPAD_ENTER_KEY = 91,
    B_LEFT_CONTROL_RAW_KEY,
    B_LEFT_ALT_RAW_KEY,
    B_SPACE_KEY,
    B_RIGHT_ALT_RAW_KEY,
    B_RIGHT_CONTROL_RAW_KEY,
    B_LEFT_ARROW_KEY,
    B_DOWN_ARROW_KEY,
    B_RIGHT_ARROW_KEY,
    B_LEFT_WINDOWS_RAW_KEY = 102,
    B_RIGHT_WINDOWS_RAW_KEY,
    B_MENU_RAW_KEY,
};
