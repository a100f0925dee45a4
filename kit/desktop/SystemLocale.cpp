/*
 * Reduces the locale in the environment to a four-character code. The first variable that is not
 * empty decides, even if it yields no code.
 */
#include "kit/desktop/SystemLocale.h"

#include <cstdlib>
#include <string_view>

namespace kit {

namespace {

std::string_view MessageLocale()
{
    for (const char* variable : { "LC_ALL", "LC_MESSAGES", "LANG" }) {
        if (const char* value = getenv(variable); value != nullptr && *value != '\0')
            return value;
    }
    return {};
}

}

std::string SystemLanguageCode()
{
    std::string_view locale = MessageLocale();
    // de_DE.UTF-8 and de_DE@euro both become de_DE.
    locale = locale.substr(0, locale.find_first_of(".@"));
    if (locale.size() != 5 || locale[2] != '_')
        return {};
    return std::string(locale).erase(2, 1);
}

}
