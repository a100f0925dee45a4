#pragma once

#include "kit/interface/Window.h"
#include "settings/Hotkeys.h"

// Takes the place of a tool window whose contents are still to be written, and says so. It plays the window's
// role towards the application: it hands its keys on, closes on its close code, and then posts its notice.
class StandInWindow : public BWindow {
public:
    ~StandInWindow() override;

    void MessageReceived(BMessage*) override;

protected:
    StandInWindow(BRect frame, const char* title, KeySender, uint32 closeCode, uint32 closedNotice);

    // The open window of a class, or else a new one, shown. The caller holds the project lock.
    template <typename Window> static Window* Single(BRect frame)
    {
        static BMessenger open;
        if (BHandler* window = open.Target())
            return static_cast<Window*>(window);
        auto* window = new Window(frame);
        open = BMessenger(window);
        window->Show();
        return window;
    }

private:
    const KeySender fKeySender;
    const uint32 fCloseCode;
    const uint32 fClosedNotice;
};

// A view that fills the frame and says that this part of the program is missing.
BView* MakeStandInView(BRect frame);
