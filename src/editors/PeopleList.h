#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class BNode;
class BPopUpMenu;

// A contact of the People folder that can fill a worker: it has a name and an e-mail address.
struct PeopleContact {
    std::string name;
    std::string email;
    std::string group; // the whole group text, several groups separated by commas; "-no-" for none
    std::vector<uint8_t> icon; // the file's own 16 x 16 icon, 256 colour-map indices, or empty
};

// The contacts of a folder whose first group is the same, in folder order.
struct PeopleGroup {
    std::string label;
    std::vector<PeopleContact> people;
};

// The People folder as it was read: first the groups, in the folder order of their first members, then the
// people without a group. A group whose files all lack an address or a name stays, empty.
class PeopleList {
public:
    // The folder "people" in the user's home folder.
    static std::string FolderPath();

    // Reads the folder's contact files; nothing is loaded when it cannot be opened.
    static PeopleList Scan(const std::string& folder);

    // Up to 1023 bytes of a string attribute, cut at its end; empty when there is none or it is damaged.
    static std::string ReadText(const BNode& node, const char* attribute);

    bool Loaded() const { return fLoaded; }
    int32_t Count() const { return fCount; }
    const std::vector<PeopleGroup>& Groups() const { return fGroups; }
    const std::vector<PeopleContact>& Ungrouped() const { return fUngrouped; }

    // A pop-up of the people with one submenu a group. Each item posts 'L4PE' with "people", "mail" and
    // "group" to the application.
    std::unique_ptr<BPopUpMenu> Menu() const;

private:
    PeopleGroup* FindGroup(const std::string& label);

    bool fLoaded = false;
    int32_t fCount = 0;
    std::vector<PeopleGroup> fGroups;
    std::vector<PeopleContact> fUngrouped;
};
