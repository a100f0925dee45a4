#pragma once

#include "kit/interface/Bitmap.h"
#include "kit/interface/InterfaceDefs.h"
#include "kit/interface/Point.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class BView;
class BWindow;

namespace kit {

// A person at the mouse and keyboard of the headless display, for tests. The events take the same
// road as those of X11: click counts, modifiers, grabs, modal windows and focus all behave alike.
//
// Call these from the test's thread with no window locked, on windows that have been shown. Each
// call ends with Settle(), so its effects can be checked right away (lock the window to read views).
namespace driver {

// Waits until every looper has nothing left to do (messages, updates), or is waiting for the user: in
// a GetMouse() loop that has seen the last input, or in an alert or a menu. False after a minute.
bool Settle();

// The visible window with this title, or null; all visible windows, the topmost last.
BWindow* FindWindow(std::string_view title);
std::vector<BWindow*> VisibleWindows();
BWindow* ActiveWindow();

// A place on the screen. Given by a view or window, that window is raised before a press, so it does
// not matter how the windows of a test overlap.
struct Spot {
    Spot(BPoint screenPoint);
    Spot(BView* view); // its centre
    Spot(BView* view, BPoint where);
    Spot(BWindow* window, BPoint where);

    BPoint screen;
    BWindow* window = nullptr;
};

// `modifiers` are held during the action. B_SHIFT_KEY, B_COMMAND_KEY, B_CONTROL_KEY and B_OPTION_KEY
// mean the left key.
void MoveMouse(Spot to);
void Press(Spot at, uint32 button = B_PRIMARY_MOUSE_BUTTON);
void Release(uint32 button = B_PRIMARY_MOUSE_BUTTON);
// Always a single click, however soon it follows another. The button is held until MouseDown()
// returns or turns out to be a GetMouse() loop.
void Click(Spot at, uint32 button = B_PRIMARY_MOUSE_BUTTON, uint32 modifiers = 0);
// Released at once, without waiting for MouseDown(): a tap.
void QuickClick(Spot at, uint32 button = B_PRIMARY_MOUSE_BUTTON, uint32 modifiers = 0);
void DoubleClick(Spot at, uint32 button = B_PRIMARY_MOUSE_BUTTON, uint32 modifiers = 0);
// Presses, moves by `distance` in equal steps, and releases; a GetMouse() loop sees every step. For
// other paths, or to look at the window on the way, use Press(), MoveMouse() and Release().
void Drag(Spot from, BPoint distance, uint32 button = B_PRIMARY_MOUSE_BUTTON, uint32 modifiers = 0, int steps = 2);
// Positive is downwards.
void Wheel(Spot at, float deltaY);

// Keys go to the window that has grabbed the input, else to `window`, which is activated first, or to
// the active window if that is null. The keyboard has the US layout.
// A raw key number (B_F1_KEY, B_ENTER_KEY ...), pressed and released.
void PressKey(BWindow* window, int32 rawKey, uint32 modifiers = 0);
// The key that types this ASCII character; PressChar(window, 's', B_COMMAND_KEY) is a shortcut.
void PressChar(BWindow* window, char character, uint32 modifiers = 0);
// Any UTF-8 text; '\n', '\t' and '\b' are Enter, Tab and Backspace.
void Type(BWindow* window, std::string_view text);
// Holds exactly these modifier keys and lock states from now on; 0 lets go.
void HoldModifiers(uint32 modifiers);

void DropFiles(Spot at, const std::vector<std::string>& paths);
void DropText(Spot at, std::string_view text);

// What the user does through the window manager; size limits and window flags hold.
void CloseWindow(BWindow* window);
void ResizeWindow(BWindow* window, float width, float height);
void MoveWindow(BWindow* window, BPoint to);

// What is on the screen, which is only what the window has presented. These take no lock, so they
// also work while the window is inside a GetMouse() loop or waits for an alert.
std::unique_ptr<BBitmap> Screenshot(BWindow* window);
rgb_color PixelAt(BWindow* window, BPoint where);
bool SavePng(BWindow* window, const std::string& path);

// How often the bell has rung.
int BellCount();

} // namespace driver

}
