#pragma once

#include <string>
#include <string_view>

namespace kit {

// Plain text as element content, for the desktop's XML files and the markup of its notices.
inline std::string AsMarkupText(std::string_view text)
{
    std::string markup;
    for (char c : text) {
        if (c == '&')
            markup += "&amp;";
        else if (c == '<')
            markup += "&lt;";
        else if (c == '>')
            markup += "&gt;";
        else
            markup += c;
    }
    return markup;
}

}
