#pragma once

#include <string>

namespace kit {

// The language and country of the user's messages as four characters: "deDE" for de_DE.UTF-8.
// Taken from LC_ALL, LC_MESSAGES or LANG; empty when they name no such pair, as "C" does.
std::string SystemLanguageCode();

}
