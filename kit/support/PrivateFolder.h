#pragma once

#include "kit/support/SupportDefs.h"

#include <string>

namespace kit {

// Makes the folder when it is missing, with mode 0700, and checks it before each use, since a folder in a shared
// place can be taken by another user first: it must be a folder and no link, belong to the effective user, and give
// group and others no permission. Answers B_FOLDER_NOT_PRIVATE when it does not. Its parent must exist.
status_t MakePrivateFolder(const std::string& path);

}
