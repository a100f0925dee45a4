#pragma once

#include "kit/interface/Bitmap.h"
#include "tests/support/Process.h"

#include <list>
#include <memory>

namespace kit {
class X11Connection;
}

// An X server of the test's own (Xvfb, 1600 x 1000) with programs running in it. While it lasts, every
// program that the test starts uses it; the test's own process stays headless. The programs end with it.
//
// Input is sent and not waited for: check its effects with WaitUntil() or one of the WaitFor calls.
class XSession {
public:
    using WindowId = unsigned long;
    enum class Manager { Openbox, Absent };
    enum Button { kLeft = 1, kMiddle, kRight, kWheelUp, kWheelDown };

    explicit XSession(Manager manager = Manager::Openbox, int depth = 24);
    ~XSession();

    Process& Start(const kit::Arguments& arguments);
    // Whether the program writes this text in time.
    [[nodiscard]] static bool WaitForOutput(const Process& program, std::string_view text);

    // A window on the screen whose title contains the text; 0 if there is none. Menus count too.
    WindowId FindWindow(std::string_view title) const;
    // The test fails when it does not come.
    WindowId WaitForWindow(std::string_view title) const;
    [[nodiscard]] bool WaitUntilGone(std::string_view title) const;
    // The pop-ups (menus, tool tips) on the screen, the topmost last.
    std::vector<WindowId> PopUps() const;
    // Whether a menu takes hold of the keyboard, and so of the pointer, in time.
    [[nodiscard]] bool WaitForGrab() const;
    // Of the content, in screen coordinates.
    BRect FrameOf(WindowId window) const;
    // Raises the window and waits until it has the keyboard.
    void Focus(WindowId window) const;
    // As the window manager's close button does.
    void Close(WindowId window) const;

    // Points are in the window's coordinates.
    void MoveMouse(WindowId window, BPoint where) const;
    void Click(WindowId window, BPoint where, Button button = kLeft, int count = 1) const;
    void Press(Button button = kLeft) const;
    void Release(Button button = kLeft) const;
    // In xdotool's words: "F1", "Escape", "alt+s".
    void Key(const std::string& keys) const;
    void Type(const std::string& text) const;
    std::string Xdotool(kit::Arguments arguments) const;

    // What is on the screen where the window is; for 0 the whole screen.
    std::unique_ptr<BBitmap> Screenshot(WindowId window = 0) const;
    void SaveScreenshot(const std::string& pngPath, WindowId window = 0) const;
    [[nodiscard]] bool WaitForPixel(WindowId window, BPoint where, rgb_color color) const;

private:
    std::string ScreenshotPng(WindowId window) const;

    Process fServer;
    std::unique_ptr<kit::X11Connection> fConnection;
    std::list<Process> fPrograms;
};
