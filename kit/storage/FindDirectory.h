#pragma once

#include "kit/support/SupportDefs.h"

#include <string>

class BPath;

// The one place where the program's folders are mapped to the Linux desktop's conventions.
enum directory_which {
    B_USER_DIRECTORY, // $HOME
    B_USER_SETTINGS_DIRECTORY, // $XDG_CONFIG_HOME, else ~/.config
    B_USER_DATA_DIRECTORY, // $XDG_DATA_HOME, else ~/.local/share
    // The user's own folder for temporary files: NAME under $XDG_RUNTIME_DIR, else NAME-USER in $TMPDIR or /tmp,
    // where NAME is the program's name in lower case. Use it through UseTemporaryFolder.
    B_SYSTEM_TEMP_DIRECTORY,

    // The writable folder that holds the program's resources and data: the executable's folder when
    // it is writable and holds the resources, otherwise B_PROGRAM_DATA_DIRECTORY, which
    // is made and given the resources it lacks when it is first asked for.
    B_PROGRAM_DIRECTORY,

    B_PROGRAM_DATA_DIRECTORY, // the folder named after the program in the user's data folder
    B_SHARED_PROJECTS_DIRECTORY, // "shared" in B_PROGRAM_DATA_DIRECTORY
};

namespace kit {

// The folder's absolute path, without a final slash. The folder need not exist.
std::string DirectoryPath(directory_which which);

// The temporary folder's path; the folder is made when it is missing, and checked (MakePrivateFolder) each time.
// B_FOLDER_NOT_PRIVATE when another user has taken its place: nothing may then be written there.
status_t UseTemporaryFolder(std::string& path);

}

// As DirectoryPath; with `create`, a missing folder is made, together with its parents.
status_t find_directory(directory_which which, BPath* path, bool create = false);
