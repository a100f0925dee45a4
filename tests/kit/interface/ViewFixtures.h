#pragma once

#include "kit/interface/Bitmap.h"
#include "kit/interface/View.h"
#include "kit/interface/Window.h"
#include "kit/support/Autolock.h"
#include "kit/testing/InputDriver.h"

#include <gmock/gmock.h>
#include <mutex>

inline void PrintTo(const rgb_color& color, std::ostream* out)
{
    *out << "rgba(" << +color.red << ", " << +color.green << ", " << +color.blue << ", " << +color.alpha << ")";
}

constexpr rgb_color kWhite = make_color(255, 255, 255);
constexpr rgb_color kBlack = make_color(0, 0, 0);
constexpr rgb_color kRed = make_color(255, 0, 0);
constexpr rgb_color kGreen = make_color(0, 255, 0);
constexpr rgb_color kBlue = make_color(0, 0, 255);

// What the hooks were called with, in any thread.
class Journal {
public:
    void Add(const std::string& entry);
    // The entries since the last call, joined by "; ".
    std::string Take();

private:
    std::mutex fMutex;
    std::string fEntries;
};

std::string Text(BPoint point);

// Notes its input in a journal, under its name. Drawing and clicks do what the test sets.
class TestView : public BView {
public:
    TestView(Journal& journal, BRect frame, const char* name, rgb_color color = kWhite, uint32 flags = 0);

    void Draw(BRect updateRect) override;
    void MouseDown(BPoint where) override;
    void MouseUp(BPoint where) override;
    void MouseMoved(BPoint where, uint32 transit, const BMessage* dragged) override;
    void KeyDown(const char* bytes, int32 numBytes) override;
    void FrameResized(float width, float height) override;
    void MessageReceived(BMessage* message) override;

    std::function<void(BRect)> onDraw;
    std::function<void(BPoint)> onMouseDown;
    bool notesMoves = false;
    // Takes this message instead of passing it on.
    uint32 takes = 0;

private:
    void Note(const std::string& what);

    Journal& fJournal;
};

// Notes its hooks and the messages that reach it, but for those of modifier keys and releases.
class TestWindow : public BWindow {
public:
    TestWindow(Journal& journal, BRect frame, const char* title, window_feel feel);

    void DispatchMessage(BMessage* message, BHandler* handler) override;
    void MessageReceived(BMessage* message) override;
    void FrameMoved(BPoint position) override;
    void FrameResized(float width, float height) override;

    int dispatchDepth = 0;

private:
    Journal& fJournal;
};

// Has one window of 100 x 100 pixels that is not yet shown.
class WindowTest : public testing::Test {
protected:
    ~WindowTest() override;

    TestWindow* NewWindow(BRect frame, const char* title, window_feel feel = B_NORMAL_WINDOW_FEEL);
    // To the window, unless there is a parent.
    TestView* Add(BRect frame, const char* name, rgb_color color = kWhite, BView* parent = nullptr, uint32 flags = 0);
    void Show(BWindow* which = nullptr);
    // Runs the change with the window locked and waits for its effects.
    void Change(const std::function<void()>& change);
    rgb_color Pixel(float x, float y) const { return kit::driver::PixelAt(window, BPoint(x, y)); }

    Journal journal;

private:
    std::vector<BMessenger> fWindows;

protected:
    TestWindow* const window = NewWindow(BRect(100, 200, 199, 299), "window");
};
