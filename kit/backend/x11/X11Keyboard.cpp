/*
 * Turns X key events into key numbers, text and modifier bits with the help of fDown, the map of
 * held keys. Translate adds to that map on a press and takes from it on a release, while
 * ReadKeymap corrects it from the server's own bitmap. X's state mask has one bit for both Shift
 * keys, so the modifier code looks in fDown to tell left from right. The map must therefore be up
 * to date before Modifiers or StateAfter runs. Text comes from an input method where one could be
 * opened, and from the key symbol otherwise.
 */
#include "kit/backend/x11/X11Keyboard.h"

#include "kit/support/Utf8.h"

#include <X11/XKBlib.h>
#include <X11/keysym.h>
#include <atomic>

namespace kit {

namespace {

// Keys that type no text are known by their meaning, so that a user's remapping holds.
constexpr std::pair<KeySym, int32> kNamedKeys[] = {
    { XK_Escape, B_ESCAPE_KEY },
    { XK_Print, B_PRINT_KEY },
    { XK_Scroll_Lock, B_SCROLL_KEY },
    { XK_Pause, B_PAUSE_KEY },
    { XK_BackSpace, B_BACKSPACE_KEY },
    { XK_Tab, B_TAB_KEY },
    { XK_Return, B_ENTER_KEY },
    { XK_KP_Enter, B_KEYPAD_ENTER_KEY },
    { XK_Insert, B_INSERT_KEY },
    { XK_Delete, B_DELETE_KEY },
    { XK_Home, B_HOME_KEY },
    { XK_End, B_END_KEY },
    { XK_Page_Up, B_PAGE_UP_KEY },
    { XK_Page_Down, B_PAGE_DOWN_KEY },
    { XK_Left, B_LEFT_ARROW_KEY },
    { XK_Right, B_RIGHT_ARROW_KEY },
    { XK_Up, B_UP_ARROW_KEY },
    { XK_Down, B_DOWN_ARROW_KEY },
    { XK_Num_Lock, B_NUM_LOCK_KEY },
    { XK_Caps_Lock, B_CAPS_LOCK_KEY },
    { XK_Shift_L, B_LEFT_SHIFT_RAW_KEY },
    { XK_Shift_R, B_RIGHT_SHIFT_RAW_KEY },
    { XK_Control_L, B_LEFT_CONTROL_RAW_KEY },
    { XK_Control_R, B_RIGHT_CONTROL_RAW_KEY },
    { XK_Alt_L, B_LEFT_ALT_RAW_KEY },
    { XK_Alt_R, B_RIGHT_ALT_RAW_KEY },
    { XK_Super_L, B_LEFT_WINDOWS_RAW_KEY },
    { XK_Super_R, B_RIGHT_WINDOWS_RAW_KEY },
    { XK_Menu, B_MENU_RAW_KEY },
};

// The others are known by their place: runs of the key codes that X servers on Linux use.
struct KeyRun {
    unsigned firstCode;
    unsigned count;
    int32 firstRawKey;
};

// RawKey searches these after the function keys and kNamedKeys, so a key that is remapped to
// Escape, say, is Escape wherever it lies.
constexpr KeyRun kKeyRuns[] = {
    { 49, 1, 17 }, // `
    { 10, 12, 18 }, // 1 to =
    { 24, 12, 39 }, // Q to ]
    { 51, 1, 51 }, // backslash
    { 38, 11, 60 }, // A to '
    { 52, 10, 76 }, // Z to /
    { 94, 1, 105 }, // the key left of Z on European keyboards
    { 65, 1, B_SPACE_KEY }, { 106, 1, 35 }, // keypad /
    { 63, 1, 36 }, // keypad *
    { 82, 1, B_KEYPAD_MINUS_KEY }, { 86, 1, B_KEYPAD_PLUS_KEY }, { 79, 3, 55 }, // keypad 7 to 9
    { 83, 3, 72 }, // keypad 4 to 6
    { 87, 3, 88 }, // keypad 1 to 3
    { 90, 2, 100 }, // keypad 0 and point
};

// The keypad while Num Lock is off.
constexpr std::pair<KeySym, char> kKeypadCharacters[] = {
    { XK_KP_Home, B_HOME },
    { XK_KP_End, B_END },
    { XK_KP_Page_Up, B_PAGE_UP },
    { XK_KP_Page_Down, B_PAGE_DOWN },
    { XK_KP_Insert, B_INSERT },
    { XK_KP_Delete, B_DELETE },
    { XK_KP_Left, B_LEFT_ARROW },
    { XK_KP_Right, B_RIGHT_ARROW },
    { XK_KP_Up, B_UP_ARROW },
    { XK_KP_Down, B_DOWN_ARROW },
};

struct KeyPair {
    unsigned mask;
    int32 left;
    int32 right;
};

// One state bit stands for both keys of a pair; StateAfter and Modifiers split it with the help of
// fDown.
constexpr KeyPair kModifierPairs[] = {
    { ShiftMask, B_LEFT_SHIFT_RAW_KEY, B_RIGHT_SHIFT_RAW_KEY },
    { ControlMask, B_LEFT_CONTROL_RAW_KEY, B_RIGHT_CONTROL_RAW_KEY },
    { Mod1Mask, B_LEFT_ALT_RAW_KEY, B_RIGHT_ALT_RAW_KEY },
    { Mod4Mask, B_LEFT_WINDOWS_RAW_KEY, B_RIGHT_WINDOWS_RAW_KEY },
};

constexpr unsigned kNumLockMask = Mod2Mask;
// The X protocol keeps key codes within 8 to 255, and a key bitmap has one bit for each of 256
// codes, thus 32 bytes.
constexpr unsigned kFirstKeycode = 8;
constexpr unsigned kKeycodeCount = 256;

// X keeps no state for Scroll Lock, so the program counts the presses that it sees.
std::atomic<bool> gScrollLock = false;

// 0 for a key symbol that is not simply a character's number.
char32_t CharacterOf(KeySym symbol)
{
    constexpr KeySym kUnicodeMark = 0x01000000;
    // In the Latin-1 range the symbol's number is the character's: 0xe9 is é.
    if (symbol >= XK_space && symbol <= XK_ydiaeresis)
        return symbol;
    // Other Unicode symbols carry a mark in the top byte: 0x010020ac gives 0x20ac, the euro sign.
    // An older symbol such as 0x06c1, a Cyrillic letter, has no mark and gives 0.
    return (symbol & 0xff000000) == kUnicodeMark ? symbol - kUnicodeMark : 0;
}

unsigned LiveState(Display* display)
{
    // This is a round trip to the server, and gives the state of now, not that of the event being
    // handled.
    XkbStateRec state {};
    XkbGetState(display, XkbUseCoreKbd, &state);
    return state.mods;
}

}

X11Keyboard::X11Keyboard(const X11Connection& connection, Window window)
    : fDisplay(connection.Get())
{
    // Without this a key that repeats is also released each time.
    XkbSetDetectableAutoRepeat(fDisplay, True, nullptr);
    // Without a window there is no input context, and Text falls back on XLookupString.
    if (window == None)
        return;

    std::lock_guard guard(X11Connection::SharedStateMutex());
    fInputMethod = XOpenIM(fDisplay, nullptr, nullptr, nullptr);
    // Either step may fail, as when no input method is running. The pointers then stay null and
    // keys still work, but without composing.
    if (fInputMethod != nullptr) {
        fInputContext = XCreateIC(
            fInputMethod, XNInputStyle, XIMPreeditNothing | XIMStatusNothing, XNClientWindow, window, nullptr);
    }
    if (fInputContext != nullptr)
        XSetICFocus(fInputContext);
}

X11Keyboard::~X11Keyboard()
{
    std::lock_guard guard(X11Connection::SharedStateMutex());
    // The context belongs to the input method, so it goes first.
    if (fInputContext != nullptr)
        XDestroyIC(fInputContext);
    if (fInputMethod != nullptr)
        XCloseIM(fInputMethod);
}

void X11Keyboard::Follow(XEvent& event)
{
    // Xlib keeps a copy of the layout. Unless it is refreshed, RawKey and Text go on using the old
    // one.
    if (event.type == MappingNotify)
        XRefreshKeyboardMapping(&event.xmapping);
    else if (event.type == KeymapNotify)
        ReadKeymap(event.xkeymap.key_vector);
}

void X11Keyboard::ReadKeymap(const char* bits)
{
    for (unsigned code = kFirstKeycode; code < kKeycodeCount; ++code) {
        // Code 38 is bit 6 of byte 4. An entry that exists is left alone, since it holds the text
        // of its press; a new one has a raw key but no text, so its later release is reported for
        // a modifier only.
        if (bits[code / 8] & 1 << code % 8)
            fDown.try_emplace(code, KeyEvent { .rawKey = RawKey(code) });
        else
            fDown.erase(code);
    }
}

std::optional<KeyEvent> X11Keyboard::Translate(XEvent& event)
{
    std::lock_guard guard(X11Connection::SharedStateMutex());
    // The input method sees the event before anything is recorded. A press that it keeps never
    // enters fDown, which is how its release is recognised below.
    if (XFilterEvent(&event, None))
        return std::nullopt;

    const unsigned code = event.xkey.keycode;
    KeyEvent key { .rawKey = RawKey(code), .isDown = event.type == KeyPress };
    if (key.isDown) {
        // Has to be read before the press is stored, or every press would look like a repeat.
        key.isRepeat = fDown.contains(code);
        key.bytes = Text(event.xkey, key.rawKey);
        // Group 0 and level 0 give the character without Shift. Where that symbol has no character
        // number, or a composed character has no key code, the first character of the text stands
        // in.
        key.rawCharacter = CharacterOf(XkbKeycodeToKeysym(fDisplay, code, 0, 0));
        if (std::string_view text = key.bytes; key.rawCharacter == 0 && !text.empty())
            key.rawCharacter = TakeUtf8Character(text);
        // A composed character comes without a key, and without a release.
        if (code != 0)
            fDown[code] = key;
        if (key.rawKey == B_SCROLL_KEY && !key.isRepeat)
            gScrollLock = !gScrollLock;
    } else {
        // The release of a key that was pressed elsewhere, or that began a composed character, is no event.
        const auto pressed = fDown.extract(code);
        // The extraction has already removed the key, so the modifiers below are those without it.
        // Modifier keys type no text, yet their release has to be reported.
        if (pressed.empty() || (pressed.mapped().bytes.empty() && ModifierOfKey(key.rawKey) == 0))
            return std::nullopt;
        // The release repeats what the press typed: if Shift is let go before the A key, both
        // events still say "A".
        key.bytes = pressed.mapped().bytes;
        key.rawCharacter = pressed.mapped().rawCharacter;
    }
    // Comes after fDown has changed, because StateAfter and Modifiers both look there.
    key.modifiers = Modifiers(StateAfter(event.xkey, key.rawKey));
    return key;
}

// The event is a copy, so clearing Control here leaves the caller's state whole for StateAfter.
std::string X11Keyboard::Text(XKeyEvent event, int32 rawKey) const
{
    if (const char fixed = FixedCharacterOfKey(rawKey))
        return std::string(1, fixed);

    // What Control does to a letter is the same on every display, and is done by the Desktop.
    event.state &= ~ControlMask;
    char buffer[64];
    KeySym symbol = NoSymbol;
    std::string text;
    if (fInputContext != nullptr) {
        Status status;
        const int length = Xutf8LookupString(fInputContext, &event, buffer, sizeof buffer, &symbol, &status);
        // The length counts only when the status promises characters. On an overflow it is the
        // size needed, which may exceed the buffer, and the text stays empty.
        text.assign(buffer, status == XLookupChars || status == XLookupBoth ? length : 0);
    } else {
        // The buffer would be filled with Latin-1, so the text is made from the symbol instead.
        XLookupString(&event, buffer, sizeof buffer, &symbol, nullptr);
        text = CharacterOf(symbol) != 0 ? ToUtf8(CharacterOf(symbol)) : "";
    }

    for (const auto& [keypadSymbol, character] : kKeypadCharacters) {
        if (symbol == keypadSymbol)
            return std::string(1, character);
    }
    return text;
}

// An event carries the state from before its own key.
unsigned X11Keyboard::StateAfter(const XKeyEvent& event, int32 rawKey) const
{
    // The server decides whether a lock is on after its key moves; which keys are held does not
    // tell.
    if (rawKey == B_CAPS_LOCK_KEY || rawKey == B_NUM_LOCK_KEY)
        return LiveState(fDisplay);
    for (const KeyPair& pair : kModifierPairs) {
        // If both Shift keys are down and the left is released, the right one keeps ShiftMask set.
        // If left Shift is pressed alone, the event still lacks the mask and it is added.
        if (rawKey == pair.left || rawKey == pair.right)
            return IsDown(pair.left) || IsDown(pair.right) ? event.state | pair.mask : event.state & ~pair.mask;
    }
    return event.state;
}

uint32 X11Keyboard::Modifiers(unsigned state) const
{
    uint32 modifiers = 0;
    for (const KeyPair& pair : kModifierPairs) {
        if (!(state & pair.mask))
            continue;
        if (IsDown(pair.right))
            modifiers |= ModifierOfKey(pair.right);
        // A mask with neither key recorded as down counts as the left key; with both down, both
        // bits are set.
        if (IsDown(pair.left) || !IsDown(pair.right))
            modifiers |= ModifierOfKey(pair.left);
    }
    // Caps Lock and Num Lock come from the state mask, Scroll Lock from the program's own count
    // and the menu key from fDown.
    for (const auto& [isOn, bit] :
        { std::pair<bool, uint32>(state & LockMask, B_CAPS_LOCK), { state & kNumLockMask, B_NUM_LOCK },
            { gScrollLock, B_SCROLL_LOCK }, { IsDown(B_MENU_RAW_KEY), B_MENU_KEY } })
        modifiers |= isOn ? bit : 0;
    return modifiers;
}

key_info X11Keyboard::Query()
{
    char bits[kKeycodeCount / 8];
    // The map is renewed from the server first, since both the modifiers and the marked keys are
    // taken from it.
    XQueryKeymap(fDisplay, bits);
    ReadKeymap(bits);

    key_info info { Modifiers(LiveState(fDisplay)), {} };
    for (const auto& [code, key] : fDown)
        MarkKeyDown(info, key.rawKey, true);
    return info;
}

int32 X11Keyboard::RawKey(unsigned keycode) const
{
    const KeySym symbol = XkbKeycodeToKeysym(fDisplay, keycode, 0, 0);
    // The twelve symbols are consecutive, so XK_F5 gives B_F1_KEY + 4.
    if (symbol >= XK_F1 && symbol <= XK_F12)
        return B_F1_KEY + (symbol - XK_F1);
    for (const auto& [named, rawKey] : kNamedKeys) {
        if (symbol == named)
            return rawKey;
    }
    for (const KeyRun& run : kKeyRuns) {
        // Code 40 lies in the run that starts at 38 with raw key 60, and gives 60 + 2 = 62,
        // whatever letter the layout puts there. A key found nowhere is 0.
        if (keycode >= run.firstCode && keycode < run.firstCode + run.count)
            return run.firstRawKey + (keycode - run.firstCode);
    }
    return 0;
}

bool X11Keyboard::IsDown(int32 rawKey) const
{
    // The map is ordered by key code, so a raw key has to be searched for; several codes may share
    // one.
    return std::any_of(fDown.begin(), fDown.end(), [=](const auto& entry) { return entry.second.rawKey == rawKey; });
}

}
