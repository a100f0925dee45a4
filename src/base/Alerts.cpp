/*
 * Both calls show a BAlert with the project lock released until it is answered.
 */
#include "base/Alerts.h"

#include "base/ProjectLock.h"
#include "kit/interface/Alert.h"

#include <algorithm>

int32_t AnyAlert(const std::string& text, const char* button)
{
    return AskQuestion(text, button, nullptr);
}

int32_t AskQuestion(const std::string& text, const char* button0, const char* button1, const char* button2)
{
    ProjectLock::Released released;
    auto* alert = new BAlert(
        "-----aA-----", text.c_str(), button0, button1, button2, B_WIDTH_AS_USUAL, B_OFFSET_SPACING, B_WARNING_ALERT);
    // Index 0 is also the answer for a dismissed alert, so button0 should be the choice that
    // changes nothing.
    alert->SetShortcut(0, B_ESCAPE);
    // Closing the alert without a button counts as Escape.
    return std::max(alert->Go(), 0);
}
