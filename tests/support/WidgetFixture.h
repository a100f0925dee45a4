#pragma once

#include "kit/interface/View.h"
#include "kit/interface/Window.h"
#include "kit/support/Autolock.h"
#include "kit/testing/AlertDriver.h"
#include "kit/testing/InputDriver.h"
#include "tests/support/RecordingApp.h"

#include <gmock/gmock.h>

#include <ostream>

void PrintTo(rgb_color color, std::ostream* stream);

// The colour as it reads back from the screen.
rgb_color Opaque(rgb_color color);

// A shown window that is filled by one panel and records the messages sent to it.
class PanelWindow : public BWindow {
public:
    PanelWindow();

    void DispatchMessage(BMessage* message, BHandler* handler) override;
    void MessageReceived(BMessage* message) override;

    // Makes the view a child of the panel and waits until it is drawn.
    template <typename View> View* Add(View* view)
    {
        Do([&] { fPanel->AddChild(view); });
        return view;
    }

    // Runs `action` with the window locked and waits for what follows from it.
    void Do(const std::function<void()>& action);

    MessageLog received;

private:
    BView* fPanel;
};

// An application, a window, and a program folder of its own with the real pictures in it.
class WidgetFixture : public testing::Test {
protected:
    WidgetFixture();
    ~WidgetFixture() override;

    // What is on the screen in the view's place.
    static rgb_color PixelOf(BView* view, float x, float y);
    static std::vector<rgb_color> PixelsOf(BView* view);

    RecordingApp app;
    kit::AlertDriver alerts;
    PanelWindow* window = new PanelWindow;
};
