#pragma once

#include "kit/support/SupportDefs.h"

#include <ctime>
#include <string>
#include <vector>

struct HelpPage {
    std::string path;
    time_t changed = 0;
};

// The path of the newest page in the folder of the language ("de", "fr", else "en"), unless an
// English page found before it is as new; otherwise of the first English page; otherwise empty.
std::string ChooseHelpPage(const std::vector<HelpPage>& found, int32 languageCode);

// Finds the help page in the language of the preferences and opens it; an alert when there is none.
void FindSomeReadMe();
