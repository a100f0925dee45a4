#pragma once

#include <cstdint>
#include <string>

// Alerts that block the calling thread, whichever it is, until a button is pressed. The project
// lock is released meanwhile, so records may have changed or gone when they return.

inline constexpr const char* kOkButton = "  OK  ";

// Shows a warning with one button and answers its index, 0.
int32_t AnyAlert(const std::string& text, const char* button = kOkButton);

// Asks a question and answers the index of the pressed button, counted from the left. The last
// button is the default one; Escape presses the first.
int32_t AskQuestion(const std::string& text, const char* button0, const char* button1, const char* button2 = nullptr);
