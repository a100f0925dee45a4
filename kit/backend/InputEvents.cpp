/*
 * Translates raw key codes into modifier bits and layout-independent characters, and records which
 * keys are held. The two lookups search constant tables and share no state, so they need no lock.
 * MarkKeyDown() writes into the caller's key_info, which the caller has to guard.
 */
#include "kit/backend/InputEvents.h"

namespace kit {

uint32 ModifierOfKey(int32 rawKey)
{
    // A left or right key carries the common bit besides its own, so a test for B_SHIFT_KEY works
    // for either side.
    static constexpr std::pair<int32, uint32> kModifiers[] = {
        { B_LEFT_SHIFT_RAW_KEY, B_SHIFT_KEY | B_LEFT_SHIFT_KEY },
        { B_RIGHT_SHIFT_RAW_KEY, B_SHIFT_KEY | B_RIGHT_SHIFT_KEY },
        { B_LEFT_CONTROL_RAW_KEY, B_CONTROL_KEY | B_LEFT_CONTROL_KEY },
        { B_RIGHT_CONTROL_RAW_KEY, B_CONTROL_KEY | B_RIGHT_CONTROL_KEY },
        { B_LEFT_ALT_RAW_KEY, B_COMMAND_KEY | B_LEFT_COMMAND_KEY },
        { B_RIGHT_ALT_RAW_KEY, B_COMMAND_KEY | B_RIGHT_COMMAND_KEY },
        { B_LEFT_WINDOWS_RAW_KEY, B_OPTION_KEY | B_LEFT_OPTION_KEY },
        { B_RIGHT_WINDOWS_RAW_KEY, B_OPTION_KEY | B_RIGHT_OPTION_KEY },
        { B_MENU_RAW_KEY, B_MENU_KEY },
        { B_CAPS_LOCK_KEY, B_CAPS_LOCK },
        { B_NUM_LOCK_KEY, B_NUM_LOCK },
        { B_SCROLL_KEY, B_SCROLL_LOCK },
    };
    for (const auto& [key, bits] : kModifiers) {
        if (key == rawKey)
            return bits;
    }
    return 0;
}

char FixedCharacterOfKey(int32 rawKey)
{
    static constexpr std::pair<int32, char> kCharacters[] = {
        { B_ESCAPE_KEY, B_ESCAPE },
        { B_PRINT_KEY, B_FUNCTION_KEY },
        { B_PAUSE_KEY, B_FUNCTION_KEY },
        { B_BACKSPACE_KEY, B_BACKSPACE },
        { B_TAB_KEY, B_TAB },
        { B_ENTER_KEY, B_ENTER },
        { B_KEYPAD_ENTER_KEY, B_ENTER },
        { B_INSERT_KEY, B_INSERT },
        { B_DELETE_KEY, B_DELETE },
        { B_HOME_KEY, B_HOME },
        { B_END_KEY, B_END },
        { B_PAGE_UP_KEY, B_PAGE_UP },
        { B_PAGE_DOWN_KEY, B_PAGE_DOWN },
        { B_LEFT_ARROW_KEY, B_LEFT_ARROW },
        { B_RIGHT_ARROW_KEY, B_RIGHT_ARROW },
        { B_UP_ARROW_KEY, B_UP_ARROW },
        { B_DOWN_ARROW_KEY, B_DOWN_ARROW },
    };
    // The function keys share one character, so a receiver needs the raw key to tell them apart.
    if (rawKey >= B_F1_KEY && rawKey <= B_F12_KEY)
        return B_FUNCTION_KEY;
    for (const auto& [key, character] : kCharacters) {
        if (key == rawKey)
            return character;
    }
    return 0;
}

void MarkKeyDown(key_info& info, int32 rawKey, bool isDown)
{
    // An array of n bytes has room for codes up to 8n - 1; anything else would write outside it.
    if (rawKey <= 0 || rawKey >= 8 * int32(sizeof info.key_states))
        return;
    uint8& states = info.key_states[rawKey / 8];
    // The highest bit of a byte stands for its lowest code: raw key 10 lies in byte 1 as 0x80 >> 2
    // = 0x20.
    const uint8 bit = 0x80 >> rawKey % 8;
    states = isDown ? states | bit : states & ~bit;
}

}
