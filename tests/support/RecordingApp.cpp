/*
 * Runs the application's loop in a thread and logs each message addressed to the application
 * itself, then hands it to the router, until the destructor begins the shutdown.
 */
#include "tests/support/RecordingApp.h"

// The thread is the last member, so the log, the router and the flag exist before Run() can
// dispatch anything.
RecordingApp::RecordingApp(std::function<void(BMessage*)> router)
    : BApplication("application/x-vnd.QJ-Harvetone")
    , fRouter(std::move(router))
    , fThread([this] { Run(); })
{
}

RecordingApp::~RecordingApp()
{
    Lock();
    // From here on messages get BApplication's own handling again.
    fStopping = true;
    Unlock();
    Quit();
    fThread.join();
}

MessageLog& RecordingApp::Posts()
{
    Drain(BMessenger(this));
    return fLog;
}

void RecordingApp::DispatchMessage(BMessage* message, BHandler* handler)
{
    if (handler != this || fStopping) {
        BApplication::DispatchMessage(message, handler);
        return;
    }
    fLog.Add(*message);
    if (fRouter)
        fRouter(message);
}
