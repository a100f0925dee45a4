#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kit {

// The paths of the files on this machine that a text/uri-list names. Everything else is left out.
std::vector<std::string> LocalPathsOfUriList(std::string_view list);

}
