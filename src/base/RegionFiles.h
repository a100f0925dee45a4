#pragma once

#include <memory>
#include <string>
#include <vector>

class BBitmap;

// What the folder "Language" beside the program knows about holiday regions.

// A region that the user has defined: a file with the attributes "LCode" and "L_ASC".
struct OwnRegion {
    std::string code; // at most four characters
    std::string name; // empty when the file has none
    std::string path;
};

std::vector<OwnRegion> OwnRegions();

// The 16 x 16 flag for a region's code. The first that has one wins: the attributes of the file
// "flags_icons", the icons of the user's own regions, and the pictures in the folder "Flags".
std::unique_ptr<BBitmap> FindRegionFlag(const std::string& code);
