#pragma once

#include "base/ProjectLock.h"
#include "config/ConfWin.h"
#include "kit/support/Autolock.h"
#include "kit/testing/AlertDriver.h"
#include "kit/testing/InputDriver.h"
#include "tests/support/RecordingApp.h"

#include <gmock/gmock.h>

#include <mutex>
#include <string>

class BCheckBox;
class LFBox;
class TIOView;

// The preferences window on the headless display, opened as the application opens it, with a new user's settings.
// The application records every post and hands back to the window what the router would: the page switches, the
// value fields and the outside update. Alerts are answered and recorded.
//
// Use the driver with nothing locked, and read views and settings inside Locked().
class PrefsWindowFixture : public testing::Test {
protected:
    PrefsWindowFixture();
    ~PrefsWindowFixture() override;

    void Open();
    // As Escape does; waits until the window has gone.
    void Close();

    // Runs with the window and the project locked.
    template <typename Function> auto Locked(Function&& function)
    {
        const BAutolock windowLock(fWindow);
        const ProjectLock projectLock;
        return function();
    }

    // A click on the page's entry in the list.
    void ShowPage(int32 page);
    // A click on the check box, radio button or button with this label.
    void Click(const char* label);
    // Opens the value field with this label, types the text and presses Enter.
    void Enter(const char* label, const std::string& text);
    // Hands a message to the window and waits for what follows.
    void Send(const BMessage& message);

    bool IsOn(const char* label);
    bool IsEnabled(const char* label);
    std::string FieldText(const char* label);
    // "Undo Save" for the buttons that are enabled.
    std::string EnabledButtons();

    // The codes posted to the application since the last call, without the routed ones.
    std::string Notices();
    MessageLog& Posts() { return fApp.Posts(); }

    ConfWin* Window() const { return fWindow; }
    LFBox* Formatter();

    static std::string SettingsFile(const std::string& name);

    kit::AlertDriver alerts;

private:
    void Route(BMessage* message);

    RecordingApp fApp;
    std::mutex fWindowMutex;
    BMessenger fWindowMessenger; // guarded by fWindowMutex
    ConfWin* fWindow = nullptr;
    size_t fNoticesSeen = 0;
};
