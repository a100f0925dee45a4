/*
 * Reads contact files into memory by their attributes alone and turns the result into a pop-up
 * menu. Scan runs over the folder's files twice: the first pass creates the groups and keeps each
 * opened node with its group text, the second reads the people and files them under those groups.
 * Menu then builds new items from the stored lists and leaves the lists unchanged.
 */
#include "editors/PeopleList.h"

#include "base/Icons.h"
#include "kit/app/Application.h"
#include "kit/app/Message.h"
#include "kit/interface/Menu.h"
#include "kit/interface/PopUpMenu.h"
#include "kit/storage/Directory.h"
#include "kit/storage/FindDirectory.h"
#include "kit/support/Trace.h"
#include "settings/Settings.h"
#include "widgets/MenuIconItem.h"

#include <algorithm>
#include <array>

namespace {

// Attribute texts are read into buffers of this size, the last byte kept for the end of the text.
constexpr size_t kAttributeBuffer = 1024;
constexpr const char* kIconAttribute = "BEOS:M:STD_ICON";
constexpr const char* kNoGroup = "-no-";

// "friends,work" gives "friends"; without a comma find returns npos and the whole text is the
// label. Spaces are kept, so " work" and "work" are two groups.
std::string FirstGroup(const std::string& groups)
{
    return groups.substr(0, groups.find(','));
}

std::vector<uint8_t> ReadIcon(const BNode& node)
{
    // One byte more than an icon needs, so that an attribute that is too long reads as one byte
    // too many and is refused below instead of passing as an icon cut short.
    std::vector<uint8_t> icon(kMiniIconBytes + 1);
    const ssize_t read = node.ReadAttr(kIconAttribute, B_RAW_TYPE, 0, icon.data(), icon.size());
    if (read != static_cast<ssize_t>(kMiniIconBytes))
        return {};
    icon.resize(kMiniIconBytes);
    return icon;
}

BMenuItem* PersonItem(const PeopleContact& person)
{
    auto* message = new BMessage('L4PE');
    message->AddString("people", person.name);
    message->AddString("mail", person.email);
    message->AddString("group", person.group);
    auto* item = new MenuIconItem(("     " + person.name).c_str(), message, MenuIconItem::kStylePerson);
    item->SetIconData(person.icon.empty() ? IconBits(Icon::PersonSmall) : std::span<const uint8_t>(person.icon));
    item->SetTarget(be_app_messenger);
    return item;
}

} // namespace

std::string PeopleList::FolderPath()
{
    return kit::DirectoryPath(B_USER_DIRECTORY) + "/people";
}

std::string PeopleList::ReadText(const BNode& node, const char* attribute)
{
    std::array<char, kAttributeBuffer> buffer {};
    const ssize_t read = node.ReadAttr(attribute, B_STRING_TYPE, 0, buffer.data(), buffer.size() - 1);
    if (read <= 0)
        return {};
    // Ends at the first zero byte or after the bytes read, so a text stored without its final zero
    // comes out the same.
    return std::string(buffer.data(), std::find(buffer.begin(), buffer.begin() + read, '\0'));
}

PeopleGroup* PeopleList::FindGroup(const std::string& label)
{
    // The pointer leads into fGroups and is good until the next push_back; Scan adds no group
    // during its second pass.
    const auto found = std::ranges::find(fGroups, label, &PeopleGroup::label);
    return found == fGroups.end() ? nullptr : &*found;
}

PeopleList PeopleList::Scan(const std::string& folderPath)
{
    PeopleList list;
    const BDirectory folder(folderPath.c_str());
    // Returning here leaves fLoaded false, which tells a folder that cannot be opened from one
    // without contacts.
    if (folder.InitCheck() != B_OK)
        return list;

    const std::vector<std::string> paths = folder.EntryPaths();
    std::vector<std::pair<BNode, std::string>> files;
    kit::Trace("build groups: \n");
    for (const std::string& path : paths) {
        BNode node(path.c_str());
        std::string groups = ReadText(node, "META:group");
        if (!groups.empty() && !list.FindGroup(FirstGroup(groups)))
            list.fGroups.push_back({ FirstGroup(groups), {} });
        files.emplace_back(std::move(node), std::move(groups));
    }
    kit::Trace("Groups done %zu found \n", list.fGroups.size());

    kit::Trace("fill popupmenu: \n");
    for (const auto& [node, groups] : files) {
        PeopleContact person;
        person.email = ReadText(node, "META:email");
        person.name = ReadText(node, "META:name");
        if (person.email.empty() || person.name.empty())
            continue;
        person.group = groups.empty() ? kNoGroup : groups;
        person.icon = ReadIcon(node);
        // The lookup goes by the file's own text, not by "-no-", so people without a group land in
        // fUngrouped.
        PeopleGroup* group = groups.empty() ? nullptr : list.FindGroup(FirstGroup(groups));
        (group ? group->people : list.fUngrouped).push_back(std::move(person));
        ++list.fCount;
    }
    kit::Trace("fill popupmenu end\n[PersonTank: added %d peoples ]\n", list.fCount);
    list.fLoaded = true;
    return list;
}

std::unique_ptr<BPopUpMenu> PeopleList::Menu() const
{
    auto menu = std::make_unique<BPopUpMenu>("s4p", true, true);
    menu->SetFontSize(FO_SIZE);
    for (const PeopleGroup& group : fGroups) {
        auto* submenu = new BMenu(group.label.c_str());
        submenu->SetFontSize(FO_SIZE);
        for (const PeopleContact& person : group.people)
            submenu->AddItem(PersonItem(person));
        menu->AddItem(submenu);
    }
    for (const PeopleContact& person : fUngrouped)
        menu->AddItem(PersonItem(person));
    return menu;
}
