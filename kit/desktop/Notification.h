#pragma once

#include "kit/support/SupportDefs.h"

#include <string>

namespace kit {

// A short notice shown by the desktop's notification service. All fields are plain text.
struct DesktopNotification {
    std::string application;
    std::string title; // the application's name stands in for an empty one
    std::string content;
    std::string iconPath; // may be empty

    // Fails when there is no notification service, so that the caller can word an alert of its own.
    status_t Send() const;

    // Falls back to an alert, and waits on it.
    void SendOrAlert() const;
};

}
