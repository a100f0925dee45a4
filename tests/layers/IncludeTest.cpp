// The layers of the code point one way. This reads every include of the program's, the kit's, the tools' and the
// benchmarks' sources and fails, naming the file and the line, on an edge between folders that the table below
// does not list. Including a header of one's own folder is always allowed.

#include "tests/support/Sandbox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// Headers of plain values, which include nothing but the kit's support and each other: any folder of the kit may
// include them.
const std::set<std::string> kValueHeaders = { "kit/interface/GraphicsDefs.h", "kit/interface/InterfaceDefs.h",
    "kit/interface/KeyCodes.h", "kit/interface/PixelRect.h", "kit/interface/Point.h", "kit/interface/Rect.h",
    "kit/interface/WindowDefs.h", "kit/storage/EntryRef.h" };

using Folders = std::set<std::string>;

const Folders kKit = { "kit/app", "kit/backend", "kit/codecs", "kit/desktop", "kit/interface", "kit/mail", "kit/print",
    "kit/storage", "kit/support", "kit/tracker", "kit/translation" };

Folders Union(std::initializer_list<Folders> parts)
{
    Folders all;
    for (const Folders& part : parts)
        all.insert(part.begin(), part.end());
    return all;
}

// From the floor to the roof: each folder of the program may include those of the folders below it, and the kit
// (but for the kit's test drivers).
std::map<std::string, Folders> ProgramTable()
{
    std::map<std::string, Folders> table;
    table["src/base"] = kKit;
    table["src/settings"] = Union({ table["src/base"], { "src/base" } });
    table["src/model"] = Union({ table["src/settings"], { "src/settings" } });
    table["src/exchange"] = Union({ table["src/model"], { "src/model" } });
    table["src/reports"] = Union({ table["src/model"], { "src/model" } });
    table["src/widgets"] = Union({ table["src/exchange"], { "src/exchange", "src/reports" } });
    // Of the windows, the calendar opens the card, and the other windows use the calendar's tool bar and rows.
    table["src/config"] = Union({ table["src/widgets"], { "src/widgets" } });
    table["src/timeline"] = Union({ table["src/config"], { "src/config" } });
    table["src/editors"] = Union({ table["src/timeline"], { "src/timeline" } });
    table["src/stats"] = Union({ table["src/timeline"], { "src/timeline" } });
    table["src/app"] = Union({ table["src/editors"], { "src/editors", "src/stats" } });
    return table;
}

std::map<std::string, Folders> Table()
{
    std::map<std::string, Folders> table = ProgramTable();
    const Folders program = Union({ table["src/app"], { "src/app" } });

    // The kit from its floor up. The platform's own classes need each other in three places, which the value
    // headers below make possible without a circle: a message carries points, rects and entry refs, which the
    // interface and storage define; the backends draw and place what the interface describes.
    table["kit/support"] = {};
    table["kit/app"] = { "kit/support" };
    table["kit/backend"] = { "kit/support", "kit/app" };
    table["kit/interface"] = { "kit/support", "kit/app", "kit/backend" };
    table["kit/codecs"] = { "kit/support", "kit/interface" };
    table["kit/storage"] = { "kit/support", "kit/app", "kit/interface", "kit/codecs" };
    table["kit/translation"] = { "kit/support", "kit/interface", "kit/codecs", "kit/storage" };
    table["kit/mail"] = { "kit/support", "kit/storage" };
    table["kit/print"] = { "kit/support", "kit/app", "kit/interface", "kit/storage" };
    table["kit/tracker"] = { "kit/support", "kit/app", "kit/interface", "kit/storage" };
    table["kit/desktop"] = { "kit/support", "kit/app", "kit/backend", "kit/interface", "kit/translation" };
    table["kit/testing"] = kKit;

    // The tools are programs of their own; the gallery shows the kit's and the program's widgets.
    table["tools"] = Union({ program, { "tools/almanac", "tools/icons" } });
    table["tools/almanac"] = {};
    table["tools/icons"] = Union({ program, { "tools/almanac" } });
    table["tools/gallery"] = Union({ table["src/widgets"], { "src/widgets", "kit/testing", "tools/icons" } });
    table["bench"] = Union({ program, { "kit/testing", "tests/support" } });
    return table;
}

// "kit/interface/View.cpp" is in "kit/interface", "src/model/Order.h" in "src/model", "tools/kitattr.cpp" in "tools".
std::string FolderOf(const std::filesystem::path& relative)
{
    const std::filesystem::path parent = relative.parent_path();
    auto part = parent.begin();
    std::string folder = part->string();
    if (++part != parent.end())
        folder += "/" + part->string();
    return folder;
}

// The program's headers are included from src/, all others from the top.
std::string FolderOfInclude(const std::string& include)
{
    const std::string folder = FolderOf(include);
    const bool fromTop = folder.starts_with("kit") || folder.starts_with("tests") || folder.starts_with("tools")
        || folder.starts_with("bench");
    return fromTop ? folder : "src/" + folder;
}

// The header of a line such as `#include "kit/app/Looper.h"`; empty for any other line.
std::string QuotedInclude(std::string_view line)
{
    const auto skipBlanks = [&] { line.remove_prefix(std::min(line.find_first_not_of(" \t"), line.size())); };
    skipBlanks();
    if (!line.starts_with('#'))
        return {};
    line.remove_prefix(1);
    skipBlanks();
    if (!line.starts_with("include"))
        return {};
    line.remove_prefix(std::string_view("include").size());
    skipBlanks();
    const size_t end = line.find('"', 1);
    if (!line.starts_with('"') || end == std::string_view::npos)
        return {};
    return std::string(line.substr(1, end - 1));
}

struct Include {
    std::string file;
    int line;
    std::string folder;
    std::string target;
    std::string header = {};
};

std::vector<Include> IncludesIn(const std::string& top)
{
    std::vector<Include> includes;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(SourcePath(top))) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h"))
            continue;
        const std::filesystem::path relative = std::filesystem::relative(entry.path(), SourcePath(""));
        std::ifstream file(entry.path());
        std::string text;
        for (int line = 1; std::getline(file, text); ++line) {
            if (const std::string header = QuotedInclude(text); !header.empty())
                includes.push_back({ relative.string(), line, FolderOf(relative), FolderOfInclude(header), header });
        }
    }
    return includes;
}

std::vector<std::string> Violations(const std::vector<Include>& includes, const std::map<std::string, Folders>& table)
{
    std::vector<std::string> found;
    for (const Include& include : includes) {
        if (include.target == include.folder)
            continue;
        if (include.folder.starts_with("kit/") && kValueHeaders.contains(include.header))
            continue;
        const auto allowed = table.find(include.folder);
        if (allowed != table.end() && allowed->second.contains(include.target))
            continue;
        found.push_back(
            include.file + ":" + std::to_string(include.line) + ": " + include.folder + " includes " + include.target);
    }
    return found;
}

std::string Lines(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

}

TEST(Layers, EveryIncludeFollowsTheTable)
{
    const std::map<std::string, Folders> table = Table();
    for (const char* top : { "kit", "src", "tools", "bench" }) {
        const std::vector<Include> includes = IncludesIn(top);
        EXPECT_GT(includes.size(), 10u) << top << " was not read";
        EXPECT_EQ(Lines(Violations(includes, table)), "") << "in " << top;
    }
}

TEST(Layers, TheTableHasNoCircleBetweenFolders)
{
    const std::map<std::string, Folders> table = Table();
    for (const auto& [folder, below] : table) {
        for (const std::string& other : below) {
            const auto back = table.find(other);
            EXPECT_FALSE(back != table.end() && back->second.contains(folder)) << folder << " <-> " << other;
        }
    }
}

TEST(Layers, AnEdgeUpwardsIsFound)
{
    const std::vector<Include> upward = {
        { "src/model/Order.cpp", 3, "src/model", "src/widgets" },
        { "src/base/Text.cpp", 4, "src/base", "src/settings" },
        { "kit/app/Looper.cpp", 5, "kit/app", "src/base" },
        { "src/timeline/CalView.cpp", 6, "src/timeline", "kit/testing" },
        { "src/editors/OrderWindow.cpp", 7, "src/editors", "src/stats" },
        { "kit/backend/x11/X11Window.cpp", 8, "kit/backend", "kit/interface", "kit/interface/Window.h" },
        { "kit/support/Locker.h", 9, "kit/support", "kit/app", "kit/app/Looper.h" },
    };
    EXPECT_EQ(Violations(upward, Table()).size(), upward.size());
    EXPECT_EQ(
        Lines(Violations({ { "src/app/WQApp.cpp", 1, "src/app", "src/model" },
                             { "kit/backend/Backend.h", 2, "kit/backend", "kit/interface", "kit/interface/Rect.h" } },
            Table())),
        "");
}
