#pragma once

#include "kit/interface/InterfaceDefs.h"
#include "kit/interface/Point.h"

#include <string>

namespace kit {

// The pointer as it is after an event.
struct PointerState {
    BPoint screen;
    uint32 buttons = 0;
    uint32 modifiers = 0;
};

struct KeyEvent {
    int32 rawKey = 0;
    bool isDown = true;
    bool isRepeat = false;
    uint32 modifiers = 0; // with the effect of this key
    std::string bytes {}; // empty for a key without a character
    int32 rawCharacter = 0;
};

// The modifier bits that a key sets while it is held, or toggles if it is a lock key; 0 for other keys.
uint32 ModifierOfKey(int32 rawKey);

// The character of a key that means the same in every layout (Enter, an arrow, a function key), or 0.
char FixedCharacterOfKey(int32 rawKey);

void MarkKeyDown(key_info& info, int32 rawKey, bool isDown);

}
