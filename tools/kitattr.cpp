// Lists, reads, writes and removes the attributes that the kit keeps with a file.

#include "base/ProgramIdentity.h"
#include "kit/storage/AtomicFile.h"
#include "kit/storage/AttributeFile.h"
#include "kit/storage/Node.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <sstream>
#include <vector>

namespace {

constexpr const char* kUsage = "usage: kitattr list FILE\n"
                               "       kitattr get FILE NAME\n"
                               "       kitattr set [-t TYPE] FILE NAME VALUE\n"
                               "       kitattr rm FILE NAME\n"
                               "TYPE is string (the default), mime, int32, int64, float, double, bool (0 or 1),\n"
                               "rect (\"left top right bottom\") or raw (VALUE names the file that holds the bytes).\n";

enum ExitStatus { kSuccess, kFailure, kBadUsage };

std::optional<std::string> ParseText(const std::string& text)
{
    return text + '\0';
}

std::optional<std::string> ShowText(const std::string& bytes)
{
    return bytes.substr(0, bytes.find('\0')) + '\n';
}

template <typename Number, int count = 1> std::optional<std::string> ParseNumbers(const std::string& text)
{
    std::istringstream words(text);
    Number numbers[count];
    for (Number& number : numbers)
        words >> number;
    if (std::string rest; !words || words >> rest)
        return std::nullopt;
    return std::string(reinterpret_cast<const char*>(numbers), sizeof numbers);
}

template <typename Number, int count = 1> std::optional<std::string> ShowNumbers(const std::string& bytes)
{
    Number numbers[count];
    if (bytes.size() != sizeof numbers)
        return std::nullopt;
    std::memcpy(numbers, bytes.data(), sizeof numbers);
    std::ostringstream text;
    for (int i = 0; i < count; ++i)
        text << +numbers[i] << (i + 1 < count ? ' ' : '\n');
    return text.str();
}

std::optional<std::string> ReadBytes(const std::string& path)
{
    std::string bytes;
    return kit::ReadWholeFile(path, bytes) == B_OK ? std::optional(bytes) : std::nullopt;
}

std::optional<std::string> ShowBytes(const std::string& bytes)
{
    return bytes;
}

struct ValueType {
    std::string_view name;
    type_code code;
    std::optional<std::string> (*parse)(const std::string&);
    std::optional<std::string> (*show)(const std::string&);
};

constexpr ValueType kTypes[] = {
    { "string", B_STRING_TYPE, ParseText, ShowText },
    { "mime", B_MIME_STRING_TYPE, ParseText, ShowText },
    { "int32", B_INT32_TYPE, ParseNumbers<int32>, ShowNumbers<int32> },
    { "int64", B_INT64_TYPE, ParseNumbers<int64>, ShowNumbers<int64> },
    { "float", B_FLOAT_TYPE, ParseNumbers<float>, ShowNumbers<float> },
    { "double", B_DOUBLE_TYPE, ParseNumbers<double>, ShowNumbers<double> },
    { "bool", B_BOOL_TYPE, ParseNumbers<bool>, ShowNumbers<uint8> },
    { "rect", B_RECT_TYPE, ParseNumbers<float, 4>, ShowNumbers<float, 4> },
    { "raw", B_RAW_TYPE, ReadBytes, ShowBytes },
};

// Types that the tool does not know count as raw.
const ValueType& TypeWithCode(type_code code)
{
    return *std::ranges::find(std::begin(kTypes), std::end(kTypes) - 1, code, &ValueType::code);
}

status_t List(const BNode& node)
{
    kit::AttributeMap attributes;
    const status_t status = kit::LoadAttributes(node.Path(), attributes);
    for (const auto& [name, attribute] : attributes)
        std::printf("%-6s %6zu  %s\n", TypeWithCode(attribute.type).name.data(), attribute.value.size(), name.c_str());
    return status;
}

status_t Get(const BNode& node, const char* name)
{
    attr_info info;
    if (const status_t status = node.GetAttrInfo(name, &info); status != B_OK)
        return status;
    std::string bytes(info.size, '\0');
    node.ReadAttr(name, info.type, 0, bytes.data(), bytes.size());

    const auto text = TypeWithCode(info.type).show(bytes);
    if (!text)
        return B_BAD_DATA;
    std::fwrite(text->data(), 1, text->size(), stdout);
    return B_OK;
}

status_t Set(BNode& node, const char* name, const ValueType& type, const std::string& text)
{
    const auto bytes = type.parse(text);
    if (!bytes)
        return B_BAD_VALUE;
    const ssize_t written = node.WriteAttr(name, type.code, 0, bytes->data(), bytes->size());
    return written < 0 ? static_cast<status_t>(written) : B_OK;
}

// `words` are the command, the file and the command's further arguments. None when they fit no command.
std::optional<status_t> Run(const std::vector<std::string>& words, BNode& node, const ValueType& type)
{
    if (words[0] == "list" && words.size() == 2)
        return List(node);
    if (words[0] == "get" && words.size() == 3)
        return Get(node, words[2].c_str());
    if (words[0] == "set" && words.size() == 4)
        return Set(node, words[2].c_str(), type, words[3]);
    if (words[0] == "rm" && words.size() == 3)
        return node.RemoveAttr(words[2].c_str());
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
    const ValueType* type = kTypes;
    if (words.size() > 2 && words[0] == "set" && words[1] == "-t") {
        type = std::ranges::find(kTypes, words[2], &ValueType::name);
        words.erase(words.begin() + 1, words.begin() + 3);
    }
    if (words.size() < 2 || type == std::end(kTypes))
        return Usage();

    BNode node(words[1].c_str());
    if (node.InitCheck() != B_OK)
        return Report(words[1], node.InitCheck());
    const auto status = Run(words, node, *type);
    if (!status)
        return Usage();
    return Report(words.size() > 2 ? words[1] + ": " + words[2] : words[1], *status);
}
