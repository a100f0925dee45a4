#pragma once

#include "kit/interface/View.h"
#include "kit/interface/Window.h"
#include "kit/support/Autolock.h"
#include "kit/testing/InputDriver.h"
#include "tests/support/RecordingApp.h"

#include <gtest/gtest.h>

// A shown window that logs the messages whose code begins with a small letter: those of the test's controls.
class LoggingWindow : public BWindow {
public:
    explicit LoggingWindow(MessageLog& log)
        : BWindow(BRect(100, 100, 500, 400), "test", B_TITLED_WINDOW, 0)
        , fLog(log)
    {
    }

    void MessageReceived(BMessage* message) override
    {
        if (std::islower(message->what >> 24))
            fLog.Add(*message);
        else
            BWindow::MessageReceived(message);
    }

private:
    MessageLog& fLog;
};

class ControlsTest : public testing::Test {
protected:
    ControlsTest() { window->Show(); }

    // Runs a function with the window locked and lets everything that it set off happen.
    void Locked(const std::function<void()>& action)
    {
        Read(action);
        kit::driver::Settle();
    }

    template <typename Function> auto Read(Function function) -> decltype(function())
    {
        const BAutolock lock(window);
        return function();
    }

    template <typename View> View* Add(View* view)
    {
        Locked([&] { window->AddChild(view); });
        return view;
    }

    // The codes logged since the last call.
    std::string TakeCodes()
    {
        std::string codes = log.Codes();
        log.Clear();
        return codes;
    }

    MessageLog log;
    RecordingApp app;
    LoggingWindow* window = new LoggingWindow(log);
};
