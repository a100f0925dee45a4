/*
 * Shows a notice by running notify-send, with a BAlert as the fallback. The content passes through
 * AsBody so that it appears as written.
 */
#include "kit/desktop/Notification.h"

#include "kit/interface/Alert.h"
#include "kit/support/MarkupText.h"
#include "kit/support/Spawn.h"

namespace kit {

namespace {

// notify-send expands backslash escapes in the body, and the service then reads it as markup.
std::string AsBody(const std::string& text)
{
    std::string body;
    // The markup is made first, then each backslash is doubled, so that the \n in C:\new does not
    // become a line break.
    for (char c : AsMarkupText(text))
        body.append(c == '\\' ? 2 : 1, c);
    return body;
}

}

status_t DesktopNotification::Send() const
{
    kit::Arguments arguments { "notify-send", "--app-name=" + application };
    if (!iconPath.empty())
        arguments.push_back("--icon=" + iconPath);
    // After "--" a title that starts with a dash is not taken for an option.
    arguments.insert(arguments.end(), { "--", title.empty() ? application : title, AsBody(content) });
    return kit::RunProgram(arguments);
}

void DesktopNotification::SendOrAlert() const
{
    if (Send() == B_OK)
        return;
    const std::string text = title.empty() ? content : title + '\n' + content;
    (new BAlert(application.c_str(), text.c_str(), "OK"))->Go();
}

}
