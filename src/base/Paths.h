#pragma once

#include <string>
#include <string_view>
#include <sys/types.h>

// The folder part of file, then folder and a slash, then name and extension; an empty argument
// is left out. BuildPath("/apps/Harvetone", "defs", "List", ".txt") is "/apps/defs/List.txt".
std::string BuildPath(
    std::string_view file, std::string_view folder, std::string_view name = {}, std::string_view extension = {});

// BuildPath from the program's own file, path2app.
std::string PathBesideProgram(std::string_view folder, std::string_view name = {}, std::string_view extension = {});

// folder + "/" + name + extension, making every missing level of folder. Empty without a folder.
std::string GetPathHVN(std::string_view folder, std::string_view name, std::string_view extension = {});

// A file in this edition's settings folder, which is made when it is missing. Empty when the user
// has no settings folder.
std::string SettingsFilePath(std::string_view name);

// A file in the user's own folder for temporary files, where the HTML order table and the snapshot that it
// shows lie side by side. Empty, after a trace line, when that folder is another user's or open to others
// (kit::UseTemporaryFolder).
std::string TemporaryFilePath(std::string_view name);
inline constexpr mode_t kTemporaryFileMode = 0600;

// True when the file can be opened for reading.
bool IfExist(const std::string& path);

// Makes the folders "templates" and "defs" beside the program when they are missing.
void MakeProgramFolders();
