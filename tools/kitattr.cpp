// Lists, reads, writes and removes the attributes that the kit keeps with a file.

#include "base/ProgramIdentity.h"
#include "kit/storage/AtomicFile.h"
#include "kit/storage/AttributeFile.h"
#include "kit/storage/AttributeText.h"
#include "kit/storage/Node.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

constexpr const char* kUsage = "usage: kitattr list FILE\n"
                               "       kitattr get FILE NAME\n"
                               "       kitattr set [-t TYPE] FILE NAME VALUE\n"
                               "       kitattr rm FILE NAME\n"
                               "TYPE is string (the default), mime, int32, int64, float, double, bool (0 or 1),\n"
                               "rect (\"left top right bottom\") or raw (VALUE names the file that holds the bytes).\n";

// The order matters, since main returns these as exit codes: 0, 1 and 2.
enum ExitStatus { kSuccess, kFailure, kBadUsage };

status_t List(const BNode& node)
{
    kit::AttributeMap attributes;
    const status_t status = kit::LoadAttributes(node.Path(), attributes);
    for (const auto& [name, attribute] : attributes)
        std::printf("%-6s %6zu  %s\n", kit::AttributeTextTypeWithCode(attribute.type).name.data(),
            attribute.value.size(), name.c_str());
    // Whatever was loaded has been printed by now, even if the status is an error.
    return status;
}

status_t Get(const BNode& node, const char* name)
{
    attr_info info;
    if (const status_t status = node.GetAttrInfo(name, &info); status != B_OK)
        return status;
    // The buffer takes its size from the attribute's info, so that call has to come first.
    std::string bytes(info.size, '\0');
    node.ReadAttr(name, info.type, 0, bytes.data(), bytes.size());

    const auto text = kit::AttributeTextTypeWithCode(info.type).show(bytes);
    if (!text)
        return B_BAD_DATA;
    // Written by length, so zero bytes inside a value come through, and no newline is added.
    std::fwrite(text->data(), 1, text->size(), stdout);
    return B_OK;
}

status_t Set(BNode& node, const char* name, const kit::AttributeTextType& type, const std::string& text)
{
    // Parsing comes before writing, so text that does not fit the type leaves the attribute as it
    // was.
    const auto bytes = type.parse(text);
    if (!bytes)
        return B_BAD_VALUE;
    // A count of bytes or a negative error comes back. The count must become B_OK, because Report
    // takes any other value for a failure: 4 bytes written would otherwise exit with 1.
    const ssize_t written = node.WriteAttr(name, type.code, 0, bytes->data(), bytes->size());
    return written < 0 ? static_cast<status_t>(written) : B_OK;
}

// `words` are the command, the file and the command's further arguments. None when they fit no command.
std::optional<status_t> Run(const std::vector<std::string>& words, BNode& node, const kit::AttributeTextType& type)
{
    // The counts include the command and the file, and checking them first keeps words[2] and
    // words[3] within range.
    if (words[0] == "list" && words.size() == 2)
        return List(node);
    if (words[0] == "get" && words.size() == 3)
        return Get(node, words[2].c_str());
    if (words[0] == "set" && words.size() == 4)
        return Set(node, words[2].c_str(), type, words[3]);
    if (words[0] == "rm" && words.size() == 3)
        return node.RemoveAttr(words[2].c_str());
    // Unlike an error status, this makes main print the usage and exit with 2.
    return std::nullopt;
}

int Usage()
{
    std::fputs(kUsage, stderr);
    return kBadUsage;
}

int Report(const std::string& subject, status_t status)
{
    if (status != B_OK)
        std::fprintf(stderr, "kitattr: %s: %s\n", subject.c_str(), kit::status_text(status));
    return status == B_OK ? kSuccess : kFailure;
}

}

int main(int argc, char** argv)
{
    UseProgramIdentity();
    std::vector<std::string> words(argv + 1, argv + argc);
    const std::span<const kit::AttributeTextType> types = kit::AttributeTextTypes();
    // Without -t the first entry of the table applies, so that entry has to be the default type.
    auto type = types.begin();
    if (words.size() > 2 && words[0] == "set" && words[1] == "-t") {
        type = std::ranges::find(types, words[2], &kit::AttributeTextType::name);
        // Drops -t and its TYPE once the type is looked up: "set -t int32 F N 5" becomes "set F N
        // 5", the four words Run expects.
        words.erase(words.begin() + 1, words.begin() + 3);
    }
    // An unknown type name leaves the end iterator, which must not reach the dereference below.
    if (words.size() < 2 || type == types.end())
        return Usage();

    // The file is opened before the command is checked, so a file that fails to open is reported
    // ahead of a misspelt command.
    BNode node(words[1].c_str());
    if (node.InitCheck() != B_OK)
        return Report(words[1], node.InitCheck());
    const auto status = Run(words, node, *type);
    if (!status)
        return Usage();
    return Report(words.size() > 2 ? words[1] + ": " + words[2] : words[1], *status);
}
