#include "base/Alerts.h"

#include "base/ProjectLock.h"
#include "kit/interface/Alert.h"

namespace {

BAlert* MakeAlert(const std::string& text, const char* button0, const char* button1, const char* button2)
{
    return new BAlert("-----aA-----", text.c_str(), button0, button1, button2, B_WIDTH_AS_USUAL,
        B_OFFSET_SPACING, B_WARNING_ALERT);
}

}

int32_t AnyAlert(const std::string& text, const char* button)
{
    AskQuestion(text, button, nullptr);
    return 0;
}

int32_t AskQuestion(const std::string& text, const char* button0, const char* button1, const char* button2)
{
    ProjectLock::Released released;
    BAlert* alert = MakeAlert(text, button0, button1, button2);
    alert->SetShortcut(0, B_ESCAPE);
    return alert->Go();
}
