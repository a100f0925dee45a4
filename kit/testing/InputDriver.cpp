/*
 * Plays the user at a headless display: it turns clicks, keys, drops and window changes into
 * events for the HeadlessBackend or the Desktop, and reads back windows and pixels. A Spot carries
 * a screen point and perhaps the window that is meant, which is brought forward when another
 * covers the point. Clicks, drags and single keys run inside a HeldModifiers, which sets the
 * modifier keys before and restores them after. The click time and the display's keyboard and
 * pointer are shared by all these functions without a lock here, so one thread at a time should
 * drive them.
 */
#include "kit/testing/InputDriver.h"

#include "kit/backend/headless/HeadlessBackend.h"
#include "kit/codecs/PngCodec.h"
#include "kit/interface/View.h"
#include "kit/interface/Window.h"
#include "kit/storage/AtomicFile.h"
#include "kit/support/Autolock.h"
#include "kit/support/Utf8.h"

namespace kit {

namespace driver {

namespace {

// A run of keys with consecutive raw codes. Position i in both strings belongs to key firstKey +
// i, so the strings must be equally long.
struct KeyRow {
    int32 firstKey;
    std::string_view plain;
    std::string_view shifted;
};

// Searched from the top, so '-' is typed with key 17 + 11 = 28 and not with the keypad's key
// further down.
constexpr KeyRow kUsLayout[] = {
    { 17, "`1234567890-=", "~!@#$%^&*()_+" },
    { 39, "qwertyuiop[]\\", "QWERTYUIOP{}|" },
    { 60, "asdfghjkl;'", "ASDFGHJKL:\"" },
    { 76, "zxcvbnm,./", "ZXCVBNM<>?" },
    { B_SPACE_KEY, " ", " " },
    { B_KEYPAD_MINUS_KEY, "-", "-" },
    { B_KEYPAD_PLUS_KEY, "+", "+" },
};

constexpr bigtime_t kTimeBetweenClicks = 10'000'000;

// The display's clock stands still but for separating clicks, so a slow machine cannot split a double click.
bigtime_t gClickTime = 0;

HeadlessBackend& Display()
{
    return HeadlessBackend::Get();
}

// Null when the Desktop has no port for the window; callers test for that.
Desktop::Port PortOf(const BWindow* window)
{
    const BMessenger wanted(window);
    for (const Desktop::Port& port : Desktop::Get().Windows()) {
        if (port->Messenger() == wanted)
            return port;
    }
    return nullptr;
}

// Null once the window has gone. The ports of the Desktop belong to windows only.
BWindow* WindowOfPort(const Desktop::Port& port)
{
    BLooper* looper = nullptr;
    port->Messenger().Target(&looper);
    return static_cast<BWindow*>(looper);
}

void BringForward(BWindow* window)
{
    const Desktop::Port port = PortOf(window);
    if (port && !Desktop::Get().Grabber())
        Desktop::Get().Activate(*port);
}

// The window for events that do not go by the pointer's grab.
Desktop::Port WindowOf(const Spot& spot)
{
    return spot.window != nullptr ? PortOf(spot.window) : Desktop::Get().WindowAt(spot.screen);
}

// Changes just the modifier keys whose state differs from the wanted one. A bit that names no side
// is met by the left key, unless the right one is asked for: B_SHIFT_KEY alone presses the left
// Shift key, and together with B_RIGHT_SHIFT_KEY only the right one.
void SetModifiers(uint32 wanted)
{
    constexpr uint32 kEitherSide = B_SHIFT_KEY | B_COMMAND_KEY | B_CONTROL_KEY | B_OPTION_KEY;
    constexpr uint32 kRightKeys = B_RIGHT_SHIFT_KEY | B_RIGHT_COMMAND_KEY | B_RIGHT_CONTROL_KEY | B_RIGHT_OPTION_KEY;
    constexpr uint32 kLocks = B_CAPS_LOCK | B_NUM_LOCK | B_SCROLL_LOCK;
    for (int32 key = 1; key <= B_MENU_RAW_KEY; ++key) {
        const uint32 bits = ModifierOfKey(key);
        const uint32 own = bits & ~kEitherSide;
        // Each right key's bit follows that of its left twin.
        const bool standsIn = !(own & kRightKeys) && (wanted & bits & kEitherSide) && !(wanted & own << 1);
        const bool isWanted = (wanted & own) || standsIn;
        // For a key that is no modifier `own` is 0, so both sides are false and it is passed over.
        if (isWanted == ((Display().Keyboard().modifiers & own) != 0))
            continue;
        // A lock key is struck, down and up, to turn it off as well as on. Other modifiers go down
        // or up and stay so.
        Display().ChangeKey({ .rawKey = key, .isDown = isWanted || (own & kLocks) });
        if (own & kLocks)
            Display().ChangeKey({ .rawKey = key, .isDown = false });
    }
}

// Adds modifiers for the length of a gesture. Those that were down before stay down, during it and
// after it.
class HeldModifiers {
public:
    HeldModifiers(BWindow* window, uint32 modifiers)
        : fFormer(Display().Keyboard().modifiers)
    {
        BringForward(window);
        SetModifiers(fFormer | modifiers);
    }

    ~HeldModifiers()
    {
        // Settles the gesture's last event before the modifiers go up, which is why Click() and
        // Drag() can end with a bare release.
        Settle();
        SetModifiers(fFormer);
        Settle();
    }

private:
    const uint32 fFormer;
};

void StartClick(const Spot& at, uint32 button)
{
    BringForward(at.window);
    MoveMouse(at);
    // Moves the clock on by ten seconds, so two separate clicks never count as a double click.
    gClickTime += kTimeBetweenClicks;
    Display().PressButton(button, gClickTime);
}

void Strike(KeyEvent key)
{
    Display().ChangeKey(key);
    key.isDown = false;
    Display().ChangeKey(key);
}

KeyEvent EventOfKey(int32 rawKey)
{
    if (const char fixed = FixedCharacterOfKey(rawKey))
        return { .rawKey = rawKey, .bytes = std::string(1, fixed), .rawCharacter = fixed };
    for (const KeyRow& row : kUsLayout) {
        // For a key below the row the difference wraps to a huge index, so one comparison covers
        // both ends. The first row has 13 keys, 17 to 29; 16 and 30 both miss it.
        const size_t index = rawKey - row.firstKey;
        if (index >= row.plain.size())
            continue;
        // Shift changes the bytes but not the raw character: key 39 with Shift gives "Q" and 'q'.
        const std::string_view characters = Display().Keyboard().modifiers & B_SHIFT_KEY ? row.shifted : row.plain;
        return { .rawKey = rawKey, .bytes = std::string(1, characters[index]), .rawCharacter = row.plain[index] };
    }
    return { .rawKey = rawKey };
}

// The raw key, and the modifiers it needs; no key for a character that the layout lacks.
std::pair<int32, uint32> KeyOfCharacter(char32_t character)
{
    // find() takes a char, so without this test 0x141 would be cut to 0x41 and typed as 'A'.
    if (character >= 0x80)
        return {};
    for (const KeyRow& row : kUsLayout) {
        if (const size_t index = row.plain.find(character); index != std::string_view::npos)
            return { row.firstKey + index, 0 };
        if (const size_t index = row.shifted.find(character); index != std::string_view::npos)
            return { row.firstKey + index, B_SHIFT_KEY };
    }
    // Characters that no row holds may still belong to a key with a fixed character.
    for (int32 key = 1; key <= B_MENU_RAW_KEY; ++key) {
        if (char32_t(FixedCharacterOfKey(key)) == character)
            return { key, 0 };
    }
    return {};
}

// A window that waits in a loop keeps its lock, and does not move its views unasked.
template <typename Read> auto ReadLocked(BView* view, Read read)
{
    constexpr bigtime_t kPatience = 200'000;
    BWindow* window = view->Window();
    // Without the lock after a fifth of a second, the value is read all the same. Only a lock that
    // was taken here is given back.
    const bool isLocked = window != nullptr && window->LockWithTimeout(kPatience) == B_OK;
    const auto result = read();
    if (isLocked)
        window->Unlock();
    return result;
}

}

BWindow* FindWindow(std::string_view title)
{
    BWindow* topmost = nullptr;
    for (const Desktop::Port& port : Desktop::Get().Windows()) {
        // The search goes on after a match, so among windows of the same title the last one listed
        // is answered.
        if (port->State().title == title)
            topmost = WindowOfPort(port);
    }
    return topmost;
}

std::vector<BWindow*> VisibleWindows()
{
    std::vector<BWindow*> windows;
    for (const Desktop::Port& port : Desktop::Get().Windows()) {
        // A window that has gone since the list was made is left out.
        if (BWindow* window = WindowOfPort(port))
            windows.push_back(window);
    }
    return windows;
}

BWindow* ActiveWindow()
{
    const Desktop::Port port = Desktop::Get().Active();
    return port ? WindowOfPort(port) : nullptr;
}

Spot::Spot(BPoint screenPoint)
    : screen(screenPoint)
{
}

// Aims at the middle of the view, rounded down to whole units: a width of 99 gives 49.
Spot::Spot(BView* view)
    : screen(ReadLocked(view,
        [=] {
            const BRect bounds = view->ConvertToScreen(view->Bounds());
            return bounds.LeftTop() + BPoint(std::floor(bounds.Width() / 2), std::floor(bounds.Height() / 2));
        }))
    , window(view->Window())
{
}

Spot::Spot(BView* view, BPoint where)
    : screen(ReadLocked(view, [=] { return view->ConvertToScreen(where); }))
    , window(view->Window())
{
}

Spot::Spot(BWindow* window, BPoint where)
    : screen(window->ConvertToScreen(where))
    , window(window)
{
}

void MoveMouse(Spot to)
{
    // Raises the window only when another one lies over the point. With a button down nothing is
    // raised, so a drag meets the windows as they lie. A Spot without a window compares equal
    // here.
    if (Display().Pointer().buttons == 0 && WindowOf(to) != Desktop::Get().WindowAt(to.screen))
        BringForward(to.window);
    Display().MovePointer(to.screen);
    Settle();
}

void Press(Spot at, uint32 button)
{
    StartClick(at, button);
    Settle();
}

void Release(uint32 button)
{
    Display().ReleaseButton(button);
    Settle();
}

void Click(Spot at, uint32 button, uint32 modifiers)
{
    // Declared first, so it is destroyed last, after the button's release.
    const HeldModifiers held(at.window, modifiers);
    Press(at, button);
    Display().ReleaseButton(button);
}

void QuickClick(Spot at, uint32 button, uint32 modifiers)
{
    const HeldModifiers held(at.window, modifiers);
    // Press and release follow each other without a Settle(), where Click() has one between them.
    StartClick(at, button);
    Display().ReleaseButton(button);
}

void DoubleClick(Spot at, uint32 button, uint32 modifiers)
{
    const HeldModifiers held(at.window, modifiers);
    // Held any longer, the first click would open the menus that wait for a button to stay down.
    StartClick(at, button);
    Release(button);
    // Uses the time of the first press again, so by the display's clock no time has passed between
    // the two.
    Display().PressButton(button, gClickTime);
    Settle();
    Display().ReleaseButton(button);
}

void Drag(Spot from, BPoint distance, uint32 button, uint32 modifiers, int steps)
{
    const HeldModifiers held(from.window, modifiers);
    Press(from, button);
    // Each point is reckoned from the start, so rounding does not add up and the last step covers
    // the full distance: 10 in 4 steps gives 2.5, 5, 7.5 and 10.
    for (int step = 1; step <= steps; ++step)
        MoveMouse(from.screen + BPoint(distance.x * step / steps, distance.y * step / steps));
    Display().ReleaseButton(button);
}

void Wheel(Spot at, float deltaY)
{
    MoveMouse(at);
    Display().TurnWheel(deltaY);
    Settle();
}

void PressKey(BWindow* window, int32 rawKey, uint32 modifiers)
{
    const HeldModifiers held(window, modifiers);
    Strike(EventOfKey(rawKey));
}

void PressChar(BWindow* window, char character, uint32 modifiers)
{
    // A character from a shifted row brings its own Shift: 'A' is key 60 with B_SHIFT_KEY.
    const auto [key, needed] = KeyOfCharacter(character);
    PressKey(window, key, modifiers | needed);
}

void Type(BWindow* window, std::string_view text)
{
    BringForward(window);
    while (!text.empty()) {
        const char32_t character = TakeUtf8Character(text);
        // The window came forward once, before the loop, so none is named for the single keys. A
        // character beyond ASCII has no key in the layout and is sent as its bytes alone.
        if (character < 0x80)
            PressChar(nullptr, character);
        else
            Strike({ .bytes = ToUtf8(character), .rawCharacter = int32(character) });
    }
    Settle();
}

void HoldModifiers(uint32 modifiers)
{
    // Sets the whole state instead of adding to it, so 0 lets every modifier go. Later gestures
    // return to what is set here.
    SetModifiers(modifiers);
    Settle();
}

void DropFiles(Spot at, const std::vector<std::string>& paths)
{
    if (const Desktop::Port port = WindowOf(at))
        Desktop::Get().FilesDropped(*port, at.screen, paths);
    Settle();
}

void DropText(Spot at, std::string_view text)
{
    if (const Desktop::Port port = WindowOf(at))
        Desktop::Get().TextDropped(*port, at.screen, text);
    Settle();
}

void CloseWindow(BWindow* window)
{
    if (const Desktop::Port port = PortOf(window))
        Desktop::Get().CloseRequested(*port);
    Settle();
}

void ResizeWindow(BWindow* window, float width, float height)
{
    if (const Desktop::Port port = PortOf(window)) {
        const SizeLimits limits = port->State().UserLimits();
        // Keeps to the window's limits, as a user's resizing would: with a maximum of 300, a width
        // of 500 becomes 300.
        const BPoint size(std::clamp(width, limits.minWidth, limits.maxWidth),
            std::clamp(height, limits.minHeight, limits.maxHeight));
        port->FrameChanged(BRect(B_ORIGIN, size).OffsetToCopy(port->Frame().LeftTop()));
    }
    Settle();
}

void MoveWindow(BWindow* window, BPoint to)
{
    if (const Desktop::Port port = PortOf(window); port && !(port->State().flags & B_NOT_MOVABLE))
        port->FrameChanged(port->Frame().OffsetToCopy(to));
    Settle();
}

std::unique_ptr<BBitmap> Screenshot(BWindow* window)
{
    const Desktop::Port port = PortOf(window);
    const std::optional<PixelBuffer> screen = port ? Display().ScreenContents(*port) : std::nullopt;
    if (!screen)
        return nullptr;
    const PixelView pixels = screen->View();
    // A BRect includes its last pixel, so 100 columns reach from 0 to 99.
    auto copy = std::make_unique<BBitmap>(BRect(0, 0, pixels.columns - 1, pixels.rows - 1), B_RGB32);
    copy->SetBits(pixels.bits, pixels.bytesPerRow * pixels.rows, 0, B_RGB32);
    return copy;
}

rgb_color PixelAt(BWindow* window, BPoint where)
{
    // Copies the whole window for one pixel; to look at many, take one Screenshot() and read from
    // that.
    const std::unique_ptr<BBitmap> screen = Screenshot(window);
    return screen ? screen->PixelAt(ToPixel(where.x), ToPixel(where.y)) : B_TRANSPARENT_COLOR;
}

bool SavePng(BWindow* window, const std::string& path)
{
    const std::unique_ptr<BBitmap> screen = Screenshot(window);
    const auto png = screen ? EncodePng(ImageOfBitmap(*screen)) : std::nullopt;
    // A missing picture, a failed encoding and a failed write all answer false.
    return png && WriteFileAtomically(path, *png) == B_OK;
}

int BellCount()
{
    return Display().BellCount();
}

}

}
