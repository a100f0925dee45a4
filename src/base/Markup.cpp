/*
 * Escapes in a single pass over the input, so the ampersands it writes are not escaped again.
 */
#include "base/Markup.h"

namespace {

bool IsForbiddenControl(unsigned char c)
{
    // The unsigned parameter matters: as negative chars, the bytes of UTF-8 sequences would count
    // as control characters.
    return c < ' ' && c != '\t' && c != '\n' && c != '\r';
}

}

std::string EscapeMarkup(std::string_view text)
{
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        case '\'':
            escaped += "&#39;";
            break;
        default:
            if (!IsForbiddenControl(c))
                escaped += c;
        }
    }
    return escaped;
}
