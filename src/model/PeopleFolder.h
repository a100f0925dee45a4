#pragma once

#include <map>
#include <string>
#include <utility>

// The People files in the user's folder "people", as they were when this was made.
class PeopleFolder {
public:
    PeopleFolder();

    // The path of the first file with exactly this name and address; empty when there is none.
    std::string Find(const std::string& name, const std::string& email) const;

private:
    std::map<std::pair<std::string, std::string>, std::string> fPaths;
};
