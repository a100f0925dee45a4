#pragma once

#include <string>
#include <vector>

// Stands on PATH in place of an outside program and records how it was called.
class FakeProgram {
public:
    // Standard input is only read when asked for: a program started in the background shares the test's own.
    explicit FakeProgram(const std::string& name, int exitStatus = 0, bool readsInput = false);
    ~FakeProgram();

    // The arguments of each finished call so far.
    std::vector<std::vector<std::string>> Calls() const;
    // Waits for the call with this index and answers its arguments; the test fails when it does not come.
    std::vector<std::string> WaitForCall(size_t index = 0) const;
    // The standard input of all calls.
    std::string Input() const;

private:
    const std::string fPath;
    const std::string fHidden;
};
