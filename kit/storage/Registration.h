#pragma once

#include "kit/support/SupportDefs.h"

#include <string>
#include <vector>

class BBitmap;

namespace kit {

// Tells the desktop about file types and their application, through the freedesktop.org files in the user's
// data folder. Only a file that has changed is written, and only then are the desktop's caches rebuilt.
// Types and extensions must be plain words, as BMimeType ensures.

status_t RegisterFileType(
    const std::string& type, const std::string& description, const std::vector<std::string>& extensions);
status_t RegisterFileTypeIcon(const std::string& type, const BBitmap& icon);

// The application appears in the desktop's menu, with the icon of its first type.
status_t RegisterApplication(
    const std::string& name, const std::string& executable, const std::vector<std::string>& types);

}
