#pragma once

#include "kit/app/Application.h"
#include "tests/support/MessageLog.h"

#include <functional>
#include <thread>

// An application object that runs in a thread of its own and records what is posted to it.
class RecordingApp final : public BApplication {
public:
    // The router, if any, then gets each message in the application's thread.
    explicit RecordingApp(std::function<void(BMessage*)> router = {});
    ~RecordingApp() override;

    // Everything posted so far: this first waits for the queue.
    MessageLog& Posts();

private:
    void DispatchMessage(BMessage*, BHandler*) override;

    const std::function<void(BMessage*)> fRouter;
    MessageLog fLog;
    bool fStopping = false;
    std::thread fThread;
};
