#pragma once

#include <string>

// One calendar event: a file in the user's events folder.
struct Eventday {
    void PrintToStream() const;

    std::string when; // YYYY/MM/DD HH:MM, local time
    std::string path;
};
