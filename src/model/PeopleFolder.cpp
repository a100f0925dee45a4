/*
 * Reads the mail address and name of each entry in the people folder once, on construction, so
 * that Find works from memory alone.
 */
#include "model/PeopleFolder.h"

#include "kit/storage/Directory.h"
#include "kit/storage/FindDirectory.h"

PeopleFolder::PeopleFolder()
{
    const BDirectory folder((kit::DirectoryPath(B_USER_DIRECTORY) + "/people").c_str());
    for (const std::string& path : folder.EntryPaths()) {
        const BNode node(path.c_str());
        const std::string email = node.ReadAttrString("META:email").value_or("");
        if (email.empty())
            continue;
        // try_emplace keeps a path that is already there, so among files with equal name and
        // address the first one listed wins.
        if (const auto name = node.ReadAttrString("META:name"))
            fPaths.try_emplace({ *name, email }, path);
    }
}

std::string PeopleFolder::Find(const std::string& name, const std::string& email) const
{
    const auto found = fPaths.find({ name, email });
    return found != fPaths.end() ? found->second : std::string();
}
