#pragma once

#include "app/WQApp.h"
#include "kit/testing/AlertDriver.h"
#include "tests/support/FixedClock.h"
#include "tests/support/MessageLog.h"

#include <future>
#include <gtest/gtest.h>

// The whole program, headless, with its application object in a thread of its own.
class RunningProgram : public testing::Test {
protected:
    RunningProgram();
    ~RunningProgram() override;

    // These return when the program has come to rest.
    void Post(uint32 what) { Post(BMessage(what)); }
    void Post(const BMessage&);
    void Post(uint32 what, const char* field, const std::string& text);
    void OpenFile(const std::string& path);
    // Opens a copy of the sample project in the home folder and answers its path.
    std::string OpenSample();

    bool WaitForExit();

    BWindow* Calendar() const { return fCalendar; }
    // 0 while no project is open.
    static size_t WorkerCount();
    static size_t WorkerCountIn(const std::string& path);
    static std::string Defs(const std::string& leaf);

    FixedClock clock;
    kit::AlertDriver alerts;
    // What the router hands to SendToClass, with the window class in "class".
    MessageLog routed;

private:
    BWindow* fCalendar;
    std::future<void> fRun;
};
