#pragma once

#include "kit/storage/Node.h"
#include "tests/support/Sandbox.h"

// Puts a People file into the people folder of the sandbox's home.
inline BNode PutPerson(const std::string& name, const std::string& birthday, const std::string& email = "")
{
    BNode file(PutFile(HomePath("people/" + name), "").c_str());
    file.WriteAttrString("META:name", name);
    file.WriteAttrString("META:birthday", birthday);
    file.WriteAttrString("META:email", email);
    return file;
}
