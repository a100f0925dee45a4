#pragma once

#include <string>
#include <string_view>

// A project's name as the user typed it: without ".hvn", and cut to the longest name the lists keep.
std::string ProjectNameOf(std::string_view text);

// Whether a name can stand for a file in the projects folder: a slash would lead out of the folder, and a
// leading point would hide the file.
bool IsProjectFileName(std::string_view name);
