#pragma once

#include "app/WQApp.h"
#include "tests/support/MessageLog.h"

#include <future>

// The program's application object as the tests run it in a thread of their own: it says when it is ready, and logs
// what its router hands to each window class (with the class in "class") and, when asked, every message it
// dispatches.
class WatchedApp : public WQApp {
public:
    WatchedApp(MessageLog& routed, std::promise<void>& ready, MessageLog* posted = nullptr)
        : fRouted(routed)
        , fReady(ready)
        , fPosted(posted)
    {
    }

    void ReadyToRun() override { fReady.set_value(); }

    void DispatchMessage(BMessage* message, BHandler* handler) override
    {
        if (fPosted)
            fPosted->Add(*message);
        WQApp::DispatchMessage(message, handler);
    }

    void SendToClass(int32 windowClass, const BMessage* message) override
    {
        BMessage copy = *message;
        copy.AddInt32("class", windowClass);
        fRouted.Add(copy);
        WQApp::SendToClass(windowClass, message);
    }

private:
    MessageLog& fRouted;
    std::promise<void>& fReady;
    MessageLog* fPosted;
};
