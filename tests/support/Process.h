#pragma once

#include "kit/support/Spawn.h"

#include <optional>

// Runs a program to its end and answers its standard output; the test fails unless it exits with 0.
std::string OutputOf(const kit::Arguments&, std::string_view input = {});

// A program in the background, with this process's environment. It is killed with the object, and when the test
// process dies.
class Process {
public:
    explicit Process(const kit::Arguments&);
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    pid_t Id() const { return fId; }
    void Signal(int number);
    bool IsRunning();
    // The exit status, 128 + the number of the signal that ended it, or -1 when it does not end in time.
    int Wait();

    // What it has written to standard output and standard error so far.
    std::string Output() const;

private:
    std::string fLog;
    pid_t fId;
    std::optional<int> fStatus;
};
