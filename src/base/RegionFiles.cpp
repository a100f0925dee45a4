/*
 * Lists the language files beside the program and finds a flag for a region code. FindRegionFlag
 * tries three sources in turn: the attributes of one flags file, the icons of the language files
 * and a folder of pictures. The first bitmap that can be read wins and belongs to the caller.
 */
#include "base/RegionFiles.h"

#include "base/Icons.h"
#include "base/Paths.h"
#include "base/Text.h"
#include "kit/interface/Bitmap.h"
#include "kit/storage/Directory.h"
#include "kit/storage/NodeInfo.h"
#include "kit/support/Trace.h"

#include <filesystem>

namespace {

constexpr const char* kLanguageFolder = "Language";
constexpr size_t kCodeLength = 4;
constexpr size_t kMaxNameLength = 1023;
constexpr size_t kLeastTextLength = 2;

// Empty when the attribute is missing or too short to mean anything.
std::string TextAttribute(const BNode& node, const char* name, size_t maxLength)
{
    // A missing attribute and one of a single byte both end up as an empty string.
    const std::string text = node.ReadAttrString(name).value_or("");
    return text.size() < kLeastTextLength ? "" : CutText(text, maxLength);
}

std::unique_ptr<BBitmap> FlagFromFlagsFile(const std::string& code)
{
    const BNode flags(PathBesideProgram(kLanguageFolder, "flags_icons").c_str());
    // The code itself is the attribute's name, so an empty one cannot be looked up.
    if (flags.InitCheck() != B_OK || code.empty())
        return nullptr;
    std::unique_ptr<BBitmap> flag = ReadMiniIcon(flags, code.c_str());
    if (!flag)
        kit::Trace("'%s' n/a ", code.c_str());
    return flag;
}

std::unique_ptr<BBitmap> FlagOfOwnRegion(const std::string& code)
{
    for (const OwnRegion& region : OwnRegions()) {
        // The file's code need only be part of the wanted one: a file for "DE" also serves "deDE".
        if (!Contains(code, region.code))
            continue;
        if (std::unique_ptr<BBitmap> flag = ReadMiniIcon(BNode(region.path.c_str()), kit::kMiniIconAttribute)) {
            kit::Trace("..extern found\n");
            return flag;
        }
    }
    return nullptr;
}

// A picture is named after a country, so "DE.png" serves every language spoken there.
std::unique_ptr<BBitmap> FlagFromPictures(const std::string& code)
{
    for (const std::string& path : BDirectory(PathBesideProgram(kLanguageFolder, "Flags").c_str()).EntryPaths()) {
        const std::string name = std::filesystem::path(path).stem();
        // Compares the last two characters of the name, so "DE.png" fits "deDE". The length test
        // comes first because substr would throw for a shorter name.
        if (name.size() < 2 || Contains(path, ".small.") || !Contains(code, name.substr(name.size() - 2)))
            continue;
        if (std::unique_ptr<BBitmap> flag = LoadMiniIcon(path))
            return flag;
    }
    return nullptr;
}

}

std::vector<OwnRegion> OwnRegions()
{
    std::vector<OwnRegion> regions;
    for (const std::string& path : BDirectory(PathBesideProgram(kLanguageFolder).c_str()).EntryPaths()) {
        const BNode file(path.c_str());
        // Folders such as "Flags" get an empty code here and are left out below.
        const std::string code = file.IsFile() ? TextAttribute(file, "L_ASC", kCodeLength) : "";
        // An empty code would be contained in every other, and FlagOfOwnRegion would then take
        // this file for any region.
        if (!code.empty())
            regions.push_back({ code, TextAttribute(file, "LCode", kMaxNameLength), path });
    }
    return regions;
}

std::unique_ptr<BBitmap> FindRegionFlag(const std::string& code)
{
    // The order is the priority: pictures are read only when neither kind of attribute gave a
    // flag.
    for (auto source : { FlagFromFlagsFile, FlagOfOwnRegion, FlagFromPictures }) {
        if (std::unique_ptr<BBitmap> flag = source(code))
            return flag;
    }
    kit::Trace("NO IMAGE '%s' :(\n", code.c_str());
    return nullptr;
}
